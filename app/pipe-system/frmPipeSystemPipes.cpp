// The pipe list of the pipe-system window: creating a system, adding, consulting and
// deleting pipes, and the inputs of the pipe being edited.
#include "frmPipeSystem.h"

#include "Adapter.h"
#include "Controls.h"
#include "Hooks.h"
#include "Messages.h"
#include "NumberBox.h"
#include "NumberText.h"
#include "RuntimeError.h"
#include "SkipErrors.h"
#include "ValueField.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

namespace vorn {

namespace {

constexpr int kFirstStarter = 32;
constexpr int kFirstTransition = 35;
constexpr int kLastTransition = 38;
constexpr const char* kPipeLimitMessage =
    "Cannot add another pipe. Limit of pipes per system has been reached !";

// The number at the start of a text, blanks ignored, "." as decimal point; 0 when none.
double leadingNumber(const QString& text) {
    std::string s = text.toStdString();
    s.erase(std::remove_if(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c); }),
            s.end());
    return std::strtod(s.c_str(), nullptr);
}

// A quantity is a whole number of elements, 0 or more, read as a value box reads its number
// ("3", "3.0"); an emptied box means none of that element. nullopt for any other text: no
// number ("1.2.3", "5-", "1e5", full-width digits), a negative number or a fraction ("2.5").
std::optional<std::int32_t> quantityOfText(const QString& text) {
    if (text.isEmpty()) {
        return 0;
    }
    const std::optional<double> number = numberOfValueText(text.toStdString());
    if (!number || !(*number >= 0) || *number > std::numeric_limits<std::int32_t>::max() ||
        std::floor(*number) != *number) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(*number);
}

} // namespace

void frmPipeSystem::clearPipeInputs() {
    txtPipeLength->setText(QStringLiteral("0"));
    txtPipeLengthSI->setText(QStringLiteral("0"));
    txtPipeDiameterLength->setText(QStringLiteral("0"));
    txtPipeDiameterLengthSI->setText(QStringLiteral("0"));
    for (QLineEdit* box : txtElementQuantity) {
        box->setText(QStringLiteral("0"));
    }
}

void frmPipeSystem::setPipeInputsEnabled(bool enabled) {
    for (QWidget* w :
         std::initializer_list<QWidget*>{txtPipeLength, txtPipeDiameterLength, txtPipeLengthSI,
                                         txtPipeDiameterLengthSI, cbPipeMaterial}) {
        w->setEnabled(enabled);
    }
    for (QLineEdit* box : txtElementQuantity) {
        box->setEnabled(enabled);
    }
}

void frmPipeSystem::refillPipeChoosers() {
    fillPipeNumberCombo(cbDeletePipe, pipes_.pipeCount);
    fillPipeNumberCombo(cbConsultPipe, pipes_.pipeCount);
}

void frmPipeSystem::btnCreatePipeSystem_Click() {
    if (pipes_.pipeCount != 0) {
        if (!askYesNo("Creation of a new system will delete the current one. Confirm ?")) {
            return;
        }
        for (int i = 0; i < pipes_.pipeCount; ++i) {
            pipes_.clearPipe(i);
        }
        clearResults();
        showResultRows(0);
        pipes_.pipeCount = 0;
        refillPipeChoosers();
    }
    framePipe->setVisible(true);
}

// Starters only on the first pipe, transitions only on the later ones.
bool frmPipeSystem::checkPipeLimit() {
    bool result = true;
    if (pipes_.pipeCount >= PipeSystemData::kMaxPipes) {
        showCritical(kPipeLimitMessage);
        result = false;
    }
    const bool first = pipes_.pipeCount == 0;
    for (int i = kFirstStarter; i <= kLastTransition; ++i) {
        txtElementQuantity[static_cast<size_t>(i)]->setEnabled(i < kFirstTransition ? first
                                                                                    : !first);
    }
    return result;
}

void frmPipeSystem::btnAddPipe_Click() {
    setPipeInputsEnabled(true);
    clearPipeInputs();
    if (!checkPipeLimit()) {
        return;
    }
    cbDeletePipe->setVisible(false);
    cbConsultPipe->setVisible(false);
    frameAddPipe->setTitle("Add Pipe");
    btnAddPipeToSystem->setVisible(true);
    frameAddPipe->setVisible(true);
}

void frmPipeSystem::btnAddPipeToSystem_Click() {
    // The frame stays open after the tenth pipe; an eleventh would have no result row.
    if (pipes_.pipeCount >= PipeSystemData::kMaxPipes) {
        showCritical(kPipeLimitMessage);
        return;
    }
    for (size_t i = 0; i < txtElementQuantity.size(); ++i) {
        if (!quantityOfText(txtElementQuantity[i]->text())) {
            refuseQuantity(i);
            return;
        }
    }
    // A size box that refused its text still holds an older size in its twin, which the
    // pipe would get instead of the one on screen.
    if (!confirmBoxNumber(txtPipeLength, SignRule::NotNegative)) {
        return;
    }
    if (checkNumericText(txtPipeLengthSI->text()) && !checkPositive(txtPipeLengthSI->text())) {
        showInformation("Cannot add pipe to system. Reason: The pipe length must be a positive "
                        "value !");
        txtPipeLength->setFocus();
        return;
    }
    if (!confirmBoxNumber(txtPipeDiameterLength, SignRule::NotNegative)) {
        return;
    }
    if (checkNumericText(txtPipeDiameterLengthSI->text()) &&
        !checkPositive(txtPipeDiameterLengthSI->text())) {
        showInformation("Cannot add pipe to system. Reason: The pipe diameter must be a positive "
                        "value !");
        txtPipeDiameterLength->setFocus();
        return;
    }
    // A pipe that cannot be stored keeps the user's inputs, to be corrected.
    if (appendPipe() && checkPipeLimit()) {
        clearPipeInputs();
    }
}

// Names the element whose box holds no quantity, by its caption and its family's, and shows
// that box to be corrected. The caption is the element's label as shown: the labels hold
// stored names, so they get no buddy (an "&" in a name would turn into a mnemonic).
void frmPipeSystem::refuseQuantity(size_t element) {
    QLineEdit* box = txtElementQuantity[element];
    const QGroupBox* family = nullptr;
    for (size_t f = 0; f < elementFrames_.size(); ++f) {
        if (elementFrames_[f]->isAncestorOf(box)) {
            family = elementFrames_[f];
            skipErrors([&] { selectComboIndex(cbPipeElementFamily, static_cast<int>(f)); });
        }
    }
    showInformation(
        QString("Cannot add pipe to system. Reason: some quantities entered are not "
                "positive number : \"%1\" (%2)")
            .arg(lblPipeElement[element]->text(), family != nullptr ? family->title() : QString()));
    box->setFocus();
}

// Every input is converted before the slot is touched, so a failure stores nothing.
bool frmPipeSystem::appendPipe() {
    const int k = pipes_.pipeCount;
    double length = 0;
    double diameter = 0;
    std::array<std::int32_t, PipeSystemData::kElements> quantities{};
    try {
        if (k >= PipeSystemData::kMaxPipes) {
            throw RuntimeError(errSubscript);
        }
        length = requiredTwinNumber(txtPipeLengthSI);
        diameter = requiredTwinNumber(txtPipeDiameterLengthSI);
        for (size_t i = 0; i < txtElementQuantity.size(); ++i) {
            const std::optional<std::int32_t> quantity =
                quantityOfText(txtElementQuantity[i]->text());
            if (!quantity) {
                throw RuntimeError(errTypeMismatch);
            }
            quantities[i] = *quantity;
        }
    } catch (const RuntimeError&) {
        showInformation("Error Occured while adding pipe to system !");
        return false;
    }
    const auto slot = static_cast<size_t>(k);
    pipes_.pipeLengths[slot] = length;
    pipes_.pipeDiameters[slot] = diameter;
    pipes_.pipeMaterials[slot] = selectedMaterialId();
    pipes_.elementQuantities[slot] = quantities;
    pipes_.pipeCount = static_cast<std::int16_t>(k + 1);
    refillPipeChoosers();
    return true;
}

// The material's PipeMaterialId, the key the friction factor looks the roughness up by;
// -1 when no material is chosen.
std::int32_t frmPipeSystem::selectedMaterialId() const {
    const int position = cbPipeMaterial->currentIndex();
    return position < 0 ? -1 : comboItemData(cbPipeMaterial, position);
}

void frmPipeSystem::displayPipe(int n) {
    if (n < 0 || n >= PipeSystemData::kSlots) {
        return;
    }
    const auto slot = static_cast<size_t>(n);
    selectDefaultInputUnits();
    txtPipeLengthSI->setText(QString::fromStdString(numberToText(pipes_.pipeLengths[slot])));
    convertFromSI(txtPipeLength, cbPipeLength, txtPipeLengthSI, 0);
    txtPipeDiameterLengthSI->setText(
        QString::fromStdString(numberToText(pipes_.pipeDiameters[slot])));
    convertFromSI(txtPipeDiameterLength, cbPipeDiameterLength, txtPipeDiameterLengthSI, 0);
    setComboIndexQuietly(cbPipeMaterial,
                         cbPipeMaterial->findData(static_cast<int>(pipes_.pipeMaterials[slot])));
    for (size_t i = 0; i < txtElementQuantity.size(); ++i) {
        txtElementQuantity[i]->setText(QString::number(pipes_.elementQuantities[slot][i]));
    }
}

void frmPipeSystem::btnConsultPipe_Click() {
    frameAddPipe->setVisible(false);
    cbDeletePipe->setVisible(false);
    cbConsultPipe->setVisible(true);
}

void frmPipeSystem::btnDeletePipe_Click() {
    frameAddPipe->setVisible(false);
    cbConsultPipe->setVisible(false);
    cbDeletePipe->setVisible(true);
}

void frmPipeSystem::cbConsultPipe_Click() {
    if (cbConsultPipe->currentIndex() < 0) {
        return;
    }
    frameAddPipe->setTitle("Pipe Information");
    btnAddPipeToSystem->setVisible(false);
    clearPipeInputs();
    displayPipe(comboItemData(cbConsultPipe, cbConsultPipe->currentIndex()));
    setPipeInputsEnabled(false);
    frameAddPipe->setVisible(true);
}

void frmPipeSystem::cbDeletePipe_Click() {
    if (cbDeletePipe->currentIndex() < 0) {
        return;
    }
    const int n = comboItemData(cbDeletePipe, cbDeletePipe->currentIndex());
    frameAddPipe->setTitle("Pipe Information");
    btnAddPipeToSystem->setVisible(false);
    clearPipeInputs();
    displayPipe(n);
    setPipeInputsEnabled(false);
    frameAddPipe->setVisible(true);
    if (!askYesNo(QString("Confirm deletion of pipe n°%1").arg(n), "Delete a pipe from system")) {
        return;
    }
    pipes_.deletePipe(n);
    refillPipeChoosers();
    frameAddPipe->setVisible(false);
    clearResults();
    showResultRows(0);
}

// A length or diameter may be 0 while typed ("Add Pipe" refuses it), never negative.
void frmPipeSystem::pipeSizeChange(QLineEdit* txt, QComboBox* cb, QLineEdit* si,
                                   const char* negativeMessage) {
    const TextRefusal refusal = typedTextRefusal(txt->text().toStdString(), SignRule::NotNegative);
    if (refusal != TextRefusal::None) {
        showInformation(refusal == TextRefusal::Negative ? negativeMessage
                                                         : typedRefusalMessage(refusal));
        txt->setFocus();
    } else {
        applyDecimalSeparator(txt);
        convertToSI(txt, cb, si, 0);
    }
}

void frmPipeSystem::txtPipeLength_Change() {
    pipeSizeChange(txtPipeLength, cbPipeLength, txtPipeLengthSI,
                   "The pipe length must be a positive value !");
}

void frmPipeSystem::txtPipeDiameterLength_Change() {
    pipeSizeChange(txtPipeDiameterLength, cbPipeDiameterLength, txtPipeDiameterLengthSI,
                   "The pipe diameter must be a positive value !");
}

void frmPipeSystem::cbPipeLength_Click() {
    convertFromSI(txtPipeLength, cbPipeLength, txtPipeLengthSI, 0);
}

void frmPipeSystem::cbPipeDiameterLength_Click() {
    convertFromSI(txtPipeDiameterLength, cbPipeDiameterLength, txtPipeDiameterLengthSI, 0);
}

// A pipe carries at most one starter or transition, and only one of it.
void frmPipeSystem::txtElementQuantity_Change(int index) {
    if (index < kFirstStarter || index > kLastTransition) {
        return;
    }
    if (leadingNumber(txtElementQuantity[static_cast<size_t>(index)]->text()) <= 0) {
        return;
    }
    txtElementQuantity[static_cast<size_t>(index)]->setText(QStringLiteral("1"));
    for (int i = kFirstStarter; i <= kLastTransition; ++i) {
        if (i != index) {
            txtElementQuantity[static_cast<size_t>(i)]->setText(QStringLiteral("0"));
        }
    }
}

} // namespace vorn
