#include "ViscosityPointGrid.h"

#include "FlexGrid.h"
#include "NumberText.h"
#include "ValueField.h"

#include <algorithm>

namespace vorn {

namespace {

constexpr const char* kNotNumberMessage =
    "Some of the coordinates are not number ! Operation has been cancelled";

QString rowMessage(const char* what, int row, const char* fault) {
    return QString("The %1 of row %2 %3. Operation has been cancelled")
        .arg(what)
        .arg(row)
        .arg(fault);
}

// The cell in the user's decimal separator, written back so the user sees what was read.
std::optional<double> normalisedNumber(FlexGrid& grid, int row, int col) {
    const QString text =
        QString::fromStdString(withDecimalSeparator(grid.textMatrix(row, col).toStdString()));
    grid.setTextMatrix(row, col, text);
    if (!checkNumericText(text)) {
        return std::nullopt;
    }
    return textToNumber(text.toStdString());
}

} // namespace

void clearGridPoints(FlexGrid& grid, int count) {
    grid.setRows(std::max(count, kShownPointRows) + 1);
    for (int r = 1; r < grid.rows(); ++r) {
        grid.setTextMatrix(r, 1, {});
        grid.setTextMatrix(r, 2, {});
    }
}

void setGridPoints(FlexGrid& grid, const std::vector<PointText>& points) {
    clearGridPoints(grid, static_cast<int>(points.size()));
    for (size_t i = 0; i < points.size(); ++i) {
        grid.setTextMatrix(static_cast<int>(i) + 1, 1, points[i].shearRate);
        grid.setTextMatrix(static_cast<int>(i) + 1, 2, points[i].viscosity);
    }
}

std::optional<PointProblem> readGridPoints(FlexGrid& grid, PointArray& points) {
    PointArray read;
    for (int r = 1; r < grid.rows(); ++r) {
        if (grid.textMatrix(r, 1).isEmpty()) {
            continue;
        }
        const std::optional<double> rate = normalisedNumber(grid, r, 1);
        if (!rate) {
            return PointProblem{r, 1, kNotNumberMessage};
        }
        if (grid.textMatrix(r, 2).isEmpty()) {
            return PointProblem{r, 2, rowMessage("viscosity", r, "is empty")};
        }
        const std::optional<double> viscosity = normalisedNumber(grid, r, 2);
        if (!viscosity) {
            return PointProblem{r, 2, kNotNumberMessage};
        }
        // The pressure-drop calculation takes the logarithm of both: neither may be 0 or
        // below.
        if (*rate <= 0) {
            return PointProblem{r, 1, rowMessage("shear rate", r, "must be above 0")};
        }
        if (*viscosity <= 0) {
            return PointProblem{r, 2, rowMessage("viscosity", r, "must be above 0")};
        }
        // A calculation takes it in Pa s, where a value this small is 0.
        if (!graphViscosityInPascalSeconds(*viscosity)) {
            return PointProblem{r, 2, rowMessage("viscosity", r, "is too small to be used")};
        }
        read.push_back({*rate, *viscosity, 0});
    }
    read.push_back({0, 0, 0}); // the spare row
    points = std::move(read);
    return std::nullopt;
}

} // namespace vorn
