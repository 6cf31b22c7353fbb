// The report button of the configurator: the four report texts and the report window.
#include "Messages.h"
#include "ModalDisplay.h"
#include "PumpGrid.h"
#include "ReportTexts.h"
#include "frmPumpConfigurator.h"
#include "frmPumpReport.h"

#include <QLabel>
#include <QPlainTextEdit>

#include <memory>

using namespace vorn;

void frmPumpConfigurator::btnShowReport_Click() {
    ReportTexts texts;
    try {
        texts = reportTextsOf(*this);
    } catch (const std::exception& error) {
        // A cell or a limit that is no number where one is read: no report of half a pump.
        showInformation(QStringLiteral("Cannot display report. ") +
                        QString::fromUtf8(error.what()));
        return;
    }
    // A new window per click; it lives until the user has closed it.
    auto report = std::make_unique<frmPumpReport>(this);
    setPumpReportTexts(report.get(), texts.model, texts.parameters, texts.constraints,
                       texts.results);
    report->frmPumpConf = this;
    showModal(*report);
}
