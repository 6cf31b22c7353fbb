// Pressure drop of a liquid whose viscosity depends on the shear rate: the pressure
// gradient that makes a pipe pass the desired flow is searched by tenfold steps and
// bisection, the flow at each trial gradient integrated over rings of the pipe section.
#include "CVornCalculator.h"

#include "CalculatorSupport.h"

#include <cmath>
#include <vector>

using namespace vorn::calc;

namespace {

const char* const kUnusableGraph =
    "Viscosity graph leads to instable measurement. Stop Calculation.";

constexpr double kFirstGradient = 100; // Pa/m, also the least gradient returned
constexpr double kTolerance = 0.01;
constexpr int kRings = 100;
// A usable graph brackets the flow within a few tenfold steps and meets the tolerance
// within a few dozen halvings; the caps end the search for graphs that cannot give the
// flow at all (for instance a last segment whose stress stays constant).
constexpr int kMaxTenfoldSteps = 60;
constexpr int kMaxHalvings = 200;

// Local power law between neighbouring points: viscosity = k * shearRate^b for stresses
// below tau (segment 0 is Newtonian with the first point's viscosity).
struct PowerLaw {
    std::vector<double> b;
    std::vector<double> k;
    std::vector<double> tau;
};

struct Segment {
    double b;
    double k;
};

// Shear rate at a radius: the stress G*r/2 of the ring falls into the first segment whose
// point stress lies above it, or beyond the last point into the last segment's law.
// A power without a finite value leaves the shear rate of the ring before.
void updateShearRate(const PowerLaw& law, double gradient, double r, double& gamma) {
    const int m = static_cast<int>(law.tau.size()) - 2;
    const double stress = gradient * r / 2;
    int segment = -1;
    if (stress > law.tau[m]) {
        segment = m;
    } else {
        for (int k = 0; k <= m; ++k) {
            if (stress < law.tau[k]) {
                segment = k;
                break;
            }
        }
        if (segment < 0) {
            return; // the stress equals the last point's exactly
        }
        if (r == 0) {
            gamma = 0;
            return;
        }
    }
    const double exponent = 1 / (law.b[segment] + 1);
    if (failed(exponent)) {
        return;
    }
    assignUnlessFailed(gamma, std::pow(gradient * r / (2 * law.k[segment]), exponent));
}

// Flow through the pipe at one pressure gradient: the velocity rises from the wall
// toward the axis by the shear rate times the ring width; each ring adds its area, taken
// at its inner radius, times its mean velocity.
double computeFlowRate(const PowerLaw& law, double dRadius, double dPressureGradient) {
    const double dr = dRadius / kRings;
    double velocity = 0;
    double flow = 0;
    double gamma = 0;
    for (int j = 1; j <= kRings; ++j) {
        const double r = dRadius - j * dr;
        updateShearRate(law, dPressureGradient, r, gamma);
        const double dv = gamma * dr;
        const double v = velocity + dv / 2;
        velocity = velocity + dv;
        flow = flow + 2 * CVornCalculator::kPi * r * dr * v;
    }
    return flow;
}

// The segment laws of the graph; false when the point stress falls somewhere.
bool buildPowerLaw(const CVornCalculator::PointArray& points, PowerLaw& law) {
    const int n = static_cast<int>(points.size()) - 1;
    law.b.assign(n + 1, 0.0);
    law.k.assign(n + 1, 0.0);
    law.tau.assign(n + 1, 0.0);
    law.k[0] = points[0][1];
    for (int i = 1; i < n; ++i) {
        const double lnMu = std::log(points[i - 1][1] / points[i][1]);
        const double lnX = std::log(points[i - 1][0] / points[i][0]);
        if (!failed(lnMu) && !failed(lnX)) {
            law.b[i] = lnMu / lnX;
        }
        const double scale = std::exp(std::log(points[i][0]) * law.b[i]);
        if (!failed(scale)) {
            law.k[i] = points[i][1] / scale;
        }
    }
    for (int i = 0; i < n; ++i) {
        law.tau[i] = points[i][1] * points[i][0];
        if (i > 0 && law.tau[i] < law.tau[i - 1]) {
            return false;
        }
    }
    return true;
}

// The gradient (Pa/m) whose flow meets the desired flow within the tolerance; 0 when the
// graph cannot give it.
double findGradient(const PowerLaw& law, double radius, double desiredFlow) {
    double gradient = kFirstGradient;
    double flow = computeFlowRate(law, radius, gradient);
    if (failed(flow)) {
        return 0;
    }
    if (flow >= desiredFlow) {
        return gradient;
    }
    double low = gradient;
    int steps = 0;
    do {
        if (++steps > kMaxTenfoldSteps) {
            return 0;
        }
        low = gradient;
        gradient = 10 * gradient;
        flow = computeFlowRate(law, radius, gradient);
        if (failed(flow)) {
            return 0;
        }
    } while (flow <= desiredFlow);

    double middle = (low + gradient) / 2;
    double middleFlow = computeFlowRate(law, radius, middle);
    int halvings = 0;
    do {
        if (failed(middleFlow) || ++halvings > kMaxHalvings) {
            return 0;
        }
        if (middleFlow > desiredFlow) {
            gradient = middle;
        } else {
            low = middle;
        }
        middle = (low + gradient) / 2;
        middleFlow = computeFlowRate(law, radius, middle);
    } while (!(std::fabs(middleFlow - desiredFlow) / desiredFlow < kTolerance));
    return middle;
}

} // namespace

double CVornCalculator::computePressureDropForNonNewtonianLiquid(
    double dDesiredFlow, const PointArray& dArray, double dPipeDiameter,
    double dPipeLength) const noexcept {
    try {
        // Without a point, or without a finite flow to aim at, no gradient can be found.
        if (dArray.size() < 2 || failed(dDesiredFlow)) {
            showNotice(kUnusableGraph);
            return 0;
        }
        PowerLaw law;
        if (!buildPowerLaw(dArray, law)) {
            showNotice(kUnusableGraph);
            return 0;
        }
        const double gradient = findGradient(law, dPipeDiameter / 2, dDesiredFlow);
        if (gradient == 0) {
            showNotice(kUnusableGraph);
            return 0;
        }
        return gradient * dPipeLength;
    } catch (...) {
        return 0;
    }
}

double CVornCalculator::computeApparentViscosity(double dDesiredFlow, double dPipePressureDrop,
                                                 double dPipeDiameter,
                                                 double dPipeLength) const noexcept {
    const double denominator = 128 * dPipeLength * dDesiredFlow;
    if (!(denominator > 0)) {
        return kSentinel;
    }
    const double fourthPower = std::pow(dPipeDiameter, 4.0);
    return failed(fourthPower) ? 0.0 : kPi * dPipePressureDrop * fourthPower / denominator;
}
