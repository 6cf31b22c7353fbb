/*
 * Converts a value between one unit of the converter's catalogue and its quantity's base unit, in
 * both directions. The forward path computes dFactor*v + dOffset + dHyperFactor/(dHyperOffset +
 * v). The inverse path solves that same relation for v as a linear, reciprocal or quadratic
 * equation, depending on which coefficients are zero. A failing step throws Failed inside an
 * orZero lambda, which hands 0 to the caller. The text helpers chain number reading, conversion,
 * rounding and formatting.
 */
#include "Conversions.h"

#include "NumberText.h"
#include "Rounding.h"
#include "UnitTable.h"

#include <cmath>

namespace vorn::unitrix {

namespace {

// A failed step (division by zero, overflow) ends the conversion with 0.
struct Failed {};

double divide(double numerator, double denominator) {
    if (denominator == 0) {
        throw Failed{};
    }
    return numerator / denominator;
}

double finiteOrFail(double x) {
    if (!std::isfinite(x)) {
        throw Failed{};
    }
    return x;
}

// The bound is units.size(), which counts the spare record, so the spare index passes this check;
// its zero coefficients then give 0, or a division by zero that also ends as 0.
const UnitRecord* findUnit(const std::string& type, int index) {
    const UnitType* q = findQuantity(type);
    if (q == nullptr || index < 0 || index >= static_cast<int>(q->units.size())) {
        return nullptr;
    }
    return &q->units[static_cast<size_t>(index)];
}

// Only Failed becomes 0; any other exception leaves the call.
template <class F> double orZero(F&& f) {
    try {
        return f();
    } catch (const Failed&) {
        return 0;
    }
}

} // namespace

bool isCentipoise(const std::string& type, int index) {
    return lowerCase(type) == "viscosity" && index == kCentipoiseUnit;
}

double SIConversion(double value, const std::string& type, int index,
                    std::optional<double> density) {
    const UnitRecord* u = findUnit(type, index);
    if (u == nullptr) {
        return 0;
    }
    return orZero([&] {
        const double d = u->dHyperOffset + value;
        double y = u->dFactor * value + u->dOffset;
        // A zero denominator skips the reciprocal term instead of failing: a Kelvin value of
        // 273.15 with dHyperOffset -273.15 gives d = 0 and y = 273.15 - 273.15 = 0.
        if (d != 0) {
            y += u->dHyperFactor / d;
        }
        if (isCentipoise(type, index)) {
            if (!density) {
                return 0.0;
            }
            // Pa.s over kg/m3 gives m2/s: 1 cP is 0.001 Pa.s, and over 1000 kg/m3 that gives
            // 1e-06.
            y = divide(y, *density);
        }
        return finiteOrFail(y);
    });
}

double SIInvConversion(double value, const std::string& type, int index,
                       std::optional<double> density) {
    const UnitRecord* u = findUnit(type, index);
    if (u == nullptr) {
        return 0;
    }
    return orZero([&] {
        const double f = u->dFactor, h = u->dHyperFactor, o = u->dOffset, g = u->dHyperOffset;
        const double y = value;
        double x = 0;
        // With no linear term, y = o + h/(g + x), so x = h/(y - o) - g; a y equal to o divides by
        // zero and gives 0.
        if (f == 0) {
            x = divide(h, y - o) - g;
        } else if (h == 0) {
            x = (y - o) / f;
        } else {
            // Multiplying y = f*x + o + h/(g + x) by (g + x) gives f*x^2 + (f*g + o - y)*x + (o*g
            // + h - y*g) = 0, whose positive root is x.
            x = SolveEquation(f, f * g + o - y, o * g + h - y * g);
        }
        if (isCentipoise(type, index)) {
            if (!density) {
                return 0.0;
            }
            // Undoes the forward path's division by the density.
            x = *density * x;
        }
        return finiteOrFail(x);
    });
}

double SolveEquation(double a, double b, double c) {
    return orZero([&] {
        const double disc = finiteOrFail(b * b - 4 * a * c);
        if (disc < 0) {
            return 0.0;
        }
        // An a of 0 fails here, so a non-quadratic gives 0.
        const double r1 = divide(std::sqrt(disc) - b, 2 * a);
        const double r2 = divide(-b - std::sqrt(disc), 2 * a);
        // The roots are equal only when disc is 0: a = 1, b = 2, c = 1 gives -1, which is returned
        // even though it is negative.
        if (r1 == r2) {
            return r1;
        }
        if (r1 > 0 && r2 > 0) {
            return 0.0; // two candidates: no single answer
        }
        if (r1 > 0) {
            return r1;
        }
        if (r2 > 0) {
            return r2;
        }
        return 0.0;
    });
}

double baseFromText(const std::string& text, const std::string& type, int index,
                    std::optional<double> density) {
    const std::optional<double> typed = textToNumber(text);
    return typed ? SIConversion(*typed, type, index, density) : 0.0;
}

std::string textInUnit(double base, const std::string& type, int index, int decimals,
                       std::optional<double> density) {
    // The value is rounded in the target unit, not the base unit, so the decimals apply to the
    // figure the box shows.
    return numberToText(roundForDisplay(SIInvConversion(base, type, index, density), decimals));
}

} // namespace vorn::unitrix
