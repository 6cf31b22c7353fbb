/*
 * Checks the pipe-hydraulics routines of CVornCalculator: flow speed, Reynolds number, friction
 * factor by flow region, equivalent length from fitting coefficients, and pressures. Hand-built
 * CResultSet tables stand in for the material and pipe-element tables, with the column names the
 * calculator looks up. Most expectations are exact doubles, so they pin down the rounding as well
 * as the formula. Several cases show which guard turns bad input into 0 or 1000000 and which
 * column name makes a routine give up.
 */
#include "CalculatorFixture.h"

#include <limits>
#include <string>
#include <vector>

namespace {

// Used to show that an undefined input takes the same guarded path as a zero.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Pipe materials as the database holds them: id, name, roughness in mm.
CResultSet materials(bool withRoughnessColumn = true) {
    CResultSet t;
    t.setNumberOfColumns(3);
    t.setFieldName(0, "PipeMaterialId");
    t.setFieldName(1, "PipeMaterialName");
    t.setFieldName(2, withRoughnessColumn ? "PipeMaterialRoughnessCoeff" : "Roughness");
    const std::vector<std::vector<std::string>> rows = {
        {"1", "Drawn glass", "0"}, {"2", "Cast iron", "1"}, {"3", "Steel", "0.05"}};
    t.setNumberOfRows(static_cast<std::int32_t>(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < 3; ++c) {
            t.setElement(static_cast<std::int32_t>(r), static_cast<std::int32_t>(c), rows[r][c]);
        }
    }
    return t;
}

// 39 pipe elements: K1 = 100 for every fitting, K2 = (e + 1) / 10.
CResultSet elements(const char* k2Name = "K2Coeff") {
    CResultSet t;
    t.setNumberOfColumns(4);
    t.setFieldName(0, "PipeElementId");
    t.setFieldName(1, "PipeElementName");
    t.setFieldName(2, "K1Coeff");
    t.setFieldName(3, k2Name);
    t.setNumberOfRows(CVornCalculator::kNumberOfPipeElements);
    for (int e = 0; e < CVornCalculator::kNumberOfPipeElements; ++e) {
        t.setElement(e, 0, std::to_string(e + 1));
        t.setElement(e, 1, "element " + std::to_string(e));
        t.setElement(e, 2, "100");
        // Element 5 gets K2 0.6 and element 37 gets 3.8, which the expected lengths of the
        // loss-rule cases use. numberToText stores each number as text, as the table holds
        // strings.
        t.setElement(e, 3, vorn::numberToText((e + 1) / 10.0));
    }
    return t;
}

// Two pipes, friction factor 0.02 each, so K adds K * D / 0.02 to a pipe's length.
struct TwoPipes {
    // Each array ends in a spare third entry, and the results keep that shape: two pipe lengths
    // plus a trailing 0.
    std::vector<double> rey{10000, 10000, 0};
    std::vector<double> lambda{0.02, 0.02, 0};
    CVornCalculator::ElementQuantityArray quantity{std::vector<std::int32_t>(39, 0),
                                                   std::vector<std::int32_t>(39, 0)};
    std::vector<double> length{10, 20, 0};
    std::vector<double> diameter{0.05, 0.1, 0};
};

} // namespace

TEST_F(CalculatorTest, ComputeSpeed) {
    // 4 * 0.01 / (pi * 0.01) = 1.27323954473..., cut to ten decimals.
    EXPECT_EQ(calc->computeSpeed(0.01, 0.1), 1.2732395447);
    // A zero or NaN diameter gives the 1000000 sentinel instead of a division.
    EXPECT_EQ(calc->computeSpeed(0.01, 0), 1000000);
    EXPECT_EQ(calc->computeSpeed(0.01, kNaN), 1000000);
    // 1e300 / 1e-20 overflows to infinity, and a non-finite speed comes back as 0.
    EXPECT_EQ(calc->computeSpeed(1e300, 1e-10), 0); // no finite velocity to round
}

TEST_F(CalculatorTest, ComputeReynoldNumber) {
    // Re = v D / nu = 1.2732395447 * 0.1 / 1e-6.
    EXPECT_NEAR(calc->computeReynoldNumber(1e-6, 0.1, 1.2732395447), 127323.95447, 1e-9);
    EXPECT_EQ(calc->computeReynoldNumber(0, 0.1, 1), 0);
}

TEST_F(CalculatorTest, ComputeLambdaRegions) {
    const CResultSet table = materials();
    struct Case {
        double rey, diameter;
        std::int32_t material;
        double expected;
        const char* what;
    };
    const std::vector<Case> cases = {
        {2320, 0.1, 3, 0.0275862069, "laminar up to 2320"},
        {100000, 0.1, 1, 0.0176341852, "smooth from 100000 on"},
        {99999, 0.1, 1, 0.017792524, "smooth below 100000"},
        {99999, 0.1, 42, 0.017792524, "material without a row is smooth"},
        {10000, 0.1, 2, 0.0431229052, "Colebrook transition, r = 100"},
        {1000000, 0.1, 2, 0.0378691353, "fully rough, r = 100"},
        {0, 0.1, 2, 0, "no Reynolds number"},
        {kNaN, 0.1, 2, 0, "undefined Reynolds number"},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(calc->computeLambda(table, c.rey, c.diameter, c.material), c.expected, 1e-12)
            << c.what;
    }
    EXPECT_EQ(calc->computeLambda(materials(false), 1000, 0.1, 3), 0);
    EXPECT_EQ(calc->computeLambda(materials(false), 50000, 0.1, 3), 0);
}

TEST_F(CalculatorTest, LambdaBoundariesAreStrict) {
    const CResultSet table = materials();
    // r = 0.1 / 0.001 = 100: 65 r = 6500 is not smooth, 1300 r = 130000 is transition.
    const double atSmoothEdge = calc->computeLambda(table, 6500, 0.1, 2);
    EXPECT_NE(atSmoothEdge, calc->computeLambda(table, 6499.999, 0.1, 2));
    const double atRoughEdge = calc->computeLambda(table, 130000, 0.1, 2);
    EXPECT_NE(atRoughEdge, 0.0378691353);
    EXPECT_GT(atRoughEdge, 0.03);
}

TEST_F(CalculatorTest, EquivalentLengthShapes) {
    TwoPipes p;
    const CResultSet table = elements();
    // A pipe count of 0 or -3 still gives two zeros, not an empty vector.
    EXPECT_EQ(calc->computeEquivalentPipeLength(table, 0, p.rey, p.lambda, p.quantity, p.length,
                                                p.diameter),
              (std::vector<double>{0, 0}));
    EXPECT_EQ(calc->computeEquivalentPipeLength(table, -3, p.rey, p.lambda, p.quantity, p.length,
                                                p.diameter),
              (std::vector<double>{0, 0}));
    EXPECT_TRUE(calc->computeEquivalentPipeLength(elements("K2"), 2, p.rey, p.lambda, p.quantity,
                                                  p.length, p.diameter)
                    .empty());
    // No element: the straight lengths, then the spare 0.
    EXPECT_EQ(calc->computeEquivalentPipeLength(table, 2, p.rey, p.lambda, p.quantity, p.length,
                                                p.diameter),
              (std::vector<double>{10, 20, 0}));
}

TEST_F(CalculatorTest, EquivalentLengthLossRules) {
    const CResultSet table = elements();
    struct Case {
        int pipe, element, count;
        double d0, d1;
        double expected; // equivalent length of `pipe`
        const char* what;
    };
    // Pipe 1 adds K * 0.1 / 0.02 = 5 K metres; pipe 0 adds 2.5 K.
    const std::vector<Case> cases = {
        // 3 x (100 / 10000 + 0.6 (1 + 1 / 3.937)) = 3 x 0.762400...
        {1, 5, 3, 0.05, 0.1, 20 + 5 * 3 * (0.01 + 0.6 * (1 + 1 / 3.937)), "fitting, 3 times"},
        {1, 33, 3, 0.05, 0.1, 20 + 5 * 3 * 3.4, "fixed coefficient, 3 times"},
        {1, 35, 3, 0.05, 0.1, 20 + 5 * 0.5625, "sudden enlargement, once"},
        {1, 35, 1, 0.2, 0.1, 20 + 5 * 0.75, "sudden contraction"},
        {1, 37, 2, 0.05, 0.1, 20 + 5 * 3.8 * 0.5625, "gradual enlargement with K2"},
        {1, 38, 1, 0.2, 0.1, 20 + 5 * 0.24, "gradual contraction without K2"},
        {1, 36, 1, 0.1, 0.1, 20, "equal diameters add nothing"},
        {0, 35, 1, 0.05, 0.1, 10, "first pipe has no diameter change"},
        {0, 38, 1, 0.05, 0.1, 10, "first pipe has no diameter change"},
        {1, 33, -1, 0.05, 0.1, 20 - 5 * 3.4, "negative quantity counts"},
    };
    for (const auto& c : cases) {
        // A fresh TwoPipes for each case keeps element counts from earlier cases from adding up.
        TwoPipes p;
        p.diameter = {c.d0, c.d1, 0};
        p.quantity[c.pipe][c.element] = c.count;
        const auto l = calc->computeEquivalentPipeLength(table, 2, p.rey, p.lambda, p.quantity,
                                                         p.length, p.diameter);
        // Two pipes plus the spare entry.
        ASSERT_EQ(l.size(), 3u);
        EXPECT_NEAR(l[c.pipe], c.expected, 1e-9) << c.what;
        // Only the pipe whose count was set changes; the other keeps its straight length.
        EXPECT_EQ(l[1 - c.pipe], c.pipe == 0 ? 20 : 10) << c.what;
        EXPECT_EQ(l[2], 0) << c.what;
    }
}

TEST_F(CalculatorTest, EquivalentLengthToleratesShortArrays) {
    TwoPipes p;
    p.quantity.resize(1);        // pipe 1 has no element row: no elements
    p.quantity[0].resize(10, 0); // elements beyond the row count as 0
    p.lambda = {0.02};           // pipe 1 without a friction factor: nothing to divide by
    const auto l = calc->computeEquivalentPipeLength(elements(), 2, p.rey, p.lambda, p.quantity,
                                                     p.length, p.diameter);
    // Pipe 1 comes out as 0 instead of its straight 20 m when it has no friction factor.
    EXPECT_EQ(l, (std::vector<double>{10, 0, 0}));
}

TEST_F(CalculatorTest, Pressures) {
    // 0.02 * 10 / 0.1 * 1000 * 2^2 / 2 = 2 * 2000 = 4000 Pa.
    EXPECT_EQ(calc->computePressureDrop(0.02, 10, 0.1, 2, 1000), 4000);
    // A zero diameter makes the drop infinite, and the result is 0.
    EXPECT_EQ(calc->computePressureDrop(0.02, 10, 0, 2, 1000), 0); // infinite: not rounded
    // 1000 * 9.81 * 10 = 98100 Pa.
    EXPECT_EQ(calc->computeStaticHeadPressure(10, 1000), 98100);
    EXPECT_EQ(calc->computeDynamicPressure(1000, 2), 2000);
    // 1000 * 1.23456789^2 / 2 = 762.078937509526..., and the exact comparison shows the rounding
    // to ten decimals.
    EXPECT_EQ(calc->computeDynamicPressure(1000, 1.23456789), 762.0789375095);
}
