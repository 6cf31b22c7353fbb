// Newtonian pipe flow: velocity, Reynolds number, friction factor, equivalent length of the
// fittings and diameter changes, and the pressures. Every result carries 10 decimals.
#include "CVornCalculator.h"

#include "CalculatorSupport.h"
#include "NumberText.h"

#include <cmath>
#include <optional>

using namespace vorn::calc;

namespace {

// Each public result in this file passes through roundedOrZero with this count. A value that is
// not finite (a division by 0, for instance) comes back as 0, not as infinity.
constexpr int kDecimals = 10;
// Reynolds numbers up to and including this limit take the laminar factor 64/Re. For example, Re =
// 2000 gives 0.032.
constexpr double kLaminarLimit = 2320;
// Valid inputs leave the Colebrook search within about 400 steps; the cap only stops
// inputs without a usable value (NaN, infinite) from stepping forever.
constexpr int kMaxColebrookSteps = 10000;

// Any exception from reading or converting the cell becomes an empty optional. Callers then choose
// to default to 0 or to leave the coefficient out, and nothing escapes the noexcept members.
std::optional<double> numberAt(const CResultSet& table, std::int32_t row, std::int32_t column) {
    try {
        return vorn::textToNumber(table.getElement(row, column));
    } catch (...) {
        return std::nullopt;
    }
}

// First column named exactly sName (case-sensitive), or -1.
std::int32_t exactColumn(const CResultSet& table, const char* sName) {
    for (std::int32_t c = 0; c < table.getNumberOfColumns(); ++c) {
        if (table.getFieldName(c) == sName) {
            return c;
        }
    }
    return -1;
}

// Takes column 2 of the first row whose column 0 equals the material id. An unknown material, or a
// cell that is no number, gives 0, which frictionFactor treats as a smooth pipe.
double roughnessInMm(const CResultSet& table, std::int32_t lPipeMaterial) {
    for (std::int32_t row = 0; row < table.getNumberOfRows(); ++row) {
        const auto id = numberAt(table, row, 0);
        if (id && *id == static_cast<double>(lPipeMaterial)) {
            return numberAt(table, row, 2).value_or(0.0);
        }
    }
    return 0;
}

// Colebrook-White solved by stepping the trial value up by 0.001 until the equation gives
// it back within 0.001; the result is the equation's value at that trial.
double colebrook(double dRey, double r) {
    // x rises from 0 in steps of 0.001. If the logarithm has no finite value, y keeps its previous
    // value, so a failed trial never stores NaN.
    double x = 0;
    double y = 0;
    for (int step = 0; step < kMaxColebrookSteps; ++step) {
        x = x + 0.001;
        assignUnlessFailed(y,
                           1 / square(2 * log10ByLn(2.51 / (std::pow(x, 0.5) * dRey) + 0.27 / r)));
        if (!(std::fabs(x - y) > 0.001)) {
            break;
        }
    }
    return y;
}

double frictionFactor(const CResultSet& resMaterial, double dRey, double dPipeDiameter,
                      std::int32_t lPipeMaterial) {
    // The column check comes before the Reynolds test, so a table without the column gives 0 even
    // for laminar flow.
    if (exactColumn(resMaterial, "PipeMaterialRoughnessCoeff") < 0) {
        return 0;
    }
    // Re = 0 gives an infinite 64/0, which computeLambda rounds to 0.
    if (dRey <= kLaminarLimit) {
        return 64 / dRey;
    }
    const double k = roughnessInMm(resMaterial, lPipeMaterial);
    // A roughness of 0 gives an infinite r: a hydraulically smooth pipe.
    const double r = dPipeDiameter / (k / 1000);
    double lambda = 0;
    // An infinite r (roughness 0) always satisfies this test, so a smooth pipe never reaches the
    // rough or Colebrook branches.
    if (65 * r > dRey) {
        if (dRey < 100000) {
            assignUnlessFailed(lambda, 0.3164 / std::pow(dRey, 0.25));
        } else {
            assignUnlessFailed(lambda, 0.221 / std::pow(dRey, 0.237) + 0.0032);
        }
    } else if (1300 * r < dRey) {
        // The fully rough factor does not depend on Re. For r = 2000: log10(7420) ≈ 3.870, giving
        // 1 / 7.741^2 ≈ 0.01669. It only applies above Re = 2.6e6.
        assignUnlessFailed(lambda, 1 / square(2 * log10ByLn(3.71 * r)));
    } else {
        lambda = colebrook(dRey, r);
    }
    return lambda;
}

// K1 and K2 of the 39 pipe elements; a cell that is no number leaves its coefficient out.
struct ElementCoefficients {
    std::optional<double> k1[CVornCalculator::kNumberOfPipeElements];
    std::optional<double> k2[CVornCalculator::kNumberOfPipeElements];
};

double at(const std::vector<double>& values, int i) {
    return i < static_cast<int>(values.size()) ? values[i] : 0.0;
}

// A missing pipe row, or a row too short for the element, counts as quantity 0, so that element
// adds nothing.
std::int32_t quantity(const CVornCalculator::ElementQuantityArray& q, int pipe, int element) {
    if (pipe >= static_cast<int>(q.size()) || element >= static_cast<int>(q[pipe].size())) {
        return 0;
    }
    return q[pipe][element];
}

// Loss coefficient of a change from diameter d0 (previous pipe) to d (this pipe).
void addDiameterChange(double& k, int element, std::optional<double> k2, double d0, double d) {
    // For an enlargement, the sudden element 35 adds the full (1 - (d0/d)^2)^2. The gradual
    // elements 36..38 scale it by their K2 and add nothing without one. For d0 = 0.05 and d = 0.1:
    // (1 - 0.25)^2 = 0.5625.
    if (d0 < d) {
        const double enlargement = square(1 - square(d0 / d));
        if (failed(enlargement)) {
            return;
        }
        if (element == 35) {
            k = k + enlargement;
        } else if (k2) {
            k = k + *k2 * enlargement;
        }
    } else if (d0 > d) {
        if (element == 35) {
            const double ratio = square(d / d0);
            if (!failed(ratio)) {
                k = k + 1 - ratio;
            }
        } else {
            const double ratio = square(d0 / d);
            if (!failed(ratio)) {
                k = k + (ratio - 1) * (d0 / d) / 25;
            }
        }
    }
}

} // namespace

// Mean velocity is Q over pi d^2/4. For Q = 0.01 and d = 0.1 this is about 1.2732395447. A
// diameter of 0 has area 0 and yields the sentinel.
double CVornCalculator::computeSpeed(double dCapacity, double dPipeDiameter) const noexcept {
    double area = 0;
    assignUnlessFailed(area, square(dPipeDiameter) * kPi / 4);
    const double v = area > 0 ? dCapacity / area : kSentinel;
    return roundedOrZero(v, kDecimals);
}

double CVornCalculator::computeReynoldNumber(double dLiquidViscosity, double dPipeDiameter,
                                             double dLiquidSpeed) const noexcept {
    // A viscosity of 0 divides to infinity, so the result becomes 0.
    return roundedOrZero(dLiquidSpeed * dPipeDiameter / dLiquidViscosity, kDecimals);
}

double CVornCalculator::computeLambda(const CResultSet& resMaterial, double dRey,
                                      double dPipeDiameter,
                                      std::int32_t lPipeMaterial) const noexcept {
    try {
        return roundedOrZero(frictionFactor(resMaterial, dRey, dPipeDiameter, lPipeMaterial),
                             kDecimals);
    } catch (...) {
        return 0;
    }
}

std::vector<double> CVornCalculator::computeEquivalentPipeLength(
    const CResultSet& resElement, std::int16_t iNumberOfPipe, const std::vector<double>& dRey,
    const std::vector<double>& dLambda, const ElementQuantityArray& lPipeElementQuantity,
    const std::vector<double>& dPipeLength, const std::vector<double>& dPipeDiameter) const {
    const int n = iNumberOfPipe;
    // The pipe count is checked before the columns, so n <= 0 gives {0, 0} even for a table
    // without K1Coeff or K2Coeff.
    if (n <= 0) {
        return {0.0, 0.0};
    }
    const std::int32_t k1Column = exactColumn(resElement, "K1Coeff");
    const std::int32_t k2Column = exactColumn(resElement, "K2Coeff");
    if (k1Column < 0 || k2Column < 0) {
        return {};
    }
    // Reads the coefficients of rows 0..38 once, for use by every pipe.
    ElementCoefficients c;
    for (int e = 0; e < kNumberOfPipeElements; ++e) {
        c.k1[e] = numberAt(resElement, e, k1Column);
        c.k2[e] = numberAt(resElement, e, k2Column);
    }

    // n + 1 entries; the spare entry n is never written and stays 0.
    std::vector<double> result(static_cast<std::size_t>(n) + 1, 0.0);
    for (int p = 0; p < n; ++p) {
        const double d = at(dPipeDiameter, p);
        const double re = at(dRey, p);
        double k = 0;
        // For fittings, each count adds K1/Re + K2(1 + 1/(39.37 d)), and only when both
        // coefficients exist. For q = 2, K1 = 800, K2 = 0.25, Re = 1e5 and d = 0.1: 2·(0.008 +
        // 0.3135) = 0.643.
        for (int e = 0; e <= 31; ++e) {
            const std::int32_t q = quantity(lPipeElementQuantity, p, e);
            if (q != 0 && c.k1[e] && c.k2[e]) {
                k = k + q * (*c.k1[e] / re + *c.k2[e] * (1 + 1 / (39.37 * d)));
            }
        }
        // Fixed losses use only K2, multiplied by the count.
        for (int e = 32; e <= 34; ++e) {
            const std::int32_t q = quantity(lPipeElementQuantity, p, e);
            if (q != 0 && c.k2[e]) {
                k = k + *c.k2[e] * q;
            }
        }
        // Pipe 0 has no previous diameter, so it never gets a diameter-change loss. For later
        // pipes, any nonzero count adds the loss once, not count times.
        if (p > 0) {
            const double d0 = at(dPipeDiameter, p - 1);
            for (int e = 35; e <= 38; ++e) {
                if (quantity(lPipeElementQuantity, p, e) != 0) {
                    addDiameterChange(k, e, c.k2[e], d0, d);
                }
            }
        }
        // L_eq = K·d/lambda + L. For K = 0.643, d = 0.1, lambda = 0.02 and L = 10 this gives
        // 13.215. A lambda of 0 makes the entry 0.
        result[p] = roundedOrZero(k * d / at(dLambda, p) + at(dPipeLength, p), kDecimals);
    }
    return result;
}

double CVornCalculator::computePressureDrop(double dLambda, double dEquivalentPipeLength,
                                            double dPipeDiameter, double dLiquidVelocity,
                                            double dLiquidDensity) const noexcept {
    // Darcy-Weisbach. For lambda = 0.02, L_eq = 13.215, d = 0.1, v = 1.2732 and rho = 1000: 2.643
    // · 810.57 ≈ 2142 Pa.
    return roundedOrZero((dLambda * dEquivalentPipeLength / dPipeDiameter) *
                             (square(dLiquidVelocity) * dLiquidDensity * 0.5),
                         kDecimals);
}

double CVornCalculator::computeStaticHeadPressure(double dHeadInMeter,
                                                  double dLiquidDensity) const noexcept {
    // g is fixed at 9.81. For example, 10 m of head at a density of 1000 gives 98100 Pa.
    return roundedOrZero(dHeadInMeter * dLiquidDensity * 9.81, kDecimals);
}

double CVornCalculator::computeDynamicPressure(double dLiquidDensity,
                                               double dLiquidVelocity) const noexcept {
    return roundedOrZero(square(dLiquidVelocity) * (0.5 * dLiquidDensity), kDecimals);
}
