#pragma once
// Small helpers that carry the calculator's error policy into the formulas.
//
// Members that "skip a failing step and go on" keep the previous value of a variable whose
// power, root, logarithm or rounding fails (a negative base to a fraction, the logarithm of
// 0, an overflow, the rounding of an infinite value), while plain arithmetic stores what it
// gives, infinite or undefined values included. A result no step assigned is 0.
#include <cmath>
#include <string>

#include "Rounding.h"

namespace vorn::calc {

inline constexpr const char* kComponentTitle = "XVornCalculator";

// A power, root, logarithm or exponential counts as failed when it has no finite value.
inline bool failed(double value) {
    return !std::isfinite(value);
}

// target = value unless the step failed.
inline void assignUnlessFailed(double& target, double value) {
    if (!failed(value)) {
        target = value;
    }
}

// The value rounded half to even, or 0 when it cannot be rounded (not finite): the
// rounding step of a result that nothing else assigned.
inline double roundedOrZero(double value, int decimals) {
    return failed(value) ? 0.0 : vorn::roundHalfEven(value, decimals);
}

inline double square(double x) {
    return std::pow(x, 2.0);
}

// Decimal logarithm as the natural logarithm over that of 10: the calculator's formulas take
// it so, and every result is defined by it (it can differ from log10 in the last bit).
inline double log10ByLn(double x) {
    return std::log(x) / std::log(10.0);
}

// Shows one of the calculator's two notices; never lets a failing message hook escape.
void showNotice(const std::string& text) noexcept;

} // namespace vorn::calc
