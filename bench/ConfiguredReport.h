#pragma once
// A full selection report as the user reaches it, for the benchmarks of the report window's
// work: the main window started on the sample database, the main road's duty with an NPSHr
// limit and a slip correction factor, family "Arvik", its first pump in a configurator and
// the report window filled with that pump's four texts.
#include "Controls.h"
#include "FlexGrid.h"
#include "PumpGrid.h"
#include "PumpSelectionPage.h"
#include "ReportTexts.h"
#include "TestDatabase.h"
#include "frmMain.h"
#include "frmPumpConfigurator.h"
#include "frmPumpReport.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <memory>
#include <string>

namespace vorn::bench {

struct ConfiguredReport {
    // Declared in the order of their making, so they are destroyed the other way round.
    std::unique_ptr<frmMain> window;
    std::unique_ptr<frmPumpConfigurator> configurator;
    std::unique_ptr<frmPumpReport> report;
    std::string failure; // why there is no report
};

inline ConfiguredReport configuredReport(const std::string& databaseName) {
    ConfiguredReport made;
    made.window = std::make_unique<frmMain>();
    made.window->setOptions(
        {makeTestDatabase(testDatabasePath(databaseName), true), [](QDialog&) { return 0; }});
    if (made.window->Form_Load() != frmMain::StartUp::Running) {
        made.failure = "start-up failed";
        return made;
    }
    const std::pair<const char*, const char*> duty[] = {{"txtInputFlow", "10"},
                                                        {"txtInputPressure", "5"},
                                                        {"txtInputDynamicViscosity", "1"},
                                                        {"txtInputDensity", "1000"},
                                                        {"txtMaxTemperature", "20"},
                                                        {"txtMaxNpshrPressure", "3"},
                                                        {"txtSlipCorrectionFactor", "1.05"}};
    for (const auto& [name, value] : duty) {
        control<QLineEdit>(made.window.get(), name)->setText(value);
    }
    auto* family = control<QComboBox>(made.window.get(), "cbPumpFamily");
    selectComboIndex(family, family->findText("Arvik"));
    PumpSelectionPage* page = made.window->pumpSelectionPage();
    page->btnSearchPump_Click();
    page->pumpList()->setRow(1);
    made.configurator = page->preparePumpConfigurator();
    if (!made.configurator) {
        made.failure = "no pump listed";
        return made;
    }
    made.report = std::make_unique<frmPumpReport>();
    const ReportTexts texts = reportTextsOf(*made.configurator);
    setPumpReportTexts(made.report.get(), texts.model, texts.parameters, texts.constraints,
                       texts.results);
    made.report->frmPumpConf = made.configurator.get();
    return made;
}

} // namespace vorn::bench
