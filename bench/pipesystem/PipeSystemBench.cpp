// Run from build/bin: ./pipesystem_bench (it runs offscreen by itself).
// Ten pipes that together hold every kind of pipe element, computed for a Newtonian liquid
// and for a shear-dependent one described by a 20-point viscosity graph.
#include "Adapter.h"
#include "Controls.h"
#include "Declaration.h"
#include "Sqlite.h"
#include "TestDatabase.h"
#include "TestHooks.h"
#include "frmPipeSystem.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <sstream>

namespace {

constexpr int kGraphId = 50;

// The sample database plus a shear-thinning graph (power law, n = 0.5) of 20 points from 1
// to 1000 1/s, in mPa s as stored.
std::string benchDatabase() {
    const std::string path =
        vorn::makeTestDatabase(vorn::testDatabasePath("pipesystem-bench.db"), true);
    std::ostringstream sql;
    sql << "INSERT INTO ViscosityGraph (ViscosityGraphId, LiquidId, ViscosityGraphName, "
           "ClientReferenceId) VALUES ("
        << kGraphId << ", 5, 'Bench', '');";
    for (int i = 0; i < 20; ++i) {
        const double shearRate = std::pow(10.0, 3.0 * i / 19);
        sql << "INSERT INTO ViscosityCoord (ViscosityCoordId, ViscosityGraphId, XCoord, YCoord) "
               "VALUES ("
            << 1000 + i << ", " << kGraphId << ", " << shearRate << ", "
            << 20000 / std::sqrt(shearRate) << ");";
    }
    vorn::SqliteConnection::openExisting(path).executeScript(sql.str());
    return path;
}

// The main window's liquid as the pipe window reads it.
struct MainWindowStandIn {
    QWidget window;
    QRadioButton* shearDependent;
    QComboBox* graphs;

    MainWindowStandIn() {
        window.setObjectName("frmMain");
        vorn::makeTwin(&window, "txtLiquidFlowSI")->setText("0.002");
        vorn::makeTwin(&window, "txtLiquidDensitySI")->setText("1100");
        vorn::makeTwin(&window, "txtLiquidViscositySI")->setText("0.0001");
        shearDependent = new QRadioButton(&window);
        shearDependent->setObjectName("radioNonNewtonianLiquid");
        graphs = new QComboBox(&window);
        graphs->setObjectName("cbNonNewtonianLiquid");
        vorn::fillComboFromResultSet(graphs, vorn::oDataMapper->getRecord("", "ViscosityGraph"),
                                     "ViscosityGraphName");
        graphs->setCurrentIndex(graphs->findData(kGraphId));
    }
};

// Ten pipes of alternating diameter: every pipe carries one of each fitting, valve and
// check (elements 0 to 31), the first a starter and the later ones a transition each.
void buildTenPipes(vorn::frmPipeSystem& w) {
    w.btnCreatePipeSystem_Click();
    for (int p = 0; p < 10; ++p) {
        w.btnAddPipe_Click();
        w.txtPipeLength->setText(QString::number(5 + p));
        w.txtPipeDiameterLength->setText(p % 2 == 0 ? "80" : "65");
        for (int e = 0; e <= 31; ++e) {
            w.txtElementQuantity[static_cast<size_t>(e)]->setText("1");
        }
        const int special = p == 0 ? 33 : 35 + (p - 1) % 4;
        w.txtElementQuantity[static_cast<size_t>(special)]->setText("1");
        w.btnAddPipeToSystem_Click();
    }
}

void BM_ComputePressureDrop(benchmark::State& state) {
    vorn::MessageRecorder messages;
    MainWindowStandIn main;
    main.shearDependent->setChecked(state.range(0) == 1);
    vorn::frmPipeSystem window;
    buildTenPipes(window);
    messages.messages.clear(); // the tenth pipe announces the limit
    for (auto _ : state) {
        window.btnComputePressureDrop_Click();
    }
    if (window.pipes().pipeCount != 10 || !messages.messages.empty() ||
        !(window.totalPressureDrop() > 0)) {
        state.SkipWithError("the pipe system was not computed");
    }
    state.counters["drop_Pa"] = window.totalPressureDrop();
}
BENCHMARK(BM_ComputePressureDrop)
    ->ArgName("shear_dependent")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    vorn::SettingsFake settings;
    settings.set("VORN", "Measurement", "System", "1");
    vorn::iMeasurementSystem = 1;
    vorn::oCalculator = std::make_shared<CVornCalculator>();
    vorn::oDataMapper = std::make_shared<CDataMapper>();
    if (!vorn::oDataMapper->openDBConnection(benchDatabase())) {
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    vorn::oDataMapper.reset();
    vorn::oCalculator.reset();
    return 0;
}
