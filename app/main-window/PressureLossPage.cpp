/*
 * Builds the pressure-loss tab and wires its controls to their handlers. Each quantity is a
 * ValueField made by makeField: a box for the number as shown, a unit list, and an SI twin that is
 * not placed in any grid. Typed boxes convert into their twins. Changes to a twin then spread to
 * the totals, to the shown results and to the duty fields of the pump-selection tab. Most handlers
 * share the density twin, read through liquidDensity(). Two flags record whether each side's drop
 * was computed for the liquid now described, and every change to the liquid clears them.
 */
#include "PressureLossPage.h"

#include "PressureLossFields.h"

#include "Controls.h"
#include "Declaration.h"
#include "MainWindowAccess.h"
#include "Messages.h"
#include "ModalDisplay.h"
#include "NameComboBox.h"
#include "NumberBox.h"
#include "NumberText.h"
#include "PressureLossCalculation.h"
#include "SelectAllOnFocus.h"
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

namespace {

// Puts a caption, a value box and a unit list in columns 0 to 2 of the given row, and starts both
// the box and the twin at "0". A box that is not typed is disabled, which is how computed results
// are made. Object names come from the name: "StaticInletPressure" gives txtStaticInletPressure,
// cbStaticInletPressure and txtStaticInletPressureSI, the names the handlers are named after.
ValueField makeField(QWidget* parent, QGridLayout* grid, int row, const QString& caption,
                     const QString& name, bool typed, QLabel** label = nullptr) {
    auto* lbl = new QLabel(caption, parent);
    ValueField f;
    f.txtValue = new QLineEdit(QStringLiteral("0"), parent);
    f.txtValue->setObjectName("txt" + name);
    f.txtValue->setEnabled(typed);
    lbl->setBuddy(f.txtValue); // the caption a refusal names the box by
    f.cbUnit = new QComboBox(parent);
    f.cbUnit->setObjectName("cb" + name);
    f.txtSI = makeTwin(parent, "txt" + name + "SI");
    f.txtSI->setText(QStringLiteral("0"));
    grid->addWidget(lbl, row, 0);
    grid->addWidget(f.txtValue, row, 1);
    grid->addWidget(f.cbUnit, row, 2);
    // The label goes out only when asked for, to callers that rename it.
    if (label != nullptr) {
        *label = lbl;
    }
    return f;
}

} // namespace

// The liquid frame sits above the inlet and outlet frames, and the result row comes last.
PressureLossPage::PressureLossPage(QWidget* parent) : QWidget(parent) {
    setObjectName("PressureLossPage");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildLiquidFrame());
    auto* sides = new QHBoxLayout;
    sides->addWidget(buildConditionFrame(true));
    sides->addWidget(buildConditionFrame(false));
    layout->addLayout(sides);

    auto* result = new QGridLayout;
    QLabel* lblResult = nullptr;
    // The differential pressure is computed, so its box is disabled and only its unit list can be
    // used.
    differentialPressure = makeField(
        this, result, 0, "Diffrential Pressure Result:", "DifferentialPressure", false, &lblResult);
    lblResult->setObjectName("lblDiffrentialPressureResult");
    btnCalculateDifferentialPressure = new QPushButton("&Calculate Differential Pressure", this);
    btnCalculateDifferentialPressure->setObjectName("btnCalculateDifferentialPressure");
    btnCalculateDifferentialPressure->setToolTip(
        "Calculate the complete differential pressure. Result will be automatically injected in "
        "the Pump Selection Tab");
    // Column 3 places the button next to the result's unit list.
    result->addWidget(btnCalculateDifferentialPressure, 0, 3);
    layout->addLayout(result);
    layout->addStretch();

    // Only the boxes the user types in select their text on focus; the computed boxes are disabled
    // anyway.
    for (QLineEdit* box :
         {liquidFlow.txtValue, liquidDensityField.txtValue, liquidViscosity.txtValue,
          staticHeadInlet.txtValue, staticHeadOutlet.txtValue, staticInlet.txtValue,
          staticOutlet.txtValue}) {
        selectAllOnFocus(box);
    }
    // Connected last, after every field already holds its starting "0". No handler runs while the
    // page is built, so no drop flag is set and nothing is sent to the duty.
    connectHandlers();
}

// The flow and density rows take columns 0 to 2, and the viscosity group spans both rows in column
// 3.
QGroupBox* PressureLossPage::buildLiquidFrame() {
    auto* frame = new QGroupBox("Required Liquid's parameters", this);
    frame->setObjectName("frameLiquidInput");
    auto* grid = new QGridLayout(frame);
    QLabel* lblFlow = nullptr;
    liquidFlow = makeField(frame, grid, 0, "Liquid's Capacity:", "LiquidFlow", true, &lblFlow);
    lblFlow->setObjectName("lblLiquidFlow");
    // lblDensity is a member kept after construction, unlike the flow label, which is a local.
    liquidDensityField =
        makeField(frame, grid, 1, "Liquid's Density:", "LiquidDensity", true, &lblDensity);
    lblDensity->setObjectName("lblDensity");

    auto* viscosityFrame = new QGroupBox("Liquid's viscosity", frame);
    viscosityFrame->setObjectName("frameLiquidViscosity");
    auto* vgrid = new QGridLayout(viscosityFrame);
    radioNewtonianLiquid = new QRadioButton("Newtonian Liquid", viscosityFrame);
    radioNewtonianLiquid->setObjectName("radioNewtonianLiquid");
    radioNewtonianLiquid->setChecked(true);
    radioNonNewtonianLiquid = new QRadioButton("Non Newtonian Liquid", viscosityFrame);
    radioNonNewtonianLiquid->setObjectName("radioNonNewtonianLiquid");
    vgrid->addWidget(radioNewtonianLiquid, 0, 0);
    vgrid->addWidget(radioNonNewtonianLiquid, 1, 0);
    // Built by hand rather than with makeField, because it sits in the viscosity group's own grid
    // next to the option buttons. Its twin also starts at "0".
    liquidViscosity.txtValue = new QLineEdit(QStringLiteral("0"), viscosityFrame);
    liquidViscosity.txtValue->setObjectName("txtLiquidViscosity");
    setBoxCaption(liquidViscosity.txtValue, viscosityFrame); // it has no label of its own
    liquidViscosity.cbUnit = new QComboBox(viscosityFrame);
    liquidViscosity.cbUnit->setObjectName("cbLiquidViscosity");
    liquidViscosity.txtSI = makeTwin(viscosityFrame, "txtLiquidViscositySI");
    liquidViscosity.txtSI->setText(QStringLiteral("0"));
    vgrid->addWidget(liquidViscosity.txtValue, 0, 1);
    vgrid->addWidget(liquidViscosity.cbUnit, 0, 2);
    // The graph list shares row 1 with the non-Newtonian option and spans the value and unit
    // columns.
    cbNonNewtonianLiquid = new NameComboBox(16, viscosityFrame);
    cbNonNewtonianLiquid->setObjectName("cbNonNewtonianLiquid");
    cbNonNewtonianLiquid->setToolTip(
        "A non Newtonian liquid is a liquid whose viscosity is function of shear rate");
    vgrid->addWidget(cbNonNewtonianLiquid, 1, 1, 1, 2);
    grid->addWidget(viscosityFrame, 0, 3, 2, 1);
    return frame;
}

// Builds one side from its name, so both frames get the same layout and object names that differ
// only in Inlet or Outlet, such as btnInletPipeSystem and txtStaticHeadOutletLength. The fields
// are built into locals and stored into that side's members at the end.
QGroupBox* PressureLossPage::buildConditionFrame(bool inlet) {
    const QString side = inlet ? "Inlet" : "Outlet";
    auto* frame = new QGroupBox(side + " Conditions", this);
    frame->setObjectName("frame" + side + "Condition");
    auto* grid = new QGridLayout(frame);

    auto* button = new QPushButton(
        inlet ? "&Inlet Pipe System Definition" : "&Outlet Pipe System Definition", frame);
    button->setObjectName("btn" + side + "PipeSystem");
    button->setToolTip(QString("Specify the %1 pipes system, in order to calculate the pressure "
                               "drop at the %2 of the pump")
                           .arg(side.toLower(), inlet ? "input" : "output"));
    grid->addWidget(button, 0, 0, 1, 3);
    QLabel* dropLabel = nullptr;
    // The drop is written by the pipe-system window, so its box is not typed.
    ValueField drop =
        makeField(frame, grid, 1, "Pressure Drop:", side + "DropPressure", false, &dropLabel);
    dropLabel->setObjectName(inlet ? "lblTotalPressureDrop" : "lblOutletPipeEquivalentLength");

    const QStringList captions =
        inlet ? QStringList{"Static Head Inlet:", "Static Inlet Pressure:",
                            "Dynamic Inlet Pressure:", "Total Pressure Inlet:"}
              : QStringList{"Static Head Outlet:", "Static Outlet Pressure:",
                            "Dynamic Outlet Pressure:", "Total Outlet Pressure:"};
    const QStringList names{"StaticHead" + side + "Length", "Static" + side + "Pressure",
                            "Dynamic" + side + "Pressure", "Total" + side + "Pressure"};
    std::array<ValueField, 4> rows;
    // Only the first two rows, static head and static pressure, are typed; the dynamic and total
    // rows are computed. The labels become lblInletCondition_0 to lblInletCondition_3, or the
    // Outlet names.
    for (int i = 0; i < 4; ++i) {
        QLabel* label = nullptr;
        rows[static_cast<size_t>(i)] =
            makeField(frame, grid, i + 2, captions[i], names[i], i < 2, &label);
        label->setObjectName(QString("lbl%1Condition_%2").arg(side).arg(i));
    }
    if (inlet) {
        btnInletPipeSystem = button;
        inletDrop = drop;
        staticHeadInlet = rows[0];
        staticInlet = rows[1];
        dynamicInlet = rows[2];
        totalInlet = rows[3];
    } else {
        btnOutletPipeSystem = button;
        outletDrop = drop;
        staticHeadOutlet = rows[0];
        staticOutlet = rows[1];
        dynamicOutlet = rows[2];
        totalOutlet = rows[3];
    }
    return frame;
}

// onText drops the new text, because each handler reads its own boxes. onClick listens to
// activated, which fires on a choice by the user but not when code sets the index, and it ignores
// an index below 0.
void PressureLossPage::connectHandlers() {
    auto onText = [this](QLineEdit* box, void (PressureLossPage::*handler)()) {
        connect(box, &QLineEdit::textChanged, this, [this, handler] { (this->*handler)(); });
    };
    auto onClick = [this](QComboBox* cb, void (PressureLossPage::*handler)()) {
        connect(cb, &QComboBox::activated, this, [this, handler](int index) {
            if (index >= 0) {
                (this->*handler)();
            }
        });
    };
    auto onButton = [this](QPushButton* b, void (PressureLossPage::*handler)()) {
        connect(b, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
    };
    using P = PressureLossPage;
    onText(liquidFlow.txtValue, &P::txtLiquidFlow_Change);
    onText(liquidDensityField.txtValue, &P::txtLiquidDensity_Change);
    onText(liquidViscosity.txtValue, &P::txtLiquidViscosity_Change);
    onText(liquidFlow.txtSI, &P::txtLiquidFlowSI_Change);
    onText(liquidDensityField.txtSI, &P::txtLiquidDensitySI_Change);
    onClick(liquidFlow.cbUnit, &P::cbLiquidFlow_Click);
    onClick(liquidDensityField.cbUnit, &P::cbLiquidDensity_Click);
    onClick(liquidViscosity.cbUnit, &P::cbLiquidViscosity_Click);
    // A change of option or of graph describes another liquid: drops computed before no
    // longer hold.
    connect(radioNewtonianLiquid, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) {
            clearDropFlags();
            radioNewtonianLiquid_Click();
        }
    });
    connect(radioNonNewtonianLiquid, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) {
            clearDropFlags();
            radioNonNewtonianLiquid_Click();
        }
    });
    // Unlike activated, currentIndexChanged also fires when code changes the chosen graph, so such
    // changes clear the drop flags as well.
    connect(cbNonNewtonianLiquid, &QComboBox::currentIndexChanged, this,
            [this] { cbNonNewtonianLiquid_Click(); });

    onText(staticHeadInlet.txtValue, &P::txtStaticHeadInletLength_Change);
    onText(staticHeadOutlet.txtValue, &P::txtStaticHeadOutletLength_Change);
    onText(staticInlet.txtValue, &P::txtStaticInletPressure_Change);
    onText(staticOutlet.txtValue, &P::txtStaticOutletPressure_Change);
    onText(staticInlet.txtSI, &P::txtStaticInletPressureSI_Change);
    onText(staticOutlet.txtSI, &P::txtStaticOutletPressureSI_Change);
    onText(dynamicInlet.txtSI, &P::txtDynamicInletPressureSI_Change);
    onText(dynamicOutlet.txtSI, &P::txtDynamicOutletPressureSI_Change);
    onText(totalInlet.txtSI, &P::txtTotalInletPressureSI_Change);
    onText(totalOutlet.txtSI, &P::txtTotalOutletPressureSI_Change);
    onText(inletDrop.txtSI, &P::txtInletDropPressureSI_Change);
    onText(outletDrop.txtSI, &P::txtOutletDropPressureSI_Change);
    onText(differentialPressure.txtSI, &P::txtDifferentialPressureSI_Change);
    onClick(staticHeadInlet.cbUnit, &P::cbStaticHeadInletLength_Click);
    onClick(staticHeadOutlet.cbUnit, &P::cbStaticHeadOutletLength_Click);
    onClick(staticInlet.cbUnit, &P::cbStaticInletPressure_Click);
    onClick(staticOutlet.cbUnit, &P::cbStaticOutletPressure_Click);
    onClick(dynamicInlet.cbUnit, &P::cbDynamicInletPressure_Click);
    onClick(dynamicOutlet.cbUnit, &P::cbDynamicOutletPressure_Click);
    onClick(totalInlet.cbUnit, &P::cbTotalInletPressure_Click);
    onClick(totalOutlet.cbUnit, &P::cbTotalOutletPressure_Click);
    onClick(inletDrop.cbUnit, &P::cbInletDropPressure_Click);
    onClick(outletDrop.cbUnit, &P::cbOutletDropPressure_Click);
    onClick(differentialPressure.cbUnit, &P::cbDifferentialPressure_Click);
    onButton(btnInletPipeSystem, &P::btnInletPipeSystem_Click);
    onButton(btnOutletPipeSystem, &P::btnOutletPipeSystem_Click);
    onButton(btnCalculateDifferentialPressure, &P::btnCalculateDifferentialPressure_Click);
}

// Read from the twin, so every conversion uses the density in SI whatever unit the density box
// shows.
double PressureLossPage::liquidDensity() const {
    return twinValue(liquidDensityField.txtSI);
}

// Called when the flow, density, viscosity, option or graph changes; afterwards the calculate
// button asks before using drops from an earlier liquid.
void PressureLossPage::clearDropFlags() {
    inletDropComputed_ = false;
    outletDropComputed_ = false;
}

// --- liquid inputs ----------------------------------------------------------------------

void PressureLossPage::txtLiquidFlow_Change() {
    // The flags are cleared only when runValueBoxChange returns true. A flow needs no density,
    // hence the 0.
    if (runValueBoxChange(liquidFlow.txtValue, liquidFlow.cbUnit, liquidFlow.txtSI, 0)) {
        clearDropFlags();
    }
}

void PressureLossPage::txtLiquidDensity_Change() {
    if (runValueBoxChange(liquidDensityField.txtValue, liquidDensityField.cbUnit,
                          liquidDensityField.txtSI, 0)) {
        clearDropFlags();
        // A number in a unit that needs the density follows it: the viscosity in a dynamic
        // unit, a static pressure in metres of liquid (typed without a density, it held none).
        if (numberNeedsDensity(liquidViscosity.txtValue, liquidViscosity.cbUnit)) {
            txtLiquidViscosity_Change();
        }
        for (const ValueField* field : {&staticInlet, &staticOutlet}) {
            if (numberNeedsDensity(field->txtValue, field->cbUnit)) {
                staticPressureChange(*field);
            }
        }
    }
}

void PressureLossPage::txtLiquidViscosity_Change() {
    if (runValueBoxChange(liquidViscosity.txtValue, liquidViscosity.cbUnit, liquidViscosity.txtSI,
                          liquidDensity())) {
        clearDropFlags();
    }
}

// The flow goes to the duty's flow field through its twin; flow units need no density.
void PressureLossPage::txtLiquidFlowSI_Change() {
    showInDuty("txtInputFlow", "cbInputFlow", liquidFlow.txtSI, 0);
}

// The duty receives the new density first, then every computed result is shown again at that
// density.
void PressureLossPage::txtLiquidDensitySI_Change() {
    showInDuty("txtInputDensity", "cbInputDensity", liquidDensityField.txtSI, 0);
    showResultsAtDensity();
}

// The tab's results are figures of the program: shown again at the density now known, a
// result shown as a liquid column stays the figure of its value, and without a density it
// moves to a unit that needs none. What the user typed is shown as typed.
void PressureLossPage::showResultsAtDensity() {
    // Only computed fields are listed; typed boxes keep the text the user entered.
    for (const ValueField* result : {&inletDrop, &outletDrop, &dynamicInlet, &dynamicOutlet,
                                     &totalInlet, &totalOutlet, &differentialPressure}) {
        showResult(*result, liquidDensity());
    }
}

// Neither flow nor density units need a density, so 0 and no density box are passed, and the
// duty's list takes the same unit.
void PressureLossPage::cbLiquidFlow_Click() {
    showInChosenUnitWithDuty(liquidFlow, 0, nullptr, "cbInputFlow");
}

void PressureLossPage::cbLiquidDensity_Click() {
    showInChosenUnitWithDuty(liquidDensityField, 0, nullptr, "cbInputDensity");
}

// The dynamic units of the viscosity need the density.
void PressureLossPage::cbLiquidViscosity_Click() {
    showInChosenUnit(liquidViscosity, liquidDensity(), liquidDensityField.txtValue);
}

// Shows the viscosity box and its unit list and hides the graph list. The guard makes a call with
// the option off do nothing.
void PressureLossPage::radioNewtonianLiquid_Click() {
    if (!radioNewtonianLiquid->isChecked()) {
        return;
    }
    liquidViscosity.txtValue->setVisible(true);
    liquidViscosity.cbUnit->setVisible(true);
    radioNonNewtonianLiquid->setChecked(false);
    cbNonNewtonianLiquid->setVisible(false);
}

// The mirror of the Newtonian case: the graph list is shown, and the viscosity box and its unit
// list are hidden.
void PressureLossPage::radioNonNewtonianLiquid_Click() {
    if (!radioNonNewtonianLiquid->isChecked()) {
        return;
    }
    cbNonNewtonianLiquid->setVisible(true);
    radioNewtonianLiquid->setChecked(false);
    liquidViscosity.txtValue->setVisible(false);
    liquidViscosity.cbUnit->setVisible(false);
}

// Another graph describes another liquid, so drops computed before it no longer count.
void PressureLossPage::cbNonNewtonianLiquid_Click() {
    clearDropFlags();
}
