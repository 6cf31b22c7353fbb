#pragma once
// Number boxes as the user meets them. A box refuses a text it cannot read and keeps the
// number it held before: its SI twin, or the number a reader would take, is then not what the
// user sees. An action that would run on that older number refuses instead, and so does a unit
// that would show a number the field does not hold; each refusal names the box by its caption
// on screen.
#include "ValueField.h"

#include <QString>

#include <optional>

class QComboBox;
class QLineEdit;
class QWidget;

namespace vorn {

// A label's text as the user reads it: without the mnemonic "&" and the closing ":".
QString shownCaption(const QString& labelText);

// Names a box that has no label of its own by a caption shown elsewhere: the frame it stands
// in alone, the header of its column (a QLabel or a QGroupBox, read when a message is made).
void setBoxCaption(QLineEdit* box, const QWidget* caption);

// The caption the user sees for a box, as shown: the label whose buddy it is, else the caption
// set by setBoxCaption; the box's object name when neither names it.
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

// The click handling of a unit combo: the field shown again in the unit just chosen. A unit
// the user chooses that needs a density while the field has none (whatever the value) brings
// the calculator's own message and puts the list back on the unit the box's number is in, so
// a number is never shown under a unit it is not in. A unit chosen, by the user or by the
// program (a unit carried over from another list), while the field holds no value for want of
// the density is refused the same way (densityRefusal, naming `densityBox`, which takes the
// focus): its twin's 0 would replace the number typed. Any other unit the program selects (a
// default) is shown as convertFromSI shows a value. Returns whether the new unit stands.
bool showInChosenUnit(QLineEdit* txtValue, QComboBox* cbUnit, QLineEdit* txtSI, double density,
                      QLineEdit* densityBox = nullptr);
inline bool showInChosenUnit(const ValueField& field, double density,
                             QLineEdit* densityBox = nullptr) {
    return showInChosenUnit(field.txtValue, field.cbUnit, field.txtSI, density, densityBox);
}
// The click handling of the unit combo of a field a calculation fills: an empty twin leaves
// the box empty under the unit just chosen.
bool showResultInChosenUnit(QLineEdit* txtValue, QComboBox* cbUnit, QLineEdit* txtSI,
                            double density, QLineEdit* densityBox = nullptr);
inline bool showResultInChosenUnit(const ValueField& field, double density,
                                   QLineEdit* densityBox = nullptr) {
    return showResultInChosenUnit(field.txtValue, field.cbUnit, field.txtSI, density, densityBox);
}

// True when the box's text reads as a number it takes; otherwise the refusal is shown as an
// information message, the focus goes to the box and the result is false.
bool confirmBoxNumber(QLineEdit* box, SignRule sign);

} // namespace vorn
