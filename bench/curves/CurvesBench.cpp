// Run from build/bin: ./curves_bench (offscreen by itself).
// The three curves of the fastest pump of the sample database (AV-5, 1200 rev/min at most:
// 25 points of pressure, 25 and 49 points of speed) at 5 bar and 1 mPa s, as the
// configurator's buttons and the report charts window draw them.
#include "CDataMapper.h"
#include "CVornCalculator.h"
#include "Declaration.h"
#include "FlexGrid.h"
#include "LineChart.h"
#include "PumpCurves.h"
#include "PumpGrid.h"
#include "TestDatabase.h"
#include "TestHooks.h"
#include "frmGraphReport.h"
#include "frmPumpConfigurator.h"

#include <QApplication>
#include <QLineEdit>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr const char* kSlipCorrectionFactor = "1";

// The configurator as a click on the listed pump leaves it, over a stand-in main window that
// holds the slip correction factor the curves read.
struct Configured {
    QWidget main;
    std::unique_ptr<frmPumpConfigurator> frm = std::make_unique<frmPumpConfigurator>();

    Configured() {
        main.setObjectName("frmMain");
        auto* slip = new QLineEdit(kSlipCorrectionFactor, &main);
        slip->setObjectName("txtSlipCorrectionFactor");
        vorn::oCalculator = std::make_shared<CVornCalculator>();
        auto mapper = std::make_shared<CDataMapper>();
        mapper->openDBConnection(vorn::makeTestDatabase(vorn::testDatabasePath("curves.db"), true));
        frm->setResult(mapper->getRecord("PumpId=1", "Pump"));
        frm->setCaption("AV-5");
        vorn::addGridRow(frm->pumpList(), {"1", "AV-5", "A", "1200", "", "", "", "", "", "", ""});
        frm->txtInputPressureSI->setText("500000");
        frm->txtInputDynamicViscositySI->setText("0.001");
    }
};

// The plain point lists; argument 1 Metric, 2 US.
void BM_ThreeCurvePointLists(benchmark::State& state) {
    vorn::MessageRecorder messages;
    const Configured c;
    const auto system = static_cast<std::uint8_t>(state.range(0));
    const vorn::CurveDuty duty{"0.001", "500000", kSlipCorrectionFactor, "1200"};
    const CResultSet& pump = *c.frm->result();
    std::size_t points = 0;
    for (auto _ : state) {
        const vorn::Curve q = vorn::capacityCurve(*vorn::oCalculator, pump, duty, system);
        const vorn::Curve p = vorn::powerCurve(*vorn::oCalculator, pump, duty, system);
        const vorn::Curve n = vorn::npshCurve(*vorn::oCalculator, pump, duty, system);
        points = q.points.size() + p.points.size() + n.points.size();
        benchmark::DoNotOptimize(points);
    }
    state.counters["points"] = static_cast<double>(points);
}
BENCHMARK(BM_ThreeCurvePointLists)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The configurator's operations as the report charts window calls them: duty read from the
// windows, points, table, chart.
void BM_ThreeCurvesIntoCharts(benchmark::State& state) {
    vorn::MessageRecorder messages;
    vorn::iMeasurementSystem = static_cast<std::uint8_t>(state.range(0));
    const Configured c;
    frmGraphReport charts;
    for (auto _ : state) {
        charts.drawCurves(*c.frm);
        benchmark::DoNotOptimize(charts.MSChart3()->rowCount());
    }
    state.counters["points"] =
        static_cast<double>(charts.MSChart1()->rowCount() + charts.MSChart2()->rowCount() +
                            charts.MSChart3()->rowCount());
    if (!messages.messages.empty()) {
        state.SkipWithError(messages.messages.front().text.c_str());
    }
}
BENCHMARK(BM_ThreeCurvesIntoCharts)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
