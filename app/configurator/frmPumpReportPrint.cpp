// The report window's charts button and the two-page printed report.
#include "BusyCursor.h"
#include "Declaration.h"
#include "DisabledWhile.h"
#include "LineChart.h"
#include "Logo.h"
#include "Messages.h"
#include "ModalDisplay.h"
#include "PrinterDevice.h"
#include "ReportPrint.h"
#include "RuntimeError.h"
#include "SkipErrors.h"
#include "frmPumpConfigurator.h"
#include "frmPumpReport.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

#include <cmath>

using namespace vorn;

namespace {

// 96 screen pixels per inch over 25.4 mm per inch gives about 3.78 pixels per millimetre, so a
// place 100 mm wide becomes a picture 378 pixels wide.
constexpr double kScreenPixelsPerMm = 96 / 25.4;

// A chart's picture laid out at the size it takes on paper, taken straight from the chart
// (the clipboard keeps what the user put there).
QImage chartPicture(const LineChart* chart, const QSizeF& mm) {
    // Each side is rounded to the nearest pixel on its own: a place of 120 x 80 mm becomes 454 x
    // 302 pixels.
    const QSize pixels(static_cast<int>(std::lround(mm.width() * kScreenPixelsPerMm)),
                       static_cast<int>(std::lround(mm.height() * kScreenPixelsPerMm)));
    // A place with no width or no height gives a null image, and the chart is never asked to draw
    // at that size.
    return pixels.isEmpty() ? QImage() : chart->picture(pixels);
}

} // namespace

// The window is recorded in oGraphReport before anything is drawn, so the print and the export
// find it there. Because it is a QPointer, that field turns null on its own once the caller lets
// the returned pointer destroy the window.
std::unique_ptr<frmGraphReport> frmPumpReport::newGraphReport(const ChartTitleRule& titles) {
    auto charts = std::make_unique<frmGraphReport>(this);
    oGraphReport = charts.get();
    if (frmPumpConf) {
        charts->drawCurves(*frmPumpConf);
        // Titling runs inside skipErrors, while the curves are drawn outside it, so the curves are
        // already in place by the time the titles are set.
        skipErrors([&] {
            charts->setTitles(titles(iMeasurementSystem, reportWorkingPoint(*frmPumpConf)));
        });
    }
    return charts;
}

void frmPumpReport::btnShowGraph_Click() {
    // Without a configurator there are no curves to show.
    if (!frmPumpConf) {
        return;
    }
    // The window lives only for this click: it is destroyed when the modal display returns, and
    // oGraphReport then reads null.
    const std::unique_ptr<frmGraphReport> charts =
        newGraphReport(&frmGraphReport::workingPointTitles);
    charts->setReportReference(txtReportReference->text());
    showModal(*charts);
}

PrintedReport frmPumpReport::printedReport() const {
    PrintedReport report;
    report.model = lblPumpModel->text();
    report.date = txtDate->text();
    report.reference = txtReportReference->text();
    report.notes = txtNote->toPlainText();
    report.parameters = txtInputParameter->toPlainText();
    report.constraints = txtInputConstraint->toPlainText();
    report.results = txtPumpResult->toPlainText();
    report.logo = logoPicture();
    report.offices = oOfficeRecords_;
    report.officeId = selectedOfficeId();
    return report;
}

PrintOutcome frmPumpReport::printReport(PrinterDevice& printer) {
    // Each print computes its own charts window and drops it afterwards, so a window left by the
    // charts button or an export plays no part here.
    const std::unique_ptr<frmGraphReport> charts = newGraphReport(&printChartTitles);
    PrintedReport report = printedReport();
    // The chart places follow the printer's width, so each picture is laid out at exactly the
    // millimetres it fills on that paper.
    const ReportChartPlaces places = reportChartPlaces(printer.scaleWidth());
    report.npshChart = chartPicture(charts->MSChart3(), places.npsh.picture.size());
    report.powerChart = chartPicture(charts->MSChart2(), places.power.picture.size());
    report.capacityChart = chartPicture(charts->MSChart1(), places.capacity.picture.size());
    return printReportPages(printer, report);
}

void frmPumpReport::btnPrint_Click() {
    std::unique_ptr<PrinterDevice> printer;
    try {
        // A chooser cancelled by the user arrives as errCancel and ends the click without a word;
        // any other error from the chooser is reported with the partial-failure message.
        printer = choosePrinter(this);
    } catch (const RuntimeError& error) {
        if (error.number() != errCancel) {
            showExclamation(kPrintFailedMessage + QString::fromUtf8(error.what()));
        }
        return;
    }
    // The button stays disabled and the cursor stays busy until the function returns, including
    // the return after an outcome is reported.
    const DisabledWhile printing(btnPrint);
    const BusyCursor busy;
    const PrintOutcome outcome = printReport(*printer);
    // A document that could not be finished outranks failed steps, so the user sees one message at
    // most.
    if (!outcome.documentFailure.isEmpty()) {
        showExclamation(kPrintNotDoneMessage + outcome.documentFailure);
    } else if (outcome.failedSteps > 0) {
        showExclamation(kPrintFailedMessage + outcome.firstFailure);
    }
}
