// The property sheets show and print the program's logo, keep their margins on every page,
// and print on the default printer when the printer dialog fails for another reason than
// Cancel.
#include "PropertySheet.h"
#include "FileSizeLimit.h"
#include "PdfContents.h"
#include "PrinterDevice.h"
#include "RuntimeError.h"
#include "TestHooks.h"
#include "frmLiquidFamilyProperty.h"
#include "frmLiquidProperty.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace vorn {
namespace {

class PropertySheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        pdf = vorn::test::testFile(".pdf"); // its folder is made, so the test runs alone too
        QFile::remove(pdf);
    }
    void TearDown() override { setDefaultPrinterFactory({}); }
    // Whether the printed file holds a picture (the logo).
    bool printedAPicture() const {
        QFile file(pdf);
        return file.open(QIODevice::ReadOnly) && file.readAll().contains("/Subtype /Image");
    }
    MessageRecorder messages;
    QString pdf;
};

TEST_F(PropertySheetTest, BothSheetsShowTheLogo) {
    frmLiquidProperty liquid;
    frmLiquidFamilyProperty family;
    for (const QLabel* logo : {liquid.Picture1, family.Picture1}) {
        ASSERT_FALSE(logo->pixmap().isNull());
        EXPECT_LE(logo->pixmap().height(), 40); // the size of the window's picture box
    }
}

TEST_F(PropertySheetTest, PrintsThroughTheChosenPrinterWithTheLogo) {
    frmLiquidProperty sheet;
    sheet.setWindowTitle("Liquid: Water");
    sheet.richtxtGeneralLiquidInformation->setPlainText("Density:  998\n\n");
    {
        PrinterFactoryScope printer(pdfPrinterFactory(pdf));
        sheet.btnPrint_Click();
    }
    EXPECT_GT(QFileInfo(pdf).size(), 0);
    EXPECT_TRUE(printedAPicture());
    // A cancelled printer dialog prints nothing and says nothing.
    QFile::remove(pdf);
    PrinterFactoryScope cancel([](QWidget*) { return std::unique_ptr<QPagedPaintDevice>(); });
    sheet.btnPrint_Click();
    EXPECT_FALSE(QFileInfo::exists(pdf));
    EXPECT_TRUE(messages.messages.empty());
}

// A sheet too long for one page goes on on the next one with the margins of the first: the
// text keeps its left margin, and the page keeps as much room above the text as on its left.
TEST_F(PropertySheetTest, ASheetOfTwoPagesKeepsItsMarginsOnTheSecond) {
    QStringList lines;
    for (int i = 1; i <= 80; ++i) {
        lines << QString("Note %1 on this liquid").arg(i);
    }
    frmLiquidProperty liquid;
    frmLiquidFamilyProperty family;
    const std::vector<std::pair<QDialog*, QTextEdit*>> sheets{
        {&liquid, liquid.richtxtGeneralLiquidInformation},
        {&family, family.richtxtLiquidFamilyGeneralInformation}};
    for (const auto& [sheet, box] : sheets) {
        SCOPED_TRACE(sheet->objectName().toStdString());
        QFile::remove(pdf);
        sheet->setWindowTitle("Water");
        box->setPlainText(lines.join("\r\n"));
        sheet->show();
        {
            PrinterFactoryScope printer(pdfPrinterFactory(pdf));
            QTest::mouseClick(sheet->findChild<QPushButton*>("btnPrint"), Qt::LeftButton);
        }
        const std::vector<test::PdfPage> pages = test::pdfWordBoxes(pdf);
        ASSERT_EQ(pages.size(), 2U);
        // The edges of the text: the headings and lines at the margin (the title is centred).
        const auto leftEdge = [](const test::PdfPage& page) {
            double left = page.size.width();
            for (const test::PdfWord& word : page.words) {
                left = std::min(left, word.box.left());
            }
            return left;
        };
        ASSERT_FALSE(pages[1].words.empty());
        EXPECT_EQ(pages[1].words[0].text, "Note");
        EXPECT_NEAR(leftEdge(pages[1]), leftEdge(pages[0]), 0.5); // points
        // The paper's margins are as wide at the top as on the left.
        EXPECT_NEAR(pages[1].words[0].box.top(), leftEdge(pages[1]), 3.0);
        EXPECT_TRUE(messages.messages.empty());
    }
}

TEST_F(PropertySheetTest, APdfFileThatCannotBeWrittenWholeIsTold) {
    frmLiquidProperty sheet;
    sheet.setWindowTitle("Liquid: Water");
    sheet.richtxtGeneralLiquidInformation->setPlainText("Density:  998\n\n");
    {
        PrinterFactoryScope printer(pdfPrinterFactory(pdf));
        const test::FileSizeLimit nearlyFull(4 * 1024);
        sheet.btnPrint_Click();
    }
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"The sheet could not be printed. Cannot "
                                                         "write \"" +
                                                         pdf.toStdString() + "\": File too large"});
    EXPECT_FALSE(QFileInfo::exists(pdf));
}

TEST_F(PropertySheetTest, AFailingPrinterDialogPrintsOnTheDefaultPrinter) {
    setDefaultPrinterFactory(pdfPrinterFactory(pdf));
    PrinterFactoryScope failing([](QWidget*) -> std::unique_ptr<QPagedPaintDevice> {
        throw RuntimeError(482, "Printer error");
    });
    frmLiquidFamilyProperty sheet;
    sheet.setWindowTitle("Liquid's family: Acids");
    sheet.richtxtLiquidFamilyLiteratureReference->setPlainText("Handbook\n\n");
    sheet.btnPrint_Click();
    EXPECT_GT(QFileInfo(pdf).size(), 0);
    EXPECT_TRUE(printedAPicture());
    EXPECT_TRUE(messages.messages.empty());
}

} // namespace
} // namespace vorn
