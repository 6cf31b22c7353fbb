#pragma once
// Conversions between a unit of the converter's catalogue and its quantity's base unit.
// They never fail towards the caller: a division by zero, an overflow, an unknown
// quantity or a unit index outside the list gives 0.
//
// The centipoise unit (viscosity unit 5) is a dynamic viscosity; it reaches the kinematic
// base unit m2/s through the liquid density (kg/m3). `density` is that density, or
// nullopt when none is known (its box is empty or unreadable), which makes a centipoise
// conversion give 0.
#include <optional>
#include <string>

namespace vorn::unitrix {

constexpr int kCentipoiseUnit = 5;

// `value` in unit `index` of quantity `type` (any letter case) to the base unit.
double SIConversion(double value, const std::string& type, int index,
                    std::optional<double> density = std::nullopt);

// `value` in the base unit of `type` to unit `index`.
double SIInvConversion(double value, const std::string& type, int index,
                       std::optional<double> density = std::nullopt);

// The root of a*x^2 + b*x + c = 0 that is positive: the single root when both are equal
// (whatever its sign), 0 when there is no real root, when both roots are positive or
// neither is, and when a is 0.
double SolveEquation(double a, double b, double c);

// True when unit `index` of `type` is the density-coupled centipoise unit.
bool isCentipoise(const std::string& type, int index);

// A box's text as a value in the base unit: text that does not read as a number (user's
// decimal separator) counts as 0.
double baseFromText(const std::string& text, const std::string& type, int index,
                    std::optional<double> density);

// How a box shows a base value in its unit: rounded half to even to `decimals` (to 6
// significant digits where those would move it by 0.1 % or more) and written with the
// user's decimal separator.
std::string textInUnit(double base, const std::string& type, int index, int decimals,
                       std::optional<double> density);

} // namespace vorn::unitrix
