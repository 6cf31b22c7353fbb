/*
 * Checks the viscosity graph helpers: interpolation from a table of shear rate (XCoord) and
 * viscosity (YCoord), reading coordinate texts from a file that gives a point count and then point
 * lines, sorting and merging points of equal shear rate, and judging stored points before they are
 * used. Tables come from makeTable. Coordinate texts go through an istringstream in the local read
 * helper, which takes a starting array so a test can see when reading leaves it untouched.
 */
#include "ViscosityGraph.h"
#include "CoreTestSupport.h"

#include <QDir>

#include <fstream>
#include <sstream>

using namespace vorn;
using vorn::test::makeTable;

namespace {

// Three points of graph 4, in rising order of shear rate.
ResultSetPtr samplePoints() {
    return makeTable(
        {"ViscosityCoordId", "ViscosityGraphId", "XCoord", "YCoord"},
        {{"1", "4", "10", "850"}, {"2", "4", "100", "420"}, {"3", "4", "1000", "190"}});
}

// coords is taken by value, so a read that fails returns the caller's array unchanged.
CoordinateTexts read(const std::string& text, CoordinateTexts coords = {}) {
    std::istringstream in(text);
    readCoordinates(in, coords);
    return coords;
}

using Row = std::array<std::string, 3>;

} // namespace

TEST(ViscosityFromGraph, InterpolatesAndExtrapolates) {
    CVornCalculator calc;
    const auto points = samplePoints();
    const std::vector<std::pair<double, double>> cases = {
        {100, 420}, {55, 635}, {1, 893}, {2000, -65.5555555555556}, {10, 850}, {1000, 190}};
    for (const auto& [shear, viscosity] : cases) {
        const auto v = interpolateViscosity(*points, shear, calc);
        ASSERT_TRUE(v) << shear;
        EXPECT_NEAR(*v, viscosity, 1e-9) << shear;
    }
    // A single point gives its viscosity at any shear rate.
    auto single = makeTable({"XCoord", "YCoord"}, {{"10", "850"}});
    EXPECT_EQ(interpolateViscosity(*single, 55, calc), 850.0);
    // The column is spelled "Ycoord" here, and the lookup does not find it, so there is no value.
    auto noY = makeTable({"XCoord", "Ycoord"}, {{"10", "850"}});
    EXPECT_FALSE(interpolateViscosity(*noY, 55, calc));
    EXPECT_FALSE(interpolateViscosity(*test::emptyAnswer(), 55, calc));

    // A full answer of 1000 points may have lost some: nothing is read from it. The
    // configurator's re-rating takes its viscosity from here.
    auto full = makeTable({"XCoord", "YCoord"}, {});
    // Fills every row the result set can hold, each with viscosity 100.
    for (int i = 0; i < CResultSet::kMaxRows; ++i) {
        full->setElement(i, 0, std::to_string(i + 1));
        full->setElement(i, 1, "100");
    }
    // Exactly kMaxGraphPoints rows are used; one row more counts as a full answer and gives
    // nothing.
    full->setNumberOfRows(kMaxGraphPoints);
    EXPECT_EQ(interpolateViscosity(*full, 55, calc), 100.0);
    full->setNumberOfRows(kMaxGraphPoints + 1);
    EXPECT_FALSE(interpolateViscosity(*full, 55, calc));
}

TEST(ViscosityFromGraph, UnusableGraphIdTellsTheUser) {
    MessageRecorder messages;
    // A graph id that is not a plain number gets no coordinates, so the result is 0 and one
    // critical message.
    EXPECT_EQ(getViscosityFromGraph(50, QVariant("4 or 1=1")), 0.0);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{kNoCoordinatesMessage});
    EXPECT_EQ(messages.messages[0].icon, MessageIcon::Critical);
}

TEST(CoordinateFile, SampleInEveryLineEnding) {
    for (const std::string eol : {"\r\n", "\r", "\n"}) {
        // A heading line, a blank line, the count 3, then three point lines. Runs of blanks
        // between the two fields count as one separator.
        const std::string text = "Graph of sample 7" + eol + eol + "3" + eol + "10 850" + eol +
                                 "100   420" + eol + "1000 190" + eol;
        const auto coords = read(text);
        ASSERT_EQ(coords.size(), 4u);
        EXPECT_EQ(coords[0], (Row{"10", "850", ""}));
        EXPECT_EQ(coords[1], (Row{"100", "420", ""}));
        EXPECT_EQ(coords[2], (Row{"1000", "190", ""}));
        // The array holds count + 1 entries, and the last one stays empty.
        EXPECT_EQ(coords[3], (Row{"", "", ""}));
    }
}

TEST(CoordinateFile, PointLinesBeyondTheCountAndOddFields) {
    // With count 3 and five point lines there are four entries: the fourth point is read and the
    // fifth is dropped.
    const auto four = read("3\n1 1\n2 2\n3 3\n4 4\n5 5\n");
    ASSERT_EQ(four.size(), 4u);
    EXPECT_EQ(four[3], (Row{"4", "4", ""}));

    // A count line must start with its digits, so " 3" is skipped and "2" is taken as the count,
    // giving 3 entries.
    const auto odd = read(" 3\n2\n  1 2 3\n10\t850\n   \n7\n");
    ASSERT_EQ(odd.size(), 3u); // " 3" is not a count line
    // Leading blanks are skipped and the first blank splits the fields, but the blanks in the rest
    // are dropped, so "2 3" becomes "23".
    EXPECT_EQ(odd[0], (Row{"1", "23", ""}));
    // A tab does not separate fields.
    EXPECT_EQ(odd[1], (Row{"10\t850", "", ""}));
    EXPECT_EQ(odd[2], (Row{"", "", ""})); // a line of blanks is a point
}

TEST(CoordinateFile, CountsThatGiveNoArrayLeaveTheCallersArray) {
    const CoordinateTexts before = {{"keep", "me", ""}};
    // Negative, too large and malformed counts give no array.
    for (const std::string count : {"-2", "32768", "1.2.3", "-"}) {
        EXPECT_EQ(read("x\n" + count + "\n1 2\n", before), before) << count;
    }
    EXPECT_EQ(read("no count here\n", before), before);
    // 32767 is the largest count accepted, and it gives 32768 entries.
    EXPECT_EQ(read("32767\n1 2\n").size(), 32768u);

    CoordinateTexts coords = before;
    // A file that cannot be opened leaves the array as it was.
    readCoordinatesFile(coords, "/nonexistent/graph.dmu");
    EXPECT_EQ(coords, before);
}

TEST(CoordinateFile, ReadsAFile) {
    const std::string path = QDir(qEnvironmentVariable("VORN_TEST_TMP", QDir::tempPath()))
                                 .filePath("g.dmu")
                                 .toStdString();
    QDir().mkpath(QString::fromStdString(path).section('/', 0, -2));
    // Written in binary mode so the "\r\n" endings reach the file as they are.
    std::ofstream(path, std::ios::binary) << "2\r\n1 5\r\n2 6\r\n";
    CoordinateTexts coords;
    readCoordinatesFile(coords, path);
    ASSERT_EQ(coords.size(), 3u);
    EXPECT_EQ(coords[1], (Row{"2", "6", ""}));
}

TEST(SortAndMerge, SortsStablyAndMergesEqualShearRates) {
    // The two points at shear rate 100 merge into their mean viscosity, (4 + 6) / 2 = 5. The order
    // is otherwise by shear rate, and the zero entry stays last.
    const PointArray points = {{100, 4, 0}, {10, 8, 0}, {100, 6, 0}, {0, 0, 0}};
    const PointArray expected = {{10, 8, 0}, {100, 5, 0}, {0, 0, 0}};
    EXPECT_EQ(sortAndMergePoints(points), expected);

    EXPECT_EQ(sortAndMergePoints({{0, 0, 0}}), (PointArray{{0, 0, 0}}));
    // The third value of each point comes out as 0.
    EXPECT_EQ(sortAndMergePoints({{5, 7, 9}, {0, 0, 0}}), (PointArray{{5, 7, 0}, {0, 0, 0}}));
    const PointArray many = {{3, 1, 0}, {1, 2, 0}, {2, 3, 0}, {1, 4, 0}, {3, 5, 0}, {0, 0, 0}};
    // At shear rate 1 the values 2 and 4 merge to 3, and at 3 the values 1 and 5 also merge to 3.
    EXPECT_EQ(sortAndMergePoints(many), (PointArray{{1, 3, 0}, {2, 3, 0}, {3, 3, 0}, {0, 0, 0}}));
}

// Each stored point is judged as stored: a bad one cannot hide among points of equal shear
// rate, whose mean alone would pass.
TEST(GraphForCalculation, EveryStoredPointIsJudgedBeforeTheMerge) {
    using F = GraphPointFault;
    using Points = std::vector<std::pair<std::string, std::string>>;
    // Builds a table with one row per point, shear rate first.
    const auto table = [](const Points& points) {
        auto coords = makeTable({"XCoord", "YCoord"}, {});
        coords->setNumberOfRows(static_cast<int>(points.size()));
        for (int i = 0; i < static_cast<int>(points.size()); ++i) {
            coords->setElement(i, 0, points[static_cast<size_t>(i)].first);
            coords->setElement(i, 1, points[static_cast<size_t>(i)].second);
        }
        return coords;
    };
    const std::vector<std::pair<Points, GraphPointFault>> cases{
        {{{"1", "100"}, {"10", "50"}, {"10", "0"}, {"100", "20"}}, F::ViscosityNotAboveZero},
        {{{"10", "50"}, {"10", "-10"}}, F::ViscosityNotAboveZero},
        {{{"1", "100"}, {"10", "abc"}, {"10", "50"}}, F::ViscosityNoNumber},
        {{{"1", "100"}, {"10", ""}}, F::ViscosityNoNumber},
        {{{"-5", "100"}, {"1", "100"}, {"10", "50"}}, F::ShearRateNotAboveZero},
        {{{"0", "100"}, {"1", "100"}}, F::ShearRateNotAboveZero},
        {{{"", "100"}, {"1", "100"}}, F::ShearRateNoNumber},
        {{{"1", "100"}, {"Infinity", "100"}}, F::ShearRateNoNumber},
    };
    for (size_t k = 0; k < cases.size(); ++k) {
        const auto coords = table(cases[k].first);
        const CalculationGraph graph = graphPointsForCalculation(*coords);
        EXPECT_EQ(graph.fault, cases[k].second) << k;
        EXPECT_EQ(graph.points, (PointArray{{0, 0, 0}})) << k; // nothing to compute with
        EXPECT_EQ(unusableStoredPoint(*coords), cases[k].second) << k;
    }
    // Usable points are merged as before, the stored mPa s in Pa s.
    const CalculationGraph graph =
        graphPointsForCalculation(*table({{"10", "60"}, {"1", "100"}, {"10", "40"}}));
    EXPECT_EQ(graph.fault, F::None);
    ASSERT_EQ(graph.points.size(), 3u);
    // 100 mPa s becomes 0.1 Pa s.
    EXPECT_DOUBLE_EQ(graph.points[0][1], 0.1);
    EXPECT_EQ(graph.points[1][0], 10);
    // The two points at 10 merge to 50 mPa s, which is 0.05 Pa s.
    EXPECT_DOUBLE_EQ(graph.points[1][1], 0.05);
}
