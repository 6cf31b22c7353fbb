// Run offscreen from build/bin: ./export_bench (it sets the offscreen platform itself).
// The whole export of a full report as the export button does it: three curves computed
// and drawn, their pictures encoded, the document built, packed and written to disk.
#include "Controls.h"
#include "FlexGrid.h"
#include "PumpGrid.h"
#include "PumpSelectionPage.h"
#include "ReportExport.h"
#include "ReportExportFiles.h"
#include "ReportTexts.h"
#include "Settings.h"
#include "TestDatabase.h"
#include "TestHooks.h"
#include "frmMain.h"
#include "frmPumpConfigurator.h"
#include "frmPumpReport.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void BM_ExportFullReport(benchmark::State& state) {
    // Settings of this run in a folder of its own, never the user's.
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    vorn::installSettingsHook();
    vorn::saveSetting("VORN", "Measurement", "System", "1");
    vorn::MessageRecorder messages;
    auto window = std::make_unique<frmMain>();
    window->setOptions({vorn::makeTestDatabase(vorn::testDatabasePath("export.db"), true),
                        [](QDialog&) { return 0; }});
    if (window->Form_Load() != frmMain::StartUp::Running) {
        state.SkipWithError("start-up failed");
        return;
    }
    const std::pair<const char*, const char*> duty[] = {{"txtInputFlow", "10"},
                                                        {"txtInputPressure", "5"},
                                                        {"txtInputDynamicViscosity", "1"},
                                                        {"txtInputDensity", "1000"},
                                                        {"txtMaxTemperature", "20"}};
    for (const auto& [name, value] : duty) {
        vorn::control<QLineEdit>(window.get(), name)->setText(value);
    }
    auto* family = vorn::control<QComboBox>(window.get(), "cbPumpFamily");
    vorn::selectComboIndex(family, family->findText("Arvik"));
    PumpSelectionPage* page = window->pumpSelectionPage();
    page->btnSearchPump_Click();
    page->pumpList()->setRow(1);
    const std::unique_ptr<frmPumpConfigurator> configurator = page->preparePumpConfigurator();
    if (!configurator) {
        state.SkipWithError("no pump listed");
        return;
    }
    frmPumpReport report(configurator.get());
    const vorn::ReportTexts texts = vorn::reportTextsOf(*configurator);
    vorn::setPumpReportTexts(&report, texts.model, texts.parameters, texts.constraints,
                             texts.results);
    report.frmPumpConf = configurator.get();

    const QString path = QString::fromStdString(vorn::testDatabasePath("bench-report.docx"));
    vorn::SaveFileHookScope save([&](const vorn::SaveFileRequest&) { return path; });
    for (auto _ : state) {
        vorn::exportWordReport(report);
    }
    if (!messages.messages.empty() || !QFile::exists(path)) {
        state.SkipWithError("the export failed");
    }
    state.counters["bytes"] = static_cast<double>(QFile(path).size());
}
BENCHMARK(BM_ExportFullReport)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
