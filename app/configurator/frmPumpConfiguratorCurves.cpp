// The performance curves of the configured pump and the buttons that show them: the window
// reads its duty, the plain curve functions give the points, and the chart gets the table.
#include "frmPumpConfigurator.h"

#include "Adapter.h"
#include "Declaration.h"
#include "FlexGrid.h"
#include "LineChart.h"
#include "MainWindowAccess.h"
#include "Messages.h"
#include "ModalDisplay.h"
#include "PumpCurves.h"
#include "PumpGrid.h"
#include "RuntimeError.h"
#include "SkipErrors.h"
#include "frmGraph.h"

#include <QLineEdit>

using namespace vorn;

namespace {

using CurveFunction = Curve (*)(const CVornCalculator&, const CResultSet&, const CurveDuty&,
                                std::uint8_t);

constexpr int errObjectNotSet = 91;

QString mainSlipCorrectionFactor() {
    const auto* box = mainControl<QLineEdit>("txtSlipCorrectionFactor");
    return box != nullptr ? box->text() : QString();
}

// The duty as the configurator holds it: its own twins, so a re-rated pump is drawn as
// re-rated, and the main window's slip correction factor.
CurveDuty curveDuty(frmPumpConfigurator& frm) {
    CurveDuty duty;
    duty.sViscositySI = frm.txtInputDynamicViscositySI->text().toStdString();
    duty.sPressureSI = frm.txtInputPressureSI->text().toStdString();
    duty.sSlipCorrectionFactor = mainSlipCorrectionFactor().toStdString();
    // The speed column's header holds "RPM" in both systems.
    FlexGrid* grid = frm.pumpList();
    duty.sListedSpeed = getGridCell(grid, 1, findGridColumn(grid, "RPM")).toStdString();
    return duty;
}

// One curve into the caller's chart. A failure ends it with its description and leaves the
// chart as it was; the caller goes on.
void drawCurve(frmPumpConfigurator& frm, LineChart* chart, CurveFunction curveOf) {
    if ((iMeasurementSystem != 1 && iMeasurementSystem != 2) || chart == nullptr) {
        return;
    }
    try {
        if (!oCalculator) {
            throw RuntimeError(errObjectNotSet, "Object variable or With block variable not set");
        }
        const Curve curve =
            curveOf(*oCalculator, *frm.result(), curveDuty(frm), iMeasurementSystem);
        fillChartFromResultSet(chart, chartTable(curve), "XCoord", "YCoord",
                               QString::fromStdString(curve.sXTitle),
                               QString::fromStdString(curve.sYTitle));
    } catch (const std::exception& e) {
        showCritical(QString("Error Occured. ") + QString::fromStdString(e.what()));
    }
}

// A new curve window per click, computed before it is shown; every step that fails is left
// undone and the window still opens.
void showCurveWindow(frmPumpConfigurator& frm, CurveKind kind,
                     void (frmPumpConfigurator::*compute)(LineChart*)) {
    FlexGrid* grid = frm.pumpList();
    const int nameColumn =
        findGridColumn(grid, iMeasurementSystem == 2 ? "Pump Type" : "Pump Name");
    frmGraph graph(&frm);
    (frm.*compute)(graph.MSChart1);
    graph.displayRegressionLine(false);
    skipErrors([&] { graph.MSChart1->setTitleText(getGridCell(grid, 1, nameColumn)); });
    skipErrors([&] {
        const std::string caption = curveCaption(kind, iMeasurementSystem, curveDuty(frm));
        if (!caption.empty()) {
            graph.setWindowTitle(QString::fromStdString(caption));
        }
    });
    showModal(graph);
}

} // namespace

void frmPumpConfigurator::computeGraphQp(LineChart* myMsChart) {
    drawCurve(*this, myMsChart, &capacityCurve);
}

void frmPumpConfigurator::computeGraphPn(LineChart* myMsChart) {
    drawCurve(*this, myMsChart, &powerCurve);
}

void frmPumpConfigurator::computeGraphNPSHn(LineChart* myMsChart) {
    drawCurve(*this, myMsChart, &npshCurve);
}

void frmPumpConfigurator::btnGraphQn_Click() {
    showCurveWindow(*this, CurveKind::Capacity, &frmPumpConfigurator::computeGraphQp);
}

void frmPumpConfigurator::btnGraphPn_Click() {
    showCurveWindow(*this, CurveKind::Power, &frmPumpConfigurator::computeGraphPn);
}

void frmPumpConfigurator::btnGraphNpshn_Click() {
    showCurveWindow(*this, CurveKind::Npsh, &frmPumpConfigurator::computeGraphNPSHn);
}
