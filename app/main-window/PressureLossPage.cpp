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
