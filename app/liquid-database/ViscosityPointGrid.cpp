/*
 * Moves viscosity points between the editor's grid and the point array. clearGridPoints and
 * setGridPoints fill the grid, which keeps row 0 as its header. readGridPoints runs the save's
 * check: it rewrites each cell it reads in the user's decimal separator, stops at the first faulty
 * cell with its row, column and message, and writes the points out only when every row passes.
 */
#include "ViscosityPointGrid.h"

#include "FlexGrid.h"
#include "NumberText.h"
#include "ValueField.h"

#include <algorithm>

namespace vorn {

namespace {

constexpr const char* kNotNumberMessage =
    "Some of the coordinates are not number ! Operation has been cancelled";

// For example, rowMessage("viscosity", 3, "is empty") gives "The viscosity of row 3 is empty.
// Operation has been cancelled".
QString rowMessage(const char* what, int row, const char* fault) {
    return QString("The %1 of row %2 %3. Operation has been cancelled")
        .arg(what)
        .arg(row)
        .arg(fault);
}

// The cell in the user's decimal separator, written back so the user sees what was read;
// nullopt when it holds a character a number typed here cannot hold.
std::optional<QString> normalisedNumberText(FlexGrid& grid, int row, int col) {
    // The cell is rewritten even when the check below fails, so the faulty text the user sees is
    // exactly what was checked.
    const QString text =
        QString::fromStdString(withDecimalSeparator(grid.textMatrix(row, col).toStdString()));
    grid.setTextMatrix(row, col, text);
    if (!checkNumericText(text)) {
        return std::nullopt;
    }
    return text;
}

} // namespace

void clearGridPoints(FlexGrid& grid, int count) {
    // One extra row for the header: 12 points give 51 rows, 80 points give 81.
    grid.setRows(std::max(count, kShownPointRows) + 1);
    for (int r = 1; r < grid.rows(); ++r) {
        grid.setTextMatrix(r, 1, {});
        grid.setTextMatrix(r, 2, {});
    }
}

void setGridPoints(FlexGrid& grid, const std::vector<PointText>& points) {
    // Clearing first empties any rows below the new points that were left from a longer graph.
    clearGridPoints(grid, static_cast<int>(points.size()));
    for (size_t i = 0; i < points.size(); ++i) {
        grid.setTextMatrix(static_cast<int>(i) + 1, 1, points[i].shearRate);
        grid.setTextMatrix(static_cast<int>(i) + 1, 2, points[i].viscosity);
    }
}

std::optional<PointProblem> readGridPoints(FlexGrid& grid, PointArray& points) {
    // Rows are collected here and `points` is only assigned at the end, so a problem leaves the
    // caller's array untouched.
    PointArray read;
    for (int r = 1; r < grid.rows(); ++r) {
        if (grid.textMatrix(r, 1).isEmpty()) {
            continue;
        }
        // The shear rate is checked before the viscosity, so a bad rate is reported even when the
        // viscosity is empty too.
        const std::optional<QString> rate = normalisedNumberText(grid, r, 1);
        if (!rate) {
            return PointProblem{r, 1, kNotNumberMessage};
        }
        if (grid.textMatrix(r, 2).isEmpty()) {
            return PointProblem{r, 2, rowMessage("viscosity", r, "is empty")};
        }
        const std::optional<QString> viscosity = normalisedNumberText(grid, r, 2);
        if (!viscosity) {
            return PointProblem{r, 2, kNotNumberMessage};
        }
        // The rule of every stored point: the pressure-drop calculation takes the logarithm
        // of both, and the viscosity in Pa s.
        const GraphPointReading point =
            readGraphPoint(rate->toStdString(), viscosity->toStdString());
        switch (point.fault) {
        case GraphPointFault::ShearRateNoNumber:
            return PointProblem{r, 1, kNotNumberMessage};
        case GraphPointFault::ViscosityNoNumber:
            return PointProblem{r, 2, kNotNumberMessage};
        case GraphPointFault::ShearRateNotAboveZero:
            return PointProblem{r, 1, rowMessage("shear rate", r, "must be above 0")};
        case GraphPointFault::ViscosityNotAboveZero:
            return PointProblem{r, 2, rowMessage("viscosity", r, "must be above 0")};
        case GraphPointFault::ViscosityTooSmall:
            return PointProblem{r, 2, rowMessage("viscosity", r, "is too small to be used")};
        case GraphPointFault::None:
            break;
        }
        read.push_back({point.shearRate, point.milliPascalSeconds, 0});
    }
    // The spare row is added even when no row held a point, giving an array holding only the
    // spare.
    read.push_back({0, 0, 0}); // the spare row
    points = std::move(read);
    return std::nullopt;
}

} // namespace vorn
