#pragma once
// The "P&ressure Loss Calculator" tab: the liquid's flow, density and viscosity (or
// viscosity graph), which also feed the duty of the pump-selection tab; the inlet and
// outlet conditions with the pipe-system windows that deliver each side's pressure drop
// and dynamic pressure; and the differential pressure, which is handed to the duty.
//
// Every control keeps its name as objectName(), so the pipe-system windows and the main
// window's start-up find them by name. The public methods are the handlers, connected to
// the controls' signals; tests call them directly.
#include "ValueField.h"

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class PressureLossPage : public QWidget {
    Q_OBJECT
public:
    explicit PressureLossPage(QWidget* parent);

    // --- liquid inputs ------------------------------------------------------------------
    void txtLiquidFlow_Change();
    void txtLiquidDensity_Change();
    void txtLiquidViscosity_Change();
    void txtLiquidFlowSI_Change();
    void txtLiquidDensitySI_Change();
    void cbLiquidFlow_Click();
    void cbLiquidDensity_Click();
    void cbLiquidViscosity_Click();
    void radioNewtonianLiquid_Click();
    void radioNonNewtonianLiquid_Click();
    void cbNonNewtonianLiquid_Click();

    // --- inlet and outlet conditions -------------------------------------------------------
    void txtStaticHeadInletLength_Change();
    void txtStaticHeadOutletLength_Change();
    void txtStaticInletPressure_Change();
    void txtStaticOutletPressure_Change();
    void txtStaticInletPressureSI_Change();
    void txtStaticOutletPressureSI_Change();
    void txtDynamicInletPressureSI_Change();
    void txtDynamicOutletPressureSI_Change();
    void txtTotalInletPressureSI_Change();
    void txtTotalOutletPressureSI_Change();
    void txtInletDropPressureSI_Change();
    void txtOutletDropPressureSI_Change();
    void txtDifferentialPressureSI_Change();
    void cbStaticHeadInletLength_Click();
    void cbStaticHeadOutletLength_Click();
    void cbStaticInletPressure_Click();
    void cbStaticOutletPressure_Click();
    void cbDynamicInletPressure_Click();
    void cbDynamicOutletPressure_Click();
    void cbTotalInletPressure_Click();
    void cbTotalOutletPressure_Click();
    void cbInletDropPressure_Click();
    void cbOutletDropPressure_Click();
    void cbDifferentialPressure_Click();

    void btnInletPipeSystem_Click();
    void btnOutletPipeSystem_Click();
    void btnCalculateDifferentialPressure_Click();

    // True once a side's pressure drop has arrived since the liquid last changed.
    bool inletDropComputed() const { return inletDropComputed_; }
    bool outletDropComputed() const { return outletDropComputed_; }

    // The liquid density twin as a number, 0 when empty or no number.
    double liquidDensity() const;

    vorn::ValueField liquidFlow, liquidDensityField, liquidViscosity;
    vorn::ValueField staticHeadInlet, staticInlet, dynamicInlet, totalInlet, inletDrop;
    vorn::ValueField staticHeadOutlet, staticOutlet, dynamicOutlet, totalOutlet, outletDrop;
    vorn::ValueField differentialPressure;
    QRadioButton* radioNewtonianLiquid;
    QRadioButton* radioNonNewtonianLiquid;
    QComboBox* cbNonNewtonianLiquid;
    QLabel* lblDensity;
    QPushButton* btnInletPipeSystem;
    QPushButton* btnOutletPipeSystem;
    QPushButton* btnCalculateDifferentialPressure;

private:
    QGroupBox* buildLiquidFrame();
    QGroupBox* buildConditionFrame(bool inlet);
    void connectHandlers();

    // Shared steps of the two sides.
    void staticHeadChange(const vorn::ValueField& head);
    void staticPressureChange(const vorn::ValueField& field);
    void staticTwinChange(const vorn::ValueField& stat, const vorn::ValueField& dyn,
                          const vorn::ValueField& total);
    void dynamicTwinChange(const vorn::ValueField& stat, const vorn::ValueField& dyn,
                           const vorn::ValueField& total);
    void showResultsAtDensity();
    void openPipeSystem(bool inlet);
    void clearDropFlags();

    bool inletDropComputed_ = false;
    bool outletDropComputed_ = false;
};
