#pragma once
// A table of text cells with a name per column: up to 1000 data rows and 100 columns.
// Row and column counts are independent of the cells: a count only limits what reads
// reach, so cells beyond it survive and return when the count is raised again. Counts of
// -1 and -1 mark a query that gave nothing. Row -1 is the row of field names.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CResultSet {
public:
    static constexpr std::int32_t kMaxRows = 1000;
    static constexpr std::int32_t kMaxColumns = 100;

    std::int32_t getNumberOfRows() const { return lNumberOfRows; }
    // Refuses (false, count unchanged) a value above 1000; accepts anything else.
    bool setNumberOfRows(std::int32_t lValue);
    std::int32_t getNumberOfColumns() const { return lNumberOfColumns; }
    // Refuses (false, count unchanged) a value above 100.
    bool setNumberOfColumns(std::int32_t lValue);

    // "" beyond the counts; row -1 reads the field names. A row below -1 or a negative
    // column throws RuntimeError 9; a count of INT32_MIN throws RuntimeError 6.
    std::string getElement(std::int32_t lRow, std::int32_t lColumn) const;
    // Refuses a row above 999 or a column above 99; the counts are not consulted.
    bool setElement(std::int32_t lRow, std::int32_t lColumn, const std::string& sValue);
    std::string getFieldName(std::int32_t lColumn) const;
    bool setFieldName(std::int32_t lColumn, const std::string& sValue);
    // First column (within the count) whose name equals sFieldName ignoring case; -1 if none.
    std::int32_t getColumnNumber(const std::string& sFieldName) const;

private:
    // Grid row g holds the field names (g = 0) or data row g - 1. Rows are stored on
    // demand, so a small table costs little although the capacity is 1002 x 101.
    const std::string& cell(std::int32_t gridRow, std::int32_t column) const;
    void store(std::int32_t gridRow, std::int32_t column, const std::string& value);

    std::vector<std::vector<std::string>> sCells;
    std::int32_t lNumberOfRows = 0;
    std::int32_t lNumberOfColumns = 0;
};

using ResultSetPtr = std::shared_ptr<CResultSet>;
