// The viscosity graph editor: typing into the point grid, importing a coordinate file and
// the checks of Save.
#include "frmAddViscosityGraph.h"
#include "Declaration.h"
#include "FlexGrid.h"
#include "FlexGridView.h"
#include "OpenFileDialog.h"
#include "TestHooks.h"
#include "ViewClicks.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace vorn {
namespace {

// Members are built in declaration order, so the recorder and the '.' separator are in place
// before the editor is constructed. The editor is destroyed first, while both still hold.
class frmAddViscosityGraphTest : public ::testing::Test {
protected:
    // Returns a path in VORN_TEST_TMP, or in the system's temporary folder when that is unset, and
    // creates the folder. Non-empty content overwrites the file whole; with empty content the file
    // is left as it is, or absent.
    QString tempFile(const QString& name, const QByteArray& content = {}) const {
        const QString dir = qEnvironmentVariable("VORN_TEST_TMP", QDir::tempPath());
        QDir().mkpath(dir);
        const QString path = QDir(dir).filePath(name);
        if (!content.isEmpty()) {
            QFile file(path);
            file.open(QIODevice::WriteOnly);
            file.write(content);
        }
        return path;
    }
    FlexGrid* grid() const { return editor.grid(); }
    MessageRecorder messages;
    SeparatorScope point{'.'};
    frmAddViscosityGraph editor;
};

TEST_F(frmAddViscosityGraphTest, TypingReplacesANewCellAndExtendsTheSameCell) {
    // The first key after clicking a cell replaces its "99", and the second key appends, giving
    // "12".
    grid()->setTextMatrix(1, 1, "99");
    grid()->click(1, 1);
    editor.MSFlexGridCoordinate_KeyPress("1");
    editor.MSFlexGridCoordinate_KeyPress("2");
    EXPECT_EQ(grid()->textMatrix(1, 1), "12");
    // Clicking away without typing and then back keeps the same cell being typed in, so "4"
    // extends "12" to "124".
    grid()->click(2, 2);
    grid()->click(1, 1);
    editor.MSFlexGridCoordinate_KeyPress("4");
    EXPECT_EQ(grid()->textMatrix(1, 1), "124");
    // Typing "3" into another cell ends that, so the next key in cell (1, 1) starts over and
    // leaves just "4".
    grid()->click(2, 1);
    editor.MSFlexGridCoordinate_KeyPress("3");
    grid()->click(1, 1);
    editor.MSFlexGridCoordinate_KeyPress("4");
    EXPECT_EQ(grid()->textMatrix(1, 1), "4");

    grid()->setTextMatrix(1, 2, "1,5");
    grid()->click(1, 2);
    // While typing, the comma is plain text. Backspace turns "1,5" into "1,", and Delete empties
    // the cell, while column 1 keeps its "4".
    editor.MSFlexGridCoordinate_KeyDown(Qt::Key_Backspace, Qt::NoModifier);
    EXPECT_EQ(grid()->textMatrix(1, 2), "1,");
    editor.MSFlexGridCoordinate_KeyDown(Qt::Key_Delete, Qt::NoModifier);
    EXPECT_EQ(grid()->textMatrix(1, 2), "");
    EXPECT_EQ(grid()->textMatrix(1, 1), "4");
}

// Real keys on the grid view: Ctrl+Tab moves to the next cell and types nothing.
TEST_F(frmAddViscosityGraphTest, CtrlTabWalksThroughThePointsWithRealKeys) {
    // The editor is shown so the view has geometry, which real key events and visualRect need.
    editor.show();
    FlexGridView* view = editor.MSFlexGridCoordinate;
    const auto clickCell = [&](int row, int col) {
        test::clickShownPart(view, view->visualRect(grid()->index(row, col)));
    };
    clickCell(3, 1);
    QTest::keyClick(view, Qt::Key_5);
    // Ctrl+Tab leaves "5" in (3, 1) and moves to (3, 2), the viscosity of the same point.
    QTest::keyClick(view, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(grid()->textMatrix(3, 1), "5");
    EXPECT_EQ(grid()->row(), 3);
    EXPECT_EQ(grid()->col(), 2);
    QTest::keyClicks(view, "20");
    // Ctrl let go before Tab, as many users (and xdotool) do.
    QTest::keyPress(view, Qt::Key_Control);
    // From the last column the move wraps to column 1 of the next row, (4, 1), even when Ctrl is
    // released before Tab.
    QTest::keyPress(view, Qt::Key_Tab, Qt::ControlModifier);
    QTest::keyRelease(view, Qt::Key_Control);
    QTest::keyRelease(view, Qt::Key_Tab);
    EXPECT_EQ(grid()->textMatrix(3, 2), "20");
    EXPECT_EQ(grid()->row(), 4);
    EXPECT_EQ(grid()->col(), 1);

    grid()->click(14, 2);
    // The move goes from (14, 2) to (15, 1), and the grid scrolls so that topRow becomes 2.
    QTest::keyClick(view, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(grid()->row(), 15);
    EXPECT_EQ(grid()->col(), 1);
    EXPECT_EQ(grid()->topRow(), 2);

    // After the last row the grid grows by a point row.
    grid()->click(50, 2);
    // Row 50 is the last point row of a 51-row grid (row 0 plus 50 points). Ctrl+Tab there adds
    // row 51 and moves onto it, giving 52 rows.
    QTest::keyClick(view, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(grid()->rows(), 52);
    EXPECT_EQ(grid()->row(), 51);
    EXPECT_TRUE(messages.messages.empty());
}

// The first line states `count` points, and `listed` lines follow as "i 2000-i". For example,
// coordinateFile(5, 3) states 5 but gives only "1 1999", "2 1998" and "3 1997".
QByteArray coordinateFile(int count, int listed) {
    QByteArray text = QByteArray::number(count) + "\r\n";
    for (int i = 1; i <= listed; ++i) {
        text += QByteArray::number(i) + " " + QByteArray::number(2000 - i) + "\r\n";
    }
    return text;
}

TEST_F(frmAddViscosityGraphTest, ImportReplacesThePointsOfTheGrid) {
    for (int r = 1; r <= 5; ++r) {
        grid()->setTextMatrix(r, 1, "7");
        grid()->setTextMatrix(r, 2, "old");
    }
    // The file opens with a title and an empty line before the count 3, and separates its numbers
    // by one or several spaces.
    editor.importCoordinateFile(tempFile(
        "sample.dmu", "Graph of sample 7\r\n\r\n3\r\n10 850\r\n100   420\r\n1000 12.5\r\n"));
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_EQ(grid()->textMatrix(1, 1), "10");
    EXPECT_EQ(grid()->textMatrix(2, 2), "420");
    EXPECT_EQ(grid()->textMatrix(3, 2), "12.5");
    EXPECT_EQ(grid()->textMatrix(4, 1), ""); // older points go
    EXPECT_EQ(grid()->textMatrix(5, 2), "");

    // 60 points: the grid grows and shows them all.
    editor.importCoordinateFile(tempFile("sixty.dmu", coordinateFile(60, 60)));
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_EQ(grid()->rows(), 61);
    EXPECT_EQ(grid()->textMatrix(60, 2), "1940");
}

// The points as the grid holds them: its row count and every cell of every point row.
std::vector<QString> gridCells(const FlexGrid* grid) {
    // The row count comes first, then the shear rate and viscosity of each point row, so index 1
    // is cell (1, 1) and index 4 is (2, 2).
    std::vector<QString> cells{QString::number(grid->rows())};
    for (int r = 1; r < grid->rows(); ++r) {
        cells.push_back(grid->textMatrix(r, 1));
        cells.push_back(grid->textMatrix(r, 2));
    }
    return cells;
}

// The import as the user makes it, through the button and the file dialog: a file that
// cannot be read whole leaves the points the user typed exactly as they were; a good file
// replaces them all.
TEST_F(frmAddViscosityGraphTest, AFailedImportLeavesTheTypedPointsAsTheyWere) {
    editor.show();
    FlexGridView* view = editor.MSFlexGridCoordinate;
    // Typed with real clicks and keys: "1,5" keeps its comma, row 3 stays empty and row 4 has only
    // a shear rate.
    for (const auto& [row, col, text] : std::vector<std::tuple<int, int, QString>>{
             {1, 1, "5"}, {1, 2, "900"}, {2, 1, "50"}, {2, 2, "1,5"}, {4, 1, "500"}}) {
        test::clickShownPart(view, view->visualRect(grid()->index(row, col)));
        QTest::keyClicks(view, text);
    }
    const std::vector<QString> typed = gridCells(grid());
    ASSERT_EQ(typed[1], "5");
    ASSERT_EQ(typed[4], "1,5");

    QString chosen;
    // Replaces the open-file dialog: it checks the filter and returns `chosen`, where an empty
    // path stands for Cancel.
    const OpenFileHookScope dialog([&](const QString& filter) {
        EXPECT_EQ(filter, "DMU Files (*.dmu)");
        return chosen;
    });
    const QString mismatch = "Impossible to read data from this file.\n13 : Type mismatch";
    const QString noCount = "Impossible to read data from this file.\n9 : Subscript out of range";
    struct BadFile {
        const char* what;
        QByteArray content;
        QString message;
    };
    // Each file breaks a different rule: fewer points than stated, a word or "19O" (letter O)
    // where a number belongs, a line without a viscosity, no count line, a negative count, and
    // 1000 points.
    const std::vector<BadFile> badFiles{
        {"states 5, lists 3", coordinateFile(5, 3), mismatch},
        {"a word among the numbers", "3\r\n10 850\r\nten 420\r\n1000 190\r\n", mismatch},
        {"the last viscosity no number", "3\r\n10 850\r\n100 420\r\n1000 19O\r\n", mismatch},
        {"a viscosity missing", "2\r\n10 850\r\n100\r\n", mismatch},
        {"no count line", "Graph of sample 7\r\nten 850\r\n", noCount},
        {"a negative count", "-2\r\n10 850\r\n100 420\r\n", noCount},
        {"more points than a graph holds", coordinateFile(1000, 1000),
         "Impossible to read data from this file.\nThe file holds 1000 points; a graph holds "
         "at most 999."},
    };
    for (const BadFile& file : badFiles) {
        messages.messages.clear();
        chosen = tempFile("bad.dmu", file.content);
        QTest::mouseClick(editor.btnGetCoordinateFromFile, Qt::LeftButton);
        // Every bad file gives exactly one Exclamation message and leaves the snapshot intact, row
        // count and "1,5" included.
        ASSERT_EQ(messages.messages.size(), 1u) << file.what;
        EXPECT_EQ(QString::fromStdString(messages.messages[0].text), file.message) << file.what;
        EXPECT_EQ(messages.messages[0].icon, MessageIcon::Exclamation) << file.what;
        EXPECT_EQ(gridCells(grid()), typed) << file.what;
    }

    // Cancelling the dialog imports nothing and says nothing.
    messages.messages.clear();
    chosen.clear();
    QTest::mouseClick(editor.btnGetCoordinateFromFile, Qt::LeftButton);
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_EQ(gridCells(grid()), typed);

    chosen =
        tempFile("good.dmu", "Graph of sample 7\r\n\r\n3\r\n10 850\r\n100 420\r\n1000 190\r\n");
    QTest::mouseClick(editor.btnGetCoordinateFromFile, Qt::LeftButton);
    EXPECT_TRUE(messages.messages.empty());
    // Three points fill rows 1 to 3, and the grid keeps its 51 rows. Padding to the snapshot's 101
    // entries with empty strings requires every later cell to be empty, including the typed "500"
    // in row 4.
    std::vector<QString> imported{"51", "10", "850", "100", "420", "1000", "190"};
    imported.resize(typed.size());
    EXPECT_EQ(gridCells(grid()), imported);
}

TEST_F(frmAddViscosityGraphTest, SaveChecksNameReferenceAndNumbers) {
    // Each save stops at its first problem: no name, then no client reference, then a coordinate
    // that is not a number.
    editor.btnSave_Click();
    editor.txtViscosityGraphName->setText("G");
    editor.btnSave_Click();
    grid()->setTextMatrix(1, 1, "1,5");
    grid()->setTextMatrix(1, 2, "2");
    grid()->setTextMatrix(2, 1, "abc");
    grid()->setTextMatrix(3, 2, "no shear rate: ignored");
    editor.txtClientReference->setText("R");
    editor.btnSave_Click();
    EXPECT_EQ(
        messages.texts(),
        (std::vector<std::string>{"Specify the name of the graph.", "Specify the Client reference.",
                                  "Some of the coordinates are not number ! Operation has been "
                                  "cancelled"}));
    // Row 1 was checked and rewritten before row 2's "abc" stopped the save.
    EXPECT_EQ(grid()->textMatrix(1, 1), "1.5"); // read in the user's separator
    EXPECT_EQ(grid()->row(), 2);                // the cursor on the faulty cell
    EXPECT_EQ(grid()->col(), 1);
}

} // namespace
} // namespace vorn
