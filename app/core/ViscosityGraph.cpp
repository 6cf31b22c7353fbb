/*
 * Reads viscosity-against-shear-rate graphs from stored points and from text files of coordinates.
 * Stored points come from the data mapper as a ViscosityCoord answer ordered by XCoord.
 * interpolateViscosity finds the rows around a shear rate and uses the line through two of them,
 * taking the end pairs outside the range. readGraphViscosity and getViscosityFromGraph wrap that
 * with the too-many-points and bad-point checks and their messages. For calculations,
 * judgeStoredPoints turns the answer into Pa s rows, which sortAndMergePoints orders by shear
 * rate, averaging equal rates; point arrays end in a spare zero row.
 */
#include "ViscosityGraph.h"

#include "Declaration.h"
#include "Messages.h"
#include "NumberText.h"
#include "Rounding.h"
#include "RuntimeError.h"
#include "ValueField.h"

#include <cstdint>
#include <fstream>
#include <limits>

namespace vorn {

namespace {

// Both coordinates start at -1, which pointAt returns for a row outside the answer or a cell that
// is no number.
struct Point {
    double x = -1;
    double y = -1;
};

// A cell as a number; a cell that is no number leaves `target` as it was.
void readNumber(const CResultSet& rs, int row, int column, double& target) {
    if (const auto v = textToNumber(rs.getElement(row, column))) {
        target = *v;
    }
}

Point pointAt(const CResultSet& rs, int row, int xColumn, int yColumn) {
    Point p;
    if (row >= 0 && row < rs.getNumberOfRows()) {
        readNumber(rs, row, xColumn, p.x);
        readNumber(rs, row, yColumn, p.y);
    }
    return p;
}

// A graph id as a 32-bit whole number: a non-text variant must convert and fit the int32 range,
// and a text goes through textToLong, whose RuntimeError becomes nullopt.
std::optional<std::int32_t> wholeNumberOf(const QVariant& id) {
    bool ok = false;
    if (id.typeId() != QMetaType::QString) {
        const qlonglong v = id.toLongLong(&ok);
        if (ok && v >= std::numeric_limits<std::int32_t>::min() &&
            v <= std::numeric_limits<std::int32_t>::max()) {
            return static_cast<std::int32_t>(v);
        }
        return std::nullopt;
    }
    try {
        return textToLong(id.toString().toStdString());
    } catch (const RuntimeError&) {
        return std::nullopt;
    }
}

// One point line: leading blanks skipped, the first field up to the next blank, the second
// field every non-blank character after it. Only the space separates.
void splitPointLine(const std::string& line, std::string& first, std::string& second) {
    // Example: "  1.5 2 3" gives first "1.5" and second "23"; a line of blanks gives two empty
    // fields, since i is then the line's length.
    std::size_t i = line.find_first_not_of(' ');
    if (i == std::string::npos) {
        i = line.size();
    }
    const std::size_t end = std::min(line.find(' ', i), line.size());
    first = line.substr(i, end - i);
    second.clear();
    for (std::size_t k = end; k < line.size(); ++k) {
        if (line[k] != ' ') {
            second += line[k];
        }
    }
}

// Reads one line ending in CR, CRLF or LF; false at the end of the input.
bool readLine(std::istream& in, std::string& line) {
    line.clear();
    int c = in.get();
    if (c == std::char_traits<char>::eof()) {
        return false;
    }
    while (c != std::char_traits<char>::eof() && c != '\r' && c != '\n') {
        line += static_cast<char>(c);
        c = in.get();
    }
    // A CR directly followed by LF is one line end; a lone CR ends the line without taking the
    // next character. An empty line still returns true, so callers skip it rather than stop.
    if (c == '\r' && in.peek() == '\n') {
        in.get();
    }
    return true;
}

// The count of a count line, when it is a whole number the reader can size for.
std::optional<int> pointCount(const std::string& line) {
    const auto v = textToNumber(line);
    if (!v) {
        return std::nullopt;
    }
    // Rounded half to even, so "2.5" counts 2 and "3.5" counts 4. A negative count or one above
    // kMaxCoordinateCount is refused, so the reader never sizes for it.
    const double n = roundHalfEven(*v, 0);
    if (n < 0 || n > kMaxCoordinateCount) {
        return std::nullopt;
    }
    return static_cast<int>(n);
}

// The columns "XCoord" and "YCoord" of a "ViscosityCoord" answer, -1 where missing.
std::pair<int, int> pointColumns(const CResultSet& points) {
    int xColumn = -1;
    int yColumn = -1;
    // A duplicated column name leaves its last column.
    for (int c = 0; c < points.getNumberOfColumns(); ++c) {
        const std::string name = points.getFieldName(c);
        if (name == "XCoord") {
            xColumn = c;
        } else if (name == "YCoord") {
            yColumn = c;
        }
    }
    return {xColumn, yColumn};
}

} // namespace

ResultSetPtr readStoredGraphPoints(long long graphId) {
    if (!oDataMapper) {
        return {};
    }
    // The order by XCoord is what lets shearRateSpan take the first and last rows as the lowest
    // and highest shear rate.
    return oDataMapper->getRecord("ViscosityGraphId=" + integerToText(graphId) + " order by XCoord",
                                  "ViscosityCoord");
}

bool graphIsCut(const CResultSet& points) {
    return points.getNumberOfRows() > kMaxGraphPoints;
}

QString tooManyPointsMessage(const QString& consequence) {
    return QString("This graph holds more than %1 points, more than the editor can show. %2")
        .arg(kMaxGraphPoints)
        .arg(consequence);
}

std::optional<std::pair<double, double>> shearRateSpan(const CResultSet& points) {
    const auto [xColumn, yColumn] = pointColumns(points);
    const int rows = points.getNumberOfRows();
    if (xColumn < 0 || yColumn < 0 || rows <= 0) {
        return std::nullopt;
    }
    // The x of the first and of the last row; an x that is no number shows as -1.
    return std::pair{pointAt(points, 0, xColumn, yColumn).x,
                     pointAt(points, rows - 1, xColumn, yColumn).x};
}

std::optional<double> interpolateViscosity(const CResultSet& points, double shearRate,
                                           const CVornCalculator& calc) {
    if (graphIsCut(points)) {
        return std::nullopt;
    }
    const auto [xColumn, yColumn] = pointColumns(points);
    const int rows = points.getNumberOfRows();
    if (xColumn < 0 || yColumn < 0 || rows <= 0) {
        return std::nullopt;
    }
    // below ends as the last row with x at or under the shear rate, and above as the first row
    // with x at or over it; an unreadable x counts as -1.
    int below = -1;
    int above = -1;
    for (int r = 0; r < rows; ++r) {
        double x = -1;
        readNumber(points, r, xColumn, x);
        if (x <= shearRate) {
            below = r;
        }
        if (x >= shearRate && above < 0) {
            above = r;
        }
    }
    // A single point gives its viscosity at every shear rate.
    if (rows == 1) {
        return pointAt(points, 0, xColumn, yColumn).y;
    }
    int first = below;
    int second = above;
    // Outside the points the line of the end pair is extended: rows 0 and 1 below all of them, the
    // last two rows above. Example: points (10, 2) and (20, 4) at shear rate 10 give below = above
    // = 0 and the viscosity 2 with no line. At 15 they give below 0 and above 1, and the result is
    // a*15+b from computeLine through both.
    if (below < 0) {
        first = 0;
        second = 1;
    } else if (above < 0) {
        first = rows - 2;
        second = rows - 1;
    } else if (below == above) {
        return pointAt(points, below, xColumn, yColumn).y;
    }
    const Point p1 = pointAt(points, first, xColumn, yColumn);
    const Point p2 = pointAt(points, second, xColumn, yColumn);
    double a = 0;
    double b = 0;
    calc.computeLine(p1.x, p1.y, p2.x, p2.y, a, b);
    return a * shearRate + b;
}

std::optional<GraphReading> readGraphViscosity(long long graphId, double shearRate,
                                               const QString& cutConsequence) {
    std::optional<double> viscosity;
    std::optional<std::pair<double, double>> span;
    // Without the data mapper or the calculator nothing is read, and the no-coordinates message
    // follows below.
    if (oDataMapper && oCalculator) {
        const ResultSetPtr points = readStoredGraphPoints(graphId);
        // A cut graph shows only its information message and returns nullopt, without the critical
        // message.
        if (graphIsCut(*points)) {
            showInformation(tooManyPointsMessage(cutConsequence));
            return std::nullopt;
        }
        // A bad point returns a reading that holds just the fault and shows nothing; the caller
        // words it.
        if (const GraphPointFault fault = unusableStoredPoint(*points);
            fault != GraphPointFault::None) {
            GraphReading refused;
            refused.fault = fault;
            return refused;
        }
        viscosity = interpolateViscosity(*points, shearRate, *oCalculator);
        span = shearRateSpan(*points);
    }
    if (!viscosity || !span) {
        showCritical(kNoCoordinatesMessage);
        return std::nullopt;
    }
    return GraphReading{*viscosity, span->first, span->second};
}

double getViscosityFromGraph(double shearRate, const QVariant& graphId) {
    // Every failure here returns 0.0 after a message has been shown.
    const auto id = wholeNumberOf(graphId);
    if (!id) {
        showCritical(kNoCoordinatesMessage);
        return 0.0;
    }
    const QString consequence = "No viscosity is read from it.";
    const auto reading = readGraphViscosity(*id, shearRate, consequence);
    if (reading && reading->fault != GraphPointFault::None) {
        showInformation(QString("This graph holds %1. %2")
                            .arg(unusablePointText(reading->fault))
                            .arg(consequence));
        return 0.0;
    }
    return reading ? reading->dViscosity : 0.0;
}

namespace {

// The stored points judged one by one in stored order; `points` gets them in Pa s (rows
// 0..n and the spare row) only when every one passes.
GraphPointFault judgeStoredPoints(const CResultSet& coords, PointArray& points) {
    // points is first reset to the lone spare row, so an empty answer, a missing column or any
    // fault leaves the caller just that row.
    points.assign(1, {0, 0, 0});
    const std::int32_t rows = coords.getNumberOfRows();
    const std::int32_t x = coords.getColumnNumber("XCoord");
    const std::int32_t y = coords.getColumnNumber("YCoord");
    if (rows <= 0 || x < 0 || y < 0) {
        return GraphPointFault::None;
    }
    PointArray read;
    for (std::int32_t k = 0; k < rows; ++k) {
        const GraphPointReading point =
            readGraphPoint(coords.getElement(k, x), coords.getElement(k, y));
        // Judging stops at the first faulty point in stored order.
        if (point.fault != GraphPointFault::None) {
            return point.fault;
        }
        read.push_back({point.shearRate, point.pascalSeconds, 0});
    }
    read.push_back({0, 0, 0}); // the spare row
    points = std::move(read);
    return GraphPointFault::None;
}

} // namespace

GraphPointFault unusableStoredPoint(const CResultSet& coords) {
    PointArray points;
    return judgeStoredPoints(coords, points);
}

CalculationGraph graphPointsForCalculation(const CResultSet& coords) {
    CalculationGraph graph;
    PointArray points;
    graph.fault = judgeStoredPoints(coords, points);
    // With a fault the sort gets only the spare row and returns just that row.
    graph.points = sortAndMergePoints(points);
    return graph;
}

void readCoordinates(std::istream& in, CoordinateTexts& coords) {
    std::string line;
    bool counted = false;
    std::size_t next = 0;
    while (readLine(in, line)) {
        if (line.empty()) {
            continue;
        }
        // Until the count line, lines that fail checkNumericText are skipped. A count line that
        // gives no usable count ends the reading with coords untouched.
        if (!counted) {
            if (!checkNumericText(line)) {
                continue;
            }
            const auto n = pointCount(line);
            if (!n) {
                return;
            }
            // There are n + 1 slots, so up to n + 1 point lines are read and later lines are
            // ignored. Example: "2" followed by three point lines fills all three slots.
            coords.assign(static_cast<std::size_t>(*n) + 1, {});
            counted = true;
            continue;
        }
        if (next >= coords.size()) {
            return;
        }
        splitPointLine(line, coords[next][0], coords[next][1]);
        ++next;
    }
}

void readCoordinatesFile(CoordinateTexts& coords, const std::string& fileName) {
    // Binary mode keeps each CR, so readLine handles CR, CRLF and LF itself. A file that cannot be
    // opened leaves coords as it was.
    std::ifstream in(fileName, std::ios::binary);
    if (!in) {
        return;
    }
    readCoordinates(in, coords);
}

PointArray sortAndMergePoints(const PointArray& points) {
    // The last input row is the spare and is not sorted; an empty input still gives one spare row.
    const std::size_t n = points.empty() ? 0 : points.size() - 1;
    PointArray sorted(n + 1, {0, 0, 0});
    if (!points.empty()) {
        sorted[0] = {points[0][0], points[0][1], 0};
    }
    for (std::size_t i = 1; i < n; ++i) {
        std::size_t j = 0;
        // j stops at the first sorted point with a greater shear rate, so equal shear rates keep
        // their input order.
        while (j < i && !(sorted[j][0] > points[i][0])) {
            ++j;
        }
        for (std::size_t k = i; k > j; --k) {
            sorted[k] = sorted[k - 1];
        }
        sorted[j] = {points[i][0], points[i][1], 0};
    }
    PointArray merged;
    // Runs of equal shear rate become one point with their mean viscosity. Example: (1, 2), (3,
    // 5), (1, 4) and the spare sort to (1, 2), (1, 4), (3, 5), then merge to (1, 3), (3, 5)
    // followed by the spare row.
    for (std::size_t g = 0; g < n;) {
        std::size_t end = g;
        double sum = 0;
        while (end < n && sorted[end][0] == sorted[g][0]) {
            sum += sorted[end][1];
            ++end;
        }
        merged.push_back({sorted[g][0], sum / static_cast<double>(end - g), 0});
        g = end;
    }
    merged.push_back({0, 0, 0});
    return merged;
}

} // namespace vorn
