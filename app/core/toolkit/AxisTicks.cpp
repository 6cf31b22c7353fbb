#include "AxisTicks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace vorn {

namespace {

constexpr int kMostTicks = 10;
// A value that lies on a tick but misses it by a rounding error of its division still
// counts as on it.
constexpr double kOnTick = 1e-9;
// Ends closer than this, relative to the values' size, differ by rounding only: a
// least-squares line over a flat curve lands some 1e-15 off its points, and no measured or
// computed value of the program carries ten significant digits. Zooming into such a spread
// would show rounding as a slope, with more digits than any label has room for.
constexpr double kFlatSpread = 1e-10;
// Below this spread the powers of ten a step would need leave the range of doubles (and the
// logarithm of a spread rounded to 0 has no whole exponent): such a range is flat too.
constexpr double kSmallestSpread = 1e-300;
// How far, relative to its value, the axis of a flat curve reaches above and below it.
constexpr double kFlatHeight = 0.2;
constexpr double kLargest = std::numeric_limits<double>::max();
constexpr int kLeastDigits = 6;
// What a double holds exactly in decimal; more digits would show its binary noise.
constexpr int kMostDigits = std::numeric_limits<double>::digits10;

struct Range {
    double low = 0;
    double high = 0;
};

// The finite ends in order; a non-finite end takes the other one's value.
Range finiteRange(double low, double high) {
    if (!std::isfinite(low) || !std::isfinite(high)) {
        low = high = std::isfinite(low) ? low : std::isfinite(high) ? high : 0;
    }
    return {std::min(low, high), std::max(low, high)};
}

bool isFlat(const Range& r) {
    const double spread = r.high - r.low; // beyond the doubles for ends far apart: not flat
    const double size = std::max(std::abs(r.low), std::abs(r.high));
    return spread <= kFlatSpread * size || spread < kSmallestSpread;
}

// The range around a flat curve, its value in the middle. A value too close to zero for a
// height of its own gets 1 above and below, as a curve at zero does.
Range aroundFlat(const Range& flat) {
    const double value = flat.low / 2 + flat.high / 2;
    double height = std::abs(value) * kFlatHeight;
    if (height < kSmallestSpread) {
        height = 1;
    }
    return {std::max(value - height, -kLargest), std::min(value + height, kLargest)};
}

// The two ends and their middle: the axis of a range whose nice ticks would lie beyond the
// largest double.
AxisTicks endsOnly(const Range& r) {
    return {r.low, r.high, r.high / 2 - r.low / 2, 3};
}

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
    Range range = finiteRange(low, high);
    if (isFlat(range)) {
        range = aroundFlat(range);
    }
    if (std::isinf(range.high - range.low)) {
        // The chart draws an axis from its height, which no double holds for these ends: the
        // axis spans what it can around zero, a quarter of the largest double either way,
        // which leaves room for its outer ticks; the values beyond lie off the chart.
        range = {std::max(range.low, -kLargest / 4), std::min(range.high, kLargest / 4)};
    }
    const double spread = range.high - range.low;
    // The smallest step of the 1-2-5 series that gives at most ten ticks. The next smaller
    // one gave more than ten, so this one gives at least five. The spread is at least
    // kSmallestSpread here, so the exponent is a whole number well within an int.
    static constexpr std::array<double, 3> kMultiples = {1, 2, 5};
    int exponent = static_cast<int>(std::floor(std::log10(spread / kMostTicks))) - 1;
    for (;; ++exponent) {
        for (const double multiple : kMultiples) {
            const double step = scaled(multiple, exponent);
            const Span span = spanOf(range.low, range.high, step);
            const double count = span.last - span.first + 1;
            if (count <= kMostTicks) {
                AxisTicks ticks;
                ticks.step = step;
                ticks.min = scaled(multiple * span.first, exponent);
                ticks.max = scaled(multiple * span.last, exponent);
                ticks.count = static_cast<int>(count);
                // Near the largest double an outer tick, or the axis's height, may round up
                // beyond it.
                return std::isfinite(ticks.max - ticks.min) ? ticks : endsOnly(range);
            }
        }
    }
}

int labelDigits(const AxisTicks& ticks) {
    const double largest = std::max(std::abs(ticks.min), std::abs(ticks.max));
    if (!(ticks.step > 0) || !std::isfinite(ticks.step) || !std::isfinite(largest) ||
        largest == 0) {
        return kLeastDigits;
    }
    // The digits from the largest label's first one down to the step's.
    const double digits = std::floor(std::log10(largest)) - std::floor(std::log10(ticks.step)) + 1;
    return static_cast<int>(std::clamp(digits, double{kLeastDigits}, double{kMostDigits}));
}

} // namespace vorn
