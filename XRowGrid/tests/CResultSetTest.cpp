/*
 * Pins the rules of CResultSet on small tables. Setters are checked against the fixed capacity and
 * getters against the counts, and cells are kept apart from the counts. The tests also cover the
 * -1/-1 marker and the error numbers thrown for bad subscripts (9) and for the smallest count (6).
 */
#include "CResultSet.h"

#include "RuntimeError.h"

#include <gtest/gtest.h>

#include <climits>

namespace {
// Returns the number of the RuntimeError thrown by f, or 0 when f throws nothing; any other
// exception escapes the test.
int errorOf(auto f) {
    try {
        f();
    } catch (const vorn::RuntimeError& e) {
        return e.number();
    }
    return 0;
}
} // namespace

TEST(CResultSet, NewTableIsEmpty) {
    CResultSet t;
    EXPECT_EQ(t.getNumberOfRows(), 0);
    EXPECT_EQ(t.getNumberOfColumns(), 0);
    EXPECT_EQ(t.getElement(0, 0), "");
    EXPECT_EQ(t.getFieldName(0), "");
    EXPECT_EQ(t.getColumnNumber("x"), -1);
    EXPECT_EQ(t.getColumnNumber(""), -1);
}

TEST(CResultSet, CapacityGuardsAreAbsoluteForSetters) {
    CResultSet t;
    EXPECT_TRUE(t.setNumberOfRows(1000));
    EXPECT_FALSE(t.setNumberOfRows(1001));
    EXPECT_EQ(t.getNumberOfRows(), 1000);
    EXPECT_TRUE(t.setNumberOfColumns(100));
    EXPECT_FALSE(t.setNumberOfColumns(101));
    EXPECT_EQ(t.getNumberOfColumns(), 100);
    // A negative count is stored as it is.
    EXPECT_TRUE(t.setNumberOfRows(-7)); // accepted, meaningless
    EXPECT_EQ(t.getNumberOfRows(), -7);

    EXPECT_TRUE(t.setElement(999, 99, "last"));
    EXPECT_FALSE(t.setElement(1000, 0, "x"));
    EXPECT_FALSE(t.setElement(0, 100, "x"));
    EXPECT_TRUE(t.setFieldName(99, "n"));
    EXPECT_FALSE(t.setFieldName(100, "n"));
}

// A cell written beyond the counts is hidden, not lost: raising the counts shows it again.
TEST(CResultSet, CellsAreIndependentOfCounts) {
    CResultSet t;
    EXPECT_TRUE(t.setElement(5, 2, "v"));
    EXPECT_EQ(t.getNumberOfRows(), 0);
    EXPECT_EQ(t.getElement(5, 2), "");
    t.setNumberOfRows(6);
    t.setNumberOfColumns(3);
    EXPECT_EQ(t.getElement(5, 2), "v");
    t.setNumberOfRows(1);
    EXPECT_EQ(t.getElement(5, 2), "");
    t.setNumberOfRows(6);
    EXPECT_EQ(t.getElement(5, 2), "v");
}

TEST(CResultSet, RelativeGuardsOfGetters) {
    CResultSet t;
    t.setNumberOfRows(2);
    t.setNumberOfColumns(3);
    t.setElement(1, 2, "cell");
    t.setElement(2, 0, "hidden row");
    t.setElement(0, 3, "hidden column");
    t.setFieldName(1, "Name1");
    EXPECT_EQ(t.getElement(1, 2), "cell");
    EXPECT_EQ(t.getElement(2, 0), "");
    EXPECT_EQ(t.getElement(0, 3), "");
    EXPECT_EQ(t.getElement(-1, 1), "Name1");
    // Row -2 becomes grid row -1, which fails the grid check.
    EXPECT_EQ(errorOf([&] { t.getElement(-2, 0); }), 9);
    EXPECT_EQ(errorOf([&] { t.getElement(0, -1); }), 9);
    // Column -1 is within the count check, so cell(0, -1) reaches the grid check and throws.
    EXPECT_EQ(errorOf([&] { t.getFieldName(-1); }), 9);
    EXPECT_EQ(errorOf([&] { t.setElement(-2, 0, "x"); }), 9);
    EXPECT_EQ(errorOf([&] { t.setFieldName(-1, "x"); }), 9);

    // Row -1 writes the field name.
    t.setElement(-1, 3, "Fourth");
    // The column count of 3 hides column 3 until it is raised to 4.
    EXPECT_EQ(t.getFieldName(3), "");
    t.setNumberOfColumns(4);
    EXPECT_EQ(t.getFieldName(3), "Fourth");
}

TEST(CResultSet, EmptyMarkerReadsNothing) {
    CResultSet t;
    t.setFieldName(0, "a");
    t.setElement(0, 0, "x");
    t.setNumberOfRows(-1);
    t.setNumberOfColumns(-1);
    // With counts of -1, even the name row and column -1 read "" without throwing.
    EXPECT_EQ(t.getElement(-1, -1), "");
    EXPECT_EQ(t.getElement(0, 0), "");
    EXPECT_EQ(t.getElement(5, 7), "");
    EXPECT_EQ(t.getFieldName(-1), "");
    EXPECT_EQ(t.getFieldName(0), "");
    EXPECT_EQ(t.getColumnNumber("a"), -1);
}

TEST(CResultSet, MinimumCountOverflows) {
    CResultSet t;
    // The overflow is thrown before any subscript is checked.
    t.setNumberOfRows(INT32_MIN);
    EXPECT_EQ(errorOf([&] { t.getElement(0, 0); }), 6);
    CResultSet u;
    u.setNumberOfColumns(INT32_MIN);
    EXPECT_EQ(errorOf([&] { u.getFieldName(0); }), 6);
}

TEST(CResultSet, ColumnNumberIgnoresCaseAndTakesTheFirst) {
    CResultSet t;
    t.setNumberOfColumns(3);
    t.setFieldName(0, "XCoord");
    t.setFieldName(1, "YCoord");
    t.setFieldName(2, "xcoord");
    EXPECT_EQ(t.getColumnNumber("xcoord"), 0);
    EXPECT_EQ(t.getColumnNumber("YCOORD"), 1);
    EXPECT_EQ(t.getColumnNumber("Coord"), -1); // equality, not containment
    // A count of 1 limits the search to column 0.
    t.setNumberOfColumns(1);
    EXPECT_EQ(t.getColumnNumber("YCoord"), -1);
}
