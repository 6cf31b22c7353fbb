#include "ValueField.h"

#include "CVornCalculator.h"
#include "Controls.h"
#include "Declaration.h"
#include "Messages.h"
#include "NumberText.h"
#include "Rounding.h"
#include "RuntimeError.h"

#include <QComboBox>
#include <QLineEdit>

#include <algorithm>
#include <array>
#include <cmath>

namespace vorn {

namespace {

// The character counter of the check was a 16-bit integer: longer texts never passed.
constexpr std::size_t kMaxNumericTextLength = 32766;

std::string toLower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

void replaceAll(std::string& s, char from, char to) {
    std::replace(s.begin(), s.end(), from, to);
}

std::string textOf(const QLineEdit* box) {
    return box->text().toStdString();
}

// The list position of the unit a value box's number is in, kept on the box by every
// conversion that ties the two together, so a refused unit change can go back to it.
constexpr const char* kUnitOfText = "vornUnitOfText";

void rememberUnitOfText(QLineEdit* txtValue, const QComboBox* cbUnit) {
    txtValue->setProperty(kUnitOfText, cbUnit->currentIndex());
}

// Unit name and quantity of a unit combo, as the calculator wants them.
struct UnitOfCombo {
    std::string quantity;
    std::string unit;
};
UnitOfCombo unitOf(const QComboBox* cbUnit) {
    return {quantityOfUnitCombo(cbUnit->objectName().toStdString()),
            cbUnit->currentText().toStdString()};
}

} // namespace

bool checkNumericText(const std::string& s) {
    if (s.size() > kMaxNumericTextLength) {
        return false;
    }
    if (!s.empty() && (s.front() == ',' || s.front() == '.')) {
        return false;
    }
    return std::all_of(s.begin(), s.end(), [](char c) {
        return c == ',' || c == '.' || c == '-' || (c >= '0' && c <= '9');
    });
}

bool checkValueText(const std::string& s) {
    return checkNumericText(s) || isNumberTextAsWritten(s);
}

std::optional<double> numberOfValueText(const std::string& text) {
    if (!checkValueText(text)) {
        return std::nullopt;
    }
    return textToNumber(withDecimalSeparator(text));
}

TextRefusal typedTextRefusal(const std::string& text, SignRule sign) {
    if (!checkValueText(text)) {
        return TextRefusal::NoNumber;
    }
    // The sign is judged as the number will stand once the separators are the user's, so
    // "-1,5" typed under a point locale is refused as negative like "-1.5".
    const std::string number = withDecimalSeparator(text);
    if (sign == SignRule::NotNegative && !checkNotNegative(number)) {
        return TextRefusal::Negative;
    }
    if (number.empty() || (sign == SignRule::Any && number == "-")) {
        return TextRefusal::None;
    }
    // "1.2." or "5-" would leave the value of record on an older number than the one shown.
    return textToNumber(number) ? TextRefusal::None : TextRefusal::NoNumber;
}

TextRefusal actionTextRefusal(const std::string& text, SignRule sign) {
    const TextRefusal typed = typedTextRefusal(text, sign);
    if (typed != TextRefusal::None) {
        return typed;
    }
    return numberOfValueText(text) ? TextRefusal::None : TextRefusal::NoNumber;
}

const char* typedRefusalMessage(TextRefusal refusal) {
    switch (refusal) {
    case TextRefusal::NoNumber:
        return kNotANumberMessage;
    case TextRefusal::Negative:
        return kNotPositiveMessage;
    case TextRefusal::None:
        break;
    }
    return nullptr;
}

bool checkNotNegative(const std::string& s) {
    if (s == "-") {
        return false;
    }
    const auto value = textToNumber(s);
    return !value || *value >= 0;
}

bool checkPositive(const std::string& s) {
    if (s == "-") {
        return false;
    }
    const auto value = textToNumber(s);
    return !value || *value > 0;
}

std::string quantityOfUnitCombo(const std::string& controlName) {
    static constexpr std::array<const char*, 11> kKeywords = {
        "flow",        "density",          "pressure",  "length", "mass",  "area",
        "temperature", "dynamicviscosity", "viscosity", "power",  "volume"};
    const std::string name = toLower(controlName);
    std::string quantity;
    bool dynamicViscosity = false;
    for (const std::string keyword : kKeywords) {
        if (keyword == "viscosity" && dynamicViscosity) {
            continue;
        }
        if (name.find(keyword) != std::string::npos) {
            quantity = keyword;
            dynamicViscosity = dynamicViscosity || keyword == "dynamicviscosity";
        }
    }
    return quantity;
}

double densityForQuantity(const std::string& quantity, double density) {
    const bool needsDensity =
        quantity == "viscosity" || quantity == "dynamicviscosity" || quantity == "pressure";
    return needsDensity ? density : 0.0;
}

std::string withDecimalSeparator(const std::string& text) {
    std::string out = text;
    const char separator = decimalSeparator();
    replaceAll(out, '.', separator);
    replaceAll(out, ',', separator);
    return out;
}

std::string unitValueText(double value) {
    const double whole = roundHalfEven(value, 0);
    if (whole > 0 && std::abs(whole - value) < 0.001 * whole) {
        return numberToText(whole);
    }
    return numberToText(roundForDisplay(value, 5));
}

std::optional<std::string> siTextOfValue(const CVornCalculator& calc, const std::string& text,
                                         const std::string& quantity, const std::string& unit,
                                         double density) {
    const auto value = textToNumber(text);
    if (!value) {
        return std::nullopt;
    }
    const double si = calc.unitToSI(*value, quantity, unit, densityForQuantity(quantity, density));
    return numberToText(roundHalfEven(si, 10));
}

bool unitNeedsDensity(const CVornCalculator& calc, const std::string& quantity,
                      const std::string& unit) {
    // The calculator answers 0 for a unit it cannot reach; one base unit, which no unit maps
    // to 0, tells whether a density is what it lacks.
    return densityForQuantity(quantity, 1.0) != 0.0 &&
           calc.SIToUnit(1.0, quantity, unit, 0.0) == 0.0 &&
           calc.SIToUnit(1.0, quantity, unit, 1000.0) != 0.0;
}

bool unitLacksDensity(const CVornCalculator& calc, const std::string& quantity,
                      const std::string& unit, double density) {
    return !(densityForQuantity(quantity, density) > 0.0) && unitNeedsDensity(calc, quantity, unit);
}

std::optional<std::string> unitTextOfSI(const CVornCalculator& calc, const std::string& siText,
                                        const std::string& quantity, const std::string& unit,
                                        double density) {
    const double si = textToNumber(siText).value_or(0.0);
    const double d = densityForQuantity(quantity, density);
    const double value = calc.SIToUnit(si, quantity, unit, d);
    // The calculator answers 0 both for a true 0 and for a unit it cannot reach; one unit of
    // the base tells the two apart (no unit maps 1 base unit to 0).
    if (value == 0.0 && si != 0.0 && calc.SIToUnit(1.0, quantity, unit, d) == 0.0) {
        return std::nullopt;
    }
    return unitValueText(value);
}

ValueField findValueField(const QObject* window, const QString& name) {
    return {control<QLineEdit>(window, "txt" + name), control<QComboBox>(window, "cb" + name),
            control<QLineEdit>(window, "txt" + name + "SI")};
}

bool checkNumericText(const QString& s) {
    return checkNumericText(s.toStdString());
}
bool checkValueText(const QString& s) {
    return checkValueText(s.toStdString());
}
bool checkNotNegative(const QString& s) {
    return checkNotNegative(s.toStdString());
}
bool checkPositive(const QString& s) {
    return checkPositive(s.toStdString());
}

void applyDecimalSeparator(QLineEdit* txt) {
    // Two assignments as the user would see them: each one that changes the text runs the
    // box's change handling again.
    const char separator = decimalSeparator();
    for (const char from : {'.', ','}) {
        std::string text = textOf(txt);
        replaceAll(text, from, separator);
        if (text != textOf(txt)) {
            txt->setText(QString::fromStdString(text));
        }
    }
    txt->setCursorPosition(static_cast<int>(txt->text().size()));
}

void convertToSI(QLineEdit* txtValue, QComboBox* cbUnit, QLineEdit* txtSI, double density) {
    if (txtValue->text().isEmpty()) {
        txtValue->setText("0");
    }
    if (!oCalculator) {
        return;
    }
    const auto [quantity, unit] = unitOf(cbUnit);
    if (const auto si = siTextOfValue(*oCalculator, textOf(txtValue), quantity, unit, density)) {
        rememberUnitOfText(txtValue, cbUnit);
        txtSI->setText(QString::fromStdString(*si));
    }
}

namespace {

constexpr const char* kStartUnit = "vornStartUnit";

bool showsWithoutDensity(const QComboBox* cbUnit, const std::string& quantity, int index) {
    return index >= 0 && index < cbUnit->count() &&
           !unitNeedsDensity(*oCalculator, quantity, cbUnit->itemText(index).toStdString());
}

// Where a figure goes when its unit can no longer show it: the unit the field starts in, as
// the user knows it from the first start, when it needs no density; otherwise the first entry
// of the list that shows its quantity without one; -1 for none.
int unitWithoutDensity(const QComboBox* cbUnit, const std::string& quantity) {
    if (showsWithoutDensity(cbUnit, quantity, startUnit(cbUnit))) {
        return startUnit(cbUnit);
    }
    for (int i = 0; i < cbUnit->count(); ++i) {
        if (showsWithoutDensity(cbUnit, quantity, i)) {
            return i;
        }
    }
    return -1;
}

} // namespace

void setStartUnit(QComboBox* cbUnit, int index) {
    cbUnit->setProperty(kStartUnit, index);
}

int startUnit(const QComboBox* cbUnit) {
    bool known = false;
    const int index = cbUnit->property(kStartUnit).toInt(&known);
    return known ? index : -1;
}

bool convertFromSI(QLineEdit* txtValue, QComboBox* cbUnit, QLineEdit* txtSI, double density) {
    if (txtSI->text().isEmpty()) {
        txtSI->setText("0");
    }
    if (!oCalculator) {
        return true;
    }
    const std::string quantity = unitOf(cbUnit).quantity;
    auto shown = [&] {
        return unitTextOfSI(*oCalculator, textOf(txtSI), quantity, unitOf(cbUnit).unit, density);
    };
    auto text = shown();
    if (!text && unitLacksDensity(*oCalculator, quantity, unitOf(cbUnit).unit, density)) {
        if (const int unit = unitWithoutDensity(cbUnit, quantity); unit >= 0) {
            setComboIndexQuietly(cbUnit, unit);
            text = shown();
        }
    }
    if (!text) {
        return false;
    }
    rememberUnitOfText(txtValue, cbUnit);
    txtValue->setText(QString::fromStdString(*text));
    return true;
}

int unitIndexOfNumber(const QLineEdit* txtValue, const QComboBox* cbUnit) {
    bool known = false;
    const int unit = txtValue->property(kUnitOfText).toInt(&known);
    return known && unit >= 0 && unit < cbUnit->count() ? unit : cbUnit->currentIndex();
}

QString unitOfNumber(const QLineEdit* txtValue, const QComboBox* cbUnit) {
    return cbUnit->itemText(unitIndexOfNumber(txtValue, cbUnit));
}

bool numberNeedsDensity(const QLineEdit* txtValue, const QComboBox* cbUnit) {
    return oCalculator && numberOfValueText(textOf(txtValue)).value_or(0.0) != 0.0 &&
           unitNeedsDensity(*oCalculator, unitOf(cbUnit).quantity,
                            unitOfNumber(txtValue, cbUnit).toStdString());
}

void showResult(QLineEdit* txtValue, QComboBox* cbUnit, QLineEdit* txtSI, double density) {
    if (txtSI->text().isEmpty()) {
        txtValue->clear();
    } else {
        convertFromSI(txtValue, cbUnit, txtSI, density);
    }
}

std::optional<double> twinNumber(const QLineEdit* twin) {
    return textToNumber(textOf(twin));
}

double twinValue(const QLineEdit* twin) {
    return twinNumber(twin).value_or(0.0);
}

double requiredTwinNumber(const QLineEdit* twin) {
    const auto value = twinNumber(twin);
    if (!value) {
        throw RuntimeError(errTypeMismatch);
    }
    return *value;
}

bool refuseTypedText(QLineEdit* box, SignRule sign) {
    const char* message = typedRefusalMessage(typedTextRefusal(textOf(box), sign));
    if (message == nullptr) {
        return false;
    }
    showInformation(message);
    box->setFocus();
    return true;
}

bool runValueBoxChange(QLineEdit* txtValue, QComboBox* cbUnit, QLineEdit* txtSI, double density,
                       SignRule sign) {
    if (refuseTypedText(txtValue, sign) || txtValue->text() == QLatin1String("-")) {
        return false;
    }
    applyDecimalSeparator(txtValue);
    convertToSI(txtValue, cbUnit, txtSI, density);
    return true;
}

} // namespace vorn
