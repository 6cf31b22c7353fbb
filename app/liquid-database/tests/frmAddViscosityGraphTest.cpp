// The viscosity graph editor: typing into the point grid, importing a coordinate file, the
// checks of Save; and the print of a property sheet.
#include "frmAddViscosityGraph.h"
#include "Declaration.h"
#include "FlexGrid.h"
#include "PrinterDevice.h"
#include "TestHooks.h"
#include "frmLiquidProperty.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace vorn {
namespace {

class frmAddViscosityGraphTest : public ::testing::Test {
protected:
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
    grid()->setTextMatrix(1, 1, "99");
    grid()->click(1, 1);
    editor.MSFlexGridCoordinate_KeyPress("1");
    editor.MSFlexGridCoordinate_KeyPress("2");
    EXPECT_EQ(grid()->textMatrix(1, 1), "12");
    grid()->click(2, 2);
    grid()->click(1, 1);
    editor.MSFlexGridCoordinate_KeyPress("4");
    EXPECT_EQ(grid()->textMatrix(1, 1), "124");
    grid()->click(2, 1);
    editor.MSFlexGridCoordinate_KeyPress("3");
    grid()->click(1, 1);
    editor.MSFlexGridCoordinate_KeyPress("4");
    EXPECT_EQ(grid()->textMatrix(1, 1), "4");

    grid()->setTextMatrix(1, 2, "1,5");
    grid()->click(1, 2);
    editor.MSFlexGridCoordinate_KeyDown(Qt::Key_Backspace, Qt::NoModifier);
    EXPECT_EQ(grid()->textMatrix(1, 2), "1,");
    editor.MSFlexGridCoordinate_KeyDown(Qt::Key_Delete, Qt::NoModifier);
    EXPECT_EQ(grid()->textMatrix(1, 2), "");
    EXPECT_EQ(grid()->textMatrix(1, 1), "4");
}

TEST_F(frmAddViscosityGraphTest, CtrlTabWalksThroughThePoints) {
    grid()->click(3, 1);
    editor.MSFlexGridCoordinate_KeyUp(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(grid()->row(), 3);
    EXPECT_EQ(grid()->col(), 2);
    grid()->click(14, 2);
    editor.MSFlexGridCoordinate_KeyUp(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(grid()->row(), 15);
    EXPECT_EQ(grid()->col(), 1);
    EXPECT_EQ(grid()->topRow(), 2);
}

TEST_F(frmAddViscosityGraphTest, ImportFillsTheRowsOfTheFile) {
    grid()->setTextMatrix(4, 1, "keep");
    editor.importCoordinateFile(tempFile(
        "sample.dmu", "Graph of sample 7\r\n\r\n3\r\n10 850\r\n100   420\r\n1000 12.5\r\n"));
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_EQ(grid()->textMatrix(1, 1), "10");
    EXPECT_EQ(grid()->textMatrix(2, 2), "420");
    EXPECT_EQ(grid()->textMatrix(3, 2), "12.5");
    EXPECT_EQ(grid()->textMatrix(4, 1), "keep");

    editor.importCoordinateFile(tempFile("short.dmu", "5\r\n1 2\r\n3 4\r\n5 6\r\n"));
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text,
              "Impossible to read data from this file.\n13 : Type mismatch");
    EXPECT_EQ(messages.messages[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(grid()->textMatrix(3, 2), "6");
}

TEST_F(frmAddViscosityGraphTest, SaveChecksNameReferenceAndNumbers) {
    editor.btnSave_Click();
    editor.txtViscosityGraphName->setText("G");
    editor.btnSave_Click();
    grid()->setTextMatrix(1, 1, "1.5");
    grid()->setTextMatrix(2, 1, "abc");
    editor.txtClientReference->setText("R");
    editor.btnSave_Click();
    EXPECT_EQ(
        messages.texts(),
        (std::vector<std::string>{"Specify the name of the graph.", "Specify the Client reference.",
                                  "Some of the coordinates are not number ! Operation has been "
                                  "cancelled"}));
    EXPECT_EQ(grid()->textMatrix(1, 2), "0"); // an empty viscosity is 0
}

TEST(PropertySheet, PrintsThroughTheChosenPrinter) {
    MessageRecorder messages;
    const QString pdf =
        QDir(qEnvironmentVariable("VORN_TEST_TMP", QDir::tempPath())).filePath("sheet.pdf");
    QFile::remove(pdf);
    frmLiquidProperty sheet;
    sheet.setWindowTitle("Liquid: Water");
    sheet.richtxtGeneralLiquidInformation->setPlainText("Density:  998\n\n");
    {
        PrinterFactoryScope printer(pdfPrinterFactory(pdf));
        sheet.btnPrint_Click();
    }
    EXPECT_GT(QFileInfo(pdf).size(), 0);
    // A cancelled printer dialog prints nothing and says nothing.
    QFile::remove(pdf);
    PrinterFactoryScope cancel([](QWidget*) { return std::unique_ptr<QPagedPaintDevice>(); });
    sheet.btnPrint_Click();
    EXPECT_FALSE(QFileInfo::exists(pdf));
    EXPECT_TRUE(messages.messages.empty());
}

} // namespace
} // namespace vorn
