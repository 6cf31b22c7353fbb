// The inlet and outlet conditions of the pressure-loss tab and its differential pressure.
#include "PressureLossPage.h"

#include "PressureLossFields.h"

#include "Controls.h"
#include "Declaration.h"
#include "MainWindowAccess.h"
#include "Messages.h"
#include "ModalDisplay.h"
#include "NumberBox.h"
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

#include <utility>

using namespace vorn;

// --- inlet and outlet conditions ----------------------------------------------------------

// A static head may be negative (the liquid level below the pump); a lone "-" waits for
// its digits.
void PressureLossPage::staticHeadChange(const ValueField& head) {
    // A length converts without a density, hence the 0. SignRule::Any is what lets this box take
    // negative heads.
    runValueBoxChange(head.txtValue, head.cbUnit, head.txtSI, 0, SignRule::Any);
}

void PressureLossPage::staticPressureChange(const ValueField& field) {
    // A static pressure may be typed as a liquid column, so the current density goes into the
    // conversion. txtLiquidDensity_Change calls this again for such a number when the density
    // changes.
    runValueBoxChange(field.txtValue, field.cbUnit, field.txtSI, liquidDensity());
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

// Runs when the static twin changes and writes total = static + dynamic. An empty dynamic twin is
// set to "0" first, and that change fires dynamicTwinChange, which writes the same sum. For
// example, static 100000 Pa and dynamic 2500 Pa give a total twin of 102500.
void PressureLossPage::staticTwinChange(const ValueField& stat, const ValueField& dyn,
                                        const ValueField& total) {
    if (dyn.txtSI->text().isEmpty()) {
        dyn.txtSI->setText(QStringLiteral("0"));
    }
    total.txtSI->setText(numberText(twinValue(stat.txtSI) + twinValue(dyn.txtSI)));
}

// Shows the dynamic result in its unit at the current density, then sums it into the total. An
// empty dynamic twin leaves the total unchanged, while an empty static twin counts as 0.
void PressureLossPage::dynamicTwinChange(const ValueField& stat, const ValueField& dyn,
                                         const ValueField& total) {
    showResult(dyn, liquidDensity());
    if (dyn.txtSI->text().isEmpty()) {
        return;
    }
    if (stat.txtSI->text().isEmpty()) {
        stat.txtSI->setText(QStringLiteral("0"));
    }
    total.txtSI->setText(numberText(twinValue(dyn.txtSI) + twinValue(stat.txtSI)));
}

// The inlet and outlet handlers are wired alike and differ only in the fields they pass.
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
// The total is only displayed: its twin is converted back into the chosen unit, using the density
// for units that need one.
void PressureLossPage::txtTotalInletPressureSI_Change() {
    convertFromSI(totalInlet.txtValue, totalInlet.cbUnit, totalInlet.txtSI, liquidDensity());
}
void PressureLossPage::txtTotalOutletPressureSI_Change() {
    convertFromSI(totalOutlet.txtValue, totalOutlet.cbUnit, totalOutlet.txtSI, liquidDensity());
}
// The pipe-system window writes the drop twin. The flag records that a drop exists for the present
// liquid; btnCalculateDifferentialPressure_Click checks it and clearDropFlags resets it.
void PressureLossPage::txtInletDropPressureSI_Change() {
    showResult(inletDrop, liquidDensity());
    inletDropComputed_ = true;
}
void PressureLossPage::txtOutletDropPressureSI_Change() {
    showResult(outletDrop, liquidDensity());
    outletDropComputed_ = true;
}

// Besides its own box, the result is written into the duty pressure field of the pump-selection
// tab.
void PressureLossPage::txtDifferentialPressureSI_Change() {
    const double d = liquidDensity();
    convertFromSI(differentialPressure.txtValue, differentialPressure.cbUnit,
                  differentialPressure.txtSI, d);
    showInDuty("txtInputPressure", "cbInputPressure", differentialPressure.txtSI, d);
}

// Head lengths change unit without a density, so neither a density nor a density box is passed.
void PressureLossPage::cbStaticHeadInletLength_Click() {
    showInChosenUnit(staticHeadInlet, 0);
}
void PressureLossPage::cbStaticHeadOutletLength_Click() {
    showInChosenUnit(staticHeadOutlet, 0);
}
void PressureLossPage::cbStaticInletPressure_Click() {
    showInChosenUnit(staticInlet, liquidDensity(), liquidDensityField.txtValue);
}
void PressureLossPage::cbStaticOutletPressure_Click() {
    showInChosenUnit(staticOutlet, liquidDensity(), liquidDensityField.txtValue);
}
// The dynamic and drop pressures go through showResultInChosenUnit, while the static and total
// pressures use showInChosenUnit.
void PressureLossPage::cbDynamicInletPressure_Click() {
    showResultInChosenUnit(dynamicInlet, liquidDensity(), liquidDensityField.txtValue);
}
void PressureLossPage::cbDynamicOutletPressure_Click() {
    showResultInChosenUnit(dynamicOutlet, liquidDensity(), liquidDensityField.txtValue);
}
void PressureLossPage::cbTotalInletPressure_Click() {
    showInChosenUnit(totalInlet, liquidDensity(), liquidDensityField.txtValue);
}
void PressureLossPage::cbTotalOutletPressure_Click() {
    showInChosenUnit(totalOutlet, liquidDensity(), liquidDensityField.txtValue);
}
void PressureLossPage::cbInletDropPressure_Click() {
    showResultInChosenUnit(inletDrop, liquidDensity(), liquidDensityField.txtValue);
}
void PressureLossPage::cbOutletDropPressure_Click() {
    showResultInChosenUnit(outletDrop, liquidDensity(), liquidDensityField.txtValue);
}

// A unit refused here leaves the duty's unit as it was, and one the duty refuses leaves
// this one.
void PressureLossPage::cbDifferentialPressure_Click() {
    showInChosenUnitWithDuty(differentialPressure, liquidDensity(), liquidDensityField.txtValue,
                             "cbInputPressure");
}

// Both buttons share openPipeSystem; the flag chooses the side for the messages and for the
// window.
void PressureLossPage::btnInletPipeSystem_Click() {
    openPipeSystem(true);
}
void PressureLossPage::btnOutletPipeSystem_Click() {
    openPipeSystem(false);
}

// Collects the liquid frame's texts and runs checkLiquidBeforePipeSystem for this side. On the
// first failed check it shows one message and moves the focus. Only when every check passes is the
// side's window shown modally.
void PressureLossPage::openPipeSystem(bool inlet) {
    LiquidInputTexts in;
    in.flow = liquidFlow.txtValue->text();
    in.density = liquidDensityField.txtValue->text();
    in.viscosity = liquidViscosity.txtValue->text();
    in.newtonian = radioNewtonianLiquid->isChecked();
    in.nonNewtonian = radioNonNewtonianLiquid->isChecked();
    in.graph = cbNonNewtonianLiquid->currentText();
    const LiquidCheck check =
        checkLiquidBeforePipeSystem(in, inlet ? PipeSystemSide::Inlet : PipeSystemSide::Outlet);
    if (check.field != LiquidInputField::None) {
        QLineEdit* box = nullptr;
        // Graph and None have no text box, so their message is shown as it is and the focus goes
        // to the graph list.
        switch (check.field) {
        case LiquidInputField::Flow:
            box = liquidFlow.txtValue;
            break;
        case LiquidInputField::Density:
            box = liquidDensityField.txtValue;
            break;
        case LiquidInputField::Viscosity:
            box = liquidViscosity.txtValue;
            break;
        case LiquidInputField::Graph:
        case LiquidInputField::None:
            break;
        }
        // A refusal carries no message of its own, so one is built from the refusal and the
        // caption of the box it names.
        showInformation(check.refusal == TextRefusal::None || box == nullptr
                            ? check.message
                            : boxRefusalMessage(check.refusal, boxCaption(box)));
        QWidget* focus = box != nullptr ? static_cast<QWidget*>(box) : cbNonNewtonianLiquid;
        focus->setFocus();
        return;
    }
    // The window delivers its results through the drop and dynamic twins while its close
    // command runs; nothing is done here after it hides.
    frmPipeSystem* window = inlet ? frmInletPipeSystem.data() : frmOutletPipeSystem.data();
    // The window pointer can be null, and then nothing opens.
    if (window != nullptr) {
        showModal(*window);
    }
}

// Checks run in this order: every required box filled, each typed number accepted, a density
// wherever a head or static pressure needs one, and both drops computed or the user agreeing to go
// on. Only then is the difference written into the differential twin, which passes it on to the
// duty.
void PressureLossPage::btnCalculateDifferentialPressure_Click() {
    struct Required {
        QLineEdit* box;
        const char* message;
        bool focus;
    };
    // The drop boxes are disabled results, so they do not take the focus; the typed heads and
    // static pressures do.
    const Required required[] = {
        {inletDrop.txtValue,
         "You must specify an inlet pipe system before launching the calculation of "
         "differential pressure.",
         false},
        {outletDrop.txtValue,
         "You must specify an outlet pipe system before launching the calculation of "
         "differential pressure.",
         false},
        {staticHeadInlet.txtValue,
         "You must specify a static head inlet before launching the calculation of "
         "differential pressure.",
         true},
        {staticHeadOutlet.txtValue,
         "You must specify a static head outlet before launching the calculation of "
         "differential pressure.",
         true},
        {staticInlet.txtValue,
         "You must specify the static inlet pressure before launching the calculation of "
         "differential pressure.",
         true},
        {staticOutlet.txtValue,
         "You must specify the static outlet pressure before launching the calculation of "
         "differential pressure.",
         true},
    };
    // Only the first empty box is reported.
    for (const Required& r : required) {
        if (r.box->text().isEmpty()) {
            showInformation(r.message);
            if (r.focus) {
                r.box->setFocus();
            }
            return;
        }
    }
    // A box that refused its text keeps an older value in its twin; the calculation would
    // hand the duty a pressure worked out from numbers the user no longer sees.
    const std::pair<QLineEdit*, SignRule> read[] = {
        {staticHeadInlet.txtValue, SignRule::Any},
        {staticHeadOutlet.txtValue, SignRule::Any},
        {staticInlet.txtValue, SignRule::NotNegative},
        {staticOutlet.txtValue, SignRule::NotNegative},
        {liquidDensityField.txtValue, SignRule::NotNegative},
    };
    // confirmBoxNumber shows its own refusal. Heads may be negative; the static pressures and the
    // density may not.
    for (const auto& [box, sign] : read) {
        if (!confirmBoxNumber(box, sign)) {
            return;
        }
    }
    // Without a density a static head's pressure would be 0 and a static pressure typed in
    // metres of liquid holds no value: the result would carry a 0 the boxes do not show.
    for (const QLineEdit* head : {staticHeadInlet.txtValue, staticHeadOutlet.txtValue}) {
        if (!confirmHeadDensity(head, liquidDensity(), liquidDensityField.txtValue)) {
            return;
        }
    }
    for (const ValueField* field : {&staticInlet, &staticOutlet}) {
        if (!confirmFieldDensity(*field, liquidDensity(), liquidDensityField.txtValue)) {
            return;
        }
    }
    // Asked only when a side's drop twin has not been written since the liquid last changed.
    // Answering No stops the calculation.
    if (!(inletDropComputed_ && outletDropComputed_) &&
        !askYesNo("You're going to calculate the differential pressure.\nHowever, you've defined "
                  "some input parameters without launching the process of pressure drop "
                  "calculation for the inlet and/or outlet pipe systems. Do you want to proceed "
                  "anyway ?",
                  "Differential Pressure Calculation")) {
        return;
    }
    // Reset to 0 first, so that without a calculator the result reads 0 rather than an older
    // value.
    differentialPressure.txtSI->setText(QStringLiteral("0"));
    // A twin that does not read as a number becomes nullopt, and computeDifferentialPressure skips
    // its step. With no heads, an outlet total of 150000 with drop 20000 and an inlet total of
    // 101325 with drop 5000 give 150000 + 20000 - 101325 + 5000 = 73675 Pa.
    DifferentialPressureInputs in;
    in.totalIn = twinNumber(totalInlet.txtSI);
    in.dropIn = twinNumber(inletDrop.txtSI);
    in.headLengthIn = twinNumber(staticHeadInlet.txtSI);
    in.totalOut = twinNumber(totalOutlet.txtSI);
    in.dropOut = twinNumber(outletDrop.txtSI);
    in.headLengthOut = twinNumber(staticHeadOutlet.txtSI);
    in.density = twinNumber(liquidDensityField.txtSI);
    if (oCalculator) {
        differentialPressure.txtSI->setText(
            numberText(computeDifferentialPressure(*oCalculator, in)));
    }
}
