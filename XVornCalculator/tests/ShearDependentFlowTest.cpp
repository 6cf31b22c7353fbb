/*
 * Checks the pressure-drop search for liquids described by a graph of viscosity against shear
 * rate, and the apparent viscosity derived from that drop. Each point holds shear rate, viscosity
 * and a 0 third column, and a spare row follows the points. The drop found is a gradient in Pa/m
 * times the length, so length 1 gives 662.5 and length 10 gives 42343.75. A graph the search
 * cannot use yields 0 and exactly one information message titled XVornCalculator.
 */
#include "CalculatorFixture.h"

#include <cmath>
#include <limits>

namespace {

// Must equal the text the calculator shows, character for character, including its spelling.
const std::string kUnusable = "Viscosity graph leads to instable measurement. Stop Calculation.";

using Points = CVornCalculator::PointArray;

// Points (shear rate 1/s, viscosity Pa s) followed by the spare row.
Points graph(std::initializer_list<std::array<double, 2>> points) {
    Points out;
    for (const auto& p : points) {
        out.push_back({p[0], p[1], 0});
    }
    out.push_back({0, 0, 0});
    return out;
}

} // namespace

TEST_F(CalculatorTest, NewtonianGraphOfOnePoint) {
    const Points water = graph({{10, 0.1}});
    // Trials 100 and 1000 Pa/m, then the midpoints 550, 775 and 662.5.
    EXPECT_EQ(calc->computePressureDropForNonNewtonianLiquid(0.001, water, 0.05, 1), 662.5);
    // The apparent viscosity comes back near the graph's 0.1 Pa s, within the search's tolerance.
    EXPECT_NEAR(calc->computeApparentViscosity(0.001, 662.5, 0.05, 1), 0.1016262, 1e-7);
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(CalculatorTest, ShearThinningGraph) {
    const Points paint = graph({{1, 10}, {10, 2}, {100, 0.5}, {1000, 0.2}});
    // 42343.75 Pa over 10 m is a gradient of 4234.375 Pa/m.
    EXPECT_EQ(calc->computePressureDropForNonNewtonianLiquid(0.001, paint, 0.05, 10), 42343.75);
    EXPECT_NEAR(calc->computeApparentViscosity(0.001, 42343.75, 0.05, 10), 0.6495449, 1e-7);
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(CalculatorTest, ManyPointGraphFollowsThePowerLaw) {
    // 50 points of viscosity 10 x^-0.4 (a power-law liquid with index 0.6) from 0.1 to
    // 10000 1/s. The closed form for such a liquid: wall stress
    // 10 (Q (3n + 1) / (pi n R^3))^n = 153.75 Pa, a drop of 2 x 153.75 / R x L = 123002 Pa.
    Points g;
    for (int i = 0; i < 50; ++i) {
        const double x = 0.1 * std::pow(10.0, 5.0 * i / 49);
        g.push_back({x, 10 * std::pow(x, -0.4), 0});
    }
    g.push_back({0, 0, 0});
    const double drop = calc->computePressureDropForNonNewtonianLiquid(0.001, g, 0.05, 10);
    EXPECT_NEAR(drop, 123002, 0.03 * 123002); // ring integration and the 1 % tolerance
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(CalculatorTest, LeastGradientIsTheFirstTrial) {
    const Points water = graph({{10, 0.1}});
    // Zero, negative or tiny flows stop at the first trial: 100 Pa/m times 3 m = 300 Pa.
    EXPECT_EQ(calc->computePressureDropForNonNewtonianLiquid(1e-9, water, 0.05, 3), 300);
    EXPECT_EQ(calc->computePressureDropForNonNewtonianLiquid(0, water, 0.05, 3), 300);
    EXPECT_EQ(calc->computePressureDropForNonNewtonianLiquid(-1, water, 0.05, 3), 300);
}

TEST_F(CalculatorTest, EqualNeighbouringStressesPass) {
    // Stresses 10, 10, 50.
    const Points g = graph({{1, 10}, {10, 1}, {100, 0.5}});
    EXPECT_GT(calc->computePressureDropForNonNewtonianLiquid(0.001, g, 0.05, 1), 0);
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(CalculatorTest, UnusableGraphsStopWithOneNotice) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        Points points;
        double flow;
        const char* what;
    };
    const std::vector<Case> cases = {
        {graph({{1, 10}, {10, 0.5}}), 0.001, "stress falls from 10 to 5"},
        {Points{}, 0.001, "no row at all"},
        {graph({}), 0.001, "only the spare row"},
        {graph({{10, 0}}), 0.001, "zero viscosity never gives a flow"},
        {graph({{1, 10}, {10, 1}}), 0.001, "equal stresses at the last two points"},
        {graph({{10, 0.1}}), nan, "no desired flow"},
    };
    for (const auto& c : cases) {
        // A recorder per case lets the count of exactly one notice apply to each graph separately.
        vorn::MessageRecorder recorder;
        EXPECT_EQ(calc->computePressureDropForNonNewtonianLiquid(c.flow, c.points, 0.05, 1), 0)
            << c.what;
        ASSERT_EQ(recorder.messages.size(), 1u) << c.what;
        EXPECT_EQ(recorder.messages[0].text, kUnusable);
        EXPECT_EQ(recorder.messages[0].icon, vorn::MessageIcon::Information);
        EXPECT_EQ(recorder.messages[0].title, "XVornCalculator");
    }
}

TEST_F(CalculatorTest, ApparentViscosityGuard) {
    // A zero length or a zero or negative flow gives the 1000000 sentinel.
    EXPECT_EQ(calc->computeApparentViscosity(0.001, 662.5, 0.05, 0), 1000000);
    EXPECT_EQ(calc->computeApparentViscosity(0, 662.5, 0.05, 1), 1000000);
    EXPECT_EQ(calc->computeApparentViscosity(-0.001, 662.5, 0.05, 1), 1000000);
}
