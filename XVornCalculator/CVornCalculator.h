#pragma once
// The calculation object: unit catalogue and conversions, pipe-flow hydraulics, the pump
// performance model and the pressure drop of shear-dependent liquids.
//
// Conventions every caller relies on:
// - Values in and out are SI (m3/s, kg/m3, Pa, m, kg, m2, degC, m2/s, W, m3, Pa s);
//   rotational speed is in revolutions per second.
// - pi is the literal 3.14159265358979 in every formula (kPi), not the nearest double.
// - No member throws and none changes the object. A step that fails leaves its result at
//   0; guarded divisions return 0 or the sentinel 1000000 (kSentinel). Only the
//   constructor can throw (an unusable measurement-system setting).
// - Arrays follow the sizing convention of the whole program: an array "sized 0..N"
//   holds N items at 0..N-1 and one spare element at N that is never read.
// - Texts are UTF-8. Quantity and unit names are matched ignoring ASCII case only, so
//   the degree sign, the micro sign and e-acute must be written exactly.
// - Only two members talk to the user, through vorn::showMessage (information icon,
//   title "XVornCalculator"): unitToSI for a density-dependent unit without a density,
//   and computePressureDropForNonNewtonianLiquid for a viscosity graph it cannot use.
#include "CResultSet.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class CVornCalculator {
public:
    static constexpr double kPi = 3.14159265358979;
    static constexpr double kSentinel = 1000000.0;
    static constexpr double kVerticalSlope = -999999.0;
    // Rows of the pipe-element table: 0..31 fittings, 32..34 fixed losses, 35 a sudden
    // and 36..38 a gradual diameter change from the previous pipe.
    static constexpr int kNumberOfPipeElements = 39;

    // Viscosity graph: one row per point, sized 0..n (n points at rows 0..n-1, row n a
    // spare that is not read). Column 0 the shear rate in 1/s, column 1 the dynamic
    // viscosity in Pa s, column 2 not read. Expected sorted by strictly increasing shear
    // rate with positive values (as the program's sort-and-merge routine leaves it).
    using PointArray = std::vector<std::array<double, 3>>;
    // Element quantities of a pipe system: [pipe p][element e], e = 0..38. A row shorter
    // than 39 counts its missing elements as 0.
    using ElementQuantityArray = std::vector<std::vector<std::int32_t>>;

    // Reads the measurement system ("VORN", "Measurement", "System", default "0") and
    // builds the unit catalogue shared by every instance on this thread. A setting that
    // is not a number throws vorn::RuntimeError(13); one outside 0..255 throws
    // vorn::RuntimeError(6). 1 names the 0.001 Pa s unit "mPas", 2 "Cps", anything else "".
    CVornCalculator();

    // --- Unit conversion --------------------------------------------------------------
    // dValue in sUnit of quantity sType to the base unit, rounded half to even to 15
    // decimals. 0 for an unknown quantity or unit and for any failing step. Metres of
    // head ("m" of "Pressure") and the units that cross between dynamic and kinematic
    // viscosity need dDensityValue > 0; without it a message is shown and 0 returned.
    double unitToSI(double dValue, const std::string& sType, const std::string& sUnit,
                    double dDensityValue = 0) const noexcept;
    // The inverse: a base value in sUnit, rounded half to even to 10 decimals; a missing
    // density gives 0 without a message.
    double SIToUnit(double dValue, const std::string& sType, const std::string& sUnit,
                    double dDensityValue = 0) const noexcept;
    // Slope a and intercept b of the line through (x1, y1) and (x2, y2); a vertical line
    // gets a = -999999 and b = y1 + 999999 * x1.
    void computeLine(double x1, double y1, double x2, double y2, double& a,
                     double& b) const noexcept;
    // Root of a*x^2 + b*x + c = 0: the double root, else the only positive root, else 0.
    double solveEquation(double a, double b, double c) const noexcept;
    // Unit names of a quantity in catalogue order followed by one empty element (so
    // size() - 1 names). An unknown quantity gives the list of "Flow".
    std::vector<std::string> getTypeUnit(const std::string& sType) const;

    // --- Pipe-flow hydraulics (every result rounded half to even to 10 decimals) -------
    // Mean velocity; 1000000 when the cross-section is not above 0.
    double computeSpeed(double dCapacity, double dPipeDiameter) const noexcept;
    double computeReynoldNumber(double dLiquidViscosity, double dPipeDiameter,
                                double dLiquidSpeed) const noexcept;
    // Darcy friction factor. resMaterial: the pipe-material table (column 0 the material
    // id, column 2 the roughness in mm, a column named "PipeMaterialRoughnessCoeff"
    // required, else 0).
    double computeLambda(const CResultSet& resMaterial, double dRey, double dPipeDiameter,
                         std::int32_t lPipeMaterial) const noexcept;
    // Equivalent length of each pipe: sized 0..N (N = iNumberOfPipe), entry N = 0.
    // iNumberOfPipe <= 0 gives {0, 0}; an element table without a column "K1Coeff" or
    // "K2Coeff" gives an empty vector. resElement row e describes element e. The pipe
    // arrays are indexed by pipe (0..N-1); entries they lack read as 0.
    std::vector<double> computeEquivalentPipeLength(
        const CResultSet& resElement, std::int16_t iNumberOfPipe, const std::vector<double>& dRey,
        const std::vector<double>& dLambda, const ElementQuantityArray& lPipeElementQuantity,
        const std::vector<double>& dPipeLength, const std::vector<double>& dPipeDiameter) const;
    double computePressureDrop(double dLambda, double dEquivalentPipeLength, double dPipeDiameter,
                               double dLiquidVelocity, double dLiquidDensity) const noexcept;
    double computeStaticHeadPressure(double dHeadInMeter, double dLiquidDensity) const noexcept;
    double computeDynamicPressure(double dLiquidDensity, double dLiquidVelocity) const noexcept;

    // --- Pump performance model (not rounded; guarded divisions give 0) -----------------
    double computeTorque(double dPower, double dRotationalSpeed) const noexcept;
    double computePower(double dTorque, double dRotationalSpeed) const noexcept;
    double computeShearRate(double dSpeed, double dClearance) const noexcept;
    double computeTheoreticalCapacity(double dDisplacedVolumePerRevolution,
                                      double dRotationalSpeed) const noexcept;
    double computeSlipCapacity(double dDifferentialPressure, double dDynamicViscosity,
                               double dCoeff1, double dCoeff2) const noexcept;
    double computeEffectiveCapacity(double dTheoreticalCapacity, double dSlipCapacity,
                                    double dCoeff) const noexcept;
    double computeRotationalSpeed(double dTheoreticalCapacity,
                                  double dDisplacedVolumePerRevolution) const noexcept;
    double computeRotorPeripheralSpeed(double dRotationalSpeed,
                                       double dRotorDiameter) const noexcept;
    double computeInletVelocity(double dInletDiameter, double dEffectiveCapacity) const noexcept;
    double computeFrictionPower(double dDynamicViscosity, double dRotationalSpeed, double dCoeffC3,
                                double dCoeffC4, double dCoeffC5, double dCoeffC6) const noexcept;
    double computeHydraulicPower(double dDisplacedVolumePerRevolution, double dDifferentialPressure,
                                 double dRotationalSpeed) const noexcept;
    double computeShaftPower(double dHydraulicPower, double dFrictionPower) const noexcept;
    double computeMinimumViscosity(double dHydroDynLubriCoeff, double dRotationalSpeed,
                                   double dDifferentialPressure) const noexcept;
    // Always 0.
    double computeNPSHWater(double dInletVelocity, double dPeripheralSpeedOfRotor,
                            double dRotationalSpeed, double dCoeff1, double dCoeff2) const noexcept;
    double computeNPSHr(double dDynamicViscosity, double dRotationalSpeed, double dCoeff1,
                        double dCoeff2, double dCoeff3, double dCoeff4) const noexcept;
    double computeMechanicalHydraulicalEfficiency(double dHydraulicPower,
                                                  double dShaftPower) const noexcept;
    double computeVolumetricEfficiency(double dEffectiveCapacity,
                                       double dTheoreticalCapacity) const noexcept;
    double computeTotalEfficiency(double dMechanicalHydraulicalEfficiency,
                                  double dVolumetricEfficiency) const noexcept;

    // --- Shear-dependent liquids (not rounded) -----------------------------------------
    // Pressure drop in Pa over a straight pipe that passes dDesiredFlow of a liquid
    // described by its viscosity graph (layout: PointArray). The least gradient tried and
    // returned is 100 Pa/m. A graph whose shear stress falls between two points, or that
    // cannot give the flow (no point, a zero viscosity, equal stresses at the last two
    // points), shows "Viscosity graph leads to instable measurement. Stop Calculation."
    // and returns 0.
    double computePressureDropForNonNewtonianLiquid(double dDesiredFlow, const PointArray& dArray,
                                                    double dPipeDiameter,
                                                    double dPipeLength) const noexcept;
    // Newtonian viscosity giving the same drop (Hagen-Poiseuille); 1000000 when
    // 128 * L * Q is not above 0.
    double computeApparentViscosity(double dDesiredFlow, double dPipePressureDrop,
                                    double dPipeDiameter, double dPipeLength) const noexcept;
};
