#pragma once
// What the converter shows, row by row: the quantity each row converts, the names of its
// boxes and captions, the captions themselves and how many decimals its boxes show.
#include <array>
#include <string>
#include <vector>

namespace vorn::unitrix {

struct UnitCaption {
    const char* text; // UTF-8
    bool twoLines;    // long captions wrap under their box's neighbour
};

struct ConverterRow {
    const char* quantity;  // the quantity name handed to the conversions, also the caption
    const char* boxName;   // the boxes are named boxName(i), i the unit index
    const char* labelName; // the unit captions are named labelName(i)
    int decimals;
    std::vector<UnitCaption> captions; // one per unit, in unit order
};

enum ConverterRowIndex {
    kFlowRow,
    kDensityRow,
    kPressureRow,
    kLengthRow,
    kMassRow,
    kAreaRow,
    kTemperatureRow,
    kViscosityRow,
    kPowerRow,
    kVolumeRow,
    kRowCount
};

const std::array<ConverterRow, kRowCount>& converterRows();

// "txtFlow" and 2 -> "txtFlow(2)".
std::string indexedName(const char* name, int index);

// The order in which Tab walks the boxes, as (row, unit index) pairs: the base-unit column
// first, then each row from left to right, with four boxes placed last.
std::vector<std::pair<int, int>> boxTabOrder();

} // namespace vorn::unitrix
