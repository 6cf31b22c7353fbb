/*
 * Tests the free conversion functions against figures worked out from the unit table. It covers
 * round trips through every unit, the table's shape, the inputs that collapse to 0, the choice
 * among quadratic roots and the text a box shows. Expected values are written as arithmetic on the
 * table's constants, so a changed constant shows up as a failure.
 */
#include "Conversions.h"
#include "TestHooks.h"
#include "UnitTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

using namespace vorn::unitrix;

namespace {

struct ToBaseCase {
    const char* type;
    int index;
    double value;
    double base; // written out from the unit table, not from the code
};

// Density unit 4 at 10 works out as -145000/(-145 + 10) = 145000/135. Fahrenheit 212 gives 5/9*212
// - 160/9 = 100, and Rankine 491.67 gives 273.15 - 273.15 = 0.
const ToBaseCase kToBase[] = {
    {"Flow", 0, 2, 2},
    {"Flow", 1, 1, 1.0 / 3600},
    {"FLOW", 1, 1, 1.0 / 3600}, // quantity names match whatever their letter case
    {"Flow", 2, 1, 0.001 / 60},
    {"Flow", 3, 1, 0.001},
    {"Flow", 4, 1, 7.5776e-05},
    {"Flow", 5, 1, 6.30971e-05},
    {"Density", 1, 1, 1000},
    {"Density", 2, 1, 16.01842},
    {"Density", 3, 1, 27680},
    {"Density", 4, 10, 145000.0 / 135},
    {"Pressure", 0, 3, 3},
    {"Pressure", 1, 1, 100000},
    {"Pressure", 2, 1, 6894.76},
    {"Pressure", 3, 1, 133.33},
    {"Pressure", 4, 1, 9810},
    {"Pressure", 5, 3, 3},
    {"Length", 1, 1, 0.001},
    {"Length", 2, 1, 0.3048},
    {"Length", 3, 1, 0.0254},
    {"Length", 4, 1, 2.54e-08}, // a micro-inch
    {"Mass", 1, 1, 0.45359},
    {"Mass", 2, 1, 0.02835},
    {"Mass", 3, 1, 1016.1},
    {"Area", 1, 1, 1e-06},
    {"Area", 2, 1, 0.092903},
    {"Area", 3, 1, 0.000645159},
    {"Area", 4, 1, 0.83613},
    {"Temperature", 0, 20, 20},
    {"Temperature", 1, 273.15, 0},
    {"Temperature", 1, 300, 26.85},
    {"Temperature", 2, 212, 100},
    {"Temperature", 3, 491.67, 0},
    {"Viscosity", 1, 1, 1e-06},
    {"Viscosity", 2, 100, 2.1867e-05 - 0.00016586 / 100},
    {"Viscosity", 3, 100, 2.4965e-05 - 0.00015399 / 100},
    {"Viscosity", 4, 2, 2 * 7.7008e-06 - 7.3453e-06 / 2},
    {"Power", 1, 1, 1000},
    {"Power", 2, 1, 735.5}, // the metric horsepower
    {"Power", 3, 1, 4.1868},
    {"Power", 4, 1, 1.163},
    {"Volume", 1, 1, 0.001},
    {"Volume", 2, 1, 0.0283169},
    {"Volume", 3, 1, 1.6387e-05},
    {"Volume", 4, 1, 0.00454656},
    {"Volume", 5, 1, 0.00378583},
};

void expectClose(double actual, double expected, const std::string& what) {
    // The tolerance is relative 1e-12, and absolute 1e-12 below magnitude 1; an expected 100000
    // allows 1e-07.
    EXPECT_NEAR(actual, expected, 1e-12 * std::max(1.0, std::fabs(expected))) << what;
}

} // namespace

TEST(UnitConversions, ToBaseFollowsTheTable) {
    for (const auto& c : kToBase) {
        expectClose(SIConversion(c.value, c.type, c.index), c.base,
                    std::string(c.type) + " unit " + std::to_string(c.index));
    }
}

TEST(UnitConversions, EveryUnitConvertsBackToItsValue) {
    for (int slot = 0; slot < kQuantityCount; ++slot) {
        const UnitType& q = unitTypes()[slot];
        // iNumberOfUnit leaves out the spare record. A density of 1000 lets the centipoise unit
        // convert. For the Saybolt, Redwood and Engler units the quadratic's roots have opposite
        // signs, so its positive root is the original 50.
        for (int i = 0; i < q.iNumberOfUnit; ++i) {
            const double x = 50;
            const double base = SIConversion(x, q.sName, i, 1000.0);
            expectClose(SIInvConversion(base, q.sName, i, 1000.0), x,
                        q.sName + " unit " + std::to_string(i));
        }
    }
}

TEST(UnitConversions, TableHasTenQuantitiesWithASpareUnit) {
    const int counts[kQuantityCount] = {6, 5, 6, 5, 4, 5, 4, 6, 5, 6};
    for (int slot = 0; slot < kQuantityCount; ++slot) {
        const UnitType& q = unitTypes()[slot];
        EXPECT_EQ(q.iNumberOfUnit, counts[slot]) << q.sName;
        // ASSERT ends the test on a size mismatch, before back() is read.
        ASSERT_EQ(q.units.size(), static_cast<size_t>(counts[slot] + 1));
        EXPECT_EQ(q.units.back().sName, "");
    }
    EXPECT_EQ(unitTypes()[3].units[4].sName, "µ in");
    EXPECT_TRUE(unitTypes()[10].sName.empty());
    // Refilling must succeed and leave the same constants in place.
    EXPECT_TRUE(InitUnitTable());
    EXPECT_EQ(unitTypes()[9].units[5].dFactor, 0.00378583);
}

TEST(UnitConversions, FromBaseSpecialCases) {
    // (100 + 160/9) * 9/5 = 212.
    EXPECT_NEAR(SIInvConversion(100, "Temperature", 2), 212, 1e-9);
    EXPECT_NEAR(SIInvConversion(0, "Temperature", 1), 273.15, 1e-9);
    EXPECT_NEAR(SIInvConversion(0, "Temperature", 3), 491.67, 1e-9);
    // A base of 1000 gives -145000/1000 + 145 = 0.
    EXPECT_NEAR(SIInvConversion(1000, "Density", 4), 0, 1e-12);
    EXPECT_EQ(SIInvConversion(0, "Density", 4), 0); // divides by zero
    // Takes the positive root of 2.1867e-07*x^2 - 1e-05*x - 0.00016586 = 0.
    EXPECT_NEAR(SIInvConversion(1e-05, "Viscosity", 2), 58.661117, 1e-6);
}

TEST(UnitConversions, CentipoiseNeedsTheDensity) {
    // 1 cP is 0.001 Pa.s, and over 1000 kg/m3 that gives 1e-06.
    EXPECT_NEAR(SIConversion(1, "Viscosity", 5, 1000.0), 1e-06, 1e-18);
    EXPECT_NEAR(SIInvConversion(1e-06, "Viscosity", 5, 1000.0), 1, 1e-12);
    // (1e-06 / 0.001) * 800 = 0.8; the lower-case quantity name matches too.
    EXPECT_NEAR(SIInvConversion(1e-06, "viscosity", 5, 800.0), 0.8, 1e-12);
    EXPECT_EQ(SIConversion(1, "Viscosity", 5), 0);
    EXPECT_EQ(SIInvConversion(1e-06, "Viscosity", 5), 0);
    EXPECT_EQ(SIConversion(1, "Viscosity", 5, 0.0), 0); // divides by zero
    // Here the 0 comes from multiplying by the zero density, not from a failure.
    EXPECT_EQ(SIInvConversion(1e-06, "Viscosity", 5, 0.0), 0);
    // Only the centipoise unit looks at the density.
    EXPECT_NEAR(SIConversion(1, "Viscosity", 1), 1e-06, 1e-18);
}

TEST(UnitConversions, UnknownQuantityOrUnitGivesZero) {
    EXPECT_EQ(SIConversion(1, "Speed", 0), 0);
    EXPECT_EQ(SIInvConversion(1, "Speed", 0), 0);
    EXPECT_EQ(SIConversion(1, "", 0), 0);
    // Index 6 passes the bound check as the spare record, whose zero coefficients give 0.
    EXPECT_EQ(SIConversion(1, "Flow", 6), 0); // the spare position
    EXPECT_EQ(SIInvConversion(1, "Flow", 6), 0);
    // With a base of 0 the spare record divides 0 by 0 - 0 and fails, which still gives 0.
    EXPECT_EQ(SIInvConversion(0, "Flow", 6), 0);
    // Index 7 lies past the list and is rejected before converting.
    EXPECT_EQ(SIConversion(1, "Flow", 7), 0);
    EXPECT_EQ(SIConversion(1, "Flow", -1), 0);
    // 1e308 bar times 100000 is infinite, and finiteOrFail turns that into 0.
    EXPECT_EQ(SIConversion(1e308, "Pressure", 1), 0); // overflow
}

TEST(UnitConversions, SolveEquationGivesThePositiveRoot) {
    struct Case {
        double a, b, c, root;
    };
    // {1, -3, 2} has roots 2 and 1. {1, 2, 1} has disc 0 and a double root of -1. {1, 1, -6} has
    // disc 25 and roots (5 - 1)/2 = 2 and (-1 - 5)/2 = -3.
    const Case cases[] = {
        {1, 0, -4, 2}, // one positive root
        {1, -3, 2, 0}, // two positive roots: none chosen
        {1, 2, 1, -1}, // equal roots, whatever their sign
        {1, 0, 4, 0},  // no real root
        {0, 1, 1, 0},  // not a quadratic: the division fails
        {1, 3, 2, 0},  // two negative roots
        {1, 1, -6, 2}, // roots 2 and -3
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(SolveEquation(c.a, c.b, c.c), c.root) << c.a << " " << c.b << " " << c.c;
    }
}

TEST(UnitConversions, BoxTextsUseTheUsersSeparatorAndHalfEvenRounding) {
    // 1 / 7.5776e-05 is 13196.79054 to five decimals.
    EXPECT_EQ(textInUnit(1, "Flow", 4, 5, std::nullopt), "13196.79054");
    EXPECT_EQ(textInUnit(1, "Flow", 1, 5, std::nullopt), "3600");
    // Exact halves go to the even neighbour.
    EXPECT_EQ(textInUnit(2000.5, "Pressure", 0, 0, std::nullopt), "2000"); // half to even
    EXPECT_EQ(textInUnit(2001.5, "Pressure", 0, 0, std::nullopt), "2002");
    // Where the decimals would move a figure by 0.1 % or more, 6 significant digits.
    EXPECT_EQ(textInUnit(1.5e-06, "Viscosity", 0, 6, std::nullopt), "1.5E-06");
    EXPECT_EQ(textInUnit(0.5e-06, "Viscosity", 0, 6, std::nullopt), "5E-07");
    EXPECT_EQ(textInUnit(1.0 / 60000, "Flow", 0, 5, std::nullopt), "1.66667E-05");
    // Rounding 2.5 to 0 decimals would move it by 20 %, so 6 significant digits keep 2.5.
    EXPECT_EQ(textInUnit(2.5, "Pressure", 0, 0, std::nullopt), "2.5");
    // 0 °C in Rankine is (2458.35/9) / (5/9) = 491.67.
    EXPECT_EQ(textInUnit(0, "Temperature", 3, 5, std::nullopt), "491.67");
    EXPECT_EQ(baseFromText("abc", "Temperature", 2, std::nullopt), 0);
    // Empty text does not read as a number.
    EXPECT_EQ(baseFromText("", "Flow", 1, std::nullopt), 0);
    {
        // Inside this block the user's separator is ',' for both reading and writing.
        vorn::SeparatorScope comma(',');
        // 1 / 6.30971e-05 is 15848.58892, written with a comma.
        EXPECT_EQ(textInUnit(1, "Flow", 5, 5, std::nullopt), "15848,58892");
        EXPECT_NEAR(baseFromText("1,5", "Viscosity", 1, std::nullopt), 1.5e-06, 1e-18);
        // With ',' as the separator, a text with '.' no longer reads as a number.
        EXPECT_EQ(baseFromText("1.5", "Viscosity", 1, std::nullopt), 0);
    }
}
