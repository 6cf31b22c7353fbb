#pragma once
// Viscosity graph points: interpolation in a stored graph, the coordinate file (".dmu")
// reader and the sort-and-merge that every point array passes through before use.
//
// Point arrays follow the sizing convention of the program: rows 0..n with n points at
// 0..n-1 and one spare row of zeros; column 0 the shear rate in 1/s, column 1 the
// viscosity (Pa s where the array feeds a calculation, mPa s where a graph is stored),
// column 2 unused.
#include "CResultSet.h"
#include "CVornCalculator.h"
#include "GraphViscosity.h"

#include <QString>
#include <QVariant>

#include <array>
#include <istream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vorn {

using PointArray = CVornCalculator::PointArray;
// The texts of a coordinate file: rows 0..N, column 0 the shear rate, column 1 the
// viscosity, column 2 empty.
using CoordinateTexts = std::vector<std::array<std::string, 3>>;

inline constexpr const char* kNoCoordinatesMessage = "Can't find coordinates for specified graph !";
// The largest point count a coordinate file may announce.
inline constexpr int kMaxCoordinateCount = 32767;

// The most points a stored graph may hold. A graph is read through a result table of 1000
// rows, so an answer that fills the table may have lost points: such a graph is refused
// everywhere (editor, chart, test, calculations), for nothing may be drawn or computed from
// part of a graph. The editor never stores more.
inline constexpr int kMaxGraphPoints = CResultSet::kMaxRows - 1;

// Whether a "ViscosityCoord" answer holds more points than a graph may.
bool graphIsCut(const CResultSet& points);
// The message that refuses such a graph, followed by what cannot be done with it
// ("It cannot be modified here.").
QString tooManyPointsMessage(const QString& consequence);

// The stored points of graph `graphId`: its "ViscosityCoord" rows sorted by shear rate,
// read through the shared gateway; nullptr without one.
ResultSetPtr readStoredGraphPoints(long long graphId);

// The viscosity at `shearRate` from the points of a "ViscosityCoord" answer (columns
// "XCoord" and "YCoord", rows sorted by shear rate): the point's own value at an exact
// shear rate, else the line through the two bracketing points, or through the first two or
// the last two points outside their range. A graph of one point gives that point's
// viscosity everywhere. nullopt when the columns are missing, there is no point, or the
// graph is cut (graphIsCut).
std::optional<double> interpolateViscosity(const CResultSet& points, double shearRate,
                                           const CVornCalculator& calc);

// The one reader of a stored graph's viscosity: graph `graphId`, read through the shared
// gateway, every stored point judged (unusableStoredPoint), at `shearRate`
// (interpolateViscosity). A graph holding a point no calculation can use is not read: the
// reading carries only its fault, and the caller refuses it with its own message. A cut graph is
// refused with tooManyPointsMessage(cutConsequence); a graph without points, or no gateway or
// calculator, shows kNoCoordinatesMessage. nullopt after either message.
std::optional<GraphReading> readGraphViscosity(long long graphId, double shearRate,
                                               const QString& cutConsequence);

// The viscosity of stored graph `graphId` (a whole number, or text holding one) at
// `shearRate`, through readGraphViscosity; 0 when that refuses or the id is no whole number
// (kNoCoordinatesMessage shown), and 0 for a graph holding an unusable point (said).
double getViscosityFromGraph(double shearRate, const QVariant& graphId);

// The points of a stored graph as a calculation takes them.
struct CalculationGraph {
    PointArray points = PointArray(1, {0, 0, 0}); // Pa s, sorted and merged; none when `fault`
    GraphPointFault fault = GraphPointFault::None;
};
// The first point of a "ViscosityCoord" answer (columns "XCoord" and "YCoord") that no
// calculation can use: every stored row is judged by readGraphPoint as stored, before any
// merge could average a bad viscosity away. None for an answer without points or columns.
GraphPointFault unusableStoredPoint(const CResultSet& coords);
// The points of a "ViscosityCoord" answer as a calculation takes them: each judged
// (unusableStoredPoint), then viscosity in Pa s (stored mPa s x 0.001), sorted by shear rate
// with equal shear rates merged. An answer without rows or without the columns, or with an
// unusable point, gives an array without points.
CalculationGraph graphPointsForCalculation(const CResultSet& coords);

// The shear rates of the first and the last point of a "ViscosityCoord" answer sorted by
// shear rate; nullopt when the columns are missing or there is no point.
std::optional<std::pair<double, double>> shearRateSpan(const CResultSet& points);

// Reads coordinate-file text into `coords` (see the file format in readCoordinatesFile).
void readCoordinates(std::istream& in, CoordinateTexts& coords);
// Reads a coordinate file: lines end in CR, CRLF or LF; empty lines are skipped; lines
// before the first one that passes checkNumericText are ignored; that line gives the point
// count N (0..32767; otherwise nothing is stored), and `coords` is resized to rows 0..N;
// every later non-empty line is one point: leading blanks skipped, the first field runs up
// to the next blank, the second field is every non-blank character after it. Reading stops
// quietly after row N or at any failure; a file that cannot be opened or has no count line
// leaves `coords` as it was.
void readCoordinatesFile(CoordinateTexts& coords, const std::string& fileName);

// The points sorted by shear rate (stable), points of equal shear rate merged into one
// whose viscosity is their mean; rows 0..M with a spare row, `points` unchanged.
PointArray sortAndMergePoints(const PointArray& points);

} // namespace vorn
