// Run offscreen from build/bin: QT_QPA_PLATFORM=offscreen ./report_bench
#include "ConfiguredReport.h"
#include "PrinterDevice.h"
#include "QtBenchmarkMain.h"
#include "TestHooks.h"
#include "frmPumpReport.h"

#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// What the user waits for after "Print Report": the charts computed and drawn, both pages
// laid out and written, here to a PDF file.
void BM_PrintFullReport(benchmark::State& state) {
    vorn::MessageRecorder messages;
    const vorn::bench::ConfiguredReport configured = vorn::bench::configuredReport("report.db");
    if (!configured.report) {
        state.SkipWithError(configured.failure.c_str());
        return;
    }
    frmPumpReport& report = *configured.report;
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
