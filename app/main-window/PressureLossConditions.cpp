// The inlet and outlet conditions of the pressure-loss tab and its differential pressure.
#include "PressureLossPage.h"

#include "PressureLossFields.h"

#include "Controls.h"
#include "Declaration.h"
#include "FocusSelection.h"
#include "MainWindowAccess.h"
#include "Messages.h"
#include "ModalDisplay.h"
#include "NumberText.h"
#include "PressureLossCalculation.h"
#include "ValueField.h"
#include "frmPipeSystem.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace vorn;

// --- inlet and outlet conditions ----------------------------------------------------------

// A static head may be negative (the liquid level below the pump); a lone "-" waits for
// its digits.
void PressureLossPage::staticHeadChange(const ValueFieldControls& head) {
    if (!checkNumericText(head.txt->text())) {
        showInformation(kNotANumberMessage);
        head.txt->setFocus();
        return;
    }
    if (head.txt->text() == QLatin1String("-")) {
        return;
    }
    applyDecimalSeparator(head.txt);
    convertToSI(head.txt, head.cb, head.si, 0);
}

void PressureLossPage::staticPressureChange(const ValueFieldControls& field) {
    runValueBoxChange(field.txt, field.cb, field.si, liquidDensity());
}

void PressureLossPage::txtStaticHeadInletLength_Change() {
    staticHeadChange(staticHeadInlet);
}
void PressureLossPage::txtStaticHeadOutletLength_Change() {
    staticHeadChange(staticHeadOutlet);
}
void PressureLossPage::txtStaticInletPressure_Change() {
    staticPressureChange(staticInlet);
}
void PressureLossPage::txtStaticOutletPressure_Change() {
    staticPressureChange(staticOutlet);
}

void PressureLossPage::staticTwinChange(const ValueFieldControls& stat,
                                        const ValueFieldControls& dyn,
                                        const ValueFieldControls& total) {
    if (dyn.si->text().isEmpty()) {
        dyn.si->setText(QStringLiteral("0"));
    }
    total.si->setText(numberText(twinValue(stat.si) + twinValue(dyn.si)));
}

void PressureLossPage::dynamicTwinChange(const ValueFieldControls& stat,
                                         const ValueFieldControls& dyn,
                                         const ValueFieldControls& total) {
    if (dyn.si->text().isEmpty()) {
        dyn.txt->clear();
        return;
    }
    convertFromSI(dyn.txt, dyn.cb, dyn.si, liquidDensity());
    if (stat.si->text().isEmpty()) {
        stat.si->setText(QStringLiteral("0"));
    }
    total.si->setText(numberText(twinValue(dyn.si) + twinValue(stat.si)));
}

// Fields filled by the pipe-system windows: an empty twin empties the shown box.
void PressureLossPage::showOrEmpty(const ValueFieldControls& field) {
    if (field.si->text().isEmpty()) {
        field.txt->clear();
    } else {
        convertFromSI(field.txt, field.cb, field.si, liquidDensity());
    }
}

void PressureLossPage::txtStaticInletPressureSI_Change() {
    staticTwinChange(staticInlet, dynamicInlet, totalInlet);
}
void PressureLossPage::txtStaticOutletPressureSI_Change() {
    staticTwinChange(staticOutlet, dynamicOutlet, totalOutlet);
}
void PressureLossPage::txtDynamicInletPressureSI_Change() {
    dynamicTwinChange(staticInlet, dynamicInlet, totalInlet);
}
void PressureLossPage::txtDynamicOutletPressureSI_Change() {
    dynamicTwinChange(staticOutlet, dynamicOutlet, totalOutlet);
}
void PressureLossPage::txtTotalInletPressureSI_Change() {
    convertFromSI(totalInlet.txt, totalInlet.cb, totalInlet.si, liquidDensity());
}
void PressureLossPage::txtTotalOutletPressureSI_Change() {
    convertFromSI(totalOutlet.txt, totalOutlet.cb, totalOutlet.si, liquidDensity());
}
void PressureLossPage::txtInletDropPressureSI_Change() {
    showOrEmpty(inletDrop);
    inletDropComputed_ = true;
}
void PressureLossPage::txtOutletDropPressureSI_Change() {
    showOrEmpty(outletDrop);
    outletDropComputed_ = true;
}

void PressureLossPage::txtDifferentialPressureSI_Change() {
    const double d = liquidDensity();
    convertFromSI(differentialPressure.txt, differentialPressure.cb, differentialPressure.si, d);
    showInDuty("txtInputPressure", "cbInputPressure", differentialPressure.si, d);
}

void PressureLossPage::cbStaticHeadInletLength_Click() {
    convertFromSI(staticHeadInlet.txt, staticHeadInlet.cb, staticHeadInlet.si, 0);
}
void PressureLossPage::cbStaticHeadOutletLength_Click() {
    convertFromSI(staticHeadOutlet.txt, staticHeadOutlet.cb, staticHeadOutlet.si, 0);
}
void PressureLossPage::cbStaticInletPressure_Click() {
    convertFromSI(staticInlet.txt, staticInlet.cb, staticInlet.si, liquidDensity());
}
void PressureLossPage::cbStaticOutletPressure_Click() {
    convertFromSI(staticOutlet.txt, staticOutlet.cb, staticOutlet.si, liquidDensity());
}
void PressureLossPage::cbDynamicInletPressure_Click() {
    showOrEmpty(dynamicInlet);
}
void PressureLossPage::cbDynamicOutletPressure_Click() {
    showOrEmpty(dynamicOutlet);
}
void PressureLossPage::cbTotalInletPressure_Click() {
    txtTotalInletPressureSI_Change();
}
void PressureLossPage::cbTotalOutletPressure_Click() {
    txtTotalOutletPressureSI_Change();
}
void PressureLossPage::cbInletDropPressure_Click() {
    showOrEmpty(inletDrop);
}
void PressureLossPage::cbOutletDropPressure_Click() {
    showOrEmpty(outletDrop);
}

void PressureLossPage::cbDifferentialPressure_Click() {
    convertFromSI(differentialPressure.txt, differentialPressure.cb, differentialPressure.si,
                  liquidDensity());
    followUnit("cbInputPressure", differentialPressure.cb);
}

void PressureLossPage::btnInletPipeSystem_Click() {
    openPipeSystem(true);
}
void PressureLossPage::btnOutletPipeSystem_Click() {
    openPipeSystem(false);
}

void PressureLossPage::openPipeSystem(bool inlet) {
    LiquidInputTexts in;
    in.flow = liquidFlow.txt->text();
    in.density = liquidDensityField.txt->text();
    in.viscosity = liquidViscosity.txt->text();
    in.newtonian = radioNewtonianLiquid->isChecked();
    in.nonNewtonian = radioNonNewtonianLiquid->isChecked();
    in.graph = cbNonNewtonianLiquid->currentText();
    const LiquidCheck check =
        checkLiquidBeforePipeSystem(in, inlet ? PipeSystemSide::Inlet : PipeSystemSide::Outlet);
    if (!check.message.isEmpty()) {
        showInformation(check.message);
        switch (check.field) {
        case LiquidInputField::Flow:
            liquidFlow.txt->setFocus();
            break;
        case LiquidInputField::Density:
            liquidDensityField.txt->setFocus();
            break;
        case LiquidInputField::Viscosity:
            liquidViscosity.txt->setFocus();
            break;
        case LiquidInputField::Graph:
            cbNonNewtonianLiquid->setFocus();
            break;
        case LiquidInputField::None:
            break;
        }
        return;
    }
    // The window delivers its results through the drop and dynamic twins while its close
    // command runs; nothing is done here after it hides.
    frmPipeSystem* window = inlet ? frmInletPipeSystem.data() : frmOutletPipeSystem.data();
    if (window != nullptr) {
        showModal(*window);
    }
}

void PressureLossPage::btnCalculateDifferentialPressure_Click() {
    struct Required {
        QLineEdit* box;
        const char* message;
        bool focus;
    };
    const Required required[] = {
        {inletDrop.txt,
         "You must specify an inlet pipe system before launching the calculation of "
         "differential pressure.",
         false},
        {outletDrop.txt,
         "You must specify an outlet pipe system before launching the calculation of "
         "differential pressure.",
         false},
        {staticHeadInlet.txt,
         "You must specify a static head inlet before launching the calculation of "
         "differential pressure.",
         true},
        {staticHeadOutlet.txt,
         "You must specify a static head outlet before launching the calculation of "
         "differential pressure.",
         true},
        {staticInlet.txt,
         "You must specify the static inlet pressure before launching the calculation of "
         "differential pressure.",
         true},
        {staticOutlet.txt,
         "You must specify the static outlet pressure before launching the calculation of "
         "differential pressure.",
         true},
    };
    for (const Required& r : required) {
        if (r.box->text().isEmpty()) {
            showInformation(r.message);
            if (r.focus) {
                r.box->setFocus();
            }
            return;
        }
    }
    if (!(inletDropComputed_ && outletDropComputed_) &&
        !askYesNo("You're going to calculate the differential pressure.\nHowever, you've defined "
                  "some input parameters without launching the process of pressure drop "
                  "calculation for the inlet and/or outlet pipe systems. Do you want to proceed "
                  "anyway ?",
                  "Differential Pressure Calculation")) {
        return;
    }
    differentialPressure.si->setText(QStringLiteral("0"));
    DifferentialPressureInputs in;
    in.totalIn = twinNumber(totalInlet.si);
    in.dropIn = twinNumber(inletDrop.si);
    in.headLengthIn = twinNumber(staticHeadInlet.si);
    in.totalOut = twinNumber(totalOutlet.si);
    in.dropOut = twinNumber(outletDrop.si);
    in.headLengthOut = twinNumber(staticHeadOutlet.si);
    in.density = twinNumber(liquidDensityField.si);
    if (oCalculator) {
        differentialPressure.si->setText(numberText(computeDifferentialPressure(*oCalculator, in)));
    }
}
