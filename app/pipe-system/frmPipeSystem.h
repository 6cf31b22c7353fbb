#pragma once
// The pipe-system window of one side of the pump: a list of up to ten pipes, each with its
// length, inner diameter, material and the quantities of 39 pipe elements; "Compute
// Pressure Drop" shows one result row per pipe, "Close Window" computes, writes the side's
// pressure drop and dynamic pressure into the main window and hides the window. A
// calculation that fails says why and writes nothing. The two windows (inlet and outlet)
// live for the whole run and keep their pipes between openings; the caption tells them
// apart.
#include "CResultSet.h"
#include "PipeSystemCalculation.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vorn {

class frmPipeSystem : public QDialog {
    Q_OBJECT
public:
    static constexpr int kResultRows = 10;
    static constexpr int kElementCount = 39;

    // Loads the window: reads the pipe materials and elements through the shared gateway,
    // fills the lists and captions; every failing step is skipped.
    explicit frmPipeSystem(QWidget* parent = nullptr);

    // The board.
    void btnCreatePipeSystem_Click();
    void btnComputePressureDrop_Click();
    void btnClose_Click();
    // The pipe list.
    void btnAddPipe_Click();
    void btnAddPipeToSystem_Click();
    void btnConsultPipe_Click();
    void btnDeletePipe_Click();
    void cbConsultPipe_Click();
    void cbDeletePipe_Click();
    void txtPipeLength_Change();
    void txtPipeDiameterLength_Change();
    void cbPipeLength_Click();
    void cbPipeDiameterLength_Click();
    void cbPipeElementFamily_Click();
    void txtElementQuantity_Change(int index);
    // Result rows: the velocity of pipe k at the main window's current flow, in the row's unit.
    void cbVelocity_Click(int k);
    // The pressure drop of pipe k in the unit just chosen; metres of liquid column need the
    // liquid's density, and without one the unit is refused.
    void cbPressure_Click(int k);

    const PipeSystemData& pipes() const { return pipes_; }
    double totalPressureDrop() const { return totalPressureDrop_; }
    const PipeSystemResult& lastResult() const { return lastResult_; }

    QLineEdit* txtPipeLength;
    QComboBox* cbPipeLength;
    QLineEdit* txtPipeLengthSI;
    QLineEdit* txtPipeDiameterLength;
    QComboBox* cbPipeDiameterLength;
    QLineEdit* txtPipeDiameterLengthSI;
    QComboBox* cbPipeMaterial;
    QComboBox* cbPipeElementFamily;
    std::array<QLineEdit*, kElementCount> txtElementQuantity{};
    std::array<QLabel*, kElementCount> lblPipeElement{};
    QComboBox* cbDeletePipe;
    QComboBox* cbConsultPipe;
    QGroupBox* framePipe;
    QGroupBox* frameAddPipe;
    QGroupBox* frameResult;
    QPushButton* btnAddPipeToSystem;

    struct ResultRow {
        QLineEdit* txtPipeNumber;
        QLineEdit* txtEquivalentPipeLength;
        QComboBox* cbEquivalentPipeLength;
        QLineEdit* txtEquivalentPipeLengthSI;
        QLineEdit* txtPressure;
        QComboBox* cbPressure;
        QLineEdit* txtPressureSI;
        QLineEdit* txtVelocity;
        QComboBox* cbVelocity;
        QLineEdit* txtReynold;
        QLineEdit* txtLambda;
    };
    std::array<ResultRow, kResultRows> results{};

protected:
    // Rows computed at an earlier opening are shown again at the liquid's density of now.
    void showEvent(QShowEvent* event) override;

private:
    void buildBoards();
    void buildInputFrame();
    void buildResultFrame();
    void loadTables();
    void initializePipeSystemForm();
    void clearPipeInputs();
    bool appendPipe();
    std::int32_t selectedMaterialId() const;
    void displayPipe(int n);
    bool checkPipeLimit();
    void setPipeInputsEnabled(bool enabled);
    void pipeSizeChange(QLineEdit* txt, QComboBox* cb, QLineEdit* si, const char* negativeMessage);
    void refuseQuantity(size_t element);
    void clearResults();
    void refillPipeChoosers();
    void selectDefaultInputUnits();
    void showResultRow(int k);
    void showResultRows(int rows);
    std::optional<PipeSystemResult> calculate();

    PipeSystemData pipes_;
    ResultSetPtr rsPipeMaterial;
    ResultSetPtr rsPipeElement;
    double totalPressureDrop_ = 0;
    PipeSystemResult lastResult_;
    std::array<QGroupBox*, 8> elementFrames_{};
};

} // namespace vorn
