#include "PressureLossFields.h"

#include "Controls.h"
#include "MainWindowAccess.h"
#include "NumberBox.h"
#include "NumberText.h"
#include "ValueField.h"

#include <QComboBox>
#include <QLineEdit>

namespace vorn {

QString numberText(double value) {
    return QString::fromStdString(numberToText(value));
}

bool showInChosenUnitWithDuty(const ValueField& field, double density, QLineEdit* densityBox,
                              const char* dutyCombo) {
    const int before = unitIndexOfNumber(field.txtValue, field.cbUnit);
    if (!showInChosenUnit(field, density, densityBox)) {
        return false;
    }
    auto* duty = mainControl<QComboBox>(dutyCombo);
    const int chosen = field.cbUnit->currentIndex();
    if (duty == nullptr || chosen < 0 || chosen >= duty->count() ||
        duty->currentIndex() == chosen) {
        return true;
    }
    selectComboIndex(duty, chosen);
    if (duty->currentIndex() == chosen) {
        return true;
    }
    // The duty's message has named its box; this tab's density box is the one the user
    // reaches from here, and the duty takes its density from it.
    setComboIndexQuietly(field.cbUnit, before);
    convertFromSI(field.txtValue, field.cbUnit, field.txtSI, density);
    if (densityBox != nullptr) {
        densityBox->setFocus();
    }
    return false;
}

// Shows a twin in a duty field of the pump-selection tab.
void showInDuty(const char* dutyBox, const char* dutyCombo, QLineEdit* twin, double density) {
    auto* box = mainControl<QLineEdit>(dutyBox);
    auto* combo = mainControl<QComboBox>(dutyCombo);
    if (box != nullptr && combo != nullptr) {
        convertFromSI(box, combo, twin, density);
    }
}

} // namespace vorn
