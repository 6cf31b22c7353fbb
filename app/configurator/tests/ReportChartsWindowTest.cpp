// "Show Graphics" of the report window: the charts window with its caption and titles.
#include "LineChart.h"
#include "ReportFixture.h"
#include "frmGraphReport.h"
#include "frmPumpReport.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

using namespace vorn;
using namespace vorn::test;

namespace {

class ReportChartsWindowTest : public ReportFixture {
protected:
    struct Shown {
        QString caption;
        QString capacity, power, npsh;
        bool heldByReport = false;
        bool titlesWrap = false;
        bool wholeWhenShrunk = false; // titles and axis titles whole at the smallest size
    };
    // Opens the report, types the reference and clicks "Show Graphics".
    Shown showCharts(frmPumpConfigurator& frm, const QString& reference) {
        Shown shown;
        QPointer<frmGraphReport> afterwards;
        inModal["frmPumpReport"] = [&](QDialog& dialog) {
            auto& report = static_cast<frmPumpReport&>(dialog);
            report.txtReportReference->setText(reference);
            click(report.btnShowGraph);
            afterwards = report.oGraphReport;
        };
        inModal["frmGraphReport"] = [&](QDialog& dialog) {
            auto& charts = static_cast<frmGraphReport&>(dialog);
            auto* report = qobject_cast<frmPumpReport*>(charts.parent());
            shown = {charts.windowTitle(),
                     charts.MSChart1()->titleText(),
                     charts.MSChart2()->titleText(),
                     charts.MSChart3()->titleText(),
                     report != nullptr && report->oGraphReport == &charts,
                     charts.MSChart1()->titleWordWrap() && charts.MSChart2()->titleWordWrap() &&
                         charts.MSChart3()->titleWordWrap()};
            // The user drags the window as small as it goes.
            QApplication::processEvents();
            charts.resize(50, 50);
            QApplication::processEvents();
            shown.wholeWhenShrunk = charts.width() > 50 && charts.height() > 50;
            for (const LineChart* chart :
                 {charts.MSChart1(), charts.MSChart2(), charts.MSChart3()}) {
                EXPECT_FALSE(chart->showsTextsWholeAt(QSizeF(chart->size()) / 3));
                shown.wholeWhenShrunk =
                    shown.wholeWhenShrunk && chart->showsTextsWholeAt(chart->size());
            }
        };
        click(frm.btnShowReport);
        EXPECT_TRUE(afterwards.isNull()) << "released once closed";
        return shown;
    }
};

} // namespace

TEST_F(ReportChartsWindowTest, MetricWorkingPointTitlesAndCaption) {
    const auto frm = openConfigurator("1");
    ASSERT_TRUE(frm);
    const Shown shown = showCharts(*frm, "REF-7");
    EXPECT_EQ(modals, (std::vector<std::string>{"frmPumpReport", "frmGraphReport"}));
    EXPECT_TRUE(shown.heldByReport);
    EXPECT_TRUE(shown.titlesWrap) << "long titles break onto further lines";
    EXPECT_TRUE(shown.wholeWhenShrunk);
    EXPECT_EQ(shown.caption, "Graph Report     Report's reference: REF-7");
    EXPECT_EQ(shown.npsh, "Working Point: 1.2 m | 30 rev/min. Visc: 0.001 Pa.s");
    EXPECT_EQ(shown.power, "Working Point: 5.18 kW | 30 rev/min. Visc: 1 mPas | Press: 5 bar");
    EXPECT_EQ(shown.capacity, "Working Point: 10 m3/h | 5 bar. Visc: 1 mPas | RPM:30 rev/min.");
}

TEST_F(ReportChartsWindowTest, UsTitlesAndAnEmptyReference) {
    const auto frm = openConfigurator("2");
    ASSERT_TRUE(frm);
    const Shown shown = showCharts(*frm, "");
    EXPECT_EQ(shown.caption, "Graph Report     Report's reference: ");
    EXPECT_TRUE(shown.wholeWhenShrunk);
    EXPECT_TRUE(shown.npsh.endsWith(" RPM, Visc: 1 Cps")) << shown.npsh.toStdString();
    EXPECT_TRUE(shown.power.contains(" HP | ") && shown.power.contains(" RPM Visc: 1 Cps | "))
        << shown.power.toStdString();
    EXPECT_TRUE(shown.capacity.contains(" GPM | Press: ")) << shown.capacity.toStdString();
}

TEST_F(ReportChartsWindowTest, WithoutAConfiguratorNothingIsShown) {
    ASSERT_EQ(start("1"), ::frmMain::StartUp::Running);
    frmPumpReport report;
    report.show();
    click(report.btnShowGraph);
    EXPECT_TRUE(modals.empty());
    EXPECT_TRUE(report.oGraphReport.isNull());
    EXPECT_TRUE(messageTexts().empty());
}
