// The search, the hand-off of a listed pump and the sizing link of the pump-selection page.
#include "PumpSelectionPage.h"

#include "BusyCursor.h"
#include "Controls.h"
#include "Declaration.h"
#include "DesktopOpener.h"
#include "FlexGrid.h"
#include "Hooks.h"
#include "Messages.h"
#include "ModalDisplay.h"
#include "NumberBox.h"
#include "NumberText.h"
#include "PumpGrid.h"
#include "Rounding.h"
#include "RuntimeError.h"
#include "Settings.h"
#include "SkipErrors.h"
#include "ValueField.h"
#include "frmPumpConfigurator.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <exception>
#include <optional>
#include <utility>

using namespace vorn;

namespace {

// A box's number, read by the rule of every number box.
double boxNumber(const QLineEdit* box) {
    const auto value = numberOfValueText(box->text().toStdString());
    if (!value) {
        throw RuntimeError(errTypeMismatch);
    }
    return *value;
}

} // namespace

// A box that refused its text keeps the twin of its last accepted value, which the user no
// longer sees; the search refuses to run on it instead of listing pumps for a hidden duty,
// and names the box. The density is among them: the search does not read it, but a listed
// pump hands it to the configurator and its report. A lone "-", which a temperature box lets
// stand while its digits are to come, is no number to search with. A box in a unit that needs
// the density while there is none holds no value either: the search names it and the density
// box, where the user gives what the value lacks.
std::optional<std::pair<QLineEdit*, QString>> PumpSelectionPage::firstRefusedBox() const {
    struct Read {
        QLineEdit* box;
        SignRule sign;
        bool emptyIsNoLimit;
        QComboBox* unitNeedingDensity; // where the unit can need the density
    };
    const Read read[] = {
        {txtInputFlow_, SignRule::NotNegative, false, nullptr},
        {txtInputPressure_, SignRule::NotNegative, false, cbInputPressure_},
        {txtMaxTemperature_, SignRule::Any, false, nullptr},
        {txtInputDensity_, SignRule::NotNegative, false, nullptr},
        {txtInputDynamicViscosity_, SignRule::NotNegative, false, cbInputDynamicViscosity_},
        {txtMaxNpshrPressure_, SignRule::NotNegative, true, nullptr},
        {txtMaxVelocitySpeed_, SignRule::NotNegative, true, nullptr},
        {txtMaxParticleLength_, SignRule::NotNegative, true, nullptr},
        {txtSlipCorrectionFactor_, SignRule::Any, false, nullptr},
    };
    for (const Read& r : read) {
        if (r.emptyIsNoLimit && r.box->text().isEmpty()) {
            continue;
        }
        if (std::optional<QString> refusal = boxRefusal(r.box, r.sign)) {
            return std::make_pair(r.box, *std::move(refusal));
        }
        if (r.unitNeedingDensity == nullptr) {
            continue;
        }
        if (std::optional<QString> refusal =
                densityRefusal(r.box, r.unitNeedingDensity, dutyDensity(), txtInputDensity_)) {
            return std::make_pair(txtInputDensity_, *std::move(refusal));
        }
    }
    return std::nullopt;
}

PumpSearchInput PumpSelectionPage::readSearchInput() const {
    PumpSearchInput input;
    input.duty.dFlow = requiredTwinNumber(txtInputFlowSI_);
    input.duty.dPressure = requiredTwinNumber(txtInputPressureSI_);
    input.duty.dDynamicViscosity = requiredTwinNumber(txtInputDynamicViscositySI_);
    input.duty.dMaxTemperature = requiredTwinNumber(txtMaxTemperatureSI_);
    input.duty.dSlipCorrectionFactor = boxNumber(txtSlipCorrectionFactor_);
    if (!txtMaxNpshrPressure_->text().isEmpty()) {
        input.limits.dMaxNpshr = npshrLimitInMetres(boxNumber(txtMaxNpshrPressure_),
                                                    cbMaxNphsrPressure_->currentIndex());
    }
    if (!txtMaxVelocitySpeed_->text().isEmpty()) {
        input.limits.dMaxVelocity = velocityLimitInMetresPerSecond(
            boxNumber(txtMaxVelocitySpeed_), cbMaxVelocitySpeed_->currentIndex());
    }
    if (!txtMaxParticleLength_->text().isEmpty()) {
        input.limits.dMaxParticle = requiredTwinNumber(txtMaxParticleLengthSI_);
    }
    input.limits.sClearanceClass = cbClearanceClass_->currentText().toStdString();
    input.iMeasurementSystem = iMeasurementSystem;
    input.sPumpFamily = cbPumpFamily_->currentText().toStdString();
    return input;
}

void PumpSelectionPage::btnSearchPump_Click() {
    // The hourglass shows while the search runs. Every message comes after it has gone: a
    // message box under a busy pointer looks as if the program were still working.
    std::optional<BusyCursor> busy(std::in_place);
    emptyPumpList();
    auto refuse = [&busy](const QString& message, QWidget* focus) {
        busy.reset();
        showInformation(message);
        focus->setFocus();
    };
    if (!checkPositive(txtInputFlow_->text())) {
        refuse("You must enter a positive value in the capacity field.", txtInputFlow_);
        return;
    }
    if (cbPumpFamily_->currentText().isEmpty()) {
        refuse("You must specify a family of pumps.", cbPumpFamily_);
        return;
    }
    if (const auto refused = firstRefusedBox()) {
        refuse(refused->second, refused->first);
        return;
    }
    std::optional<std::string> error;
    try {
        // Taken once for this search; either may be gone once the program is shutting down.
        const DataMapperPtr mapper = oDataMapper;
        const std::shared_ptr<CVornCalculator> calculator = oCalculator;
        if (!mapper || !calculator) {
            throw RuntimeError(errObjectNotSet);
        }
        const PumpSearchInput input = readSearchInput();
        const std::int32_t lPumpFamilyId =
            comboItemData(cbPumpFamily_, cbPumpFamily_->currentIndex());
        const ResultSetPtr res = mapper->getRecord("", pumpFamilyQuery(lPumpFamilyId));
        emptyPumpList();
        PumpSearchResult found = searchPumps(*calculator, *res, input);
        fillPumpList(found.rows, res->getNumberOfRows() > 0);
        error = std::move(found.sError);
    } catch (const std::exception& e) {
        error = e.what();
    }
    busy.reset();
    if (error) {
        showCritical(QString("Error occurred. ") + QString::fromStdString(*error));
    }
}

// The list gains all its rows in one block, ending as adding them one by one ends (rows
// 1..n, columns 1..11, the lubrication column shown as the last row says, the cursor on the
// last row's speed), without growing the grid and moving its cursor a thousand times. Nothing
// is kept from the view: it hears of every change, so a single pump shows as well as a
// thousand.
void PumpSelectionPage::fillPumpList(const std::vector<PumpListRow>& rows, bool anyPumpRead) {
    FlexGrid* grid = pumpList();
    if (rows.empty()) {
        // The search sets the sort column after every pump it reads, listed or not.
        if (anyPumpRead) {
            grid->setCol(kSpeedColumn);
        }
        return;
    }
    const int first = grid->rows();
    const int count = static_cast<int>(rows.size());
    grid->setBlockText(first, 1, count, kPumpListTexts, [&rows](int i, int k) {
        return QString::fromStdString(
            rows[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)]);
    });
    grid->setColWidth(kLubricationColumn,
                      rows.back()[kPumpListTexts - 1].empty() ? 0 : kPumpListValueWidth);
    // The rows arrive sorted by speed from the search, in the order the grid's numeric sort
    // of the speed column gives: the list needs no sort of its own.
    grid->setRow(first + count - 1);
    grid->setCol(kSpeedColumn);
}

// ---- hand-off and sizing link -------------------------------------------------------------

// A failing step of the hand-off is passed over, so a pump whose record cannot be read still
// opens with what could be copied.
std::unique_ptr<frmPumpConfigurator> PumpSelectionPage::preparePumpConfigurator() {
    FlexGrid* grid = pumpList();
    const int r = grid->rowSel();
    const int c = findGridColumn(grid, "PumpId");
    if (c <= 0) {
        return nullptr;
    }
    skipErrors([&] { grid->setCol(c); });
    skipErrors([&] { grid->setRow(r); });
    // The header row's cell holds a caption, not a pump: such a click opens nothing.
    if (grid->row() < grid->fixedRows() || grid->text().isEmpty()) {
        return nullptr;
    }
    auto frm = std::make_unique<frmPumpConfigurator>(window());
    skipErrors([&] {
        const std::string key = integerToText(textToLong(grid->text().toStdString()));
        if (const DataMapperPtr mapper = oDataMapper) {
            frm->setResult(mapper->getRecord("PumpId=" + key, "Pump"));
        }
    });
    const char* nameHeader = iMeasurementSystem == 1   ? "Pump Name"
                             : iMeasurementSystem == 2 ? "Pump Type"
                                                       : nullptr;
    const int nameColumn = nameHeader ? findGridColumn(grid, nameHeader) : -1;
    if (nameColumn < 0) {
        return nullptr;
    }
    skipErrors([&] { frm->setCaption(getGridCell(grid, r, nameColumn)); });
    skipErrors([&] { copyGridRow(frm->pumpList(), grid, grid->row()); });
    // Twins before units, so each value ends shown in the unit chosen here.
    const std::pair<QLineEdit*, QLineEdit*> twins[] = {
        {frm->txtInitialFlowSI, txtInputFlowSI_},
        {frm->txtInputFlowSI, txtInputFlowSI_},
        {frm->txtInputPressureSI, txtInputPressureSI_},
        {frm->txtMaxTemperatureSI, txtMaxTemperatureSI_},
        {frm->txtInputDynamicViscositySI, txtInputDynamicViscositySI_},
        {frm->txtInputDensitySI, txtInputDensitySI_}};
    for (const auto& [target, source] : twins) {
        target->setText(source->text());
    }
    frm->txtChangeRPM->setText(getGridCell(grid, r, kSpeedColumn));
    const std::pair<QComboBox*, QComboBox*> units[] = {
        {frm->cbInputFlow, cbInputFlow_},
        {frm->cbInputDensity, cbInputDensity_},
        {frm->cbInputDynamicViscosity, cbInputDynamicViscosity_},
        {frm->cbInputPressure, cbInputPressure_},
        {frm->cbMaxTemperature, cbMaxTemperature_}};
    for (const auto& [target, source] : units) {
        setStartUnit(target, startUnit(source));
        skipErrors([&] { selectComboIndex(target, source->currentIndex()); });
    }
    return frm;
}

void PumpSelectionPage::MSFlexGridPumpList_Click() {
    // A click on the header row chooses no pump, whatever row the cursor sat on before.
    FlexGrid* grid = pumpList();
    if (grid->mouseRow() < grid->fixedRows()) {
        return;
    }
    if (std::unique_ptr<frmPumpConfigurator> frm = preparePumpConfigurator()) {
        showModal(*frm);
    }
}

void PumpSelectionPage::cbPumpFamily_LostFocus() {
    imgZEMSizing_->setVisible(cbPumpFamily_->currentText().contains("ZEM", Qt::CaseSensitive));
}

QString PumpSelectionPage::zemSizingAddress() {
    return QString::fromStdString(
        getSetting("VORN", kLinksSection, kZEMSizingKey, kZEMSizingDefault));
}

namespace {
// Where the user sets the address.
QString zemSizingSettingNote() {
    return "\n\nThe address is the setting \"ZEMSizing\" of section \"Links\" in the file\n" +
           settingsFileName("VORN");
}
} // namespace

void PumpSelectionPage::imgZEMSizing_Click() {
    // The desktop opens the workbook with its own program; what happens after that is the
    // program's business. A desktop that has no program for the address, or no opener at
    // all, is reported, or the click would seem to do nothing; so is a setting that holds no
    // address, which would only have the opener print its usage.
    const QString address = zemSizingAddress();
    const bool started = openWithDesktop(address, this, [address] {
        showInformation("Impossible to open the ZEM sizing workbook at this address:\n" + address +
                        zemSizingSettingNote());
    });
    if (!started) {
        showInformation("No address is set for the ZEM sizing workbook." + zemSizingSettingNote());
    }
}
