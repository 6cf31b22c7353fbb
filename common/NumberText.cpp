#include "NumberText.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <string>

namespace vorn {

namespace {
std::atomic<char> gSeparator{'.'};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A finite, non-zero double as significant digits (no trailing zeros) and a decimal exponent:
// value = d1.d2d3... x 10^exponent.
struct Decimal {
    bool negative = false;
    char digits[24] = {};
    int count = 0;
    int exponent = 0;
};

// Reads what to_chars writes in scientific form ("-1.2345e+03").
Decimal readScientific(const char* first, const char* last) {
    Decimal d;
    const char* p = first;
    if (*p == '-') {
        d.negative = true;
        ++p;
    }
    for (; p != last && *p != 'e'; ++p) {
        if (isDigit(*p) && d.count < static_cast<int>(sizeof d.digits)) {
            d.digits[d.count++] = *p;
        }
    }
    std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), last, d.exponent);
    while (d.count > 1 && d.digits[d.count - 1] == '0') {
        --d.count;
    }
    return d;
}

constexpr int kSignificantDigits = 15;

// Near the largest double, rounding to 15 digits can pass it (1.79769313486232E+308 is no
// double); there the 15 digits are cut toward zero instead, which reads back.
constexpr double kNearLargestDouble = 1.7976931348623e308;

// The value's 15 significant digits, as the user's runtime wrote numbers.
Decimal fifteenDigits(double value) {
    char buf[64];
    // The shortest digits that read back. When they are 15 or fewer they are also the value
    // rounded to 15 digits (a normal double's half-ulp is far below half a unit of its 15th
    // digit), and finding them is cheaper than rounding the exact value: most cells of a
    // query are such numbers. Subnormal doubles carry fewer digits and take the long way.
    std::to_chars_result res{};
    if (std::isnormal(value)) {
        res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
        const Decimal d = readScientific(buf, res.ptr);
        if (d.count <= kSignificantDigits) {
            return d;
        }
    }
    res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific,
                        kSignificantDigits - 1);
    double back = 0;
    if (std::abs(value) > kNearLargestDouble &&
        std::from_chars(buf, res.ptr, back).ec == std::errc::result_out_of_range) {
        // 17 digits name the value exactly; the last two are cut off.
        res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific,
                            kSignificantDigits + 1);
        Decimal d = readScientific(buf, res.ptr);
        d.count = std::min(d.count, kSignificantDigits);
        while (d.count > 1 && d.digits[d.count - 1] == '0') {
            --d.count;
        }
        return d;
    }
    return readScientific(buf, res.ptr);
}

// The general format of 15 digits: plain notation for exponents from -5 (exclusive) to 15
// (exclusive), scientific otherwise with at least two exponent digits; no trailing zeros.
std::string generalText(const Decimal& d, char separator) {
    std::string out;
    out.reserve(32);
    if (d.negative) {
        out += '-';
    }
    if (d.exponent < -4 || d.exponent >= kSignificantDigits) {
        out += d.digits[0];
        if (d.count > 1) {
            out += separator;
            out.append(d.digits + 1, static_cast<std::size_t>(d.count - 1));
        }
        out += 'E';
        out += d.exponent < 0 ? '-' : '+';
        const int e = std::abs(d.exponent);
        if (e < 10) {
            out += '0';
        }
        out += std::to_string(e);
    } else if (d.exponent < 0) {
        out += '0';
        out += separator;
        out.append(static_cast<std::size_t>(-d.exponent - 1), '0');
        out.append(d.digits, static_cast<std::size_t>(d.count));
    } else {
        const int whole = d.exponent + 1;
        if (d.count <= whole) {
            out.append(d.digits, static_cast<std::size_t>(d.count));
            out.append(static_cast<std::size_t>(whole - d.count), '0');
        } else {
            out.append(d.digits, static_cast<std::size_t>(whole));
            out += separator;
            out.append(d.digits + whole, static_cast<std::size_t>(d.count - whole));
        }
    }
    return out;
}
} // namespace

void setDecimalSeparator(char separator) {
    gSeparator = separator;
}
char decimalSeparator() {
    return gSeparator;
}

std::string numberToText(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    if (value == 0.0) {
        return "0"; // also for -0
    }
    return generalText(fifteenDigits(value), gSeparator);
}

std::optional<double> textToNumber(std::string_view text) {
    const char sep = gSeparator;
    size_t b = 0, e = text.size();
    while (b < e && (text[b] == ' ' || text[b] == '\t')) {
        ++b;
    }
    while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t')) {
        --e;
    }
    size_t i = b;
    const bool plus = i < e && text[i] == '+';
    if (i < e && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    int digits = 0;
    size_t sepAt = std::string_view::npos;
    for (; i < e; ++i) {
        const char c = text[i];
        if (isDigit(c)) {
            ++digits;
        } else if (c == sep && sepAt == std::string_view::npos) {
            sepAt = i;
        } else {
            break;
        }
    }
    if (digits == 0) {
        return std::nullopt;
    }
    if (i < e && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < e && (text[i] == '+' || text[i] == '-')) {
            ++i;
        }
        int expDigits = 0;
        for (; i < e && isDigit(text[i]); ++i) {
            ++expDigits;
        }
        if (expDigits == 0) {
            return std::nullopt;
        }
    }
    if (i != e) {
        return std::nullopt;
    }
    // from_chars knows no leading "+" and only "." as the separator; the text is copied only
    // when its separator is another one.
    std::string_view number = text.substr(b + (plus ? 1 : 0), e - b - (plus ? 1 : 0));
    std::string copy;
    if (sepAt != std::string_view::npos && sep != '.') {
        copy.assign(number);
        copy[sepAt - b - (plus ? 1 : 0)] = '.';
        number = copy;
    }
    double value = 0;
    const auto res = std::from_chars(number.data(), number.data() + number.size(), value);
    if (res.ec != std::errc() || res.ptr != number.data() + number.size() ||
        !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

bool isNumberTextAsWritten(std::string_view text) {
    const auto value = textToNumber(text);
    return value && numberToText(*value) == text;
}

std::string integerToText(long long value) {
    return std::to_string(value);
}

} // namespace vorn
