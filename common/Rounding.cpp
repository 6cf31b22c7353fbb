#include "Rounding.h"

#include "NumberText.h"
#include "RuntimeError.h"

#include <cfenv>
#include <charconv>
#include <cmath>

namespace vorn {

namespace {
// Round to the nearest whole number, ties to even, whatever the current rounding mode.
double roundEven(double y) {
    double r = std::round(y); // ties away from zero
    if (std::fabs(y - std::trunc(y)) == 0.5) {
        r = 2.0 * std::round(y / 2.0);
    }
    return r;
}

constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                             1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

double wholeChecked(double x, double lo, double hi) {
    if (!std::isfinite(x)) {
        throw RuntimeError(errOverflow);
    }
    const double r = roundEven(x);
    if (r < lo || r > hi) {
        throw RuntimeError(errOverflow);
    }
    return r;
}
} // namespace

double roundHalfEven(double x, int decimals) {
    if (!std::isfinite(x) || decimals < 0 || decimals > 22) {
        return x;
    }
    const double p = kPow10[decimals];
    const double y = x * p;
    // Beyond 2^52 a double has no fraction left at this scale: nothing to round.
    if (!std::isfinite(y) || std::fabs(y) >= 4503599627370496.0) {
        return x;
    }
    const double r = roundEven(y) / p;
    return r == 0.0 ? 0.0 : r;
}

double roundSignificant(double x, int digits) {
    if (x == 0.0 || !std::isfinite(x) || digits < 1 || digits > 17) {
        return x;
    }
    // The shortest decimal form with that many digits, read back: the conversion rounds the
    // exact binary value half to even, with no power of ten that could overflow or underflow.
    char buf[40];
    const auto written =
        std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, digits - 1);
    double r = x;
    std::from_chars(buf, written.ptr, r);
    return r;
}

double roundForDisplay(double x, int decimals) {
    // Shown figures keep within this share of their value.
    constexpr double kDisplayTolerance = 0.001;
    constexpr int kDisplaySignificantDigits = 6;
    const double fixed = roundHalfEven(x, decimals);
    if (fixed == x || std::abs(fixed - x) < kDisplayTolerance * std::abs(x)) {
        return fixed;
    }
    return roundSignificant(x, kDisplaySignificantDigits);
}

std::int32_t toLong(double x) {
    return static_cast<std::int32_t>(wholeChecked(x, -2147483648.0, 2147483647.0));
}

std::int16_t toInteger(double x) {
    return static_cast<std::int16_t>(wholeChecked(x, -32768.0, 32767.0));
}

std::uint8_t toByte(double x) {
    return static_cast<std::uint8_t>(wholeChecked(x, 0.0, 255.0));
}

std::int32_t textToLong(std::string_view text) {
    const auto v = textToNumber(text);
    if (!v) {
        throw RuntimeError(errTypeMismatch);
    }
    return toLong(*v);
}

} // namespace vorn
