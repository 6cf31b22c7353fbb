#pragma once
// The unit catalogue behind the conversions: eleven quantities, each with its units in the
// order the user sees them. A value x in a unit has the base value
// dFactor * x + dOffset + dHyperFactor / (x + dHyperOffset), the last term left out when
// its denominator is 0. Unit 0 of every quantity is the base unit.
//
// The table is shared by every calculator on a thread and rebuilt when one is created.
#include "UnitRecord.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vorn::calc {

using vorn::UnitRecord;
using vorn::UnitType;

// Entries 0..10 are the quantities; entry 11 stays empty and is never searched.
inline constexpr int kNumberOfUnitTypes = 12;
inline constexpr int kNumberOfQuantities = 11;
using UnitTypeTable = std::array<UnitType, kNumberOfUnitTypes>;

// The catalogue of this thread as the last calculator built it.
const UnitTypeTable& unitTypes();
// Rebuilds the catalogue. The 0.001 Pa s unit is named "mPas" for 1 (Metric), "Cps" for
// 2 (US) and "" for any other measurement system.
bool buildUnitTable(std::uint8_t iMeasurementSystem);
// The measurement system of the last build (0 none, 1 Metric, 2 US).
std::uint8_t measurementSystem();

// Equality ignoring ASCII case only: the degree sign, micro sign and e-acute must match
// byte for byte.
bool equalsIgnoringCase(std::string_view a, std::string_view b);

// Index of the quantity named sType, or -1.
int findQuantity(std::string_view sType);
// The unit of quantity q named sUnit, or nullptr. The spare is never matched.
const UnitRecord* findUnit(int q, std::string_view sUnit);

} // namespace vorn::calc
