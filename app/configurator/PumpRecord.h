#pragma once
// The configured pump's record (row 0 of its row of table Pump) as the re-ratings and the
// curves read it: columns found by name once, cells turned into numbers where they are used,
// so a missing column or a cell that is no number fails only the step that needs it.
#include "CResultSet.h"
#include "PumpSearch.h"

#include <cstdint>
#include <string>

namespace vorn {

class PumpRecord {
public:
    explicit PumpRecord(const CResultSet& record) : record_(record), columns_(record) {}

    const PumpColumns& columns() const { return columns_; }
    // The cell of row 0; a missing column (-1) throws RuntimeError 9.
    std::string text(std::int32_t lColumn) const { return record_.getElement(0, lColumn); }
    // The cell as a number: RuntimeError 9 for a missing column, 13 for a cell that is no
    // number.
    double value(std::int32_t lColumn) const;
    // C1Coeff .. C10Coeff.
    double coeff(int k) const { return value(columns_.lCoeff[static_cast<std::size_t>(k)]); }

private:
    const CResultSet& record_;
    PumpColumns columns_;
};

// A text of the user's locale as a number; RuntimeError 13 when it is none.
double numberOfText(const std::string& text);
// The value itself, or RuntimeError 6 (Overflow) when a calculation left the finite numbers.
double finiteValue(double value);
// The name of coefficient column k: "C" & k & "Coeff".
std::string coeffColumnName(int k);

} // namespace vorn
