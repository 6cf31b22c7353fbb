#pragma once
// Before an action uses what a number box shows. A box refuses a text it cannot read and
// keeps the number it held before: its SI twin, or the number a reader would take, is then
// not what the user sees. An action that would run on that older number refuses instead and
// names the box by its caption on screen.
#include "ValueField.h"

#include <QString>

#include <optional>

class QComboBox;
class QLineEdit;

namespace vorn {

// A label's text as the user reads it: without the mnemonic "&" and the closing ":".
QString shownCaption(const QString& labelText);

// The caption the user sees for a box: the label whose buddy it is, as shown; the box's
// object name when no label names it.
QString boxCaption(const QLineEdit* box);

// The message of an action's refusal of a box's text, naming the box by `caption`.
QString boxRefusalMessage(TextRefusal refusal, const QString& caption);

// The message that refuses the box's text at an action (actionTextRefusal), naming the box by
// its caption; nullopt when the text reads as a number the box takes under `sign`.
std::optional<QString> boxRefusal(const QLineEdit* box, SignRule sign);

// The refusal of a box whose number is in a unit that needs the density while there is none
// (unitOfNumber): the calculator could not convert the box's number and left its twin at 0,
// so the box shows a value the field does not hold. It names the box and the density box, whose
// number brings the value back. A box showing 0 holds 0 in every unit and is taken. nullopt when
// the field holds what it shows.
std::optional<QString> densityRefusal(const QLineEdit* box, const QComboBox* unit, double density,
                                      const QLineEdit* densityBox);

// The refusal of a static head other than 0 while there is no density: its pressure is the head
// times the density, so without one the head would count as none. It names the head box and the
// density box. nullopt when the head counts as it stands.
std::optional<QString> headDensityRefusal(const QLineEdit* head, double density,
                                          const QLineEdit* densityBox);
// True when the head counts as it stands; otherwise as confirmFieldDensity.
bool confirmHeadDensity(const QLineEdit* head, double density, QLineEdit* densityBox);

// True without a refusal (densityRefusal, headDensityRefusal); otherwise the refusal is shown
// as an information message, the focus goes to the density box and the result is false.
bool confirmDensity(const std::optional<QString>& refusal, QLineEdit* densityBox);

// True when the field holds the value its box shows; otherwise the refusal is shown as an
// information message, the focus goes to the density box and the result is false.
bool confirmFieldDensity(const ValueField& field, double density, QLineEdit* densityBox);

// True when the box's text reads as a number it takes; otherwise the refusal is shown as an
// information message, the focus goes to the box and the result is false.
bool confirmBoxNumber(QLineEdit* box, SignRule sign);

} // namespace vorn
