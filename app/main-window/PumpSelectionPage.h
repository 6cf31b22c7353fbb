#pragma once
// The "&Pump Selection" tab: the duty (value boxes with unit combos and hidden SI twins),
// the optional limits, the pump family, the search and its list, the hand-off of a listed
// pump to the configurator and the sizing link of the magnetic-drive families. Handlers
// are public and named after the events they serve, so tests call them directly; the work
// itself is done by plain functions (PumpSearch.h, the value-field routines).
#include "PumpSearch.h"

#include <QString>
#include <QWidget>

#include <memory>
#include <optional>
#include <utility>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class frmPumpConfigurator;

namespace vorn {
class FlexGrid;
class FlexGridView;
} // namespace vorn

class PumpSelectionPage : public QWidget {
    Q_OBJECT
public:
    // Settings key of the sizing workbook's address and its default (no real address is
    // known; an installation sets its own).
    static constexpr const char* kLinksSection = "Links";
    static constexpr const char* kZEMSizingKey = "ZEMSizing";
    static constexpr const char* kZEMSizingDefault = "https://example.invalid/zem-sizing.xlsx";

    explicit PumpSelectionPage(QWidget* parent);

    // Duty and limit inputs.
    void txtInputFlow_Change();
    void txtInputPressure_Change();
    void txtMaxTemperature_Change();
    void txtInputDensity_Change();
    void txtInputDynamicViscosity_Change();
    void txtMaxNpshrPressure_Change();
    void txtMaxVelocitySpeed_Change();
    void txtMaxParticleLength_Change();
    void txtSlipCorrectionFactor_Change();
    void cbInputFlow_Click();
    void cbInputPressure_Click();
    void cbMaxTemperature_Click();
    void cbInputDensity_Click();
    void cbInputDynamicViscosity_Click();
    void cbMaxParticleLength_Click();
    // The limit units and the family decide which pumps a list holds, so a change of one
    // of them empties the list as the class does.
    void cbMaxNphsrPressure_Click();
    void cbMaxVelocitySpeed_Click();
    void cbClearanceClass_Click();
    void cbPumpFamily_Click();

    // The search.
    void btnSearchPump_Click();
    // The duty and limits as the search reads them; throws vorn::RuntimeError on a text
    // that is not a number or a family without a selected entry.
    vorn::PumpSearchInput readSearchInput() const;

    // The hand-off of the clicked row and the sizing link.
    void MSFlexGridPumpList_Click();
    // The configurator filled for the grid's selected row, not yet shown; nullptr when the
    // row holds no pump.
    std::unique_ptr<frmPumpConfigurator> preparePumpConfigurator();
    void cbPumpFamily_LostFocus();
    void imgZEMSizing_Click();
    // The setting as it stands: a web address or a path to a local workbook.
    static QString zemSizingAddress();

    vorn::FlexGrid* pumpList() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildInputFrame();
    QWidget* buildLimitFrame();
    QWidget* buildFamilyFrame();
    void emptyPumpList();
    // The duty-field change handling: empty the list, then the standard handling with the
    // density the field's quantity needs.
    bool dutyValueChange(QLineEdit* txt, QComboBox* cb, QLineEdit* twin, bool needsDensity);
    void limitValueChange(QLineEdit* txt);
    void showInUnit(QLineEdit* txt, QComboBox* cb, QLineEdit* twin, bool needsDensity);
    double dutyDensity() const;
    // The first duty or limit box whose text the search cannot use, with the message that
    // names it.
    std::optional<std::pair<QLineEdit*, QString>> firstRefusedBox() const;
    // anyPumpRead: the query gave at least one pump, listed or dropped.
    void fillPumpList(const std::vector<vorn::PumpListRow>& rows, bool anyPumpRead);

    QLineEdit* txtInputFlow_;
    QLineEdit* txtInputPressure_;
    QLineEdit* txtMaxTemperature_;
    QLineEdit* txtInputDensity_;
    QLineEdit* txtInputDynamicViscosity_;
    QLineEdit* txtInputFlowSI_;
    QLineEdit* txtInputPressureSI_;
    QLineEdit* txtMaxTemperatureSI_;
    QLineEdit* txtInputDensitySI_;
    QLineEdit* txtInputDynamicViscositySI_;
    QComboBox* cbInputFlow_;
    QComboBox* cbInputPressure_;
    QComboBox* cbMaxTemperature_;
    QComboBox* cbInputDensity_;
    QComboBox* cbInputDynamicViscosity_;
    QLabel* lblInputDensity_;

    QLineEdit* txtMaxNpshrPressure_;
    QLineEdit* txtMaxVelocitySpeed_;
    QLineEdit* txtMaxParticleLength_;
    QLineEdit* txtMaxParticleLengthSI_;
    QLineEdit* txtSlipCorrectionFactor_;
    QComboBox* cbMaxNphsrPressure_;
    QComboBox* cbMaxVelocitySpeed_;
    QComboBox* cbMaxParticleLength_;
    QComboBox* cbClearanceClass_;
    QLabel* lblMaximumNpshr_;

    QComboBox* cbPumpFamily_;
    QPushButton* btnSearchPump_;
    QLabel* imgZEMSizing_;
    vorn::FlexGridView* MSFlexGridPumpList_;
};
