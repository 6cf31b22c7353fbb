#pragma once
// Small steps the pressure-loss tab's fields share: numbers written as twins, and the hand-over of
// a twin or a unit to the duty of the pump-selection tab.
#include <QString>

class QComboBox;
class QLineEdit;

namespace vorn {

// A number as a calculation writes it into a twin: locale number text, not rounded.
QString numberText(double value);
// Gives a duty unit combo the list position of its twin on this tab; the duty field is then
// shown again in that unit by the combo's own handling.
void followUnit(const char* dutyCombo, const QComboBox* source);
// Shows a twin in a duty field of the pump-selection tab.
void showInDuty(const char* dutyBox, const char* dutyCombo, QLineEdit* twin, double density);

} // namespace vorn
