// Run offscreen from build/bin: QT_QPA_PLATFORM=offscreen ./report_bench
#include "Controls.h"
#include "FlexGrid.h"
#include "PrinterDevice.h"
#include "PumpGrid.h"
#include "PumpSelectionPage.h"
#include "QtBenchmarkMain.h"
#include "ReportTexts.h"
#include "Settings.h"
#include "TestDatabase.h"
#include "TestHooks.h"
#include "frmMain.h"
#include "frmPumpConfigurator.h"
#include "frmPumpReport.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// What the user waits for after "Print Report": the charts computed and drawn, both pages
// laid out and written, here to a PDF file.
void BM_PrintFullReport(benchmark::State& state) {
    vorn::MessageRecorder messages;
    auto window = std::make_unique<frmMain>();
    window->setOptions({vorn::makeTestDatabase(vorn::testDatabasePath("report.db"), true),
                        [](QDialog&) { return 0; }});
    if (window->Form_Load() != frmMain::StartUp::Running) {
        state.SkipWithError("start-up failed");
        return;
    }
    const std::pair<const char*, const char*> duty[] = {{"txtInputFlow", "10"},
                                                        {"txtInputPressure", "5"},
                                                        {"txtInputDynamicViscosity", "1"},
                                                        {"txtInputDensity", "1000"},
                                                        {"txtMaxTemperature", "20"},
                                                        {"txtMaxNpshrPressure", "3"},
                                                        {"txtSlipCorrectionFactor", "1.05"}};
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
    frmPumpReport report;
    const vorn::ReportTexts texts = vorn::reportTextsOf(*configurator);
    vorn::setPumpReportTexts(&report, texts.model, texts.parameters, texts.constraints,
                             texts.results);
    report.frmPumpConf = configurator.get();
    report.txtReportReference->setText("Benchmark report");
    report.txtNote->setPlainText(QString("A note long enough to be wrapped onto several lines "
                                         "of the printed page. ")
                                     .repeated(6));
    const QString file = QDir::temp().filePath("vorn-report-bench.pdf");
    int failed = 0;
    for (auto _ : state) {
        vorn::PrinterDevice printer(vorn::makePdfDevice(file));
        failed += report.printReport(printer).failedSteps;
    }
    if (failed > 0 || !messages.messages.empty()) {
        state.SkipWithError("the print did not complete");
    }
}
BENCHMARK(BM_PrintFullReport)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return vorn::bench::runWindowBenchmarks(argc, argv);
}
