#pragma once
// The converter's own unit catalogue: ten quantities, each a list of units addressed by
// their position, which is also the index of the unit's box in the converter's row. It is
// deliberately separate from the calculator's catalogue: the converter offers other units
// (mass, area, power, volume) and has constants of its own.
#include "UnitRecord.h"

#include <array>
#include <string>

namespace vorn::unitrix {

// Records as in the calculator's catalogue; units holds iNumberOfUnit units and one spare
// with an empty name and zero coefficients.
using vorn::UnitRecord;
using vorn::UnitType;

// Slots 0 to 9 are the quantities; slot 10 stays empty and is never searched.
constexpr int kQuantityCount = 10;
using UnitTable = std::array<UnitType, kQuantityCount + 1>;

// The table shared by every converter in the process, filled on first use.
const UnitTable& unitTypes();

// Fills the shared table again (every converter does so when it is created); the content
// is the same each time. False when filling failed.
bool InitUnitTable();

// ASCII letters in lower case; quantity names are compared that way.
std::string lowerCase(std::string s);

// The quantity whose name equals `type` ignoring letter case, or nullptr.
const UnitType* findQuantity(const std::string& type);

} // namespace vorn::unitrix
