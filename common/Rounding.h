#pragma once
// Rounding and whole-number conversions by the program's rules: halves go to the even
// neighbour, so that rounding many values drifts neither up nor down, and a value out of
// range is an overflow error, never a silent wrap-around to a wrong number.
#include <cstdint>
#include <string_view>

namespace vorn {

// x rounded half to even to the given number of decimals (0..22). A value too large to
// carry that many decimals, or a non-finite one, comes back unchanged.
double roundHalfEven(double x, int decimals);

// x rounded half to even to the given number of significant digits (1..17); 0 and values
// that are not finite come back unchanged.
double roundSignificant(double x, int digits);

// How a figure is shown with a fixed number of decimals: rounded to them, unless that moves
// it by 0.1 % or more (a small value in a large unit: 1.6667E-05 m3/s at 5 decimals is
// 2E-05, or 0); then rounded to 6 significant digits, so the figure still stands for its
// value and showing it again in another unit does not drift.
double roundForDisplay(double x, int decimals);

// To a 32-bit whole number, half to even; out of range or not finite: RuntimeError 6.
std::int32_t toLong(double x);
// To a 16-bit whole number, half to even; out of range: RuntimeError 6.
std::int16_t toInteger(double x);
// To a byte 0..255, half to even; out of range: RuntimeError 6.
std::uint8_t toByte(double x);

// Number text (user's separator) to a 32-bit whole number: not a number gives
// RuntimeError 13, out of range RuntimeError 6.
std::int32_t textToLong(std::string_view text);

} // namespace vorn
