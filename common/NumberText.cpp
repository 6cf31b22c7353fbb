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

// Near the largest double, rounding to 15 digits can pass it (1.79769313486232E+308 is no
// double); such a value is written with its 15 digits cut toward zero instead, which reads back.
constexpr double kNearLargestDouble = 1.7976931348623e308;

bool overflowsWhenRead(const char* first, const char* last) {
    double back = 0;
    return std::from_chars(first, last, back).ec == std::errc::result_out_of_range;
}

// The 15-digit scientific text of `value` cut toward zero, into buf; returns its end.
char* fifteenDigitsTowardZero(double value, char* buf, char* end) {
    // 17 significant digits name the value exactly; the last two are cut off, then the
    // trailing zeros.
    char* last = std::to_chars(buf, end, value, std::chars_format::scientific, 16).ptr;
    char* e = std::find(buf, last, 'e');
    char* mantissaEnd = e - 2;
    while (mantissaEnd[-1] == '0') {
        --mantissaEnd;
    }
    if (mantissaEnd[-1] == '.') {
        --mantissaEnd;
    }
    return std::copy(e, last, mantissaEnd);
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
    // scientific otherwise, trailing zeros dropped: the number text of every box and cell.
    char buf[64];
    char* last = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15).ptr;
    if (std::abs(value) > kNearLargestDouble && overflowsWhenRead(buf, last)) {
        last = fifteenDigitsTowardZero(value, buf, buf + sizeof buf);
    }
    const char sep = gSeparator;
    for (char* c = buf; c != last; ++c) {
        if (*c == '.') {
            *c = sep;
        } else if (*c == 'e') {
            *c = 'E';
        }
    }
    return std::string(buf, last);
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
