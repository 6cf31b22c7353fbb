// "Print Report": the two printed pages, read back from a PDF, and the page-2 layout.
#include "ReportPrint.h"
#include "Controls.h"
#include "FileSizeLimit.h"
#include "PdfContents.h"
#include "PrinterDevice.h"
#include "PumpGrid.h"
#include "ReportFixture.h"
#include "frmPumpReport.h"

#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>

using namespace vorn;
using namespace vorn::test;

namespace {

class ReportPrintTest : public ReportFixture {
protected:
    void SetUp() override {
        ReportFixture::SetUp();
        pdf = testFile(".pdf");
        QFile::remove(pdf);
    }

    // Opens the report of the configurator, lets `prepare` fill it as a user would, and
    // clicks "Print Report" with the pages going to the test's PDF.
    void printFrom(frmPumpConfigurator& frm, const std::function<void(frmPumpReport&)>& prepare) {
        inModal["frmPumpReport"] = [&](QDialog& dialog) {
            auto& report = static_cast<frmPumpReport&>(dialog);
            prepare(report);
            const PrinterFactoryScope toPdf(pdfPrinterFactory(pdf));
            click(report.btnPrint);
            EXPECT_TRUE(report.btnPrint->isEnabled());
            EXPECT_TRUE(report.oGraphReport.isNull()) << "the charts go with the print";
        };
        click(frm.btnShowReport);
    }

    QString pdf;
};

} // namespace

TEST_F(ReportPrintTest, TwoPagesWithTextsChartsOfficeAndPageNumbers) {
    const auto frm = openConfigurator("1");
    ASSERT_TRUE(frm);
    QGuiApplication::clipboard()->setText("the user's own clipboard");
    QString date;
    printFrom(*frm, [&](frmPumpReport& report) {
        date = report.txtDate->text();
        report.txtReportReference->setText("REF-42");
        report.txtNote->setPlainText("Mounted on a skid with a frequency drive.");
        selectComboIndex(report.cbTessaroOffice, 1);
    });
    EXPECT_TRUE(messageTexts().empty());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "the user's own clipboard");

    const QStringList pages = pdfPages(pdf);
    ASSERT_EQ(pages.size(), 2);
    for (const QString& expected : QStringList{
             "AV-2000", "Date: " + date, "Report Reference: REF-42",
             "Notes:", "Mounted on a skid with a frequency drive.",
             "Input Parameters and Constraints:", "Liquid Flow: 10 m3/h",
             "Liquid's Density: 1000 kg/m3", "Pump results:", "RPM: 30 rev./min",
             "Shear Rate: 2515 /s", "Tessaro South", "Rue des Pompes 17", "Tel: +999 20 300 4000",
             "Fax: +999 20 300 4001", "south@tessaro.example", "Page 1/2"}) {
        EXPECT_TRUE(pages[0].contains(expected)) << expected.toStdString();
    }
    for (const QString& expected :
         QStringList{"AV-2000", "NPSHr(rpm)", "P(rpm)", "Q(p)", "Tessaro South", "Page 2/2"}) {
        EXPECT_TRUE(pages[1].contains(expected)) << expected.toStdString();
    }
    EXPECT_FALSE(pages[1].contains("Pump results:"));
    // Page 1 the logo; page 2 the logo and the three charts.
    EXPECT_EQ(pdfPicturesPerPage(pdf), (std::map<int, int>{{1, 1}, {2, 4}}));
}

TEST_F(ReportPrintTest, EmptyBlocksAndNoOfficeAreLeftOut) {
    const auto frm = openConfigurator("1");
    ASSERT_TRUE(frm);
    printFrom(*frm, [](frmPumpReport& report) {
        report.txtInputParameter->setPlainText("");
        report.txtInputConstraint->setPlainText("Max. NPSH Pressure: 3 m");
        report.txtPumpResult->setPlainText("");
        setComboIndexQuietly(report.cbTessaroOffice, -1);
    });
    EXPECT_TRUE(messageTexts().empty());
    const QStringList pages = pdfPages(pdf);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains("Notes:"));
    for (const QString absent :
         {"Input Parameters", "Max. NPSH Pressure", "Pump results:", "Tessaro", "Tel: ", "Fax: "}) {
        EXPECT_FALSE(pages.join('\f').contains(absent)) << absent.toStdString();
    }
    EXPECT_TRUE(pages[0].contains("Page 1/2"));
    EXPECT_TRUE(pages[1].contains("Page 2/2"));
}

TEST_F(ReportPrintTest, AnOfficeThatNoRowCarriesPrintsTheFirstOffice) {
    const auto frm = openConfigurator("1");
    ASSERT_TRUE(frm);
    // The chosen entry's office is gone from the table, as the document has it too.
    printFrom(*frm, [](frmPumpReport& report) {
        selectComboIndex(report.cbTessaroOffice, 2);
        setComboItemData(report.cbTessaroOffice, 2, 99);
    });
    EXPECT_TRUE(messageTexts().empty());
    const QStringList pages = pdfPages(pdf);
    ASSERT_EQ(pages.size(), 2);
    for (const QString& page : pages) {
        EXPECT_TRUE(page.contains("Vornweg 1")) << page.toStdString();
        EXPECT_TRUE(page.contains("Tel: +999 10 100 2000"));
        EXPECT_FALSE(page.contains("Tessaro East"));
    }
}

TEST_F(ReportPrintTest, LongNotesAreWrappedWithinTheMargins) {
    const auto frm = openConfigurator("1");
    ASSERT_TRUE(frm);
    QString notes;
    for (int i = 0; i < 40; ++i) {
        notes += QString("word%1 ").arg(i);
    }
    printFrom(*frm, [&](frmPumpReport& report) { report.txtNote->setPlainText(notes); });
    const QStringList pages = pdfPages(pdf);
    ASSERT_EQ(pages.size(), 2);
    // Every word is printed, on more than one line, each line starting at the same margin.
    QStringList noteLines;
    for (const QString& line : pages[0].split('\n')) {
        if (line.contains("word")) {
            noteLines << line;
        }
    }
    ASSERT_GT(noteLines.size(), 1);
    const qsizetype indent = noteLines[0].indexOf("word");
    for (const QString& line : noteLines) {
        EXPECT_EQ(line.indexOf("word"), indent) << line.toStdString();
    }
    EXPECT_EQ(noteLines.join(' ').simplified(), notes.simplified());
}

namespace {

constexpr double kPointsPerMm = 72 / 25.4;
constexpr double kMarginPt = 10 * kPointsPerMm; // the PDF's margins
// The footer is printed in 6 pt, the page's texts in 10 pt and more: a word's box tells
// which it belongs to.
constexpr double kFooterWordHeight = 9;

bool inFooter(const PdfWord& word) {
    return word.box.height() < kFooterWordHeight;
}

// The top edge of the page's footer: the highest of its words.
double footerTop(const PdfPage& page) {
    double top = page.size.height();
    for (const PdfWord& word : page.words) {
        if (inFooter(word)) {
            top = std::min(top, word.box.top());
        }
    }
    return top;
}

// The page's texts above the footer, in reading order, without blanks.
QString bodyText(const PdfPage& page) {
    QString text;
    for (const PdfWord& word : page.words) {
        if (!inFooter(word)) {
            text += word.text;
        }
    }
    return text;
}

const PdfWord* findWord(const PdfPage& page, const QString& text) {
    for (const PdfWord& word : page.words) {
        if (word.text == text) {
            return &word;
        }
    }
    return nullptr;
}

// Every page of the print: its words inside the margins, nothing of the page's texts in
// or below the footer, the office block ending two footer lines above the bottom margin
// and "Page n/N" on the line under its last, ending 10 mm from the right margin, with one
// footer line free under it.
void expectFootersAndMargins(const std::vector<PdfPage>& pages, const QString& lastOfficeLine) {
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const PdfPage& page = pages[i];
        const std::string name = "page " + std::to_string(i + 1);
        const double top = footerTop(page);
        for (const PdfWord& word : page.words) {
            EXPECT_GE(word.box.left(), kMarginPt - 0.5) << name << " " << word.text.toStdString();
            EXPECT_LE(word.box.right(), page.size.width() - kMarginPt + 0.5)
                << name << " " << word.text.toStdString();
            if (!inFooter(word)) {
                EXPECT_LE(word.box.bottom(), top + 0.1) << name << " " << word.text.toStdString();
            }
        }
        const PdfWord* last = findWord(page, lastOfficeLine);
        const PdfWord* number = findWord(page, QString("%1/%2").arg(i + 1).arg(pages.size()));
        const PdfWord* tel = findWord(page, "Tel:");
        const PdfWord* fax = findWord(page, "Fax:");
        ASSERT_TRUE(last && number && tel && fax) << name;
        const double line = fax->box.top() - tel->box.top(); // the footer's line height
        ASSERT_GT(line, 0) << name;
        const double bottom = page.size.height() - kMarginPt;
        EXPECT_NEAR(last->box.top() + line, bottom - 2 * line, 1.0) << name;
        EXPECT_NEAR(number->box.top(), last->box.top() + line, 0.5) << name;
        EXPECT_NEAR(number->box.right(), page.size.width() - kMarginPt - 10 * kPointsPerMm, 1.0)
            << name;
    }
}

} // namespace

TEST_F(ReportPrintTest, FootersEndTwoLinesAboveTheMarginWithTheirPageNumber) {
    const auto frm = openConfigurator("1");
    ASSERT_TRUE(frm);
    printFrom(*frm, [&](frmPumpReport& report) { selectComboIndex(report.cbTessaroOffice, 1); });
    const std::vector<PdfPage> pages = pdfWordBoxes(pdf);
    ASSERT_EQ(pages.size(), 2U);
    expectFootersAndMargins(pages, "south@tessaro.example");
}

TEST_F(ReportPrintTest, LongTextsGoOnOnNumberedPagesWithNothingCut) {
    const auto frm = openConfigurator("1");
    ASSERT_TRUE(frm);
    // Thirty long note lines and a word longer than a line; a reference as wide as the
    // box allows.
    QStringList lines;
    for (int i = 0; i < 30; ++i) {
        lines << QString("Note line %1: the skid is mounted on rubber pads and the drive runs "
                         "from a frequency converter set to its ramp.")
                     .arg(i, 2, 10, QChar('0'));
    }
    const QString longWord = "W" + QString("0123456789").repeated(20);
    lines << longWord;
    const QString notes = lines.join("\r\n");
    const QString reference(50, 'M');
    printFrom(*frm, [&](frmPumpReport& report) {
        report.txtReportReference->setText(reference);
        report.txtNote->setPlainText(notes);
        selectComboIndex(report.cbTessaroOffice, 1);
    });
    EXPECT_TRUE(messageTexts().empty());
    const std::vector<PdfPage> pages = pdfWordBoxes(pdf);
    ASSERT_GE(pages.size(), 3U);
    expectFootersAndMargins(pages, "south@tessaro.example");

    // Every typed character is printed, in order, the results after the notes; the
    // charts page comes last.
    QString body;
    for (const PdfPage& page : pages) {
        body += bodyText(page);
    }
    EXPECT_TRUE(body.contains("ReportReference:" + reference + "Notes:"));
    EXPECT_TRUE(body.contains(QString(notes).remove(QRegularExpression("\\s"))));
    EXPECT_GT(body.indexOf("Pumpresults:"), body.indexOf(longWord.right(10)));
    EXPECT_TRUE(findWord(pages.back(), "Q(p)"));
    EXPECT_FALSE(findWord(pages[pages.size() - 2], "Q(p)"));
    std::map<int, int> pictures;
    for (int page = 1; page < static_cast<int>(pages.size()); ++page) {
        pictures[page] = 1; // the logo on every text page
    }
    pictures[static_cast<int>(pages.size())] = 4; // the logo and the three charts
    EXPECT_EQ(pdfPicturesPerPage(pdf), pictures);
}

TEST_F(ReportPrintTest, CancelPrintsNothingAndAFailedPrintSaysSoOnce) {
    ASSERT_EQ(start("1"), ::frmMain::StartUp::Running);
    frmPumpReport report;
    report.show();
    {
        const PrinterFactoryScope cancel([](QWidget*) { return nullptr; });
        click(report.btnPrint);
    }
    EXPECT_TRUE(messageTexts().empty());
    EXPECT_FALSE(QFile::exists(pdf));

    // A printer that takes no page: every page step fails, one message tells it.
    {
        const PrinterFactoryScope broken([&](QWidget*) {
            auto printer = std::make_unique<QPrinter>();
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(testFile("/missing-folder/report.pdf"));
            return printer;
        });
        click(report.btnPrint);
    }
    EXPECT_EQ(messageTexts(),
              std::vector<std::string>{std::string(frmPumpReport::kPrintFailedMessage) +
                                       "Printer error"});
    EXPECT_EQ(messages.messages.at(0).icon, MessageIcon::Exclamation);
    EXPECT_TRUE(report.btnPrint->isEnabled());

    // A PDF file that cannot be written whole, its folder missing or its disk full: one
    // message says why, and no half-written file is left.
    struct Case {
        QString file;
        std::optional<rlim_t> diskRoom;
        std::string reason;
    };
    const Case cases[] = {{testFile("/missing-folder/report.pdf"), {}, "No such file or directory"},
                          {pdf, 64 * 1024, "File too large"}};
    for (const Case& c : cases) {
        messages.messages.clear();
        const PrinterFactoryScope toFile(pdfPrinterFactory(c.file));
        {
            std::optional<FileSizeLimit> nearlyFull;
            if (c.diskRoom) {
                nearlyFull.emplace(*c.diskRoom);
            }
            click(report.btnPrint);
        }
        EXPECT_EQ(messageTexts(),
                  std::vector<std::string>{std::string(frmPumpReport::kPrintNotDoneMessage) +
                                           "Cannot write \"" + c.file.toStdString() +
                                           "\": " + c.reason});
        const QFileInfo file(c.file);
        EXPECT_TRUE(file.dir().entryList({file.fileName() + "*"}, QDir::Files).isEmpty());
    }
}

TEST_F(ReportPrintTest, WithoutAConfiguratorBothPagesArePrinted) {
    ASSERT_EQ(start("1"), ::frmMain::StartUp::Running);
    frmPumpReport report;
    report.show();
    setPumpReportTexts(&report, "AV-100\r\n", "Liquid Flow: 10 m3/h\r\n", "", "RPM: 300\r\n");
    const PrinterFactoryScope toPdf(pdfPrinterFactory(pdf));
    click(report.btnPrint);
    EXPECT_TRUE(messageTexts().empty());
    const QStringList pages = pdfPages(pdf);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains("RPM: 300"));
    EXPECT_TRUE(pages[1].contains("Q(p)"));
}

TEST(ReportChartPlaces, ChartsStayApartAndOnThePage) {
    for (const double pageWidth : {190.0, 200.0, 150.0}) {
        const ReportChartPlaces places = reportChartPlaces(pageWidth);
        EXPECT_LE(places.npsh.picture.width(), 90) << pageWidth;
        EXPECT_LE(places.npsh.picture.right(), places.power.picture.left()) << pageWidth;
        for (const ReportChartPlace* place : {&places.npsh, &places.power, &places.capacity}) {
            EXPECT_LE(place->picture.right(), pageWidth) << place->caption.toStdString();
            EXPECT_GT(place->picture.width(), 0) << place->caption.toStdString();
        }
        EXPECT_EQ(places.capacity.picture.topLeft(), QPointF(0, 150));
        EXPECT_EQ(places.power.picture.topLeft(), QPointF(90, 50));
        EXPECT_EQ(places.npsh.picture.bottom(), places.power.picture.bottom());
    }
}
