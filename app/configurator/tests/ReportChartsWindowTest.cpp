// "Show Graphics" of the report window: the charts window with its caption and titles.
#include "LineChart.h"
#include "ReportFixture.h"
#include "frmGraphReport.h"
#include "frmPumpReport.h"

#include <QApplication>
#include <QChart>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QValueAxis>

#include <algorithm>
#include <array>
#include <vector>

using namespace vorn;
using namespace vorn::test;

namespace {

// showCharts drives the chain from the configurator to the report to the charts window through the
// modal hooks, and gathers what the charts window showed.
class ReportChartsWindowTest : public ReportFixture {
protected:
    // Takes the chart's first vertical axis; qobject_cast returns null if that axis is no
    // QValueAxis.
    static const QValueAxis* valueAxis(const LineChart& chart) {
        return qobject_cast<const QValueAxis*>(chart.chart()->axes(Qt::Vertical).front());
    }
    // The flags start false, so if the charts handler never runs, each check on them fails.
    struct Shown {
        QString caption;
        QString capacity, power, npsh;
        bool heldByReport = false;
        bool titlesWrap = false;
        bool wholeWhenShrunk = false; // titles and axis titles whole at the smallest size
        // At the smallest size a value label that would overlap its neighbour is left out;
        // the ticks stay at the nice steps the full size shows.
        bool ticksKeptWhenShrunk = false;
    };
    // Opens the report, types the reference and clicks "Show Graphics".
    Shown showCharts(frmPumpConfigurator& frm, const QString& reference) {
        Shown shown;
        QPointer<frmGraphReport> afterwards;
        // Both handlers are registered before the first click because the modal hook runs them
        // while the dialogs are open. The charts handler runs nested inside the click on
        // btnShowGraph.
        inModal["frmPumpReport"] = [&](QDialog& dialog) {
            auto& report = static_cast<frmPumpReport&>(dialog);
            report.txtReportReference->setText(reference);
            click(report.btnShowGraph);
            // This is read after the charts window has closed. The QPointer follows the object, so
            // the check after the report closes tells whether the window was deleted.
            afterwards = report.oGraphReport;
        };
        inModal["frmGraphReport"] = [&](QDialog& dialog) {
            auto& charts = static_cast<frmGraphReport&>(dialog);
            auto* report = qobject_cast<frmPumpReport*>(charts.parent());
            // heldByReport is true only if the charts window's parent is the report and the
            // report's oGraphReport points at this very window.
            shown = {charts.windowTitle(),
                     charts.MSChart1()->titleText(),
                     charts.MSChart2()->titleText(),
                     charts.MSChart3()->titleText(),
                     report != nullptr && report->oGraphReport == &charts,
                     charts.MSChart1()->titleWordWrap() && charts.MSChart2()->titleWordWrap() &&
                         charts.MSChart3()->titleWordWrap()};
            const std::array<const LineChart*, 3> all = {charts.MSChart1(), charts.MSChart2(),
                                                         charts.MSChart3()};
            // The user drags the window as small as it goes.
            QApplication::processEvents();
            std::vector<std::pair<int, QStringList>> full;
            for (const LineChart* chart : all) {
                full.emplace_back(valueAxis(*chart)->tickCount(), chart->valueAxisLabels());
            }
            // 50×50 is asked for. wholeWhenShrunk starts true only if the window kept a larger
            // minimum size.
            charts.resize(50, 50);
            QApplication::processEvents();
            shown.wholeWhenShrunk = charts.width() > 50 && charts.height() > 50;
            shown.ticksKeptWhenShrunk = true;
            for (std::size_t i = 0; i < all.size(); ++i) {
                const LineChart* chart = all[i];
                // At a third of the current size the texts must not fit, so the check at the real
                // size below is not passing for any size.
                EXPECT_FALSE(chart->showsTextsWholeAt(QSizeF(chart->size()) / 3));
                shown.wholeWhenShrunk =
                    shown.wholeWhenShrunk && chart->showsTextsWholeAt(chart->size());
                const QStringList labels = chart->valueAxisLabels();
                // The ticks count as kept when at least two labels remain, the tick count equals
                // the full-size count, and each remaining label was already a full-size label.
                shown.ticksKeptWhenShrunk =
                    shown.ticksKeptWhenShrunk && labels.size() >= 2 &&
                    valueAxis(*chart)->tickCount() == full[i].first &&
                    std::all_of(labels.begin(), labels.end(),
                                [&](const QString& l) { return full[i].second.contains(l); });
            }
        };
        // The hook answers every dialog with Rejected, so this click returns only after both
        // windows have closed.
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
    EXPECT_TRUE(shown.ticksKeptWhenShrunk);
    // The caption puts five spaces before "Report's reference:", and the typed reference follows
    // it verbatim.
    EXPECT_EQ(shown.caption, "Graph Report     Report's reference: REF-7");
    // The NPSH title gives viscosity in Pa.s (0.001), while the other two titles give the same
    // value as 1 mPas.
    EXPECT_EQ(shown.npsh, "Working Point: 1.2 m | 30 rev/min. Visc: 0.001 Pa.s");
    EXPECT_EQ(shown.power, "Working Point: 5.18 kW | 30 rev/min. Visc: 1 mPas | Press: 5 bar");
    EXPECT_EQ(shown.capacity, "Working Point: 10 m3/h | 5 bar. Visc: 1 mPas | RPM:30 rev/min.");
}

TEST_F(ReportChartsWindowTest, UsTitlesAndAnEmptyReference) {
    const auto frm = openConfigurator("2");
    ASSERT_TRUE(frm);
    const Shown shown = showCharts(*frm, "");
    // An empty reference still keeps the label, with its trailing space.
    EXPECT_EQ(shown.caption, "Graph Report     Report's reference: ");
    EXPECT_TRUE(shown.wholeWhenShrunk);
    EXPECT_TRUE(shown.npsh.endsWith(" RPM, Visc: 1 Cps")) << shown.npsh.toStdString();
    EXPECT_TRUE(shown.power.contains(" HP | ") && shown.power.contains(" RPM Visc: 1 Cps | "))
        << shown.power.toStdString();
    EXPECT_TRUE(shown.capacity.contains(" GPM | Press: ")) << shown.capacity.toStdString();
}

TEST_F(ReportChartsWindowTest, WithoutAConfiguratorNothingIsShown) {
    // The main window runs but no configurator is open. Clicking then opens no dialog, holds no
    // charts window and shows no message.
    ASSERT_EQ(start("1"), ::frmMain::StartUp::Running);
    frmPumpReport report;
    report.show();
    click(report.btnShowGraph);
    EXPECT_TRUE(modals.empty());
    EXPECT_TRUE(report.oGraphReport.isNull());
    EXPECT_TRUE(messageTexts().empty());
}
