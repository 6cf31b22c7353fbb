#pragma once
// The main() of a benchmark of windows: an offscreen application, settings in a folder of
// the temporary directory (never the user's), the Metric system chosen, then the benchmarks.
#include "Settings.h"

#include <QApplication>
#include <QDir>
#include <QSettings>

#include <benchmark/benchmark.h>

namespace vorn::bench {

inline int runWindowBenchmarks(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString settings = QDir::temp().filePath("vorn-bench-settings");
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings);
    installSettingsHook();
    saveSetting("VORN", "Measurement", "System", "1");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace vorn::bench
