#include "PressureLossPage.h"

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

namespace {

ValueFieldControls makeField(QWidget* parent, QGridLayout* grid, int row, const QString& caption,
                             const QString& name, bool typed, QLabel** label = nullptr) {
    auto* lbl = new QLabel(caption, parent);
    ValueFieldControls f;
    f.txt = new QLineEdit(QStringLiteral("0"), parent);
    f.txt->setObjectName("txt" + name);
    f.txt->setEnabled(typed);
    f.cb = new QComboBox(parent);
    f.cb->setObjectName("cb" + name);
    f.si = makeTwin(parent, "txt" + name + "SI");
    f.si->setText(QStringLiteral("0"));
    grid->addWidget(lbl, row, 0);
    grid->addWidget(f.txt, row, 1);
    grid->addWidget(f.cb, row, 2);
    if (label != nullptr) {
        *label = lbl;
    }
    return f;
}

// A twin read as a number; an empty twin or one that is no number counts as 0.
double twinValue(const QLineEdit* twin) {
    return textToNumber(twin->text().toStdString()).value_or(0.0);
}

std::optional<double> twinNumber(const QLineEdit* twin) {
    return textToNumber(twin->text().toStdString());
}

QString numberText(double value) {
    return QString::fromStdString(numberToText(value));
}

// Gives a duty unit combo the list position of its twin on this tab; the duty field is then
// shown again in that unit by the combo's own handling.
void followUnit(const char* dutyCombo, const QComboBox* source) {
    auto* duty = mainControl<QComboBox>(dutyCombo);
    const int index = source->currentIndex();
    if (duty != nullptr && index >= 0 && duty->currentIndex() != index && index < duty->count()) {
        selectComboIndex(duty, index);
    }
}

// Shows a twin in a duty field of the pump-selection tab.
void showInDuty(const char* dutyBox, const char* dutyCombo, QLineEdit* twin, double density) {
    auto* box = mainControl<QLineEdit>(dutyBox);
    auto* combo = mainControl<QComboBox>(dutyCombo);
    if (box != nullptr && combo != nullptr) {
        convertFromSI(box, combo, twin, density);
    }
}

// True when the unit shows a pressure through the liquid's density (a liquid column).
bool unitNeedsDensity(const QComboBox* cb) {
    if (!oCalculator || cb->currentIndex() < 0) {
        return false;
    }
    const std::string unit = cb->currentText().toStdString();
    return oCalculator->SIToUnit(1.0, "pressure", unit, 1.0) !=
           oCalculator->SIToUnit(1.0, "pressure", unit, 2.0);
}

} // namespace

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
    differentialPressure = makeField(
        this, result, 0, "Diffrential Pressure Result:", "DifferentialPressure", false, &lblResult);
    lblResult->setObjectName("lblDiffrentialPressureResult");
    btnCalculateDifferentialPressure = new QPushButton("&Calculate Differential Pressure", this);
    btnCalculateDifferentialPressure->setObjectName("btnCalculateDifferentialPressure");
    btnCalculateDifferentialPressure->setToolTip(
        "Calculate the complete differential pressure. Result will be automatically injected in "
        "the Pump Selection Tab");
    result->addWidget(btnCalculateDifferentialPressure, 0, 3);
    layout->addLayout(result);
    layout->addStretch();

    for (QLineEdit* box :
         {liquidFlow.txt, liquidDensityField.txt, liquidViscosity.txt, staticHeadInlet.txt,
          staticHeadOutlet.txt, staticInlet.txt, staticOutlet.txt}) {
        selectWholeTextOnFocus(box);
    }
    connectHandlers();
}

QGroupBox* PressureLossPage::buildLiquidFrame() {
    auto* frame = new QGroupBox("Required Liquid's parameters", this);
    frame->setObjectName("frameLiquidInput");
    auto* grid = new QGridLayout(frame);
    QLabel* lblFlow = nullptr;
    liquidFlow = makeField(frame, grid, 0, "Liquid's Capacity:", "LiquidFlow", true, &lblFlow);
    lblFlow->setObjectName("lblLiquidFlow");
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
    liquidViscosity.txt = new QLineEdit(QStringLiteral("0"), viscosityFrame);
    liquidViscosity.txt->setObjectName("txtLiquidViscosity");
    liquidViscosity.cb = new QComboBox(viscosityFrame);
    liquidViscosity.cb->setObjectName("cbLiquidViscosity");
    liquidViscosity.si = makeTwin(viscosityFrame, "txtLiquidViscositySI");
    liquidViscosity.si->setText(QStringLiteral("0"));
    vgrid->addWidget(liquidViscosity.txt, 0, 1);
    vgrid->addWidget(liquidViscosity.cb, 0, 2);
    cbNonNewtonianLiquid = new QComboBox(viscosityFrame);
    cbNonNewtonianLiquid->setObjectName("cbNonNewtonianLiquid");
    cbNonNewtonianLiquid->setToolTip(
        "A non Newtonian liquid is a liquid whose viscosity is function of shear rate");
    vgrid->addWidget(cbNonNewtonianLiquid, 1, 1, 1, 2);
    grid->addWidget(viscosityFrame, 0, 3, 2, 1);
    return frame;
}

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
    ValueFieldControls drop =
        makeField(frame, grid, 1, "Pressure Drop:", side + "DropPressure", false, &dropLabel);
    dropLabel->setObjectName(inlet ? "lblTotalPressureDrop" : "lblOutletPipeEquivalentLength");

    const QStringList captions =
        inlet ? QStringList{"Static Head Inlet:", "Static Inlet Pressure:",
                            "Dynamic Inlet Pressure:", "Total Pressure Inlet:"}
              : QStringList{"Static Head Outlet:", "Static Outlet Pressure:",
                            "Dynamic Outlet Pressure:", "Total Outlet Pressure:"};
    const QStringList names{"StaticHead" + side + "Length", "Static" + side + "Pressure",
                            "Dynamic" + side + "Pressure", "Total" + side + "Pressure"};
    std::array<ValueFieldControls, 4> rows;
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
    onText(liquidFlow.txt, &P::txtLiquidFlow_Change);
    onText(liquidDensityField.txt, &P::txtLiquidDensity_Change);
    onText(liquidViscosity.txt, &P::txtLiquidViscosity_Change);
    onText(liquidFlow.si, &P::txtLiquidFlowSI_Change);
    onText(liquidDensityField.si, &P::txtLiquidDensitySI_Change);
    onClick(liquidFlow.cb, &P::cbLiquidFlow_Click);
    onClick(liquidDensityField.cb, &P::cbLiquidDensity_Click);
    onClick(liquidViscosity.cb, &P::cbLiquidViscosity_Click);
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
    connect(cbNonNewtonianLiquid, &QComboBox::currentIndexChanged, this,
            [this] { cbNonNewtonianLiquid_Click(); });

    onText(staticHeadInlet.txt, &P::txtStaticHeadInletLength_Change);
    onText(staticHeadOutlet.txt, &P::txtStaticHeadOutletLength_Change);
    onText(staticInlet.txt, &P::txtStaticInletPressure_Change);
    onText(staticOutlet.txt, &P::txtStaticOutletPressure_Change);
    onText(staticInlet.si, &P::txtStaticInletPressureSI_Change);
    onText(staticOutlet.si, &P::txtStaticOutletPressureSI_Change);
    onText(dynamicInlet.si, &P::txtDynamicInletPressureSI_Change);
    onText(dynamicOutlet.si, &P::txtDynamicOutletPressureSI_Change);
    onText(totalInlet.si, &P::txtTotalInletPressureSI_Change);
    onText(totalOutlet.si, &P::txtTotalOutletPressureSI_Change);
    onText(inletDrop.si, &P::txtInletDropPressureSI_Change);
    onText(outletDrop.si, &P::txtOutletDropPressureSI_Change);
    onText(differentialPressure.si, &P::txtDifferentialPressureSI_Change);
    onClick(staticHeadInlet.cb, &P::cbStaticHeadInletLength_Click);
    onClick(staticHeadOutlet.cb, &P::cbStaticHeadOutletLength_Click);
    onClick(staticInlet.cb, &P::cbStaticInletPressure_Click);
    onClick(staticOutlet.cb, &P::cbStaticOutletPressure_Click);
    onClick(dynamicInlet.cb, &P::cbDynamicInletPressure_Click);
    onClick(dynamicOutlet.cb, &P::cbDynamicOutletPressure_Click);
    onClick(totalInlet.cb, &P::cbTotalInletPressure_Click);
    onClick(totalOutlet.cb, &P::cbTotalOutletPressure_Click);
    onClick(inletDrop.cb, &P::cbInletDropPressure_Click);
    onClick(outletDrop.cb, &P::cbOutletDropPressure_Click);
    onClick(differentialPressure.cb, &P::cbDifferentialPressure_Click);
    onButton(btnInletPipeSystem, &P::btnInletPipeSystem_Click);
    onButton(btnOutletPipeSystem, &P::btnOutletPipeSystem_Click);
    onButton(btnCalculateDifferentialPressure, &P::btnCalculateDifferentialPressure_Click);
}

double PressureLossPage::liquidDensity() const {
    return densityOfTwin(liquidDensityField.si);
}

void PressureLossPage::clearDropFlags() {
    inletDropComputed_ = false;
    outletDropComputed_ = false;
}

// --- liquid inputs ----------------------------------------------------------------------

void PressureLossPage::txtLiquidFlow_Change() {
    if (runValueBoxChange(liquidFlow.txt, liquidFlow.cb, liquidFlow.si, 0)) {
        clearDropFlags();
    }
}

void PressureLossPage::txtLiquidDensity_Change() {
    if (runValueBoxChange(liquidDensityField.txt, liquidDensityField.cb, liquidDensityField.si,
                          0)) {
        clearDropFlags();
        // The viscosity's dynamic units go through the density.
        txtLiquidViscosity_Change();
    }
}

void PressureLossPage::txtLiquidViscosity_Change() {
    if (runValueBoxChange(liquidViscosity.txt, liquidViscosity.cb, liquidViscosity.si,
                          liquidDensity())) {
        clearDropFlags();
    }
}

void PressureLossPage::txtLiquidFlowSI_Change() {
    showInDuty("txtInputFlow", "cbInputFlow", liquidFlow.si, 0);
}

void PressureLossPage::txtLiquidDensitySI_Change() {
    showInDuty("txtInputDensity", "cbInputDensity", liquidDensityField.si, 0);
    // A differential pressure shown as a liquid column depends on the density.
    if (unitNeedsDensity(differentialPressure.cb)) {
        convertFromSI(differentialPressure.txt, differentialPressure.cb, differentialPressure.si,
                      liquidDensity());
    }
}

void PressureLossPage::cbLiquidFlow_Click() {
    convertFromSI(liquidFlow.txt, liquidFlow.cb, liquidFlow.si, 0);
    followUnit("cbInputFlow", liquidFlow.cb);
}

void PressureLossPage::cbLiquidDensity_Click() {
    convertFromSI(liquidDensityField.txt, liquidDensityField.cb, liquidDensityField.si, 0);
    followUnit("cbInputDensity", liquidDensityField.cb);
}

void PressureLossPage::cbLiquidViscosity_Click() {
    convertFromSI(liquidViscosity.txt, liquidViscosity.cb, liquidViscosity.si, liquidDensity());
}

void PressureLossPage::radioNewtonianLiquid_Click() {
    if (!radioNewtonianLiquid->isChecked()) {
        return;
    }
    liquidViscosity.txt->setVisible(true);
    liquidViscosity.cb->setVisible(true);
    radioNonNewtonianLiquid->setChecked(false);
    cbNonNewtonianLiquid->setVisible(false);
}

void PressureLossPage::radioNonNewtonianLiquid_Click() {
    if (!radioNonNewtonianLiquid->isChecked()) {
        return;
    }
    cbNonNewtonianLiquid->setVisible(true);
    radioNewtonianLiquid->setChecked(false);
    liquidViscosity.txt->setVisible(false);
    liquidViscosity.cb->setVisible(false);
}

void PressureLossPage::cbNonNewtonianLiquid_Click() {
    clearDropFlags();
}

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
