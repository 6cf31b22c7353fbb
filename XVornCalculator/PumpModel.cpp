// The performance model of one positive-displacement pump size. Plain formulas, not
// rounded; guarded divisions give 0 and a power without a real value makes the result 0.
#include "CVornCalculator.h"

#include "CalculatorSupport.h"

#include <cmath>

using namespace vorn::calc;

double CVornCalculator::computeTorque(double dPower, double dRotationalSpeed) const noexcept {
    // Torque is P/(2 pi n) with n in revolutions per second. For P = 1000 W and n = 10 that is
    // about 15.915 N m. A speed that is not above 0 gives 0.
    return dRotationalSpeed > 0 ? dPower / (2 * kPi * dRotationalSpeed) : 0.0;
}

double CVornCalculator::computePower(double dTorque, double dRotationalSpeed) const noexcept {
    // The inverse of computeTorque, with no guard: 2 pi T n.
    return (dTorque + dTorque) * kPi * dRotationalSpeed;
}

double CVornCalculator::computeShearRate(double dSpeed, double dClearance) const noexcept {
    return dClearance > 0 ? dSpeed / dClearance : 0.0;
}

double CVornCalculator::computeTheoreticalCapacity(double dDisplacedVolumePerRevolution,
                                                   double dRotationalSpeed) const noexcept {
    return dDisplacedVolumePerRevolution * dRotationalSpeed;
}

// Slip is c1·sqrt(dp/(mu + c2)). For dp = 1e5, mu = 0.1, c2 = 0 and c1 = 1e-6: sqrt(1e6)·1e-6 =
// 1e-3.
double CVornCalculator::computeSlipCapacity(double dDifferentialPressure, double dDynamicViscosity,
                                            double dCoeff1, double dCoeff2) const noexcept {
    const double viscosity = dDynamicViscosity + dCoeff2;
    // A sum not above 0 makes q = 0 and the slip 0.
    const double q = viscosity > 0 ? dDifferentialPressure / viscosity : 0.0;
    // A negative pressure difference has no real root, so the slip is 0.
    const double root = std::pow(q, 0.5);
    return failed(root) ? 0.0 : root * dCoeff1;
}

double CVornCalculator::computeEffectiveCapacity(double dTheoreticalCapacity, double dSlipCapacity,
                                                 double dCoeff) const noexcept {
    // The result is not clamped; a large slip makes the effective capacity negative.
    return dTheoreticalCapacity - dCoeff * dSlipCapacity;
}

double
CVornCalculator::computeRotationalSpeed(double dTheoreticalCapacity,
                                        double dDisplacedVolumePerRevolution) const noexcept {
    return dDisplacedVolumePerRevolution > 0 ? dTheoreticalCapacity / dDisplacedVolumePerRevolution
                                             : 0.0;
}

double CVornCalculator::computeRotorPeripheralSpeed(double dRotationalSpeed,
                                                    double dRotorDiameter) const noexcept {
    // Rotor peripheral speed is pi·n·D, with n in revolutions per second.
    return kPi * dRotationalSpeed * dRotorDiameter;
}

double CVornCalculator::computeInletVelocity(double dInletDiameter,
                                             double dEffectiveCapacity) const noexcept {
    if (!(dInletDiameter > 0)) {
        return 0;
    }
    // For d = 0.05 the area is about 0.0019635 m2, so Q = 0.001 gives about 0.509 m/s.
    const double squared = square(dInletDiameter / 2);
    return failed(squared) ? 0.0 : dEffectiveCapacity / (squared * kPi);
}

double CVornCalculator::computeFrictionPower(double dDynamicViscosity, double dRotationalSpeed,
                                             double dCoeffC3, double dCoeffC4, double dCoeffC5,
                                             double dCoeffC6) const noexcept {
    // A power without a finite value zeroes the whole result, including the C3 term. Examples are
    // a negative speed with a fractional C5, or a viscosity of 0 with a negative C6.
    const double speedTerm = std::pow(dRotationalSpeed, dCoeffC5);
    const double viscosityTerm = std::pow(dDynamicViscosity, dCoeffC6);
    if (failed(speedTerm) || failed(viscosityTerm)) {
        return 0;
    }
    return dCoeffC3 * dRotationalSpeed + dCoeffC4 * speedTerm * viscosityTerm;
}

double CVornCalculator::computeHydraulicPower(double dDisplacedVolumePerRevolution,
                                              double dDifferentialPressure,
                                              double dRotationalSpeed) const noexcept {
    return dDifferentialPressure * dDisplacedVolumePerRevolution * dRotationalSpeed;
}

double CVornCalculator::computeShaftPower(double dHydraulicPower,
                                          double dFrictionPower) const noexcept {
    return dHydraulicPower + dFrictionPower;
}

double CVornCalculator::computeMinimumViscosity(double dHydroDynLubriCoeff, double dRotationalSpeed,
                                                double dDifferentialPressure) const noexcept {
    constexpr double kLubricationDivisor = 60000;
    const double denominator = kLubricationDivisor * dRotationalSpeed;
    // A speed not above 0 gives 0 instead of dividing.
    if (!(denominator > 0)) {
        return 0;
    }
    return (dHydroDynLubriCoeff * dDifferentialPressure * std::pow(10.0, -5.0)) / denominator;
}

double CVornCalculator::computeNPSHWater(double, double, double, double, double) const noexcept {
    return 0;
}

double CVornCalculator::computeNPSHr(double dDynamicViscosity, double dRotationalSpeed,
                                     double dCoeff1, double dCoeff2, double dCoeff3,
                                     double dCoeff4) const noexcept {
    // NPSHr is c1·n^2 + (c3·mu + c2)·n + c4, a quadratic in speed whose linear term grows with
    // viscosity.
    const double speedSquared = square(dRotationalSpeed);
    if (failed(speedSquared)) {
        return 0;
    }
    return speedSquared * dCoeff1 + (dCoeff3 * dDynamicViscosity + dCoeff2) * dRotationalSpeed +
           dCoeff4;
}

double CVornCalculator::computeMechanicalHydraulicalEfficiency(double dHydraulicPower,
                                                               double dShaftPower) const noexcept {
    // A shaft power not above 0 gives 0. The ratio is not clamped to 1.
    return dShaftPower > 0 ? dHydraulicPower / dShaftPower : 0.0;
}

double CVornCalculator::computeVolumetricEfficiency(double dEffectiveCapacity,
                                                    double dTheoreticalCapacity) const noexcept {
    // A theoretical capacity not above 0 gives 0. A negative effective capacity gives a negative
    // efficiency.
    return dTheoreticalCapacity > 0 ? dEffectiveCapacity / dTheoreticalCapacity : 0.0;
}

double CVornCalculator::computeTotalEfficiency(double dMechanicalHydraulicalEfficiency,
                                               double dVolumetricEfficiency) const noexcept {
    // A plain product, so a zero from either guarded efficiency makes the total 0.
    return dMechanicalHydraulicalEfficiency * dVolumetricEfficiency;
}
