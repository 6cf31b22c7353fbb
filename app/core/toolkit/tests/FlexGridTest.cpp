#include "FlexGrid.h"
#include "ErrorNumber.h"
#include "FlexGridView.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <limits>

namespace vorn {
namespace {

// A pump-list shaped grid: header row, hidden leading column.
FlexGrid listGrid(int rows = 4) {
    return FlexGrid(nullptr, rows, 12, 1, 1);
}

TEST(FlexGrid, StartsOnTheFirstNonFixedCell) {
    FlexGrid grid(nullptr, 51, 3, 1, 1);
    EXPECT_EQ(grid.row(), 1);
    EXPECT_EQ(grid.col(), 1);
    FlexGrid headerOnly(nullptr, 1, 12, 1, 1);
    EXPECT_EQ(headerOnly.row(), 0); // no data row yet
}

TEST(FlexGrid, CursorRefusesIndexesOutsideTheGridAndKeepsTheOldOne) {
    struct Case {
        int row, col;
        int error;
        int expectRow, expectCol;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0},                        // fixed cells may be the cursor
        {3, 11, 0, 3, 11},                      // last cell
        {4, 5, FlexGrid::errInvalidRow, 2, 5},  // row one past the end: row kept, col set
        {-1, 5, FlexGrid::errInvalidRow, 2, 5}, // negative row
        {1, 12, FlexGrid::errInvalidCol, 1, 3}, // col one past the end
        {1, -1, FlexGrid::errInvalidCol, 1, 3}, // negative col
    };
    for (const Case& c : cases) {
        FlexGrid grid = listGrid();
        grid.setRow(2);
        grid.setCol(3);
        // Each statement fails on its own, as callers that skip failing steps see it.
        const int rowError = errorNumberOf([&] { grid.setRow(c.row); });
        const int colError = errorNumberOf([&] { grid.setCol(c.col); });
        EXPECT_EQ(rowError != 0 ? rowError : colError, c.error) << c.row << "," << c.col;
        EXPECT_EQ(grid.row(), c.expectRow) << c.row << "," << c.col;
        EXPECT_EQ(grid.col(), c.expectCol) << c.row << "," << c.col;
    }
}

TEST(FlexGrid, TextFollowsTheCursorAndTextMatrixAddressesAnyCell) {
    FlexGrid grid = listGrid();
    grid.setRow(2);
    grid.setCol(4);
    grid.setText("960");
    EXPECT_EQ(grid.textMatrix(2, 4), "960");
    grid.setTextMatrix(3, 1, "17");
    grid.setRow(3);
    grid.setCol(1);
    EXPECT_EQ(grid.text(), "17");
    EXPECT_EQ(errorNumberOf([&] { grid.textMatrix(4, 1); }), FlexGrid::errInvalidRow);
    EXPECT_EQ(errorNumberOf([&] { grid.setTextMatrix(1, 12, "x"); }), FlexGrid::errInvalidCol);
}

TEST(FlexGrid, SettingTheCursorCollapsesTheSelection) {
    FlexGrid grid = listGrid();
    grid.setRowSel(3);
    grid.setColSel(5);
    EXPECT_EQ(grid.rowSel(), 3);
    grid.setRow(2);
    EXPECT_EQ(grid.rowSel(), 2);
    EXPECT_EQ(grid.colSel(), 5);
    grid.setCol(1);
    EXPECT_EQ(grid.colSel(), 1);
}

TEST(FlexGrid, ResizingKeepsTheCellsThatStillFit) {
    FlexGrid grid = listGrid(3);
    grid.setTextMatrix(0, 1, "PumpId");
    grid.setTextMatrix(2, 11, "Yes");
    grid.setRow(2);
    grid.setCol(11);
    grid.setRows(5);
    EXPECT_EQ(grid.rows(), 5);
    EXPECT_EQ(grid.textMatrix(2, 11), "Yes");
    EXPECT_EQ(grid.textMatrix(4, 11), "");
    grid.setCols(4);
    EXPECT_EQ(grid.textMatrix(0, 1), "PumpId");
    EXPECT_EQ(grid.col(), 3); // cursor moved onto the last column
    grid.setCols(12);
    EXPECT_EQ(grid.textMatrix(2, 11), ""); // a column that was dropped comes back empty
    grid.setRows(1);
    EXPECT_EQ(grid.row(), 0);
    EXPECT_EQ(grid.textMatrix(0, 1), "PumpId");
    grid.setRows(3);
    EXPECT_EQ(grid.textMatrix(2, 1), "");
}

TEST(FlexGrid, NumericSortIsStableAndLeavesTheFixedRows) {
    FlexGrid grid(nullptr, 6, 3, 1, 1);
    const char* speeds[] = {"960", "120", "", "120", "75,5"};
    for (int r = 1; r <= 5; ++r) {
        grid.setTextMatrix(r, 1, QString::number(r)); // original position
        grid.setTextMatrix(r, 2, speeds[r - 1]);
    }
    grid.setTextMatrix(0, 2, "RPM");
    grid.setCol(2);
    grid.sort(FlexGrid::kSortNumericAscending);
    QStringList order;
    for (int r = 1; r <= 5; ++r) {
        order << grid.textMatrix(r, 1);
    }
    // "" counts as 0; "75,5" is not a number under the "." separator and counts as 0 too;
    // equal keys keep their order.
    EXPECT_EQ(order, QStringList({"3", "5", "2", "4", "1"}));
    EXPECT_EQ(grid.textMatrix(0, 2), "RPM");
    EXPECT_EQ(errorNumberOf([&] { grid.sort(1); }), 380);
}

TEST(FlexGrid, ClickMovesTheCursorOnlyOntoDataCells) {
    FlexGrid grid = listGrid();
    QSignalSpy clicks(&grid, &FlexGrid::clicked);
    grid.click(3, 4);
    EXPECT_EQ(grid.row(), 3);
    EXPECT_EQ(grid.rowSel(), 3);
    EXPECT_EQ(grid.col(), 4);
    grid.click(0, 6); // the header row
    EXPECT_EQ(grid.row(), 3);
    EXPECT_EQ(grid.col(), 4);
    EXPECT_EQ(clicks.count(), 2);
}

TEST(FlexGrid, BlockTextWritesAndGrowsWithoutMovingTheCursor) {
    FlexGrid grid = listGrid(1);
    QSignalSpy changed(&grid, &QAbstractItemModel::dataChanged);
    QSignalSpy cursor(&grid, &FlexGrid::cursorChanged);
    grid.setBlockText(1, 1, 3, 11, [](int i, int k) { return QString("%1/%2").arg(i).arg(k); });
    EXPECT_EQ(grid.rows(), 4);
    EXPECT_EQ(grid.textMatrix(1, 1), "0/0");
    EXPECT_EQ(grid.textMatrix(3, 11), "2/10");
    EXPECT_EQ(grid.textMatrix(2, 0), ""); // left of the block
    EXPECT_EQ(grid.row(), 0);
    EXPECT_EQ(cursor.count(), 0);
    EXPECT_EQ(changed.count(), 1);
    // Inside the grid: no rows are added.
    grid.setBlockText(2, 4, 1, 1, [](int, int) { return QString("960"); });
    EXPECT_EQ(grid.rows(), 4);
    EXPECT_EQ(grid.textMatrix(2, 4), "960");
    EXPECT_EQ(errorNumberOf([&] { grid.setBlockText(1, 5, 1, 8, {}); }), FlexGrid::errInvalidCol);
    EXPECT_EQ(errorNumberOf([&] { grid.setBlockText(-1, 1, 1, 1, {}); }), FlexGrid::errInvalidRow);
}

// rows x cols is taken in 64 bits: 65536 x 65536 would wrap to an empty grid in 32.
TEST(FlexGrid, ASizeBeyondTheCellLimitIsRefusedAndKeepsTheGrid) {
    FlexGrid grid(nullptr, 2, 65536, 1, 1);
    grid.setTextMatrix(1, 65535, "kept");
    EXPECT_EQ(errorNumberOf([&] { grid.setRows(65536); }), FlexGrid::errOutOfMemory);
    EXPECT_EQ(errorNumberOf([&] { grid.setRows(std::numeric_limits<int>::max()); }),
              FlexGrid::errOutOfMemory);
    EXPECT_EQ(grid.rows(), 2);
    EXPECT_EQ(grid.textMatrix(1, 65535), "kept");
    EXPECT_EQ(
        errorNumberOf([&] { grid.setBlockText(std::numeric_limits<int>::max() - 1, 1, 5, 1, {}); }),
        FlexGrid::errOutOfMemory);
}

TEST(FlexGrid, TheClickedCellIsKnownEvenOnTheHeader) {
    FlexGrid grid = listGrid();
    grid.click(2, 5);
    EXPECT_EQ(grid.mouseRow(), 2);
    EXPECT_EQ(grid.mouseCol(), 5);
    grid.click(0, 3);
    EXPECT_EQ(grid.mouseRow(), 0);
    EXPECT_EQ(grid.mouseCol(), 3);
    EXPECT_EQ(grid.row(), 2); // the cursor stays on the data
}

TEST(FlexGridView, ZeroWidthColumnsAreHiddenAndWidthsFollowTheTwips) {
    FlexGridView view(nullptr, 2, 12, 1, 1);
    FlexGrid* grid = view.grid();
    EXPECT_EQ(grid->colWidth(5), FlexGrid::kDefaultColWidth);
    grid->setColWidth(0, 0);
    grid->setColWidth(2, 1500);
    grid->setColWidth(11, 0);
    EXPECT_TRUE(view.isColumnHidden(0));
    EXPECT_TRUE(view.isColumnHidden(11));
    EXPECT_EQ(view.columnWidth(2), 100);
    grid->setColWidth(11, 1000);
    EXPECT_FALSE(view.isColumnHidden(11));
    grid->setRows(4); // a reset of the model keeps the widths
    EXPECT_TRUE(view.isColumnHidden(0));
    EXPECT_EQ(view.columnWidth(11), FlexGridView::twipsToPixels(1000));
    EXPECT_EQ(errorNumberOf([&] { grid->setColWidth(12, 10); }), FlexGrid::errInvalidCol);
}

TEST(FlexGridView, AMouseClickOnADataCellMovesTheCursorAndClicks) {
    FlexGridView view(nullptr, 4, 12, 1, 1);
    view.resize(800, 200);
    view.show();
    QSignalSpy clicks(view.grid(), &FlexGrid::clicked);
    const QPoint cell = view.visualRect(view.grid()->index(2, 4)).center();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, cell);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(view.grid()->rowSel(), 2);
    EXPECT_EQ(view.grid()->col(), 4);
    EXPECT_EQ(view.currentIndex(), view.grid()->index(2, 4));
}

// The view follows the grid in every change: rows added by a block, a column hidden or shown,
// texts wider than their column's twips.
TEST(FlexGridView, ShowsWhatTheGridHolds) {
    FlexGridView view(nullptr, 1, 12, 1, 1);
    FlexGrid* grid = view.grid();
    view.resize(900, 300);
    view.show();
    grid->setBlockText(1, 1, 1, 11, [](int, int k) { return QString::number(k); });
    EXPECT_EQ(view.verticalHeader()->count(), 2);
    EXPECT_TRUE(view.visualRect(grid->index(1, 3)).isValid());
    // A header wider than its 1000 twips gets its room; ColWidth keeps the twips.
    grid->setColWidth(3, 1000);
    const QString header = "Periph. Vel.(m/s) and more";
    grid->setTextMatrix(0, 3, header);
    EXPECT_GE(view.columnWidth(3), view.fontMetrics().horizontalAdvance(header) + 6);
    EXPECT_EQ(grid->colWidth(3), 1000);
    const QString value = "1.79769313486231E+308";
    grid->setBlockText(1, 4, 1, 1, [&](int, int) { return value; });
    EXPECT_GE(view.columnWidth(4), view.fontMetrics().horizontalAdvance(value) + 6);
    grid->setColWidth(4, 0);
    EXPECT_TRUE(view.isColumnHidden(4));
    // A cursor parked on the header is drawn nowhere.
    grid->setRow(1);
    grid->setCol(2);
    EXPECT_EQ(view.currentIndex(), grid->index(1, 2));
    grid->setRow(0);
    EXPECT_FALSE(view.currentIndex().isValid());
}

// The fixed row is the view's header: it stays in sight when the rows scroll, and a click on
// it is a click on row 0.
TEST(FlexGridView, TheFixedRowStaysAboveTheScrollingRows) {
    FlexGridView view(nullptr, 60, 3, 1, 1);
    FlexGrid* grid = view.grid();
    grid->setTextMatrix(0, 1, "Shear Rate (1/s)");
    view.resize(400, 200);
    view.show();
    QHeaderView* header = view.horizontalHeader();
    ASSERT_TRUE(header->isVisible());
    EXPECT_TRUE(view.isRowHidden(0));
    EXPECT_EQ(grid->headerData(1, Qt::Horizontal).toString(), "Shear Rate (1/s)");
    view.scrollTo(grid->index(59, 1));
    EXPECT_TRUE(header->isVisible());
    QSignalSpy clicks(grid, &FlexGrid::clicked);
    const QPoint at(header->sectionViewportPosition(1) + 5, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(grid->mouseRow(), 0);
    EXPECT_EQ(grid->mouseCol(), 1);
    grid->setRows(5); // a reset keeps the header
    EXPECT_TRUE(view.isRowHidden(0));
    grid->setFixedRows(0);
    EXPECT_FALSE(header->isVisible());
    EXPECT_FALSE(view.isRowHidden(0));
}

} // namespace
} // namespace vorn
