/*
 * Turns pump record cells and calculated values into checked numbers, throwing RuntimeError 13 for
 * text that is no number and 6 for a non-finite result, and names the coefficient columns.
 */
#include "PumpRecord.h"

#include "NumberText.h"
#include "RuntimeError.h"

#include <cmath>

namespace vorn {

double PumpRecord::value(std::int32_t lColumn) const {
    return numberOfText(text(lColumn));
}

double numberOfText(const std::string& text) {
    const auto value = textToNumber(text);
    if (!value) {
        throw RuntimeError(errTypeMismatch);
    }
    return *value;
}

double finiteValue(double value) {
    if (!std::isfinite(value)) {
        throw RuntimeError(errOverflow);
    }
    return value;
}

// For k = 3 the name is "C3Coeff".
std::string coeffColumnName(int k) {
    std::string name = "C";
    name += std::to_string(k);
    name += "Coeff";
    return name;
}

} // namespace vorn
