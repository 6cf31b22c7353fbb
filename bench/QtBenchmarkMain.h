#pragma once
// The main() of a benchmark of windows: an offscreen application, settings in a folder of
// the temporary directory (never the user's), the Metric system chosen, then the benchmarks.
#include "Settings.h"

#include <QApplication>
#include <QDir>
#include <QSettings>

#include <benchmark/benchmark.h>

#include <functional>

namespace vorn::bench {

// `registerMore` adds benchmarks that need the application first (their set-up builds
// databases or windows).
inline int runWindowBenchmarks(int argc, char** argv,
                               const std::function<void()>& registerMore = {}) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString settings = QDir::temp().filePath("vorn-bench-settings");
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings);
    installSettingsHook();
    saveSetting("VORN", "Measurement", "System", "1");
    if (registerMore) {
        registerMore();
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace vorn::bench
