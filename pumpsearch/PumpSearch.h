#pragma once
// The pump search without a window: the duty in SI, the limits and one row of the family
// query go in; the eleven texts of a pump-list row come out, or the reason the pump was
// dropped. The page reads its controls into a PumpSearchInput and writes the rows back;
// tests call these functions directly.
#include "CResultSet.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class CVornCalculator;

namespace vorn {

struct PumpDuty {
    double dFlow = 0;             // m3/s
    double dPressure = 0;         // differential pressure, Pa
    double dDynamicViscosity = 0; // Pa s
    double dMaxTemperature = 0;   // degC
    double dSlipCorrectionFactor = 1;
};

// Optional limits, already in SI; an empty optional is no limit.
struct PumpLimits {
    std::optional<double> dMaxNpshr;    // m
    std::optional<double> dMaxVelocity; // m/s
    std::optional<double> dMaxParticle; // m
    std::string sClearanceClass;        // empty or "All" (any case): no filter
};

struct PumpSearchInput {
    PumpDuty duty;
    PumpLimits limits;
    std::uint8_t iMeasurementSystem = 1;
    std::string sPumpFamily; // the family as displayed; decides the lubrication column
};

// The limit boxes carry their own two-entry unit lists. Entry 0 is the SI unit ("m",
// "m/s"); any other entry, or none (-1), is the US unit ("PSIa", "ft/s").
double npshrLimitInMetres(double dValue, int iUnitIndex);
double velocityLimitInMetresPerSecond(double dValue, int iUnitIndex);

// Column numbers of the family query, looked up once per search; -1 where the table
// lacks the column (reading such a cell then fails, and the search stops with it).
struct PumpColumns {
    explicit PumpColumns(const CResultSet& res);
    std::int32_t lPumpId, lPumpName, lMaxRotationalSpeed, lClearanceClass, lDisplacement,
        lRotorDiameter, lClearance, lMaxTorque, lMaxParticleSize, lHydrodynamicLubricationCoeff,
        lPressureHigh, lPressureLow, lTemperatureHigh, lTemperatureLow;
    std::array<std::int32_t, 11> lCoeff; // lCoeff[k] is the column of "C<k>Coeff", k = 1..10
};

inline constexpr int kPumpListTexts = 11;
using PumpListRow = std::array<std::string, kPumpListTexts>; // list columns 1..11

// The US units of the pump list, per SI unit: PSIa of NIPR per metre of NPSHr, feet,
// foot-pounds, and metric horsepower per kW. The pump list, its re-rated rows, the limit
// boxes and the curves all use these rounded factors, so a value reads the same wherever it
// is shown.
inline constexpr double kPsiaPerMetre = 1.42282;
inline constexpr double kFeetPerMetre = 3.28084;
inline constexpr double kFootPoundPerNewtonMetre = 0.738912616;
inline constexpr double kHorsePowerPerKilowatt = 1.35962;

// One pump at one operating point, in SI, as its list row shows it.
struct PumpOperatingPoint {
    std::string sPumpId, sPumpName, sClearanceClass;
    double dSpeed = 0;        // rev/min, shown as its whole part
    double dShaftPower = 0;   // W
    double dTorque = 0;       // N m
    double dNpshr = 0;        // m
    double dVelocity = 0;     // rotor peripheral velocity, m/s
    double dShearRate = 0;    // 1/s
    double dEfficiency = 0;   // a fraction
    double dViscosity = 0;    // Pa s, against the least viscosity that still lubricates
    double dMinViscosity = 0; // Pa s
};

// The eleven texts of a pump-list row in the display units of the measurement system (US
// for 2); the lubrication cell is empty for the families "Belmo" and "Cendra". Throws
// RuntimeError 6 for a value that left the finite numbers.
PumpListRow pumpListRow(const PumpOperatingPoint& point, std::uint8_t iMeasurementSystem,
                        const std::string& sPumpFamily);

struct PumpEvaluation {
    bool bListed = false;
    std::string sDropReason; // set when the pump breaks a limit
    PumpListRow sTexts;      // set when it is listed
};

// One pump of the query. Throws vorn::RuntimeError when a used cell is not a number (13),
// a column is missing (9) or a value leaves the range of finite numbers (6, Overflow).
PumpEvaluation evaluatePump(const CVornCalculator& oCalculator, const CResultSet& res,
                            std::int32_t lRow, const PumpColumns& columns,
                            const PumpSearchInput& input);

struct PumpSearchResult {
    std::vector<PumpListRow> rows;     // the listed pumps, slowest first
    std::optional<std::string> sError; // description of the error that stopped the search
};

// Every row of the query in stored order. The list reads as if it were re-sorted by speed
// after each pump: one stable numeric sort at the end gives the same order. An error keeps
// the rows listed before it.
PumpSearchResult searchPumps(const CVornCalculator& oCalculator, const CResultSet& res,
                             const PumpSearchInput& input);

// The table part of the family query for a family id.
std::string pumpFamilyQuery(std::int32_t lPumpFamilyId);

} // namespace vorn
