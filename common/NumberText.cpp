#include "NumberText.h"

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

// Near the largest double, rounding to 15 digits can pass it (1.79769313486232E+308 is no
// double); such a text is written with its 15 digits cut toward zero instead, which reads back.
constexpr double kNearLargestDouble = 1.7976931348623e308;

bool overflowsWhenRead(const std::string& text) {
    double back = 0;
    return std::from_chars(text.data(), text.data() + text.size(), back).ec ==
           std::errc::result_out_of_range;
}

std::string fifteenDigitsTowardZero(double value) {
    char buf[64];
    // 17 significant digits name the value exactly; the last two are cut off.
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 16);
    std::string text(buf, res.ptr);
    const std::size_t e = text.find('e');
    std::string mantissa = text.substr(0, e - 2);
    while (mantissa.back() == '0') {
        mantissa.pop_back();
    }
    if (mantissa.back() == '.') {
        mantissa.pop_back();
    }
    return mantissa + text.substr(e);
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
    // The general format with 15 digits: plain notation for exponents -5 < e < 15,
    // scientific otherwise, trailing zeros dropped; the same rule the user's runtime had.
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    std::string out(buf, res.ptr);
    if (std::abs(value) > kNearLargestDouble && overflowsWhenRead(out)) {
        out = fifteenDigitsTowardZero(value);
    }
    const char sep = gSeparator;
    for (char& c : out) {
        if (c == '.') {
            c = sep;
        } else if (c == 'e') {
            c = 'E';
        }
    }
    return out;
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
    std::string s;
    s.reserve(e - b);
    size_t i = b;
    if (i < e && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') {
            s += '-';
        }
        ++i;
    }
    int digits = 0;
    bool seenSep = false;
    for (; i < e; ++i) {
        const char c = text[i];
        if (isDigit(c)) {
            ++digits;
            s += c;
        } else if (c == sep && !seenSep) {
            seenSep = true;
            s += '.';
        } else {
            break;
        }
    }
    if (digits == 0) {
        return std::nullopt;
    }
    if (i < e && (text[i] == 'e' || text[i] == 'E')) {
        s += 'e';
        ++i;
        if (i < e && (text[i] == '+' || text[i] == '-')) {
            s += text[i++];
        }
        int expDigits = 0;
        for (; i < e && isDigit(text[i]); ++i) {
            s += text[i];
            ++expDigits;
        }
        if (expDigits == 0) {
            return std::nullopt;
        }
    }
    if (i != e) {
        return std::nullopt;
    }
    double value = 0;
    auto res = std::from_chars(s.data(), s.data() + s.size(), value);
    if (res.ec != std::errc() || res.ptr != s.data() + s.size() || !std::isfinite(value)) {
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
