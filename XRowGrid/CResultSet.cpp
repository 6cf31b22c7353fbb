/*
 * Backs CResultSet with a grid of strings that grows on demand. Grid row 0 holds the field names
 * and grid row g holds data row g - 1. The public getters first compare indices with the counts
 * through lastIndex, then read through cell. The setters check only the fixed capacity and write
 * through store. Both cell and store throw the subscript error for any position outside 1002 ×
 * 101, which is how indices below the name row surface.
 */
#include "CResultSet.h"

#include "RuntimeError.h"

#include <algorithm>
#include <cctype>
#include <limits>

namespace {
constexpr std::int32_t kGridRows = 1002; // field names, 1000 data rows, one spare
constexpr std::int32_t kGridColumns = 101;

// count - 1 in 32-bit arithmetic: the smallest count has no predecessor, which is an
// overflow error rather than a wrap-around to the largest index.
std::int32_t lastIndex(std::int32_t count) {
    // A count of -1 gives -2 here, so every row from -1 up and every column reads "".
    if (count == std::numeric_limits<std::int32_t>::min()) {
        throw vorn::RuntimeError(vorn::errOverflow);
    }
    return count - 1;
}

void checkGrid(std::int32_t gridRow, std::int32_t column) {
    if (gridRow < 0 || gridRow >= kGridRows || column < 0 || column >= kGridColumns) {
        throw vorn::RuntimeError(vorn::errSubscript);
    }
}

// The cast to unsigned char keeps std::tolower's argument in its defined range for bytes above
// 127.
std::string lower(const std::string& s) {
    std::string out = s;
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Gives cell a string to return by reference for positions never stored.
const std::string kEmpty;
} // namespace

bool CResultSet::setNumberOfRows(std::int32_t lValue) {
    // Only the upper bound is checked; a negative count is accepted.
    if (lValue > kMaxRows) {
        return false;
    }
    lNumberOfRows = lValue;
    return true;
}

bool CResultSet::setNumberOfColumns(std::int32_t lValue) {
    if (lValue > kMaxColumns) {
        return false;
    }
    lNumberOfColumns = lValue;
    return true;
}

const std::string& CResultSet::cell(std::int32_t gridRow, std::int32_t column) const {
    checkGrid(gridRow, column);
    // Rows not yet stored read as empty.
    if (gridRow >= static_cast<std::int32_t>(sCells.size())) {
        return kEmpty;
    }
    const auto& row = sCells[gridRow];
    return column < static_cast<std::int32_t>(row.size()) ? row[column] : kEmpty;
}

void CResultSet::store(std::int32_t gridRow, std::int32_t column, const std::string& value) {
    checkGrid(gridRow, column);
    if (gridRow >= static_cast<std::int32_t>(sCells.size())) {
        // Resizing adds empty vectors for the rows in between; only the written row gets columns.
        sCells.resize(gridRow + 1);
    }
    auto& row = sCells[gridRow];
    if (column >= static_cast<std::int32_t>(row.size())) {
        row.resize(column + 1);
    }
    row[column] = value;
}

std::string CResultSet::getElement(std::int32_t lRow, std::int32_t lColumn) const {
    // Row -1 passes whenever the row count is 0 or more and maps to grid row 0, the field names.
    if (lRow > lastIndex(lNumberOfRows) || lColumn > lastIndex(lNumberOfColumns)) {
        return {};
    }
    return cell(lRow + 1, lColumn);
}

bool CResultSet::setElement(std::int32_t lRow, std::int32_t lColumn, const std::string& sValue) {
    // Negative rows pass this check: -1 writes a field name, and anything lower throws in store.
    if (lRow > kMaxRows - 1 || lColumn > kMaxColumns - 1) {
        return false;
    }
    store(lRow + 1, lColumn, sValue);
    return true;
}

std::string CResultSet::getFieldName(std::int32_t lColumn) const {
    if (lColumn > lastIndex(lNumberOfColumns)) {
        return {};
    }
    return cell(0, lColumn);
}

bool CResultSet::setFieldName(std::int32_t lColumn, const std::string& sValue) {
    if (lColumn > kMaxColumns - 1) {
        return false;
    }
    store(0, lColumn, sValue);
    return true;
}

std::int32_t CResultSet::getColumnNumber(const std::string& sFieldName) const {
    const std::string wanted = lower(sFieldName);
    // The grid width caps the scan; a negative count skips the loop and gives -1.
    const std::int32_t n = std::min(lNumberOfColumns, kGridColumns);
    for (std::int32_t c = 0; c < n; ++c) {
        // Unnamed columns read "", so an empty sFieldName matches the first unnamed column within
        // the count.
        if (lower(cell(0, c)) == wanted) {
            return c;
        }
    }
    return -1;
}
