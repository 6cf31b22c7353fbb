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
