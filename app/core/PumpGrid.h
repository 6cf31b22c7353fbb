#pragma once
// The pump list grid: 12 columns (column 0 a fixed leading column of width 0, column 1 the
// hidden pump id, columns 2..11 the pump's values), one fixed header row whose texts depend
// on the measurement system. Writers address columns by number; readers find a column by a
// part of its header text. Every routine moves the grid's current cell and none restores
// it. They skip a failing step and go on, except clearGrid, which stops and tells why.
#include <QString>

#include <array>

namespace vorn {

class FlexGrid;

inline constexpr int kPumpListColumns = 12;
inline constexpr int kSpeedColumn = 4;
inline constexpr int kLubricationColumn = 11;
// Twips of each value column, 3..11, where it is shown.
inline constexpr int kPumpListValueWidth = 1000;

// Header texts of columns 1..11.
using PumpListTexts = std::array<QString, 11>;
const PumpListTexts& metricPumpListHeaders();
const PumpListTexts& usPumpListHeaders();

// Adds a row (the grid gains one row in every case) and writes t1..t11 into columns 1..11
// of the first data row whose column 1 is empty, or of the new last row; column 11 is
// hidden when t11 is empty and shown otherwise. The current cell ends at (that row, 11).
void addGridRow(FlexGrid* grid, const PumpListTexts& texts);
// Empties rows 1.. in columns 1.., then leaves the header row only. A failure stops it with
// a critical message holding the failure's description.
void clearGrid(FlexGrid* grid);
// Makes `destination` hold exactly one data row: a copy of columns 1.. of `source`'s row.
void copyGridRow(FlexGrid* destination, FlexGrid* source, int row);
// The first column from 1 whose header text contains `header`, ignoring case; -1 when none.
int findGridColumn(FlexGrid* grid, const QString& header);
// Column widths and the header texts of the run's measurement system; column 11 is hidden
// when the main window's pump family is "Belmo" or "Cendra".
void setPumpListHeader(FlexGrid* grid);
// Text of (row, column), which becomes the current cell; an index the grid refuses leaves
// that coordinate where it was, and the text of the resulting cell is given.
QString getGridCell(FlexGrid* grid, int row, int column);

// The text controls a report window may use for its texts.
template <class TextControl> void setReportText(TextControl* control, const QString& text) {
    if constexpr (requires { control->setPlainText(text); }) {
        control->setPlainText(text);
    } else {
        control->setText(text);
    }
}

// Hands the four report texts to a report window, which exposes the label lblPumpModel and
// the text controls txtInputParameter, txtInputConstraint and txtPumpResult.
template <class Report>
void setPumpReportTexts(Report* report, const QString& model, const QString& parameters,
                        const QString& constraints, const QString& results) {
    report->lblPumpModel->setText(model);
    setReportText(report->txtInputParameter, parameters);
    setReportText(report->txtInputConstraint, constraints);
    setReportText(report->txtPumpResult, results);
}

} // namespace vorn
