// The report as a word-processor document.
#include "frmPumpReport.h"

#include "BusyCursor.h"
#include "Controls.h"
#include "Declaration.h"
#include "DisabledWhile.h"
#include "LineChart.h"
#include "Logo.h"
#include "Messages.h"
#include "ReportExport.h"
#include "ReportExportFiles.h"
#include "ReportExportTexts.h"
#include "RuntimeError.h"
#include "WholeFile.h"
#include "WordDocument.h"
#include "frmGraphReport.h"
#include "frmPumpConfigurator.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>

using namespace vorn;

namespace {

// The capacity chart spans the charts window, wider than the page's text: at 400 pt (8000
// twips) it stays on the page where the document moves it, 50 pt from the left margin. The
// other two keep their size in the window.
constexpr QSize kCapacityChartTwips(8000, frmGraphReport::kCapacityChartTwips.height());

// The charts of the export: a new hidden charts window in oGraphReport, its curves computed
// anew and titled with the working point. It stays there after the export, in place of the
// one an earlier export left.
frmGraphReport& drawExportCharts(frmPumpReport& report) {
    const std::unique_ptr<frmGraphReport> earlier(report.oGraphReport.data());
    std::unique_ptr<frmGraphReport> charts = report.newGraphReport(&exportChartTitles);
    // The titles wrap rather than lose their end at the charts' size in the document. The
    // long US titles asked for it; the Metric ones need it as well, the chart's title font
    // being wider than the one they were worded for.
    for (LineChart* chart : {charts->MSChart3(), charts->MSChart2(), charts->MSChart1()}) {
        chart->setTitleWordWrap(true);
    }
    return *charts.release(); // owned by the report, its parent
}

std::optional<QString> officeBlockOf(const frmPumpReport& report) {
    if (const ResultSetPtr offices = report.oOfficeRecords()) {
        return officeFooterBlock(*offices, report.selectedOfficeId());
    }
    CResultSet unread; // as a query that gave nothing
    unread.setNumberOfRows(-1);
    unread.setNumberOfColumns(-1);
    return officeFooterBlock(unread, report.selectedOfficeId());
}

// The first line of the pump model, made fit to be a file name.
QString suggestedFileName(const QString& model) {
    QString name = model.section(QRegularExpression("[\r\n]"), 0, 0).trimmed();
    name.replace(QRegularExpression(R"([\\/:*?"<>|])"), "_");
    return name.isEmpty() ? QString() : name + ".docx";
}

void showFailure(const std::exception& error) {
    const auto* runtime = dynamic_cast<const RuntimeError*>(&error);
    const int number = runtime != nullptr ? runtime->number() : errInvalidCall;
    showExclamation(QStringLiteral("Impossible to create a Word document.\r\n%1 : %2")
                        .arg(number)
                        .arg(QString::fromStdString(error.what())));
}

} // namespace

namespace vorn {

ReportDocumentContent reportDocumentContent(frmPumpReport& report) {
    frmGraphReport& charts = drawExportCharts(report);
    ReportDocumentContent content;
    content.system = iMeasurementSystem;
    content.pumpModel = report.lblPumpModel->text();
    content.date = reportDate(iMeasurementSystem, QDate::currentDate());
    content.reference = report.txtReportReference->text();
    content.note = report.txtNote->toPlainText();
    content.parameters = report.txtInputParameter->toPlainText();
    content.constraints = exportConstraintsText(mainWindowLimits());
    content.results = report.txtPumpResult->toPlainText();
    content.officeBlock = officeBlockOf(report);
    content.logoFile = logoFilePath();
    content.power =
        chartPicture(*charts.MSChart2(), twipsToPixels(frmGraphReport::kPowerChartTwips));
    content.npsh = chartPicture(*charts.MSChart3(), twipsToPixels(frmGraphReport::kNpshChartTwips));
    content.capacity = chartPicture(*charts.MSChart1(), twipsToPixels(kCapacityChartTwips));
    return content;
}

void exportWordReport(frmPumpReport& report) {
    const int reportMode = report.iReportMode();
    const DisabledWhile held(report.BtnExportWord);
    docx::WordDocument document;
    try {
        const BusyCursor busy;
        buildReportDocument(document, reportDocumentContent(report));
    } catch (const std::exception& error) {
        showFailure(error);
        return;
    }
    QString path;
    if (reportMode == 2) {
        path = temporaryReportPath();
    } else {
        const std::optional<QString> chosen = askSaveFileName(
            &report, {QStringLiteral("docx"), QStringLiteral("docx"), desktopFolder(),
                      suggestedFileName(report.lblPumpModel->text())});
        if (!chosen) {
            return;
        }
        path = *chosen;
    }
    try {
        const BusyCursor busy;
        // Whole or not at all: a failed save keeps an older file as it was.
        writeFileWhole(path, document.package());
    } catch (const std::exception& error) {
        showFailure(error);
        return;
    }
    if (reportMode == 2) {
        openDocument(path);
    }
}

} // namespace vorn

void frmPumpReport::BtnExportWord_Click() {
    exportWordReport(*this);
}
