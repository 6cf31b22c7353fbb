/*
 * Checks unit conversion through CVornCalculator against the per-thread unit catalogue: how the
 * measurement-system setting names the milli viscosity unit and makes creation fail, the unit
 * lists, exact conversions both ways, round trips, notices for a missing density, non-finite
 * steps, the quadratic solver and the line through two points. Creating any calculator rebuilds
 * the shared catalogue, so the tests mind which system was set last.
 */
#include "CalculatorFixture.h"

#include "RuntimeError.h"

#include <cmath>
#include <limits>
#include <vector>

namespace {

const std::string kDeg = "\u00B0";
const std::string kViscosityNeedsDensity =
    "Cannot compute value of viscosity because density has not been specified";
const std::string kPressureNeedsDensity =
    "Cannot compute value of pressure unit because density has not been specified";

// The density field is given only where the unit needs one; 0 there stands for a missing density.
struct Conversion {
    double value;
    std::string type;
    std::string unit;
    double density;
    double expected;
};

} // namespace

using Names = std::vector<std::string>;

TEST_F(CalculatorTest, MeasurementSystemNamesTheMilliUnit) {
    EXPECT_EQ(calc->getTypeUnit("DynamicViscosity"),
              (Names{"Pas", "mPas", "cSt", "Saybolt", "Redwood", kDeg + "Engler", "m2/s", ""}));
    // Viscosity index 5 and DynamicViscosity index 1 are the same milli unit.
    EXPECT_EQ(create("2")->getTypeUnit("viscosity")[5], "Cps");
    EXPECT_EQ(create("0")->getTypeUnit("viscosity")[5], "");
    EXPECT_EQ(create("7")->getTypeUnit("dynamicviscosity")[1], "");
    // An absent setting reads as "0", so the milli unit has an empty name.
    settings.values.clear(); // no setting at all reads as "0"
    EXPECT_EQ(CVornCalculator().getTypeUnit("viscosity")[5], "");
}

TEST_F(CalculatorTest, UnusableSettingMakesCreationFail) {
    const std::vector<std::pair<std::string, int>> cases = {
        {"abc", 13}, {"", 13}, {"300", 6}, {"-1", 6}, {"256", 6}};
    for (const auto& [text, number] : cases) {
        settings.set("VORN", "Measurement", "System", text);
        try {
            CVornCalculator c;
            // Reached only if construction did not throw.
            ADD_FAILURE() << "created with " << text;
        } catch (const vorn::RuntimeError& e) {
            EXPECT_EQ(e.number(), number) << text;
        }
    }
}

TEST_F(CalculatorTest, NewInstanceRebuildsTheSharedCatalogue) {
    // Creating the US calculator rebuilds the catalogue under calc too, so calc now knows Cps and
    // no longer finds mPas.
    auto us = create("2");
    EXPECT_EQ(calc->getTypeUnit("Viscosity")[5], "Cps");
    EXPECT_DOUBLE_EQ(calc->unitToSI(1, "DynamicViscosity", "Cps"), 0.001);
    EXPECT_EQ(calc->unitToSI(1, "DynamicViscosity", "mPas"), 0);
}

TEST_F(CalculatorTest, GetTypeUnitListsEndWithOneEmptyName) {
    const Names flow{"m3/s", "m3/h", "l/min", "l/s", "UKgal/min", "USgal/min", ""};
    // The empty name and unknown names give the Flow list as well.
    for (const char* name : {"Flow", "flow", "FLOW", "", "no such quantity"}) {
        EXPECT_EQ(calc->getTypeUnit(name), flow) << name;
    }
    EXPECT_EQ(calc->getTypeUnit("temperature"),
              (Names{kDeg + "C", kDeg + "K", kDeg + "F", kDeg + "R", ""}));
    EXPECT_EQ(calc->getTypeUnit("length"), (Names{"m", "mm", "ft", "in", "\u00B5 in", ""}));
    EXPECT_EQ(calc->getTypeUnit("Density").back(), "");
    EXPECT_EQ(calc->getTypeUnit("Density")[4], kDeg + "Baum\u00E9");
}

TEST_F(CalculatorTest, UnitToSIExactValues) {
    const std::vector<Conversion> cases = {
        {100, "Temperature", kDeg + "F", 0, 37.77777777777778},
        {0, "temperature", kDeg + "K", 0, -273.15},
        {0, "Temperature", kDeg + "c", 0, 0},
        {10, "Density", kDeg + "Baum\u00E9", 0, 1074.0740740740741},
        {145, "Density", kDeg + "Baum\u00E9", 0, 0},
        {1, "Pressure", "m", 1000, 9810},
        {1, "PRESSURE", "BAR", 0, 100000},
        {1, "Flow", "bar", 0, 0},
        {1, "NoSuchType", "m", 0, 0},
        {1, "Length", "m", 0, 1},
        {1, "Viscosity", "mPas", 1000, 0.000001},
        {1, "DynamicViscosity", "cSt", 1000, 0.001},
        {1, "DynamicViscosity", "Pas", 0, 1},
        {1, "DynamicViscosity", "MPAS", 0, 0.001},
        {100, "Viscosity", "Saybolt", 0, 0.0000202084},
        {100, "DynamicViscosity", "Saybolt", 1000, 0.0202084},
        {1, "Power", "HP", 0, 735.5},
        // A micro-inch.
        {1, "Length", "\u00B5 in", 0, 2.54e-8},
        {1, "Length", "\u00B5 IN", 0, 2.54e-8},
        // Only ASCII letters fold: a capital E-acute is another name.
        {10, "Density", kDeg + "BAUM\u00C9", 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(calc->unitToSI(c.value, c.type, c.unit, c.density), c.expected)
            << c.value << " " << c.type << " " << c.unit;
    }
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(CalculatorTest, SIToUnitExactValues) {
    const std::vector<Conversion> cases = {
        {1074.0740740740741, "Density", kDeg + "Baum\u00E9", 0, 10},
        {0, "Density", kDeg + "Baum\u00E9", 0, 0},
        {9810, "Pressure", "m", 1000, 1},
        {9810, "Pressure", "m", 0, 0},
        {0.0000202084, "Viscosity", "Saybolt", 0, 100},
        {0.0202084, "DynamicViscosity", "Saybolt", 1000, 100},
        {37.77777777777778, "Temperature", kDeg + "F", 0, 100},
        {1, "Flow", "bar", 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(calc->SIToUnit(c.value, c.type, c.unit, c.density), c.expected)
            << c.value << " " << c.type << " " << c.unit;
    }
    // 1 / 2.54e-8 micro-inches per metre.
    EXPECT_NEAR(calc->SIToUnit(1, "Length", "\u00B5 in"), 39370078.7401575, 1e-6);
    EXPECT_TRUE(messages.messages.empty()); // SIToUnit never talks
}

TEST_F(CalculatorTest, EveryUnitRoundTrips) {
    for (const char* type : {"Flow", "Density", "Pressure", "Length", "Mass", "Area", "Temperature",
                             "Viscosity", "Power", "Volume", "DynamicViscosity"}) {
        const Names units = calc->getTypeUnit(type);
        // j + 1 < size skips the trailing empty name. A density of 850 lets the units that need
        // one convert.
        for (std::size_t j = 0; j + 1 < units.size(); ++j) {
            for (double x : {37.5, 180.25}) {
                const double si = calc->unitToSI(x, type, units[j], 850);
                EXPECT_NEAR(calc->SIToUnit(si, type, units[j], 850), x, 1e-6)
                    << type << " " << units[j];
            }
        }
    }
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(CalculatorTest, MissingDensityShowsOneNoticeAndGivesZero) {
    const std::vector<std::pair<Conversion, std::string>> cases = {
        {{1, "Pressure", "m", 0, 0}, kPressureNeedsDensity},
        {{1, "Pressure", "M", -5, 0}, kPressureNeedsDensity},
        {{1, "Viscosity", "mPas", 0, 0}, kViscosityNeedsDensity},
        {{1, "DynamicViscosity", "cSt", 0, 0}, kViscosityNeedsDensity},
    };
    for (const auto& [c, text] : cases) {
        vorn::MessageRecorder recorder;
        EXPECT_EQ(calc->unitToSI(c.value, c.type, c.unit, c.density), 0);
        ASSERT_EQ(recorder.messages.size(), 1u);
        EXPECT_EQ(recorder.messages[0].text, text);
        EXPECT_EQ(recorder.messages[0].icon, vorn::MessageIcon::Information);
        EXPECT_EQ(recorder.messages[0].title, "XVornCalculator");
    }
}

TEST_F(CalculatorTest, UnnamedMilliUnitWithoutMeasurementSystem) {
    auto none = create("0");
    EXPECT_EQ(none->unitToSI(1, "Viscosity", ""), 0.001);          // not divided by a density
    EXPECT_EQ(none->unitToSI(1, "DynamicViscosity", "", 1000), 1); // counts as kinematic
    EXPECT_EQ(none->unitToSI(1, "DynamicViscosity", ""), 0);
    // Only the third call, which has no density, shows the notice.
    EXPECT_EQ(messages.texts(), std::vector<std::string>{kViscosityNeedsDensity});
}

TEST_F(CalculatorTest, ConversionsStopAtNonFiniteSteps) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(calc->unitToSI(nan, "Flow", "m3/h"), 0);
    // 1e308 times 100000 overflows, and the non-finite result gives 0.
    EXPECT_EQ(calc->unitToSI(1e308, "Pressure", "bar"), 0);
    EXPECT_EQ(calc->unitToSI(1e300, "Pressure", "m", 1e300), 0);
    EXPECT_EQ(calc->SIToUnit(inf, "Flow", "m3/h"), 0);
    EXPECT_EQ(calc->SIToUnit(1e300, "Viscosity", "mPas", 1e300), 0);
    EXPECT_EQ(calc->SIToUnit(nan, "Viscosity", "Saybolt"), 0);
}

TEST_F(CalculatorTest, SolveEquationPicksTheSingleUsableRoot) {
    struct Case {
        double a, b, c, expected;
    };
    const std::vector<Case> cases = {
        {1, -3, 2, 0}, // two positive roots
        {1, 0, -4, 2}, // one positive root
        {1, -2, 1, 1}, // double root
        {1, 2, 1, -1}, // double root, whatever its sign
        {1, 0, 4, 0},  // no real root
        {0, 1, 1, 0},  // not quadratic
        {1, 5, 6, 0},  // two negative roots
        {std::numeric_limits<double>::quiet_NaN(), 1, 1, 0},
    };
    for (const auto& c : cases) {
        // A root is returned only when exactly one is usable; a double root is returned whatever
        // its sign. Every other case gives 0.
        EXPECT_EQ(calc->solveEquation(c.a, c.b, c.c), c.expected)
            << c.a << " " << c.b << " " << c.c;
    }
}

TEST_F(CalculatorTest, ComputeLineWritesSlopeAndIntercept) {
    double a = 7;
    double b = 7;
    calc->computeLine(0, 0, 2, 4, a, b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 0);
    // Equal x values set the slope to -999999, and the intercept is still y1 - a x1 = 1 + 999999 *
    // 3.
    calc->computeLine(3, 1, 3, 5, a, b); // vertical
    EXPECT_EQ(a, -999999);
    EXPECT_EQ(b, 2999998);
    // The slope is (1 - 3) / (2 - 1) = -2, and the intercept is 3 - (-2) * 1 = 5.
    calc->computeLine(1, 3, 2, 1, a, b);
    EXPECT_EQ(a, -2);
    EXPECT_EQ(b, 5);
}
