// Run offscreen from build/bin: QT_QPA_PLATFORM=offscreen ./mainwindow_bench
#include "Controls.h"
#include "DatabaseBuilder.h"
#include "Declaration.h"
#include "FlexGrid.h"
#include "PumpSelectionPage.h"
#include "QtBenchmarkMain.h"
#include "Settings.h"
#include "TestDatabase.h"
#include "TestHooks.h"
#include "WideTable.h"
#include "frmMain.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>

namespace {

// This count sets how many sizes are written and is also the number the search must list.
constexpr int kPumps = 1000;

// The sample database plus a family of 1000 sizes that all suit the benchmark's duty.
std::string benchDatabase() {
    const std::string script = vorn::testDatabasePath("bench-family.sql");
    std::ofstream sql(script);
    // The script goes to a file because buildDatabase takes script paths.
    sql << "INSERT INTO PumpFamily (PumpFamilyId, PumpFamilyName) VALUES (100, 'Bench');\n";
    for (int i = 0; i < kPumps; ++i) {
        // The displacement grows by 1% per size, from 2e-4 at i = 0 to about 2.198e-3 at i = 999.
        const double displacement = 2e-4 * (1 + i * 0.01);
        // Each size copies every other column from pump 5, under id 1000 + i, family 100 and name
        // BN-i, with two fixed values written in their places.
        sql << "INSERT INTO Pump SELECT " << 1000 + i << ", 100, 'BN-" << i
            << "', ClearanceClass, 100, " << displacement
            << ", RotorDiameter, InletDiameter, Clearance, 100000, MaxParticleSize, "
               "HydrodynamicLubricationCoeff, C1Coeff, C2Coeff, C3Coeff, C4Coeff, C5Coeff, "
               "C6Coeff, C7Coeff, C8Coeff, C9Coeff, C10Coeff, PressureHigh, PressureLow, "
               "TemperatureHigh, TemperatureLow FROM Pump WHERE PumpId = 5;\n";
    }
    // Closing flushes the script before buildDatabase reads it.
    sql.close();
    const std::string path = vorn::testDatabasePath("bench.db");
    // The scripts run in order, and the family script must come last because it copies pump 5 from
    // the sample data.
    vorn::buildDatabase(path, {vorn::schemaScriptPath(), vorn::sampleDataScriptPath(), script});
    return path;
}

std::unique_ptr<frmMain> startedWindow(const std::string& path) {
    auto window = std::make_unique<frmMain>();
    // Every dialog the window opens is answered with 0 at once, so start-up never waits for input.
    window->setOptions({path, [](QDialog&) { return 0; }});
    // A start-up that does not reach Running yields nullptr, which each caller checks.
    if (window->Form_Load() != frmMain::StartUp::Running) {
        return nullptr;
    }
    return window;
}

void BM_SearchThousandPumps(benchmark::State& state) {
    vorn::MessageRecorder messages;
    // The database is built and the window started before the timed loop.
    const auto window = startedWindow(benchDatabase());
    if (!window) {
        state.SkipWithError("start-up failed");
        return;
    }
    auto text = [&](const char* name, const char* value) {
        vorn::control<QLineEdit>(window.get(), name)->setText(value);
    };
    text("txtInputFlow", "10");
    text("txtInputPressure", "5");
    text("txtInputDynamicViscosity", "1");
    text("txtInputDensity", "1000");
    text("txtMaxTemperature", "20");
    auto* family = vorn::control<QComboBox>(window.get(), "cbPumpFamily");
    // The Bench family holds the 1000 sizes written above, each suiting this duty.
    vorn::selectComboIndex(family, family->findText("Bench"));
    PumpSelectionPage* page = window->pumpSelectionPage();
    for (auto _ : state) {
        // Each iteration times one whole search click.
        page->btnSearchPump_Click();
    }
    // The list has one row beyond the pumps it shows, hence the subtraction of 1.
    if (page->pumpList()->rows() - 1 != kPumps || !messages.messages.empty()) {
        state.SkipWithError("the search did not list every pump");
    }
    state.counters["listed"] = page->pumpList()->rows() - 1;
}
BENCHMARK(BM_SearchThousandPumps)->Unit(benchmark::kMillisecond);

void BM_StartUp(benchmark::State& state) {
    vorn::MessageRecorder messages;
    const std::string path = vorn::makeTestDatabase(vorn::testDatabasePath("sample.db"), true);
    for (auto _ : state) {
        auto window = startedWindow(path);
        benchmark::DoNotOptimize(window.get());
        // Closing and destroying the window are left out of the timing, so only construction and
        // Form_Load are measured.
        state.PauseTiming();
        window->close();
        window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // The gateway's own read of a wide table runs in the same program, so the search is
    // compared with it under the same conditions.
    return vorn::bench::runWindowBenchmarks(argc, argv, [] {
        // Registered inside the callback, after the application exists and before
        // benchmark::Initialize, so it runs in the same run as the window benchmarks.
        benchmark::RegisterBenchmark("BM_GetRecord1000x40", vorn::bench::readWideTable)
            ->Unit(benchmark::kMillisecond);
    });
}
