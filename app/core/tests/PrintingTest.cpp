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
    EXPECT_EQ(wrap("aa bb cc dd", 6), "aa bb \r\ncc dd");
}

TEST(WrapText, AWordWiderThanALineIsBrokenBetweenItsLetters) {
    struct Case {
        QString text;
        double width;
        QString wrapped;
    };
    const Case cases[] = {
        // The first word is preceded by a break, as any word that does not fit; the blank
        // that ends it stays at the end of its line.
        {"abcdefgh ij", 5, "\r\nabcde\r\nfgh \r\nij"},
        // Later words go on as usual.
        {"a b verylongword c d e", 6, "a b \r\nverylo\r\nngword \r\nc d e"},
        // A line break inside the word stands; the piece after it starts a fresh line.
        {"xx abcdefg\r\nhi", 4, "xx \r\nabcd\r\nefg\r\nhi"},
        // A letter outside the basic plane (two units wide here) is never split in two.
        {QString("ab") + QString::fromUcs4(U"\U0001D400\U0001D401") + "cd", 4,
         "\r\nab" + QString::fromUcs4(U"\U0001D400") + "\r\n" + QString::fromUcs4(U"\U0001D401") +
             "cd"},
    };
    for (const Case& c : cases) {
        const QString wrapped = wrap(c.text, c.width);
        EXPECT_EQ(wrapped, c.wrapped) << c.text.toStdString();
        // Only breaks were added: nothing typed is lost.
        EXPECT_EQ(QString(wrapped).remove("\r\n"), QString(c.text).remove("\r\n"));
    }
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

    // The footer's top edge is where its block starts: the office's lines above two lines
    // of the page number kept at the bottom of the printable area, measured in the
    // footer's font; the caller's font stays.
    printer->setFontSize(12);
    const double top = officeFooterTop(*printer, *offices(), 1, "Page 1/2");
    EXPECT_EQ(printer->fontSize(), 12);
    printer->setFontSize(6);
    printer->setFontBold(true);
    const double footerLine = printer->textHeight("x");
    EXPECT_NEAR(top, printer->scaleHeight() - 8 * footerLine, 1e-6); // the address has two
    EXPECT_NEAR(officeFooterTop(*printer, *offices(), 2, "Page 1/2"),
                printer->scaleHeight() - 7 * footerLine, 1e-6);
    // An id that no row carries, such as an office removed since it was chosen: the first.
    EXPECT_NEAR(officeFooterTop(*printer, *offices(), 99, "Page 1/2"), top, 1e-6);
    EXPECT_NEAR(officeFooterTop(*printer, CResultSet(), 1, "Page 1/2"),
                printer->scaleHeight() - 2 * footerLine, 1e-6); // the page number alone
    EXPECT_EQ(officeFooterTop(*printer, *test::emptyAnswer(), 1, "Page 1/2"),
              printer->scaleHeight());
    printer->setFontBold(false);

    // The page number is printed last, from where the block ends; one of its lines stays
    // free below it.
    printOfficeFooter(*printer, *offices(), 2, "Page 1/2");
    EXPECT_TRUE(printer->fontBold());
    EXPECT_EQ(printer->fontSize(), 6);
    EXPECT_NEAR(printer->currentY(), printer->scaleHeight() - footerLine, 1e-6);
    EXPECT_EQ(printer->pageCount(), 1);
    printer->endDoc();
    EXPECT_GT(QFile(file).size(), 0);
}

TEST_F(PrintToPdf, FooterOfATableWithoutOfficesPrintsOnlyTheRightText) {
    printer->setCurrentY(30);
    printOfficeFooter(*printer, CResultSet(), 1, "");
    EXPECT_EQ(printer->currentY(), 30); // no office block, no right text
    printOfficeFooter(*printer, CResultSet(), 1, "Page 2/2");
    EXPECT_NEAR(printer->currentY(), printer->scaleHeight() - printer->textHeight("Page 2/2"),
                1e-6);
    EXPECT_EQ(printer->pageCount(), 1);
}
