// The pipe list and the pressure drop of a pipe system, on the shipped pipe tables.
#include "PipeSystemCalculation.h"
#include "Declaration.h"
#include "TestDatabase.h"
#include "TestHooks.h"
#include "ViscosityGraph.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

namespace vorn {
namespace {

class PipeSystemCalculationTest : public ::testing::Test {
protected:
    void SetUp() override {
        settings.set("VORN", "Measurement", "System", "1");
        calc = std::make_unique<CVornCalculator>();
        const std::string path = makeTestDatabase(testDatabasePath("pipes.db"), true);
        ASSERT_TRUE(mapper.openDBConnection(path));
        materials = mapper.getRecord("", "PipeMaterial");
        elements = mapper.getRecord(
            "PipeElement.PipeElementFamilyId=PipeElementFamily.PipeElementFamilyId order by "
            "PipeElement.PipeElementId",
            "PipeElement,PipeElementFamily");
    }
    static PipeSystemData onePipe(double length, double diameter) {
        PipeSystemData p;
        p.pipeCount = 1;
        p.pipeLengths[0] = length;
        p.pipeDiameters[0] = diameter;
        return p;
    }
    SettingsFake settings;
    MessageRecorder messages;
    std::unique_ptr<CVornCalculator> calc;
    CDataMapper mapper;
    ResultSetPtr materials, elements;
};

TEST(PipeSystemData, DeletingAPipeMovesTheLaterOnesDown) {
    PipeSystemData p;
    p.pipeCount = 3;
    for (int i = 0; i < 3; ++i) {
        p.pipeLengths[static_cast<size_t>(i)] = 10.0 * (i + 1);
        p.elementQuantities[static_cast<size_t>(i)][36] = i;
    }
    p.deletePipe(1);
    EXPECT_EQ(p.pipeCount, 2);
    EXPECT_EQ(p.pipeLengths[1], 30.0);
    EXPECT_EQ(p.elementQuantities[1][36], 2);
    EXPECT_EQ(p.pipeLengths[2], 0.0);
    p.deletePipe(5); // not a pipe of the list
    EXPECT_EQ(p.pipeCount, 2);
}

TEST_F(PipeSystemCalculationTest, StraightPipeOfANewtonianLiquid) {
    PipeLiquid water{0.01, 1000, 1e-6, false, {}};
    const PipeSystemResult r =
        computePipeSystem(*calc, *materials, *elements, onePipe(10, 0.1), water);
    ASSERT_EQ(r.velocity.size(), 2u);
    // v = Q / (pi D^2 / 4) = 1.2732395447 m/s; Re = v D / nu
    EXPECT_NEAR(r.velocity[0], 1.2732395447, 1e-9);
    EXPECT_NEAR(r.reynold[0], 127323.95447, 1e-4);
    EXPECT_NEAR(r.equivalentLength[0], 10, 1e-9); // no fittings
    // Darcy: dp = lambda (L / D) rho v^2 / 2
    const double expected = r.lambda[0] * 100 * 1000 * r.velocity[0] * r.velocity[0] / 2;
    EXPECT_GT(r.lambda[0], 0.01);
    EXPECT_NEAR(r.pressureDrop[0], expected, 1e-6 * expected);
    EXPECT_DOUBLE_EQ(r.totalPressureDrop, r.pressureDrop[0]);
}

// Two pipes of drawn tubing (k = 0.0015 mm, hydraulically smooth here) checked against
// Darcy-Weisbach by hand with the two-K coefficients of the sample database:
// pipe 0, 10 m of 100 mm: 2 threaded elbows (K1 800, K2 0.40), a sharp-edged entrance (K 0.5);
// pipe 1, 5 m of 50 mm: a full-bore gate valve (K1 300, K2 0.10), a sudden contraction.
TEST_F(PipeSystemCalculationTest, TwoPipesMatchDarcyWeisbachByHand) {
    PipeSystemData pipes = onePipe(10, 0.1);
    pipes.pipeCount = 2;
    pipes.pipeLengths[1] = 5;
    pipes.pipeDiameters[1] = 0.05;
    pipes.pipeMaterials = {1, 1};
    pipes.elementQuantities[0][0] = 2;
    pipes.elementQuantities[0][33] = 1;
    pipes.elementQuantities[1][22] = 1;
    pipes.elementQuantities[1][35] = 1;
    const PipeLiquid water{0.005, 1000, 1e-6, false, {}};
    const PipeSystemResult r = computePipeSystem(*calc, *materials, *elements, pipes, water);
    ASSERT_TRUE(r.succeeded());

    const double pi = 3.14159265358979;
    const double v0 = 0.005 / (pi * 0.1 * 0.1 / 4); // 0.6366 m/s
    const double v1 = 0.005 / (pi * 0.05 * 0.05 / 4);
    const double re0 = v0 * 0.1 / 1e-6;  // 63662: Blasius
    const double re1 = v1 * 0.05 / 1e-6; // 127324: above 1e5
    const double lambda0 = 0.3164 / std::pow(re0, 0.25);
    const double lambda1 = 0.221 / std::pow(re1, 0.237) + 0.0032;
    const double k0 = 2 * (800 / re0 + 0.40 * (1 + 1 / (39.37 * 0.1))) + 0.5;
    const double k1 = (300 / re1 + 0.10 * (1 + 1 / (39.37 * 0.05))) + (1 - 0.5 * 0.5);
    const double leq0 = k0 * 0.1 / lambda0 + 10;
    const double leq1 = k1 * 0.05 / lambda1 + 5;
    const double dp0 = lambda0 * leq0 / 0.1 * 1000 * v0 * v0 / 2;
    const double dp1 = lambda1 * leq1 / 0.05 * 1000 * v1 * v1 / 2;

    // Every step of the calculator carries 10 decimals; a part in 10^8 covers them.
    const double tolerance = 1e-8;
    EXPECT_NEAR(r.lambda[0], lambda0, tolerance * lambda0);
    EXPECT_NEAR(r.lambda[1], lambda1, tolerance * lambda1);
    EXPECT_NEAR(r.equivalentLength[0], leq0, tolerance * leq0);
    EXPECT_NEAR(r.equivalentLength[1], leq1, tolerance * leq1);
    EXPECT_NEAR(r.pressureDrop[0], dp0, tolerance * dp0);
    EXPECT_NEAR(r.pressureDrop[1], dp1, tolerance * dp1);
    EXPECT_NEAR(r.totalPressureDrop, dp0 + dp1, tolerance * (dp0 + dp1));
}

// The apparent-viscosity loop: at least one pass, a change of exactly 5 % settles, a
// refused graph ends it, and a viscosity that keeps moving gives up after 100 passes.
TEST(SettleApparentViscosity, StopsOnSettlingRefusalOrTheCap) {
    struct Case {
        const char* name;
        double first;
        std::function<std::optional<double>(double)> pass;
        Settling expected;
        int passes;
    };
    const std::vector<Case> cases{
        {"unchanged", 2.0, [](double mu) { return mu; }, Settling::Settled, 1},
        {"exactly 5 %", 100.0, [](double) { return 105.0; }, Settling::Settled, 1},
        {"just above 5 %, then settled", 100.0,
         [](double mu) { return mu == 100.0 ? 105.0001 : mu; }, Settling::Settled, 2},
        {"older estimate 0", 0.0, [](double) { return 7.0; }, Settling::Settled, 1},
        {"refused", 2.0, [](double) { return std::nullopt; }, Settling::Refused, 1},
        {"oscillating", 1.0, [](double mu) { return mu == 1.0 ? 2.0 : 1.0; }, Settling::NotSettled,
         kMaxViscosityPasses},
    };
    for (const Case& c : cases) {
        int passes = 0;
        const Settling s = settleApparentViscosity(c.first, [&](double mu) {
            ++passes;
            return c.pass(mu);
        });
        EXPECT_EQ(s, c.expected) << c.name;
        EXPECT_EQ(passes, c.passes) << c.name;
    }
    PipeSystemResult r;
    r.failure = PipeSystemFailure::NoConvergence;
    r.failedPipe = 3;
    const auto notice = failureNotice(r);
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->text, "Cannot compute the pressure drop. Reason: the apparent viscosity of "
                            "pipe n°3 does not settle within 100 passes !");
    r.failure = PipeSystemFailure::UnstableGraph; // the calculator has told the user already
    EXPECT_FALSE(failureNotice(r));
}

TEST_F(PipeSystemCalculationTest, ShearDependentLiquidSettlesOnAnApparentViscosity) {
    CResultSet coords;
    coords.setNumberOfColumns(2);
    coords.setFieldName(0, "XCoord");
    coords.setFieldName(1, "YCoord");
    const std::vector<std::pair<const char*, const char*>> points{
        {"1", "20940"}, {"10", "5830"}, {"100", "2990"}, {"200", "2680"}};
    coords.setNumberOfRows(static_cast<int>(points.size()));
    for (int i = 0; i < static_cast<int>(points.size()); ++i) {
        coords.setElement(i, 0, points[static_cast<size_t>(i)].first);
        coords.setElement(i, 1, points[static_cast<size_t>(i)].second);
    }
    PipeLiquid chocolate{0.001, 1250, 0, true, graphPointsForCalculation(coords).points};
    ASSERT_EQ(chocolate.graph.size(), 5u);
    EXPECT_DOUBLE_EQ(chocolate.graph[0][1], 20.94); // Pa s
    PipeSystemData pipes = onePipe(20, 0.05);
    pipes.pipeCount = 2;
    pipes.pipeLengths[1] = 5;
    pipes.pipeDiameters[1] = 0.08;
    pipes.elementQuantities[1][0] = 2;
    const PipeSystemResult r = computePipeSystem(*calc, *materials, *elements, pipes, chocolate);
    EXPECT_GT(r.pressureDrop[0], 0);
    EXPECT_GT(r.pressureDrop[1], 0);
    EXPECT_GT(r.equivalentLength[1], 5); // the elbows add length
    EXPECT_DOUBLE_EQ(r.totalPressureDrop, r.pressureDrop[0] + r.pressureDrop[1]);
    EXPECT_TRUE(messages.messages.empty());
}

} // namespace
} // namespace vorn
