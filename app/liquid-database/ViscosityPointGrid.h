#pragma once
// The point rows of the viscosity graph editor's grid: row 0 is the header, every later row
// one point (column 1 the shear rate in 1/s, column 2 the viscosity in mPa.s, as text). The
// grid offers 50 point rows and grows to hold every point of a longer graph, so a graph is
// always shown whole and saving it again drops nothing.
#include "CResultSet.h"
#include "ViscosityGraph.h"

#include <QString>

#include <optional>
#include <vector>

namespace vorn {

class FlexGrid;

// Point rows the grid offers even for a shorter graph.
inline constexpr int kShownPointRows = 50;
// The most points the editor takes: those of a whole graph (see kMaxGraphPoints).
inline constexpr int kMaxPoints = kMaxGraphPoints;

struct PointText {
    QString shearRate;
    QString viscosity;
};

// Empties every point cell and sizes the grid for `count` points (at least 50 rows).
void clearGridPoints(FlexGrid& grid, int count);
// Replaces the grid's points by `points`, from row 1 down.
void setGridPoints(FlexGrid& grid, const std::vector<PointText>& points);

// A point the pressure-drop calculation could not use, found by the save's check.
struct PointProblem {
    int row;
    int col;
    QString message;
};

// The save's check: every row with a shear rate is a point; its two cells are put into the
// user's decimal separator, must hold only the characters of a typed number and pass the
// rule of every stored point (readGraphPoint: numbers above 0, the viscosity also once in
// Pa s); an empty viscosity is refused, not taken as 0. Rows without a shear rate are
// skipped whatever their viscosity holds.
// Fills `points` (rows 0..n-1 and a spare, mPa.s, in grid order) when every point passes.
std::optional<PointProblem> readGridPoints(FlexGrid& grid, PointArray& points);

} // namespace vorn
