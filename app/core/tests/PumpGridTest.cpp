/*
 * Checks the pump list helpers against a FlexGrid: the header they write for each measurement
 * system, the lubrication column's width, column lookup by header text, adding, copying and
 * clearing rows, reading cells through the cursor, and filling a report's controls. The helpers
 * read the globals iMeasurementSystem and frmMain. The fixture sets the system before writing the
 * header and sets it back to 0 afterwards, and the test that sets frmMain clears it again, so no
 * test sees another's state.
 */
#include "PumpGrid.h"
#include "CoreTestSupport.h"
#include "FlexGrid.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>

using namespace vorn;

namespace {

class PumpGrid : public ::testing::Test {
protected:
    void SetUp() override {
        // System 1 gives the short headers such as "PumpId" and "RPM" that the tests look for. It
        // must be set before the header is written, because setPumpListHeader reads it.
        iMeasurementSystem = 1;
        setPumpListHeader(&grid);
    }
    // iMeasurementSystem outlives the test, so it goes back to 0 for the tests that follow.
    void TearDown() override { iMeasurementSystem = 0; }

    // The texts go to columns 1 to 11 in order, so the last one lands in column 11, the
    // lubrication column.
    static PumpListTexts row(const QString& id, const QString& lubrication = "Yes") {
        return {id, "P" + id, "A", "1200", "1.50", "12", "0.5", "1.2", "300", "55.0", lubrication};
    }

    // The grid starts with the header row alone, so the first row added becomes row 1.
    FlexGrid grid{nullptr, 1, kPumpListColumns, 1, 1};
    // Records message boxes instead of showing them; ClearAndCopy expects none.
    MessageRecorder messages;
};

} // namespace

TEST_F(PumpGrid, HeaderTextsAndWidths) {
    EXPECT_EQ(grid.textMatrix(0, 0), "");
    EXPECT_EQ(grid.textMatrix(0, 1), "PumpId");
    EXPECT_EQ(grid.textMatrix(0, 4), "RPM");
    // Columns 0 and 1 are hidden at width 0. Column 11 shows at 1000 while no main window is set.
    EXPECT_EQ(grid.colWidth(0), 0);
    EXPECT_EQ(grid.colWidth(1), 0);
    EXPECT_EQ(grid.colWidth(2), 1500);
    EXPECT_EQ(grid.colWidth(11), 1000);

    iMeasurementSystem = 2;
    setPumpListHeader(&grid);
    EXPECT_EQ(grid.textMatrix(0, 8), "Periph. Vel.ft/s)");
    EXPECT_EQ(grid.textMatrix(0, 4), "Shaft Speed (RPM)");

    // Another system sets the widths only.
    iMeasurementSystem = 0;
    // A system other than 1 or 2 keeps the previous header texts but still writes the widths, so
    // the 77 set here goes back to 1000.
    grid.setColWidth(5, 77);
    setPumpListHeader(&grid);
    EXPECT_EQ(grid.colWidth(5), 1000);
    EXPECT_EQ(grid.textMatrix(0, 4), "Shaft Speed (RPM)");
}

TEST_F(PumpGrid, LubricationColumnFollowsTheMainWindowsFamily) {
    QWidget mainWindow;
    auto* family = new QComboBox(&mainWindow);
    family->setObjectName("cbPumpFamily");
    family->addItems({"Belmo", "belmo", "Arvik", "Cendra"});
    frmMain = &mainWindow;
    // Pairs of combo index and expected width of column 11. "Belmo" and "Cendra" hide the column,
    // while "belmo" in lower case shows it, so the family match is case-sensitive.
    const std::vector<std::pair<int, int>> cases = {{0, 0}, {1, 1000}, {2, 1000}, {3, 0}};
    for (const auto& [index, width] : cases) {
        family->setCurrentIndex(index);
        setPumpListHeader(&grid);
        EXPECT_EQ(grid.colWidth(11), width) << family->currentText().toStdString();
    }
    // frmMain is global and is cleared so later tests run without a main window.
    frmMain = nullptr;
}

TEST_F(PumpGrid, FindGridColumn) {
    // Partial and lower-case headers still find their column, and an empty header finds column 1.
    const std::vector<std::pair<QString, int>> cases = {
        {"", 1}, {"Pump", 1}, {"RPM", 4}, {"npshr", 7}, {"Efficiency", 10}, {"Pump Name", 2}};
    for (const auto& [header, column] : cases) {
        EXPECT_EQ(findGridColumn(&grid, header), column) << header.toStdString();
    }
    iMeasurementSystem = 2;
    setPumpListHeader(&grid);
    EXPECT_EQ(findGridColumn(&grid, "RPM"), 4);
    EXPECT_EQ(findGridColumn(&grid, "NIPR"), 7);
    // A header that no column matches gives -1.
    EXPECT_EQ(findGridColumn(&grid, "nothing"), -1);
    // After the searches the cursor rests on row 0, column 11.
    EXPECT_EQ(grid.row(), 0);
    EXPECT_EQ(grid.col(), 11);
}

TEST_F(PumpGrid, AddGridRowFillsTheFirstEmptyRowAndAlwaysGrows) {
    addGridRow(&grid, row("1"));
    EXPECT_EQ(grid.rows(), 2);
    EXPECT_EQ(grid.textMatrix(1, 1), "1");
    EXPECT_EQ(grid.textMatrix(1, 11), "Yes");
    EXPECT_EQ(grid.textMatrix(1, 0), "");
    EXPECT_EQ(grid.row(), 1);
    EXPECT_EQ(grid.col(), 11);

    addGridRow(&grid, row("2"));
    addGridRow(&grid, row("3"));
    // Emptying column 1 of row 2 makes it the first empty row, so the next add fills it instead of
    // a new row. The grid still grows from 4 rows to 5, leaving row 4 empty.
    grid.setTextMatrix(2, 1, ""); // a gap in row 2 of rows 1..3
    addGridRow(&grid, row("4", ""));
    EXPECT_EQ(grid.rows(), 5);
    EXPECT_EQ(grid.textMatrix(2, 1), "4");
    EXPECT_EQ(grid.textMatrix(4, 1), "");
    // Row "4" has an empty lubrication text, and column 11 is hidden because of it.
    EXPECT_EQ(grid.colWidth(11), 0); // the last row added decides
}

TEST_F(PumpGrid, ClearAndCopy) {
    for (const char* id : {"1", "2", "3", "4", "5"}) {
        addGridRow(&grid, row(id));
    }
    // The destination starts with four rows and stale text in row 3. Copying leaves only the
    // header and the copied row.
    FlexGrid destination(nullptr, 4, kPumpListColumns, 1, 1);
    destination.setTextMatrix(3, 2, "old");
    copyGridRow(&destination, &grid, 3);
    EXPECT_EQ(destination.rows(), 2);
    for (int c = 1; c < kPumpListColumns; ++c) {
        EXPECT_EQ(destination.textMatrix(1, c), grid.textMatrix(3, c)) << c;
    }
    // Column 0 is not copied.
    EXPECT_EQ(destination.textMatrix(1, 0), "");

    // Clearing leaves only the header row, and the header texts stay.
    clearGrid(&grid);
    EXPECT_EQ(grid.rows(), 1);
    EXPECT_EQ(grid.textMatrix(0, 4), "RPM");
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(PumpGrid, GetGridCellMovesTheCursorAndKeepsItOnBadIndexes) {
    addGridRow(&grid, row("1"));
    addGridRow(&grid, row("2"));
    EXPECT_EQ(getGridCell(&grid, 2, 4), "1200");
    EXPECT_EQ(grid.row(), 2);
    EXPECT_EQ(grid.col(), 4);
    // A row index out of range keeps the cursor on row 2, so column 1 is read from row 2.
    EXPECT_EQ(getGridCell(&grid, -1, 1), "2"); // row kept at 2
    EXPECT_EQ(getGridCell(&grid, 1, 99), "1"); // column kept at 1
}

TEST(PumpReport, TextsGoToTheReportsControls) {
    struct Report {
        QLabel* lblPumpModel = new QLabel;
        QTextEdit* txtInputParameter = new QTextEdit;
        QLineEdit* txtInputConstraint = new QLineEdit;
        QTextEdit* txtPumpResult = new QTextEdit;
        // None of the controls has a parent, so the struct deletes them itself.
        ~Report() {
            delete lblPumpModel;
            delete txtInputParameter;
            delete txtInputConstraint;
            delete txtPumpResult;
        }
    } report;
    setPumpReportTexts(&report, "model", "params", "limits", "results");
    EXPECT_EQ(report.lblPumpModel->text(), "model");
    EXPECT_EQ(report.txtInputParameter->toPlainText(), "params");
    EXPECT_EQ(report.txtInputConstraint->text(), "limits");
    EXPECT_EQ(report.txtPumpResult->toPlainText(), "results");
}
