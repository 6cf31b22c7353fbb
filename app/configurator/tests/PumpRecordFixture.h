#pragma once
// A pump record built in memory for the plain re-rating and curve functions: the columns of
// table Pump with round values, any of them replaced or left out by a test.
#include "CResultSet.h"
#include "NumberText.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vorn::test {

// Cell texts by column name; std::nullopt leaves the column out of the record.
using PumpCells = std::vector<std::pair<std::string, std::optional<std::string>>>;

// A simple pump: 1 l per revolution, 10 rev/s at most, no slip, no friction, NPSHr 1 m.
inline std::map<std::string, std::string> simplePump() {
    return {{"PumpId", "7"},
            {"PumpName", "AV-TEST"},
            {"ClearanceClass", "A"},
            {"MaxRotationalSpeed", "10"},
            {"Displacement", "0.001"},
            {"RotorDiameter", "0.1"},
            {"InletDiameter", "0.05"},
            {"Clearance", "0.0001"},
            {"MaxTorque", "1000"},
            {"HydrodynamicLubricationCoeff", "1200"},
            {"C1Coeff", "0"},
            {"C2Coeff", "0.001"},
            {"C3Coeff", "0"},
            {"C4Coeff", "0"},
            {"C5Coeff", "1.8"},
            {"C6Coeff", "0.6"},
            {"C7Coeff", "0"},
            {"C8Coeff", "0"},
            {"C9Coeff", "0"},
            {"C10Coeff", "1"},
            {"PressureHigh", "1200000"},
            {"PressureLow", "700000"}};
}

// simplePump() with the given changes, as a one-row table whose numbers carry the current
// decimal separator, as the gateway writes them.
inline ResultSetPtr pumpRecord(const PumpCells& changes = {}) {
    auto cells = simplePump();
    for (const auto& [name, value] : changes) {
        if (value) {
            cells[name] = *value;
        } else {
            cells.erase(name);
        }
    }
    auto rs = std::make_shared<CResultSet>();
    rs->setNumberOfColumns(static_cast<int>(cells.size()));
    rs->setNumberOfRows(1);
    int c = 0;
    for (const auto& [name, value] : cells) {
        rs->setFieldName(c, name);
        std::string text = value;
        std::replace(text.begin(), text.end(), '.', decimalSeparator());
        rs->setElement(0, c, text);
        ++c;
    }
    return rs;
}

} // namespace vorn::test
