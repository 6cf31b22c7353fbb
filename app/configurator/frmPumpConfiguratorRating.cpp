// Re-rating of the configured pump at a typed speed or at a graph's viscosity: the handlers
// read the window and the main window's limits, the plain re-rating functions do the work
// and say what to write back.
#include "frmPumpConfigurator.h"

#include "BusyCursor.h"
#include "Controls.h"
#include "Declaration.h"
#include "FlexGrid.h"
#include "MainWindowAccess.h"
#include "Messages.h"
#include "NumberText.h"
#include "PumpGrid.h"
#include "PumpRating.h"
#include "ViscosityGraph.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

using namespace vorn;

namespace {

std::string mainText(const char* name) {
    const auto* box = mainControl<QLineEdit>(name);
    return box != nullptr ? box->text().toStdString() : std::string();
}

std::string mainListText(const char* name) {
    const auto* list = mainControl<QComboBox>(name);
    return list != nullptr ? list->currentText().toStdString() : std::string();
}

int mainListIndex(const char* name) {
    const auto* list = mainControl<QComboBox>(name);
    return list != nullptr ? list->currentIndex() : 0;
}

std::string text(const QLineEdit* box) {
    return box->text().toStdString();
}

// The window's twins and the speed box, the main window's slip correction factor, limits and
// family.
RatingInput ratingInput(frmPumpConfigurator& frm) {
    RatingInput in;
    in.sSpeed = text(frm.txtChangeRPM);
    in.sFlowSI = text(frm.txtInputFlowSI);
    in.sInitialFlowSI = text(frm.txtInitialFlowSI);
    in.sPressureSI = text(frm.txtInputPressureSI);
    in.sViscositySI = text(frm.txtInputDynamicViscositySI);
    FlexGrid* grid = frm.pumpList();
    const int shearRateColumn = findGridColumn(grid, "Shear Rate");
    if (shearRateColumn > 0) {
        in.sShearRate = getGridCell(grid, 1, shearRateColumn).toStdString();
    }
    in.sSlipCorrectionFactor = mainText("txtSlipCorrectionFactor");
    in.sMaxNpshr = mainText("txtMaxNpshrPressure");
    in.iMaxNpshrUnit = mainListIndex("cbMaxNphsrPressure");
    in.sMaxVelocity = mainText("txtMaxVelocitySpeed");
    in.iMaxVelocityUnit = mainListIndex("cbMaxVelocitySpeed");
    in.sPumpFamily = mainListText("cbPumpFamily");
    in.iMeasurementSystem = iMeasurementSystem;
    return in;
}

// The graph's viscosity at the pump's shear rate, in mPa s, with the shear rates its points
// span; the reader tells a graph without points or with too many, and hands a graph holding
// an unusable point on to the re-rating, which stops with its own message.
GraphViscosity storedGraph(int graphId) {
    return [graphId](double shearRate) {
        return readGraphViscosity(graphId, shearRate, "The results are not updated from it.");
    };
}

// The re-rated pump becomes the window's one row.
void writeRow(FlexGrid* grid, const PumpListRow& row) {
    clearGrid(grid);
    PumpListTexts texts;
    for (std::size_t k = 0; k < texts.size(); ++k) {
        texts[k] = QString::fromStdString(row[k]);
    }
    addGridRow(grid, texts);
}

// Without the shared calculator nothing can be rated.
bool calculatorReady() {
    if (!oCalculator) {
        showInformation(
            QString::fromStdString(unreadableValueMessage("the calculator is not available")));
        return false;
    }
    return true;
}

} // namespace

void frmPumpConfigurator::btnNewRPM_Click() {
    // The click answers the blinking, whatever the re-rating then does.
    tmChangeRPM->stop();
    btnNewRPM->setStyleSheet(QString());
    const BusyCursor busy;
    if (!calculatorReady()) {
        return;
    }
    const RatingOutcome outcome = rateAtSpeed(*oCalculator, *result(), ratingInput(*this));
    if (outcome.focus == RatingFocus::SpeedBox) {
        txtChangeRPM->setFocus();
    }
    if (outcome.bCompleted) {
        // The new flow is on screen when the warning about it is read.
        txtInputFlowSI->setText(QString::fromStdString(outcome.sTwin));
        if (outcome.bCapacityChanged) {
            showInformation(kCapacityWarning);
        }
        writeRow(pumpList(), outcome.row);
    }
}

void frmPumpConfigurator::btnComputeNewViscosity_Click() {
    if (cbViscosityGraph->currentText().isEmpty()) {
        showInformation("Please specify a viscosity graph.");
        cbViscosityGraph->setFocus();
        return;
    }
    if (!calculatorReady()) {
        return;
    }
    const int graphId = comboItemData(cbViscosityGraph, cbViscosityGraph->currentIndex());
    const RatingOutcome outcome =
        rateAtGraphViscosity(*oCalculator, *result(), storedGraph(graphId), ratingInput(*this));
    // A stop keeps the viscosity the window had.
    if (outcome.bCompleted) {
        txtInputDynamicViscositySI->setText(QString::fromStdString(outcome.sTwin));
        writeRow(pumpList(), outcome.row);
    }
}
