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
