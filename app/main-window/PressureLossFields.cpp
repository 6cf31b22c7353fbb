#include "PressureLossFields.h"

#include "Controls.h"
#include "MainWindowAccess.h"
#include "NumberText.h"
#include "ValueField.h"

#include <QComboBox>
#include <QLineEdit>

namespace vorn {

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

} // namespace vorn
