#pragma once
// The pump configurator: one listed pump with the duty it was selected for. The pump list
// opens a new one per click, fills it (record, row, SI twins, speed, units) and shows it
// modally. Here: the window, its load, the unit lists with their SI twins and the speed box;
// re-rating, curves and the report build on these controls.
#include "CResultSet.h"

#include <QDialog>
#include <QString>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace vorn {
class FlexGrid;
class FlexGridView;
class LineChart;
} // namespace vorn

class frmPumpConfigurator : public QDialog {
    Q_OBJECT
public:
    explicit frmPumpConfigurator(QWidget* parent = nullptr);

    // The pump's record (row 0 of table Pump); an empty table while none was set.
    ResultSetPtr result();
    void setResult(ResultSetPtr res);

    // Setting the caption is the window's first use: the load runs then, once.
    void setCaption(const QString& caption);
    QString caption() const { return windowTitle(); }
    void Form_Load();
    bool isLoaded() const { return loaded_; }

    vorn::FlexGrid* pumpList() const;

    // Unit lists and twin refreshers: a twin's value shown in its combo's unit.
    void cbInputFlow_Click();
    void cbInputPressure_Click();
    void cbMaxTemperature_Click();
    void cbInputDynamicViscosity_Click();
    void cbInputDensity_Click();
    void txtInputFlowSI_Change();
    void txtInputPressureSI_Change();
    void txtMaxTemperatureSI_Change();
    void txtInputDynamicViscositySI_Change();
    void txtInputDensitySI_Change();

    // The speed box: checked on every change; a speed that differs from the listed one
    // makes "Update Results" blink until it is clicked.
    void txtChangeRPM_Change();
    void txtChangeRPM_GotFocus();
    void txtChangeRPM_KeyDown(int key);
    void tmChangeRPM_Timer();
    bool isBlinking() const;

    // Re-rating of the pump at the typed speed, or at the viscosity that the chosen graph
    // gives at the pump's shear rate.
    void btnNewRPM_Click();
    void btnComputeNewViscosity_Click();

    // The performance curves of the pump, computed anew from its record and the duty at
    // every call and drawn into the chart the caller hands in.
    void computeGraphQp(vorn::LineChart* myMsChart);
    void computeGraphPn(vorn::LineChart* myMsChart);
    void computeGraphNPSHn(vorn::LineChart* myMsChart);
    // Each opens a new curve window with one curve.
    void btnGraphQn_Click();
    void btnGraphPn_Click();
    void btnGraphNpshn_Click();

    // Builds the four report texts and opens a new report window.
    void btnShowReport_Click();

    // The controls, by the names the other windows and routines use.
    vorn::FlexGridView* MSFlexGridPumpList = nullptr;
    QLineEdit* txtInputFlow = nullptr;
    QLineEdit* txtInputPressure = nullptr;
    QLineEdit* txtMaxTemperature = nullptr;
    QLineEdit* txtInputDynamicViscosity = nullptr;
    QLineEdit* txtInputDensity = nullptr;
    QLineEdit* txtInputFlowSI = nullptr;
    QLineEdit* txtInputPressureSI = nullptr;
    QLineEdit* txtMaxTemperatureSI = nullptr;
    QLineEdit* txtInputDynamicViscositySI = nullptr;
    QLineEdit* txtInputDensitySI = nullptr;
    QLineEdit* txtInitialFlowSI = nullptr;
    QComboBox* cbInputFlow = nullptr;
    QComboBox* cbInputPressure = nullptr;
    QComboBox* cbMaxTemperature = nullptr;
    QComboBox* cbInputDynamicViscosity = nullptr;
    QComboBox* cbInputDensity = nullptr;
    QLabel* lblInputDensity = nullptr;
    QGroupBox* frameChangeRPM = nullptr;
    QLineEdit* txtChangeRPM = nullptr;
    QPushButton* btnNewRPM = nullptr;
    QPushButton* btnGraphQn = nullptr;
    QPushButton* btnGraphPn = nullptr;
    QPushButton* btnGraphNpshn = nullptr;
    QComboBox* cbViscosityGraph = nullptr;
    QPushButton* btnComputeNewViscosity = nullptr;
    QPushButton* btnShowReport = nullptr;
    QTimer* tmChangeRPM = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QGroupBox* buildInputFrame();
    QGroupBox* buildButtonFrames(QGroupBox** changeRpm, QGroupBox** viscosity, QGroupBox** report);
    double densityFor(bool needsDensity) const;
    void showInChosen(QLineEdit* txt, QComboBox* cb, QLineEdit* twin, bool needsDensity);
    void showTwin(QLineEdit* txt, QComboBox* cb, QLineEdit* twin, bool needsDensity);
    void refuseSpeed(const char* message);
    void fitPumpListToContents();

    ResultSetPtr result_;
    bool loaded_ = false;
    // Set while a mouse click that gave the speed box the focus waits for its button release.
};
