/*
 * Tests number text in both directions: the general format with 15 significant digits, the
 * separator set through SeparatorScope, strict parsing, and that every written text reads back to
 * the same text, extremes of the double range included. Each test sets its own separator, because
 * the separator is shared by the whole process.
 */
#include "NumberText.h"
#include "TestHooks.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>

using namespace vorn;

TEST(NumberText, FifteenDigitsPlainOrScientific) {
    SeparatorScope dot('.');
    // 0.1 + 0.2 is 0.30000000000000004, which rounds to 0.3 at 15 digits; -0.0 takes the zero
    // branch and is written without a sign.
    const std::pair<double, const char*> cases[] = {
        {1e-05, "1E-05"},
        {-1, "-1"},
        {0.5, "0.5"},
        {0.0001, "0.0001"},
        {1e15, "1E+15"},
        {123456789012345.0, "123456789012345"},
        {1.0 / 3, "0.333333333333333"},
        {-0.0, "0"},
        {2.5e-7, "2.5E-07"},
        {1000000, "1000000"},
        {0.1 + 0.2, "0.3"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(numberToText(value), text) << value;
    }
}

TEST(NumberText, CommaSeparatorInBothDirections) {
    SeparatorScope comma(',');
    EXPECT_EQ(numberToText(0.5), "0,5");
    EXPECT_EQ(numberToText(-1234.25), "-1234,25");
    EXPECT_EQ(numberToText(1.5e-6), "1,5E-06");
    EXPECT_EQ(textToNumber("0,5"), 0.5);
    EXPECT_FALSE(textToNumber("0.5")); // the point is no separator here
}

TEST(NumberText, ParsesStrictly) {
    SeparatorScope dot('.');
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"12", 12.0},
        {"-3.25", -3.25},
        {" 7 ", 7.0},
        {".5", 0.5},
        {"5.", 5.0},
        {"1E-05", 1e-05},
        {"2e3", 2000.0},
        {"+4", 4.0},
        {"", std::nullopt},
        {"1.2.3", std::nullopt},
        {"5-", std::nullopt},
        {"1-2", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"abc", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"1e", std::nullopt},
        {"1e999", std::nullopt},
        {"1,5", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(textToNumber(text), expected) << '"' << text << '"';
    }
}

TEST(NumberText, IgnoresTheCLibraryLocale) {
    // Whatever LC_NUMERIC says, our text follows only our own separator.
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    // The name is copied because a later setlocale call may overwrite the string the returned
    // pointer refers to.
    std::string saved = old ? old : "C";
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8"); // may be missing; then nothing changes
    SeparatorScope dot('.');
    EXPECT_EQ(numberToText(2.75), "2.75");
    EXPECT_EQ(textToNumber("2.75"), 2.75);
    // Puts the C library locale back, so later tests run under the locale they started with.
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(NumberText, RoundTripsFifteenDigits) {
    SeparatorScope dot('.');
    for (double v : {0.001, 998.2071, 1.0e-3, 6.3e-8, 9.81, 1013.25, 3.14159265358979}) {
        EXPECT_EQ(textToNumber(numberToText(v)), v);
    }
}

// Whatever the program writes, it reads back: the extremes of the double range included,
// where rounding to 15 digits would otherwise name a number beyond the largest double.
TEST(NumberText, EveryDoubleItWritesReadsBack) {
    for (const char sep : {'.', ','}) {
        SeparatorScope scope(sep);
        // These values lie on both sides of the threshold above which the writer checks for
        // overflow, and include the smallest normal and subnormal doubles.
        const double values[] = {std::numeric_limits<double>::max(),
                                 -std::numeric_limits<double>::max(),
                                 std::nextafter(std::numeric_limits<double>::max(), 0.0),
                                 1.797693134862315e308,
                                 1.7976931348623e308,
                                 1e308,
                                 std::numeric_limits<double>::min(),
                                 std::numeric_limits<double>::denorm_min(),
                                 -2.5e-300,
                                 1e15,
                                 1e-05,
                                 123456.789};
        for (double v : values) {
            const std::string text = numberToText(v);
            const auto back = textToNumber(text);
            ASSERT_TRUE(back.has_value()) << text;
            // Writing the read-back value again must give the very same characters.
            EXPECT_EQ(numberToText(*back), text) << v;
            // Compared as a ratio, because 15 digits need not name the exact double; the bound
            // lies above the half unit of the fifteenth digit, at most 5E-15 of the value.
            EXPECT_NEAR(*back / v, 1.0, 1e-14) << text;
            EXPECT_TRUE(isNumberTextAsWritten(text)) << text;
        }
    }
    SeparatorScope dot('.');
    // max() is 1.7976931348623157E+308; rounded to 15 digits it would pass the largest double, so
    // the cut-toward-zero path writes ...231 instead of ...232.
    EXPECT_EQ(numberToText(std::numeric_limits<double>::max()), "1.79769313486231E+308");
    EXPECT_EQ(numberToText(-std::numeric_limits<double>::max()), "-1.79769313486231E+308");
}

TEST(NumberText, OnlyItsOwnFormIsAsWritten) {
    SeparatorScope dot('.');
    const std::pair<const char*, bool> cases[] = {
        {"1E-05", true},  {"2.5E-07", true}, {"1E+15", true}, {"12", true},
        {"1e-05", false}, {"1E-5", false},   {"0.50", false}, {"+4", false},
        {" 7", false},    {"", false},       {"1E", false},   {"abc", false},
    };
    for (const auto& [text, written] : cases) {
        EXPECT_EQ(isNumberTextAsWritten(text), written) << '"' << text << '"';
    }
}

// The text is the C library's "%.15G" (the general format of 15 significant digits) under the
// point separator, over a spread of magnitudes and digit counts.
TEST(NumberText, MatchesTheGeneralFormatOfFifteenDigits) {
    SeparatorScope dot('.');
    // A fixed seed makes every run draw the same values, so a failure reproduces.
    std::mt19937_64 random(20151001);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    // Exponents from -320 reach the subnormals; a mantissa below 10 in size times at most 1e307
    // stays finite.
    std::uniform_int_distribution<int> exponent(-320, 307);
    std::uniform_int_distribution<int> decimals(0, 17);
    char expected[64];
    for (int n = 0; n < 200000; ++n) {
        double v = mantissa(random) * std::pow(10.0, exponent(random));
        if (n % 2 == 0) { // short values, as the database holds them
            const double scale = std::pow(10.0, decimals(random));
            // Rounding to a few decimals gives values whose text ends well before the fifteenth
            // digit, which tests the removal of trailing zeros.
            v = std::round(mantissa(random) * scale) / scale;
        }
        // Zero is skipped because %.15G writes -0 with its sign and numberToText does not.
        if (v == 0.0 || !std::isfinite(v)) {
            continue;
        }
        std::snprintf(expected, sizeof expected, "%.15G", v);
        ASSERT_EQ(numberToText(v), expected) << v;
    }
}
