#pragma once
// The pump model written out once more, straight from its formulas, so the tests check the
// search against values they did not take from the code under test.
#include <cmath>
#include <string>

namespace vorn::test {

inline constexpr double kPi = 3.14159265358979;

// "C1Coeff" .. "C10Coeff".
inline std::string coefficientColumn(int i) {
    std::string name = "C";
    name += std::to_string(i);
    name += "Coeff";
    return name;
}

struct PumpCoefficients {
    double dDisplacement = 1e-4; // m3 per revolution
    double dRotorDiameter = 0.1; // m
    double dClearance = 1e-4;    // m
    double dHydro = 1.0;         // HydrodynamicLubricationCoeff
    double c[11] = {0, 1e-8, 0.01, 2.0, 50.0, 1.5, 0.5, 1e-4, 1e-3, 1.0, 0.5};
};

struct PumpWorkingPoint {
    double n, dPs, dTorque, dVelocity, dNpshr, dShearRate, dEta, dMuMin;
};

inline PumpWorkingPoint workingPoint(const PumpCoefficients& k, double Q, double p, double mu,
                                     double K) {
    PumpWorkingPoint w{};
    const double slip = mu + k.c[2] > 0 && p >= 0 ? k.c[1] * std::sqrt(p / (mu + k.c[2])) : 0;
    const double qth = Q + K * slip;
    w.n = std::max(0.0, qth / k.dDisplacement);
    const double pf = k.c[3] * w.n + k.c[4] * std::pow(w.n, k.c[5]) * std::pow(mu, k.c[6]);
    const double ph = p * k.dDisplacement * w.n;
    w.dPs = ph + pf;
    w.dTorque = w.n > 0 ? w.dPs / (2 * kPi * w.n) : 0;
    w.dVelocity = kPi * w.n * k.dRotorDiameter;
    w.dNpshr = w.n * w.n * k.c[7] + (k.c[9] * mu + k.c[8]) * w.n + k.c[10];
    const double etaMh = w.dPs > 0 ? ph / w.dPs : 0;
    const double etaV = qth > 0 ? Q / qth : 0;
    w.dEta = etaMh * etaV;
    w.dShearRate = w.dVelocity / k.dClearance;
    w.dMuMin = w.n > 0 ? k.dHydro * p * 1e-5 / (60000 * w.n) : 0;
    return w;
}

} // namespace vorn::test
