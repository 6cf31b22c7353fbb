#pragma once
// The unit-catalogue records shared by the calculator and the unit converter; each keeps a
// table of its own built from them.
#include <cstdint>
#include <string>
#include <vector>

namespace vorn {

// A value x in the unit has the base value dFactor*x + dOffset + dHyperFactor/(x +
// dHyperOffset), the last term left out when its denominator is 0.
struct UnitRecord {
    std::string sName;
    double dFactor = 0;
    double dHyperFactor = 0;
    double dOffset = 0;
    double dHyperOffset = 0;
};

// A quantity: sized 0..iNumberOfUnit, the units in use and one empty spare at the end.
struct UnitType {
    std::string sName;
    std::int16_t iNumberOfUnit = 0;
    std::vector<UnitRecord> units;
};

} // namespace vorn
