// Creation, the unit lists and the conversions between display units and SI.
#include "CVornCalculator.h"

#include "CalculatorSupport.h"
#include "Hooks.h"
#include "NumberText.h"
#include "Rounding.h"
#include "RuntimeError.h"
#include "UnitCatalogue.h"

#include <cmath>

using namespace vorn::calc;

namespace vorn::calc {
// Shows an information message under the component title. Every exception is swallowed, so the
// noexcept conversions below can call it.
void showNotice(const std::string& text) noexcept {
    try {
        vorn::showMessage(text, vorn::MessageIcon::Information, kComponentTitle);
    } catch (...) {
        // The calculator's result does not depend on how the notice went.
    }
}
} // namespace vorn::calc

namespace {

const char* const kViscosityNeedsDensity =
    "Cannot compute value of viscosity because density has not been specified";
const char* const kPressureNeedsDensity =
    "Cannot compute value of pressure unit because density has not been specified";

// Units whose conversion also needs the liquid density, told by the names passed in.
enum class DensityRule { None, DivideOnEntry, MultiplyOnEntry };

// A default-built value has no rule and no message, which is what densityUse returns when no
// density is needed.
struct DensityUse {
    DensityRule rule = DensityRule::None;
    const char* message = nullptr;
};

// Names are matched ignoring case. For example, type "Viscosity" with unit "cP" divides by density
// on entry. Type "DynamicViscosity" with any unit other than mPas, cPs or PaS multiplies by
// density on entry.
DensityUse densityUse(const std::string& sType, const std::string& sUnit) {
    const bool milli = equalsIgnoringCase(sUnit, "mpas") || equalsIgnoringCase(sUnit, "cps");
    // A dynamic viscosity typed while the quantity is kinematic.
    if (equalsIgnoringCase(sType, "viscosity") && milli) {
        return {DensityRule::DivideOnEntry, kViscosityNeedsDensity};
    }
    // A kinematic viscosity typed while the quantity is dynamic.
    if (equalsIgnoringCase(sType, "dynamicviscosity") && !milli &&
        !equalsIgnoringCase(sUnit, "pas")) {
        return {DensityRule::MultiplyOnEntry, kViscosityNeedsDensity};
    }
    // Metres of liquid head.
    if (equalsIgnoringCase(sType, "pressure") && equalsIgnoringCase(sUnit, "m")) {
        return {DensityRule::MultiplyOnEntry, kPressureNeedsDensity};
    }
    return {};
}

} // namespace

// The measurement-system setting defaults to "0". Text that is not a number throws a type
// mismatch; otherwise the number, passed through toByte, picks the unit table.
CVornCalculator::CVornCalculator() {
    const std::string text = vorn::getSetting("VORN", "Measurement", "System", "0");
    const auto number = vorn::textToNumber(text);
    if (!number) {
        throw vorn::RuntimeError(vorn::errTypeMismatch);
    }
    buildUnitTable(vorn::toByte(*number));
}

// These three stop at the first step without a finite value and return 0.
double CVornCalculator::unitToSI(double dValue, const std::string& sType, const std::string& sUnit,
                                 double dDensityValue) const noexcept {
    // An unknown type or unit gives 0.
    const UnitRecord* unit = findUnit(findQuantity(sType), sUnit);
    if (unit == nullptr) {
        return 0;
    }
    const double x = dValue;
    const double t = unit->dHyperOffset + x;
    // The value is computed as F·x + O + H/(K + x), and the H term is dropped when K + x is 0. For
    // example, F = 1, O = 273.15 and H = 0 turn 20 into 293.15.
    double r = unit->dFactor * x + unit->dOffset;
    if (t != 0) {
        r = r + unit->dHyperFactor / t;
    }
    if (failed(t) || failed(r)) {
        return 0;
    }
    const DensityUse use = densityUse(sType, sUnit);
    if (use.rule != DensityRule::None) {
        // A NaN density also fails this test. Only this direction shows the notice.
        if (!(dDensityValue > 0)) {
            showNotice(use.message);
            return 0;
        }
        r = use.rule == DensityRule::DivideOnEntry ? r / dDensityValue : r * dDensityValue;
        if (failed(r)) {
            return 0;
        }
    }
    return vorn::roundHalfEven(r, 15);
}

double CVornCalculator::SIToUnit(double dValue, const std::string& sType, const std::string& sUnit,
                                 double dDensityValue) const noexcept {
    // The density rule is applied before the inverse, in the opposite direction to unitToSI, so
    // that the two calls undo each other.
    const UnitRecord* unit = findUnit(findQuantity(sType), sUnit);
    if (unit == nullptr) {
        return 0;
    }
    double y = dValue;
    const DensityUse use = densityUse(sType, sUnit);
    if (use.rule != DensityRule::None) {
        if (!(dDensityValue > 0)) {
            return 0;
        }
        y = use.rule == DensityRule::DivideOnEntry ? y * dDensityValue : y / dDensityValue;
        if (failed(y)) {
            return 0;
        }
    }
    const double F = unit->dFactor;
    const double H = unit->dHyperFactor;
    const double O = unit->dOffset;
    const double K = unit->dHyperOffset;
    double x = 0;
    if (F == 0) {
        const double d = y - O;
        if (d == 0 || failed(d)) {
            return 0; // division by zero
        }
        // With F equal to 0, y − O = H/(x + K), so x = H/(y − O) − K.
        x = H / d - K;
    } else if (H == 0) {
        // For example, O = 273.15 and F = 1 turn 293.15 back into 20.
        x = (y - O) / F;
    } else {
        // Multiplying y = F·x + O + H/(x + K) by (x + K) gives F·x² + (F·K + O − y)·x + (O·K + H −
        // K·y) = 0.
        const double b = F * K + O - y;
        const double c = O * K + H - K * y;
        if (failed(b) || failed(c)) {
            return 0;
        }
        x = solveEquation(F, b, c);
    }
    if (failed(x)) {
        return 0;
    }
    return vorn::roundHalfEven(x, 10);
}

void CVornCalculator::computeLine(double x1, double y1, double x2, double y2, double& a,
                                  double& b) const noexcept {
    // For example, the points (0, 1) and (2, 5) give a = 2 and b = 1. Equal x values take the
    // vertical-slope constant instead of dividing by zero.
    a = x2 == x1 ? kVerticalSlope : (y2 - y1) / (x2 - x1);
    b = y1 - x1 * a;
}

// A negative discriminant or a zero a gives 0. A repeated root is returned as it is. For example,
// a = 1, b = −1 and c = −2 give roots 2 and −1, and 2 is returned. When both roots are positive,
// or neither is, the result is 0.
double CVornCalculator::solveEquation(double a, double b, double c) const noexcept {
    const double d = square(b) - (a * 4) * c;
    if (failed(d) || d < 0) {
        return 0;
    }
    const double s = std::pow(d, 0.5);
    const double twoA = a + a;
    if (failed(s) || twoA == 0 || failed(twoA)) {
        return 0;
    }
    const double x1 = (s - b) / twoA;
    const double x2 = (-b - s) / twoA;
    if (failed(x1) || failed(x2)) {
        return 0;
    }
    if (x1 == x2) {
        return x1;
    }
    if ((x1 > 0) != (x2 > 0)) {
        return x1 > 0 ? x1 : x2;
    }
    return 0;
}

std::vector<std::string> CVornCalculator::getTypeUnit(const std::string& sType) const {
    int q = findQuantity(sType);
    if (q < 0) {
        // An unknown type falls back to the first quantity's units.
        q = 0;
    }
    const UnitType& type = unitTypes()[q];
    // The list holds one extra entry, so for three units the fourth name stays empty.
    std::vector<std::string> names(static_cast<std::size_t>(type.iNumberOfUnit) + 1);
    for (int j = 0; j < type.iNumberOfUnit; ++j) {
        names[j] = type.units[j].sName;
    }
    return names;
}
