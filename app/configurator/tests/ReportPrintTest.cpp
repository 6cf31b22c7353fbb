// "Print Report": the two printed pages, read back from a PDF, and the page-2 layout.
#include "ReportPrint.h"
#include "Controls.h"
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
#include <QPushButton>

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

    // A file the PDF writer cannot create: every page step fails, one message tells it.
    const PrinterFactoryScope broken(pdfPrinterFactory(testFile("/missing-folder/report.pdf")));
    click(report.btnPrint);
    ASSERT_EQ(messages.messages.size(), 1U);
    EXPECT_EQ(messages.messages[0].icon, MessageIcon::Exclamation);
    EXPECT_TRUE(QString::fromStdString(messages.messages[0].text)
                    .startsWith(frmPumpReport::kPrintFailedMessage));
    EXPECT_TRUE(report.btnPrint->isEnabled());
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
