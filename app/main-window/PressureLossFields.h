#pragma once
// Small steps the pressure-loss tab's fields share: numbers written as twins, and the hand-over of
// a twin or a unit to the duty of the pump-selection tab.
#include <QString>

class QLineEdit;

namespace vorn {

struct ValueField;

// A number as a calculation writes it into a twin: locale number text, not rounded.
QString numberText(double value);
// The click handling of a unit list of this tab whose field the duty shows too: the field is
// shown in the unit just chosen (showInChosenUnit), then the duty's list `dutyCombo` is given
// the same list position, which runs its own click handling. The duty's list refuses the unit
// where a click on it would (its number waits for the density); then this list goes back to
// the unit its number is in and `densityBox` takes the focus, so both lists keep their units
// and both numbers stay. Returns whether the unit stands in both lists.
bool showInChosenUnitWithDuty(const ValueField& field, double density, QLineEdit* densityBox,
                              const char* dutyCombo);
// Shows a twin in a duty field of the pump-selection tab.
void showInDuty(const char* dutyBox, const char* dutyCombo, QLineEdit* twin, double density);

} // namespace vorn
