#include "NumberText.h"
#include "TestHooks.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

using namespace vorn;

TEST(NumberText, FormatsLikeTheUserRuntime) {
    SeparatorScope dot('.');
    const std::pair<double, const char*> cases[] = {
        {1e-05, "1E-05"},     {-1, "-1"},       {0.5, "0.5"},
        {0.0001, "0.0001"},   {1e15, "1E+15"},  {123456789012345.0, "123456789012345"},
        {1.0 / 3, "0.333333333333333"},         {-0.0, "0"},
        {2.5e-7, "2.5E-07"},  {1000000, "1000000"}, {0.1 + 0.2, "0.3"},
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
        {"12", 12.0},       {"-3.25", -3.25},  {" 7 ", 7.0},        {".5", 0.5},
        {"5.", 5.0},        {"1E-05", 1e-05},  {"2e3", 2000.0},     {"+4", 4.0},
        {"", std::nullopt}, {"1.2.3", std::nullopt}, {"5-", std::nullopt},
        {"1-2", std::nullopt}, {"-", std::nullopt}, {".", std::nullopt},
        {"abc", std::nullopt}, {"inf", std::nullopt}, {"nan", std::nullopt},
        {"1e", std::nullopt}, {"1e999", std::nullopt}, {"1,5", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(textToNumber(text), expected) << '"' << text << '"';
    }
}

TEST(NumberText, IgnoresTheCLibraryLocale) {
    // Whatever LC_NUMERIC says, our text follows only our own separator.
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    std::string saved = old ? old : "C";
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8"); // may be missing; then nothing changes
    SeparatorScope dot('.');
    EXPECT_EQ(numberToText(2.75), "2.75");
    EXPECT_EQ(textToNumber("2.75"), 2.75);
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(NumberText, RoundTripsFifteenDigits) {
    SeparatorScope dot('.');
    for (double v : {0.001, 998.2071, 1.0e-3, 6.3e-8, 9.81, 1013.25, 3.14159265358979}) {
        EXPECT_EQ(textToNumber(numberToText(v)), v);
    }
}
