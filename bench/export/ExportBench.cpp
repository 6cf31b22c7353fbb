// Run offscreen from build/bin: ./export_bench (it sets the offscreen platform itself).
// The whole export of a full report as the export button does it: three curves computed
// and drawn, their pictures encoded, the document built, packed and written to disk.
#include "ConfiguredReport.h"
#include "QtBenchmarkMain.h"
#include "ReportExport.h"
#include "ReportExportFiles.h"
#include "TestDatabase.h"
#include "TestHooks.h"
#include "frmPumpReport.h"

#include <QFile>
#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void BM_ExportFullReport(benchmark::State& state) {
    vorn::MessageRecorder messages;
    const vorn::bench::ConfiguredReport configured = vorn::bench::configuredReport("export.db");
    if (!configured.report) {
        state.SkipWithError(configured.failure.c_str());
        return;
    }
    frmPumpReport& report = *configured.report;
    report.txtReportReference->setText("Benchmark report");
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
    return vorn::bench::runWindowBenchmarks(argc, argv);
}
