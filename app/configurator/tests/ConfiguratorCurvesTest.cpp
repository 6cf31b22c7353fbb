// The configurator's curve operations into charts and its curve buttons, on a pump listed by
// the main window.
#include "ConfiguratorFixture.h"
#include "FileSizeLimit.h"
#include "LineChart.h"
#include "ModalDisplay.h"
#include "PdfContents.h"
#include "PrinterDevice.h"
#include "PumpGrid.h"
#include "frmGraph.h"
#include "frmGraphReport.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

#include <cmath>

using namespace vorn;
using namespace vorn::test;

namespace {
// Reads a column of the first row of the configurator's result as a number. A value that cannot be
// read gives -1, which the assertions below never expect, so such a value shows up as a failure.
double numberInRecord(frmPumpConfigurator& frm, const char* column) {
    const ResultSetPtr record = frm.result();
    return textToNumber(record->getElement(0, record->getColumnNumber(column))).value_or(-1);
}
} // namespace

TEST_F(ConfiguratorFixture, CurvesIntoTheReportCharts) {
    const auto frm = opened("1");
    ASSERT_TRUE(frm);
    frmGraphReport charts;
    charts.drawCurves(*frm);
    EXPECT_TRUE(messageTexts().empty());
    EXPECT_EQ(charts.MSChart1()->xAxisTitle(), "Diff. Pressure (bar)");
    EXPECT_EQ(charts.MSChart2()->yAxisTitle(), "Power (kW)");
    EXPECT_EQ(charts.MSChart3()->yAxisTitle(), "NPSHr (m)");
    // Speeds every 50 rev/min up to the pump's maximum; pressures every half bar, at most up
    // to the pump's 12 bar.
    const double maxSpeed = numberInRecord(*frm, "MaxRotationalSpeed") * 60;
    // The speed is rounded to whole rev/min before it is divided into 50-rev/min steps, with zero
    // counted as the first row. For example, 2990 rev/min gives floor(59.8) + 1 = 60 rows, and the
    // last of them is labelled 2950.
    const int speeds = static_cast<int>(std::floor(std::round(maxSpeed) / 50)) + 1;
    EXPECT_EQ(charts.MSChart2()->rowCount(), speeds);
    EXPECT_EQ(charts.MSChart3()->rowCount(), speeds);
    EXPECT_EQ(charts.MSChart2()->rowLabels().last(), QString::number((speeds - 1) * 50));
    // PressureHigh is stored in pascals, and 1200000 Pa is 12 bar. Half-bar steps from 0 up to 12
    // bar make 25 rows, which is why the capacity chart may have no more than 25.
    EXPECT_EQ(numberInRecord(*frm, "PressureHigh"), 1200000);
    EXPECT_LE(charts.MSChart1()->rowCount(), 25);
    EXPECT_EQ(charts.MSChart1()->rowLabels().mid(0, 2), (QStringList{"0", "0.5"}));
}

TEST_F(ConfiguratorFixture, FailingCurveSaysSoAndKeepsTheChart) {
    const auto frm = opened("1");
    ASSERT_TRUE(frm);
    LineChart chart;
    frm->computeGraphPn(&chart);
    const QStringList before = chart.rowLabels();
    ASSERT_FALSE(before.isEmpty());
    // Metric converts the main window's slip correction factor as it stands.
    box("txtSlipCorrectionFactor")->setText("");
    messages.messages.clear();
    frm->computeGraphQp(&chart);
    EXPECT_EQ(messageTexts(), std::vector<std::string>{"Error Occured. Type mismatch"});
    EXPECT_EQ(messages.messages.at(0).icon, MessageIcon::Critical);
    // The failed computation must leave the chart's rows as the power curve left them.
    EXPECT_EQ(chart.rowLabels(), before);
}

namespace {

// What a curve window showed when it was opened.
struct ShownGraph {
    QString caption;
    QString title;
    QStringList rows;
    QString yTitle;
    int statLine = -1;
};

class CurveWindowTest : public ConfiguratorFixture {
protected:
    // Runs `click` and records every curve window it opens; `inWindow` acts in each.
    std::vector<ShownGraph> graphsOpenedBy(const std::function<void()>& click,
                                           const std::function<void(frmGraph&)>& inWindow = {}) {
        std::vector<ShownGraph> shown;
        // The hook takes the place of each modal display. It records what the curve window shows,
        // lets `inWindow` act in it, and returns 0 in place of the dialog's result.
        const ModalHookScope hook([&](QDialog& dialog) {
            // A reference dynamic_cast throws std::bad_cast if a modal dialog other than frmGraph
            // opens, which makes the test fail.
            auto& graph = dynamic_cast<frmGraph&>(dialog);
            shown.push_back({graph.windowTitle(), graph.MSChart1->titleText(),
                             graph.MSChart1->rowLabels(), graph.MSChart1->yAxisTitle(),
                             graph.MSChart1->statLineFlag()});
            if (inWindow) {
                inWindow(graph);
            }
            return 0;
        });
        click();
        return shown;
    }
    static QString pdfFile() {
        const QString file = testFile(".pdf");
        // Any file from an earlier run is removed, so the page reads and the existence check see
        // only what this run wrote.
        QFile::remove(file);
        return file;
    }
    // PDF text extraction breaks and spaces words differently from the caption string, so both
    // sides are compared with all whitespace removed.
    static QString withoutBlanks(QString text) { return text.remove(QRegularExpression("\\s")); }
};

} // namespace

TEST_F(CurveWindowTest, EachButtonOpensANewWindowWithItsCurve) {
    const auto frm = opened("1");
    ASSERT_TRUE(frm);
    frm->show();
    const QString pump = frm->pumpList()->textMatrix(1, 2);
    const QString speed = frm->pumpList()->textMatrix(1, kSpeedColumn);
    // Two clicks must open two separate windows with the same rows, since each click builds a
    // fresh window.
    const auto twice = graphsOpenedBy([&] {
        QTest::mouseClick(frm->btnGraphPn, Qt::LeftButton);
        QTest::mouseClick(frm->btnGraphPn, Qt::LeftButton);
    });
    ASSERT_EQ(twice.size(), 2u);
    EXPECT_EQ(twice[0].caption,
              "Shaft Power at a differential pressure of 5 bar and a viscosity of 1 mPa.s");
    EXPECT_EQ(twice[0].title, pump);
    EXPECT_EQ(twice[0].yTitle, "Power (kW)");
    EXPECT_EQ(twice[0].statLine, LineChart::kStatLineNone);
    EXPECT_EQ(twice[1].rows, twice[0].rows);

    const auto capacity =
        graphsOpenedBy([&] { QTest::mouseClick(frm->btnGraphQn, Qt::LeftButton); });
    ASSERT_EQ(capacity.size(), 1u);
    EXPECT_EQ(capacity[0].caption, "Effective capacity at a rotational speed of " + speed +
                                       " rev/min and a viscosity of 1 mPa.s");
    // value(1) gives an empty string when there are fewer than two rows, so a short chart fails
    // the comparison instead of reading out of range.
    EXPECT_EQ(capacity[0].rows.value(1), "0.5");
    // A tool window that cannot be resized.
    bool tool = false;
    bool fixed = false;
    // The window type and fixed size are read while the window is shown and its events have been
    // processed, because both are checked on the live window inside the hook.
    const auto npsh = graphsOpenedBy([&] { QTest::mouseClick(frm->btnGraphNpshn, Qt::LeftButton); },
                                     [&](frmGraph& graph) {
                                         graph.show();
                                         QApplication::processEvents();
                                         tool = graph.windowType() == Qt::Tool;
                                         fixed = graph.minimumSize() == graph.maximumSize();
                                         graph.hide();
                                     });
    EXPECT_TRUE(tool);
    EXPECT_TRUE(fixed);
    ASSERT_EQ(npsh.size(), 1u);
    EXPECT_EQ(npsh[0].caption, "Net positive suction head at a viscosity of 1 mPa.s");
    EXPECT_EQ(npsh[0].yTitle, "NPSHr (m)");
    EXPECT_TRUE(messageTexts().empty());
}

TEST_F(CurveWindowTest, UsCurvesShowTheReratedViscosity) {
    const auto frm = opened("2");
    ASSERT_TRUE(frm);
    frm->txtInputDynamicViscositySI->setText("0.5"); // as a re-rating leaves it
    const auto shown = graphsOpenedBy([&] { frm->btnGraphQn_Click(); });
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].caption.endsWith(" RPM and a viscosity of 500 Cps"))
        << shown[0].caption.toStdString();
    EXPECT_EQ(shown[0].yTitle, "Capacity (GPM)");
}

TEST_F(CurveWindowTest, PrintsLogoTitleCaptionAndChartWithoutTheClipboard) {
    const auto frm = opened("1");
    ASSERT_TRUE(frm);
    const QString file = pdfFile();
    // The clipboard is filled beforehand; printing takes the chart picture directly, so this text
    // must still be there afterwards.
    QGuiApplication::clipboard()->setText("kept");
    const auto shown = graphsOpenedBy([&] { frm->btnGraphNpshn_Click(); },
                                      [&](frmGraph& graph) {
                                          const PrinterFactoryScope pdf(pdfPrinterFactory(file));
                                          graph.show();
                                          QTest::mouseClick(graph.btnPrint, Qt::LeftButton);
                                          EXPECT_TRUE(graph.btnPrint->isEnabled());
                                      });
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(messageTexts().empty());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept");
    const QStringList pages = pdfPages(file);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(withoutBlanks(pages[0]).contains(withoutBlanks(shown[0].title)));
    EXPECT_TRUE(withoutBlanks(pages[0]).contains(withoutBlanks(shown[0].caption)))
        << pages[0].toStdString();
    EXPECT_EQ(pdfPicturesPerPage(file)[1], 2) << "logo and chart";
}

TEST_F(CurveWindowTest, PrintedCaptionStaysOnThePage) {
    constexpr double kPointsPerMm = 72 / 25.4;
    for (const char* system : {"1", "2"}) {
        const auto frm = opened(system);
        ASSERT_TRUE(frm);
        const QString file = pdfFile();
        const auto shown =
            graphsOpenedBy([&] { frm->btnGraphQn_Click(); },
                           [&](frmGraph& graph) {
                               const PrinterFactoryScope pdf(pdfPrinterFactory(file));
                               QTest::mouseClick(graph.btnPrint, Qt::LeftButton);
                           });
        ASSERT_EQ(shown.size(), 1u);
        const std::vector<PdfPage> pages = pdfWordBoxes(file);
        ASSERT_EQ(pages.size(), 1u) << system;
        ASSERT_FALSE(pages[0].words.empty()) << system;
        // The title first, then the caption's words; the chart is a picture.
        QString caption;
        // Keyed by the top of a line, each entry keeps the leftmost left edge of that line's
        // words. The first word on the page is the title and is left out.
        std::map<double, double> lineStarts; // top of a line: its leftmost word
        for (const PdfWord& word : pages[0].words) {
            // No word may reach within 10 mm of the page's right edge, units included.
            EXPECT_LE(word.box.right(), pages[0].size.width() - 10 * kPointsPerMm)
                << system << " " << word.text.toStdString();
            if (&word != &pages[0].words.front()) {
                caption += word.text;
                auto [line, added] = lineStarts.try_emplace(word.box.top(), word.box.left());
                line->second = std::min(line->second, word.box.left());
            }
        }
        // The whole caption, its unit ("mPa.s", "Cps") included, on lines from 20 mm.
        EXPECT_EQ(caption, withoutBlanks(shown[0].caption)) << system;
        EXPECT_GE(lineStarts.size(), 2u) << system;
        for (const auto& [top, left] : lineStarts) {
            // Each caption line must start 10 + 20 = 30 mm from the left, which is about 85.04 pt,
            // to within half a point.
            EXPECT_NEAR(left, (10 + 20) * kPointsPerMm, 0.5) << system << " line at " << top;
        }
    }
}

TEST_F(CurveWindowTest, CancelledOrFailedPrint) {
    frmGraph graph;
    graph.MSChart1->setTitleText("AV-TEST");
    {
        // A factory that returns no device stands for a print dialog the user cancelled, and
        // nothing must be reported.
        const PrinterFactoryScope cancel(
            [](QWidget*) { return std::unique_ptr<QPagedPaintDevice>(); });
        graph.btnPrint_Click();
    }
    EXPECT_TRUE(messageTexts().empty());
    // A printer that cannot take the page: the user hears of it once, after the print.
    {
        const PrinterFactoryScope broken([](QWidget*) {
            auto printer = std::make_unique<QPrinter>();
            printer->setOutputFormat(QPrinter::PdfFormat);
            // Output into a folder that does not exist makes the page fail, and the user is told
            // once, after the print.
            printer->setOutputFileName("/nonexistent-folder/graph.pdf");
            return printer;
        });
        graph.btnPrint_Click();
    }
    EXPECT_EQ(messageTexts(), std::vector<std::string>{"The graph could not be printed."});
    EXPECT_TRUE(graph.btnPrint->isEnabled());

    // A PDF file that cannot be written whole: told with the reason, no file left.
    messages.messages.clear();
    const QString file = pdfFile();
    {
        const PrinterFactoryScope toFile(pdfPrinterFactory(file));
        // The 16 KiB file size limit makes the PDF write fail with "File too large"; the expected
        // message carries that reason, and no partial file may remain.
        const FileSizeLimit nearlyFull(16 * 1024);
        graph.btnPrint_Click();
    }
    EXPECT_EQ(messageTexts(),
              std::vector<std::string>{"The graph could not be printed. Cannot write \"" +
                                       file.toStdString() + "\": File too large"});
    EXPECT_FALSE(QFile::exists(file));
    // After each failure the print button is enabled again.
    EXPECT_TRUE(graph.btnPrint->isEnabled());
}

// Centred on a short opener near the screen's top, a curve window can start with its title
// bar above the screen; once it is active it stands whole on the screen.
TEST(CurveWindowPlacement, AWindowAboveTheScreenComesBackWhenActive) {
    frmGraph graph;
    // A y position of -300 puts the title bar above the screen. Once the window is active, its
    // frame top must lie within the available area, while x stays at 40.
    graph.move(40, -300);
    graph.show();
    QApplication::setActiveWindow(&graph);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&graph));
    const QRect available = graph.screen()->availableGeometry();
    EXPECT_GE(graph.frameGeometry().top(), available.top());
    EXPECT_EQ(graph.frameGeometry().left(), 40); // moved up only
}
