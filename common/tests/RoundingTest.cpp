/*
 * Tests half-to-even rounding to decimals and to significant digits, the display rule that falls
 * back to six significant digits, and the whole-number conversions that throw error 6 instead of
 * wrapping. It also covers text to whole number under a comma separator and the standard error
 * texts.
 */
#include "Rounding.h"
#include "RuntimeError.h"
#include "TestHooks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace vorn;

TEST(Rounding, HalfToEven) {
    // 0.125 and 0.375 are exact in binary, so they are true ties at two decimals: 12.5 goes down
    // to 12 and 37.5 up to 38. 1e20 at 10 decimals scales past 2^52 and comes back unchanged.
    const struct {
        double x;
        int n;
        double expected;
    } cases[] = {
        {2.5, 0, 2},      {3.5, 0, 4},          {-2.5, 0, -2},     {0.125, 2, 0.12},
        {0.375, 2, 0.38}, {1.23456, 3, 1.235},  {1e20, 10, 1e20},  {-0.4, 0, 0},
        {12.3, 15, 12.3}, {0.1 + 0.2, 10, 0.3}, {123.456, 0, 123},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(roundHalfEven(c.x, c.n), c.expected) << c.x << " to " << c.n;
    }
    // -0.4 first rounds to -0, which roundHalfEven turns into +0.
    EXPECT_FALSE(std::signbit(roundHalfEven(-0.4, 0)));
    EXPECT_TRUE(std::isinf(roundHalfEven(INFINITY, 3)));
}

TEST(Rounding, ShownFiguresKeepTheirValue) {
    const struct {
        double x;
        int decimals;
        double expected;
    } cases[] = {
        {12.3456789, 5, 12.34568},           // the decimals keep within 0.1 %
        {0.00125, 5, 0.00125},               // exact at 5 decimals
        {1.0 / 60000, 5, 1.66667e-05},       // 2E-05 would be 20 % off
        {0.0000049, 5, 4.9e-06},             // 0 would be no value at all
        {-0.0000049, 5, -4.9e-06},           // a negative one as well
        {4e-07, 6, 4e-07},                   // 0.4 cSt in m2/s: 6 decimals would give 0
        {1e-300, 5, 1e-300},                 // tiny
        {1.23456789e300, 5, 1.23456789e300}, // too large to carry decimals: unchanged
        {0, 5, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(roundForDisplay(c.x, c.decimals), c.expected) << c.x;
    }
    // 123456.5 is an exact tie at six digits, so the even neighbour 123456 wins.
    EXPECT_EQ(roundSignificant(123456.5, 6), 123456); // half to even
    EXPECT_EQ(roundSignificant(-9.9999996, 6), -10);
    EXPECT_EQ(roundSignificant(1.7976931348623157e308, 6), 1.79769e308);
    EXPECT_TRUE(std::isnan(roundForDisplay(std::nan(""), 5)));
    EXPECT_TRUE(std::isinf(roundSignificant(INFINITY, 6)));
}

TEST(Rounding, WholeNumbersOverflowInsteadOfWrapping) {
    EXPECT_EQ(toLong(2.5), 2);
    EXPECT_EQ(toLong(3.5), 4);
    EXPECT_EQ(toLong(-2147483648.0), std::numeric_limits<std::int32_t>::min());
    // 2147483647.4 rounds down into range; 2147483647.5 below is a tie that goes to the even
    // 2147483648 and overflows.
    EXPECT_EQ(toLong(2147483647.4), 2147483647);
    EXPECT_EQ(toByte(255.4), 255);
    EXPECT_EQ(toInteger(-32768.0), -32768);
    // Yields true only when a RuntimeError with number 6 and its standard text escapes; no
    // exception at all, or another number, counts as a failure.
    const auto overflows = [](auto f) {
        try {
            f();
        } catch (const RuntimeError& e) {
            return e.number() == 6 && e.description() == "Overflow";
        }
        return false;
    };
    EXPECT_TRUE(overflows([] { toLong(2147483647.5); }));
    EXPECT_TRUE(overflows([] { toLong(std::nan("")); }));
    EXPECT_TRUE(overflows([] { toByte(-1); }));
    EXPECT_TRUE(overflows([] { toByte(255.5); }));
    EXPECT_TRUE(overflows([] { toInteger(32768); }));
}

TEST(Rounding, TextToLong) {
    SeparatorScope comma(',');
    EXPECT_EQ(textToLong("12"), 12);
    // 12,5 is a tie and goes to the even 12, while 13,5 goes to 14.
    EXPECT_EQ(textToLong("12,5"), 12);
    EXPECT_EQ(textToLong("13,5"), 14);
    try {
        textToLong("x");
        FAIL();
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), 13);
        EXPECT_EQ(e.description(), "Type mismatch");
    }
}

TEST(RuntimeErrorTest, StandardDescriptions) {
    EXPECT_EQ(RuntimeError(5).description(), "Invalid procedure call or argument");
    EXPECT_EQ(RuntimeError(9).description(), "Subscript out of range");
    EXPECT_EQ(RuntimeError(11).description(), "Division by zero");
    EXPECT_EQ(RuntimeError(10, "Database not found").description(), "Database not found");
}
