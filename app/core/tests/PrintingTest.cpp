#include "Printing.h"
#include "CoreTestSupport.h"
#include "PrinterDevice.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

using namespace vorn;
using vorn::test::makeTable;

namespace {

// One unit per character of the widest line, as a fixed-width font would measure.
double widestLine(const QString& text) {
    qsizetype widest = 0;
    for (const QString& line :
         QString(text).replace("\r\n", "\n").split(QRegularExpression("[\r\n]"))) {
        widest = std::max(widest, line.size());
    }
    return static_cast<double>(widest);
}

QString wrap(const QString& text, double width) {
    return wrapText(text, width, widestLine);
}

} // namespace

TEST(GetNextWord, CutsWordsWithTheirBlank) {
    QString word = "stale";
    EXPECT_EQ(getNextWord(1, word, "abc def"), 5);
    EXPECT_EQ(word, "abc ");
    EXPECT_EQ(getNextWord(5, word, "abc def"), 0);
    EXPECT_EQ(word, "def");
    EXPECT_EQ(getNextWord(1, word, ""), 0);
    EXPECT_EQ(word, "");
}

TEST(WrapText, BreaksBeforeTheWordThatDoesNotFit) {
    EXPECT_EQ(wrap("abc def\r\nx", 10), "abc def\r\nx"); // fits: unchanged
    EXPECT_EQ(wrap("abc def", 5), "abc \r\ndef");
    EXPECT_EQ(wrap("abcdefgh ij", 5), "\r\nabcdefgh \r\nij");
    EXPECT_EQ(wrap("aa bb cc dd", 6), "aa bb \r\ncc dd");
}

TEST(WrapText, AnOverWideWordDoesNotBreakEveryLaterWord) {
    EXPECT_EQ(wrap("a b verylongword c d e", 6), "a b \r\nverylongword \r\nc d e");
}

namespace {

class PrintToPdf : public ::testing::Test {
protected:
    void SetUp() override {
        const QString dir = qEnvironmentVariable("VORN_TEST_TMP", QDir::tempPath());
        QDir().mkpath(dir);
        // ctest runs the tests in parallel: one file per test.
        file = QDir(dir).filePath(
            QString("%1.pdf").arg(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        QFile::remove(file);
        scope = std::make_unique<PrinterFactoryScope>(pdfPrinterFactory(file));
        printer = choosePrinter();
        printer->setScaleMode(PrinterDevice::kScaleMillimetres);
    }

    static ResultSetPtr offices() {
        return makeTable(
            {"TessaroOfficeId", "TessaroOfficeName", "TessaroOfficeAddress",
             "TessaroOfficeTelephone", "TessaroOfficeFax", "TessaroOfficeEmail"},
            {{"1", "North office", "Quay 1\r\n1000 Port", "+1 111", "+1 112", "north@example.com"},
             {"2", "South office", "Hill 2", "+2 221", "+2 222", "south@example.com"}});
    }

    QString file;
    std::unique_ptr<PrinterFactoryScope> scope;
    std::unique_ptr<PrinterDevice> printer;
};

} // namespace

TEST_F(PrintToPdf, TextLinesAndOfficeFooter) {
    const double line = printer->textHeight("x");
    printer->setCurrentY(20);
    EXPECT_EQ(printTextLines(*printer, "a\r\nb", 20), "");
    EXPECT_NEAR(printer->currentY(), 20 + 2 * line, 1e-6);
    printTextLines(*printer, "", 20);
    printTextLines(*printer, "\r\n\n\r", -1);
    EXPECT_NEAR(printer->currentY(), 20 + 2 * line, 1e-6); // nothing printed

    const QString wrapped =
        wrapTextToPrinter(*printer, QString(60, 'w') + " " + QString(60, 'w'), 20, 20);
    EXPECT_TRUE(wrapped.contains("\r\n"));

    // A table without rows prints nothing and keeps the font.
    printOfficeFooter(*printer, *test::emptyAnswer(), 1, "Page 1/2");
    EXPECT_FALSE(printer->fontBold());
    EXPECT_NEAR(printer->currentY(), 20 + 2 * line, 1e-6);

    printOfficeFooter(*printer, *offices(), 2, "Page 1/2");
    EXPECT_TRUE(printer->fontBold());
    EXPECT_EQ(printer->fontSize(), 6);
    const double right = printer->textHeight("Page 1/2");
    EXPECT_NEAR(printer->currentY(), printer->scaleHeight() - right, 1e-6);
    EXPECT_EQ(printer->pageCount(), 1);
    printer->endDoc();
    EXPECT_GT(QFile(file).size(), 0);
}

TEST_F(PrintToPdf, FooterOfAnUnknownOfficePrintsOnlyTheRightText) {
    printer->setCurrentY(30);
    printOfficeFooter(*printer, *offices(), 99, "");
    EXPECT_EQ(printer->currentY(), 30); // no office block, no right text
    printOfficeFooter(*printer, *offices(), 99, "Page 2/2");
    EXPECT_NEAR(printer->currentY(), printer->scaleHeight() - printer->textHeight("Page 2/2"),
                1e-6);
    EXPECT_EQ(printer->pageCount(), 1);
}
