// The pipe list and the pressure drop of a pipe system, on the shipped pipe tables.
#include "PipeSystemCalculation.h"
#include "Declaration.h"
#include "TestDatabase.h"
#include "TestHooks.h"

#include <gtest/gtest.h>

#include <cmath>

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
    PipeLiquid chocolate{0.001, 1250, 0, true, graphPointsForCalculation(coords)};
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
