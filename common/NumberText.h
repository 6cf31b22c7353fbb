#pragma once
// Numbers as the user reads and types them: at most 15 significant digits, no digit
// grouping, the user's decimal separator. The separator is a process-wide setting that
// the program fills from its locale at start; everything here is independent of the C
// library's LC_NUMERIC.
#include <optional>
#include <string>
#include <string_view>

namespace vorn {

void setDecimalSeparator(char separator);
char decimalSeparator();

// 0.5 -> "0,5" under a comma separator; -1 -> "-1"; 1e-05 -> "1E-05"; 1e15 -> "1E+15".
// Every finite double gives a text that textToNumber reads back (to the nearest double of
// its 15 digits).
std::string numberToText(double value);

// Strict parse under the current separator: optional blanks around, an optional sign,
// digits with at most one separator, an optional exponent. "", "1.2.3", "5-" fail.
std::optional<double> textToNumber(std::string_view text);

// True when `text` is a number exactly as numberToText writes it ("1E-05", "2.5" under a
// point separator): the program's own number text, whatever characters it holds.
bool isNumberTextAsWritten(std::string_view text);

// A whole number written as plain decimal digits (the key of a statement).
std::string integerToText(long long value);

} // namespace vorn
