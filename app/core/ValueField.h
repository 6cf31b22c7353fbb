#pragma once
// Value fields: a visible value box (QLineEdit "txt<Name>"), a unit combo (QComboBox
// "cb<Name>") and a hidden SI twin (QLineEdit "txt<Name>SI") whose text is the value of
// record. The combo's objectName names the quantity, so windows must set it.
//
// The rules are plain functions over texts (tested without windows); the widget routines
// read the controls, apply the rules and write the result back. Writing a text box runs its
// textChanged handling nested in the write, which is what chains a unit change through the
// value box into the twin.
#include <QString>

#include <optional>
#include <string>

class CVornCalculator;
class QComboBox;
class QLineEdit;
class QObject;

namespace vorn {

// The three controls of one value field.
struct ValueField {
    QLineEdit* txtValue = nullptr;
    QComboBox* cbUnit = nullptr;
    QLineEdit* txtSI = nullptr;
};
// The field `name` of a window: "txt" + name, "cb" + name and "txt" + name + "SI", found by
// objectName; a missing control throws RuntimeError 424.
ValueField findValueField(const QObject* window, const QString& name);

inline constexpr const char* kNotANumberMessage = "The value you entered is not a number !";
inline constexpr const char* kNotPositiveMessage = "The value you entered is not positive!";

// Only digits, "-", "," and "." and not beginning with a separator; the empty text passes.
// Texts of 32767 characters or more fail.
bool checkNumericText(const std::string& s);
// What a value box accepts: text that passes checkNumericText, or a number exactly as the
// program writes one ("1E-05", "1E+15" after a unit change), which the box must read back.
bool checkValueText(const std::string& s);
// The number a box's text stands for: the text passes checkValueText and, with the user's
// decimal separator in place of "." and ",", the locale number parse reads it whole. nullopt
// for a text that reads as no number: "", "-", "1.2.3", "5-", "1 000", "1e5", full-width digits.
std::optional<double> numberOfValueText(const std::string& text);

// Whether a box takes negative numbers (a static head, a temperature) or refuses them.
enum class SignRule { Any, NotNegative };
// Why a box, or an action that reads it, refuses a text: it reads as no number, or it is a
// lone "-" or a number below 0 where the sign rule refuses them. Where the refusal is shown,
// its message is chosen.
enum class TextRefusal { None, NoNumber, Negative };
// The refusal of a text typed into a box. The empty text is taken (the conversion makes it
// 0), and so is a lone "-" where negatives are taken (its digits are still to come).
TextRefusal typedTextRefusal(const std::string& text, SignRule sign);
// The refusal of a box's text by an action that would use its number: what the box refuses
// while typed, and what it takes while typed without being a number yet (the empty text, a
// lone "-").
TextRefusal actionTextRefusal(const std::string& text, SignRule sign);
// A box's own message for a refused typed text: kNotANumberMessage or kNotPositiveMessage;
// nullptr for TextRefusal::None.
const char* typedRefusalMessage(TextRefusal refusal);

// False for a lone "-" and for a number below 0; a text that is not a number passes (the
// conversion judges it).
bool checkNotNegative(const std::string& s);
// False for a lone "-" and for a number of 0 or below; a text that is not a number passes.
bool checkPositive(const std::string& s);

// Quantity name from a unit combo's control name: the keywords "flow", "density",
// "pressure", "length", "mass", "area", "temperature", "dynamicviscosity", "viscosity"
// (skipped once "dynamicviscosity" matched), "power", "volume" are searched in this order
// in the lower-cased name and the last one found wins; "" when none is found.
std::string quantityOfUnitCombo(const std::string& controlName);
// The density a conversion of this quantity receives: the given one for pressure,
// viscosity and dynamic viscosity, 0 for every other quantity.
double densityForQuantity(const std::string& quantity, double density);
// "." and then "," replaced by the user's decimal separator.
std::string withDecimalSeparator(const std::string& text);
// How a value in a unit is shown: the whole number when it lies within 0.1 % of a positive
// whole number, else rounded to 5 decimals (half to even), or to 6 significant digits where
// 5 decimals would move it by 0.1 % or more, as locale number text. Never 0 for a value
// other than 0.
std::string unitValueText(double value);

// The SI twin's text for a typed value: the value converted to the base unit and rounded to
// 10 decimals. nullopt when the text is not a number (the twin then keeps its value).
std::optional<std::string> siTextOfValue(const CVornCalculator& calc, const std::string& text,
                                         const std::string& quantity, const std::string& unit,
                                         double density);
// Whether a unit shows a value of its quantity only through a density above 0: metres of
// liquid column for a pressure, a kinematic unit of a dynamic viscosity and the reverse.
bool unitNeedsDensity(const CVornCalculator& calc, const std::string& quantity,
                      const std::string& unit);
// Whether the unit needs the density and the field has none (0 or below).
bool unitLacksDensity(const CVornCalculator& calc, const std::string& quantity,
                      const std::string& unit, double density);
// The value box's text for an SI twin's text (a twin that is not a number counts as 0).
// nullopt when the unit cannot show a value other than 0: a unit that needs a density while
// none is known, or an unknown unit.
std::optional<std::string> unitTextOfSI(const CVornCalculator& calc, const std::string& siText,
                                        const std::string& quantity, const std::string& unit,
                                        double density);

// Widget routines; the calculator is the shared oCalculator.
bool checkNumericText(const QString& s);
bool checkValueText(const QString& s);
bool checkNotNegative(const QString& s);
bool checkPositive(const QString& s);
inline bool checkNumericText(const char* s) {
    return checkNumericText(std::string(s));
}
inline bool checkNotNegative(const char* s) {
    return checkNotNegative(std::string(s));
}
inline bool checkPositive(const char* s) {
    return checkPositive(std::string(s));
}
void applyDecimalSeparator(QLineEdit* txt);
void convertToSI(QLineEdit* txtValue, QComboBox* cbUnit, QLineEdit* txtSI, double density);
// The unit a field starts in under the measurement system, which a figure falls back to when
// its unit can no longer show it; -1 when the program chose none for the list.
void setStartUnit(QComboBox* cbUnit, int index);
int startUnit(const QComboBox* cbUnit);
// The twin shown in the box, as a value the program wrote or shows again. Where the combo's
// unit needs a density the field has not (the density went to 0 since) and the value is not
// 0, the list moves, without its click handling, to the field's start unit when that one needs
// no density, else to its first unit that needs none, and the value is shown there: a box
// never keeps the figure of an older value. Returns false, with the box as it was, only when
// no unit of the list can show the value (an unknown unit).
bool convertFromSI(QLineEdit* txtValue, QComboBox* cbUnit, QLineEdit* txtSI, double density);
// The list position of the unit the box's number is in: the entry of the last conversion that
// tied the two (a unit click may have just moved the list), else the list's own.
int unitIndexOfNumber(const QLineEdit* txtValue, const QComboBox* cbUnit);
// The name of that unit.
QString unitOfNumber(const QLineEdit* txtValue, const QComboBox* cbUnit);
// Whether the box's number needs the density to be a value: a number other than 0 in a unit
// that needs the density. What the field holds then changes with the density, so its box is
// converted again whenever the density changes; a 0 is 0 at any density.
bool numberNeedsDensity(const QLineEdit* txtValue, const QComboBox* cbUnit);
// A field a calculation fills, which may not have run yet: an empty twin empties the box,
// any other is shown by convertFromSI.
void showResult(QLineEdit* txtValue, QComboBox* cbUnit, QLineEdit* txtSI, double density);
inline void showResult(const ValueField& field, double density) {
    showResult(field.txtValue, field.cbUnit, field.txtSI, density);
}
// A twin's number: its text read by the locale number parse; nullopt for a text that reads
// as none (the empty text included).
std::optional<double> twinNumber(const QLineEdit* twin);
// The same where a twin that reads as no number counts as 0, as the density argument of a
// window does with its density twin.
double twinValue(const QLineEdit* twin);
// The same where a twin that reads as no number stops the road that reads it: RuntimeError 13
// (type mismatch), which that road reports as its own failure.
double requiredTwinNumber(const QLineEdit* twin);

// The refusal of a text typed into `box` (typedTextRefusal): its message is shown and the
// focus put back into the box. True when the box refused its text.
bool refuseTypedText(QLineEdit* box, SignRule sign);

// The standard change handling of a value box, between the window's own preparation and
// follow-up: the typed text's check (a failure shows its message, puts the focus back and
// leaves the twin alone), then the decimal separator and the conversion into the twin. Where
// negatives are taken a lone "-" waits for its digits: no message, the twin keeps its value.
// Returns whether the value was converted.
bool runValueBoxChange(QLineEdit* txtValue, QComboBox* cbUnit, QLineEdit* txtSI, double density,
                       SignRule sign = SignRule::NotNegative);

} // namespace vorn
