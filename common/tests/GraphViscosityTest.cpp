#include "GraphViscosity.h"
#include "TestHooks.h"

#include <gtest/gtest.h>

using namespace vorn;

// Every road from a stored or typed graph judges its points by this one rule.
TEST(GraphPoint, EachTextIsJudgedBeforeAnyUse) {
    const SeparatorScope comma{','};
    using F = GraphPointFault;
    struct Case {
        const char* shearRate;
        const char* viscosity; // mPa s
        GraphPointFault fault;
    };
    const Case cases[] = {
        {"10", "850", F::None},
        {" 0,5 ", "1E-5", F::None}, // the user's separator, blanks around, an exponent
        {"0", "850", F::ShearRateNotAboveZero},
        {"-0", "850", F::ShearRateNotAboveZero},
        {"-5", "850", F::ShearRateNotAboveZero},
        {"x", "850", F::ShearRateNoNumber},
        {"", "850", F::ShearRateNoNumber},
        {"0.5", "850", F::ShearRateNoNumber}, // not the user's separator
        {"inf", "850", F::ShearRateNoNumber},
        {"Infinity", "850", F::ShearRateNoNumber}, // how a stored infinity reads
        {"1E400", "850", F::ShearRateNoNumber},    // too large for a number
        {"NaN", "850", F::ShearRateNoNumber},
        {"10", "0", F::ViscosityNotAboveZero},
        {"10", "-850", F::ViscosityNotAboveZero},
        {"10", "abc", F::ViscosityNoNumber},
        {"10", "", F::ViscosityNoNumber},
        {"10", "inf", F::ViscosityNoNumber},
        {"10", "-Infinity", F::ViscosityNoNumber},
        {"10", "1E-321", F::ViscosityTooSmall}, // 0 once in Pa s
        {"x", "abc", F::ShearRateNoNumber},     // the shear rate first
        {"-5", "abc", F::ViscosityNoNumber},    // a number before a range
        {"-5", "0", F::ShearRateNotAboveZero},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(readGraphPoint(c.shearRate, c.viscosity).fault, c.fault)
            << '"' << c.shearRate << "\" \"" << c.viscosity << '"';
    }

    const GraphPointReading point = readGraphPoint(" 0,5 ", "1500");
    EXPECT_EQ(point.shearRate, 0.5);
    EXPECT_EQ(point.milliPascalSeconds, 1500);
    EXPECT_DOUBLE_EQ(point.pascalSeconds, 1.5);

    EXPECT_STREQ(unusablePointText(F::ShearRateNoNumber), "a shear rate that is not above 0 1/s");
    EXPECT_STREQ(unusablePointText(F::ViscosityTooSmall), "a viscosity that is not above 0 Pa s");
    EXPECT_STREQ(unusablePointText(F::None), "");
}
