#include "AxisTicks.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vorn {

namespace {

constexpr int kMostTicks = 10;
// A value that lies on a tick but misses it by a rounding error of its division still
// counts as on it.
constexpr double kOnTick = 1e-9;

// Ticks from floor(low / step) to ceil(high / step), as whole multiples of the step.
struct Span {
    double first = 0;
    double last = 0;
};
Span spanOf(double low, double high, double step) {
    return {std::floor(low / step + kOnTick), std::ceil(high / step - kOnTick)};
}

// m x 10^k as exactly as a double holds it: dividing by the power of ten for negative k
// avoids the error of multiplying by its inexact inverse (0.1 x 3 is not 0.3).
double scaled(double multiple, int exponent) {
    return exponent >= 0 ? multiple * std::pow(10.0, exponent)
                         : multiple / std::pow(10.0, -exponent);
}

} // namespace

AxisTicks niceAxisTicks(double low, double high) {
    if (low > high) {
        std::swap(low, high);
    }
    if (!std::isfinite(low) || !std::isfinite(high)) {
        low = high = std::isfinite(low) ? low : std::isfinite(high) ? high : 0;
    }
    if (low == high) {
        low -= 1;
        high += 1;
    }
    if (!std::isfinite(high - low)) { // beyond any step: the two ends alone
        return {low, high, high / 2 - low / 2, 3};
    }
    // The smallest step of the 1-2-5 series that gives at most ten ticks. The next smaller
    // one gave more than ten, so this one gives at least five.
    static constexpr std::array<double, 3> kMultiples = {1, 2, 5};
    int exponent = static_cast<int>(std::floor(std::log10((high - low) / kMostTicks))) - 1;
    for (;; ++exponent) {
        for (const double multiple : kMultiples) {
            const double step = scaled(multiple, exponent);
            const Span span = spanOf(low, high, step);
            const double count = span.last - span.first + 1;
            if (count <= kMostTicks) {
                AxisTicks ticks;
                ticks.step = step;
                ticks.min = scaled(multiple * span.first, exponent);
                ticks.max = scaled(multiple * span.last, exponent);
                ticks.count = static_cast<int>(count);
                return ticks;
            }
        }
    }
}

} // namespace vorn
