/*
 * Checks the pump-model formulas of CVornCalculator: speeds, power, torque, slip, friction, NPSH
 * and efficiencies. Pi is fixed at the literal 3.14159265358979, and exact comparisons hold the
 * formulas to it. Divisions by zero, negative or NaN values give 0 instead of infinities.
 */
#include "CalculatorFixture.h"

#include <cmath>

TEST_F(CalculatorTest, PiIsTheFifteenDigitLiteral) {
    // pi * D * n with both equal to 1 returns the literal itself, and the power with 1 and 1 is
    // exactly twice it.
    EXPECT_EQ(calc->computeRotorPeripheralSpeed(1, 1), 3.14159265358979);
    EXPECT_EQ(calc->computePower(1, 1), 6.28318530717958);
    EXPECT_EQ(calc->computeTorque(6.28318530717958, 1), 1);
    // (0.1 / 2)^2 is one bit above 0.0025, so compare within a few bits.
    EXPECT_DOUBLE_EQ(calc->computeInletVelocity(0.1, 0.01), 0.01 / (0.0025 * 3.14159265358979));
}

TEST_F(CalculatorTest, GuardedDivisionsGiveZero) {
    // Zero, negative and NaN divisors all take the same guarded path.
    for (double bad : {0.0, -1.0, std::nan("")}) {
        EXPECT_EQ(calc->computeTorque(1000, bad), 0) << bad;
        EXPECT_EQ(calc->computeShearRate(10, bad), 0) << bad;
        EXPECT_EQ(calc->computeRotationalSpeed(1e-3, bad), 0) << bad;
        EXPECT_EQ(calc->computeInletVelocity(bad, 0.01), 0) << bad;
        EXPECT_EQ(calc->computeMinimumViscosity(1, bad, 100000), 0) << bad;
        EXPECT_EQ(calc->computeMechanicalHydraulicalEfficiency(800, bad), 0) << bad;
        EXPECT_EQ(calc->computeVolumetricEfficiency(0.8, bad), 0) << bad;
    }
}

TEST_F(CalculatorTest, SlipCapacity) {
    EXPECT_NEAR(calc->computeSlipCapacity(1000, 0.001, 2, 0.009), 632.455532033676, 1e-9);
    // The second and fourth arguments are summed as viscosities: 0.001 + (-0.001) = 0 gives 0.
    EXPECT_EQ(calc->computeSlipCapacity(1000, 0.001, 2, -0.001), 0); // viscosity sum 0
    EXPECT_EQ(calc->computeSlipCapacity(1000, 0.001, 2, -0.5), 0);   // viscosity sum < 0
    // A negative first argument leaves no real root, so the result is 0.
    EXPECT_EQ(calc->computeSlipCapacity(-1000, 0.001, 2, 0.009), 0); // no real root
}

TEST_F(CalculatorTest, PowersAndFriction) {
    // C3 n + C4 n^C5 mu^C6 = 2*4 + 3*2*0.1
    EXPECT_NEAR(calc->computeFrictionPower(0.01, 4, 2, 3, 0.5, 0.5), 8.6, 1e-12);
    // A negative speed or viscosity raised to the exponent 0.5 gives 0.
    EXPECT_EQ(calc->computeFrictionPower(0.01, -4, 2, 3, 0.5, 0.5), 0);
    EXPECT_EQ(calc->computeFrictionPower(-0.01, 4, 2, 3, 0.5, 0.5), 0);
    // With whole exponents a negative speed is accepted: 2 * (-4) + 3 * (-4)^2 * 0.01^1 = -8 +
    // 0.48.
    EXPECT_EQ(calc->computeFrictionPower(0.01, -4, 2, 3, 2, 1), -8 + 3 * 16 * 0.01);
    EXPECT_EQ(calc->computeHydraulicPower(1e-4, 500000, 10), 500);
    EXPECT_EQ(calc->computeShaftPower(500, 125), 625);
    // The exact product shows this result is not rounded to ten decimals.
    EXPECT_EQ(calc->computeTheoreticalCapacity(1e-5, 3), 1e-5 * 3); // not rounded
    EXPECT_DOUBLE_EQ(calc->computeEffectiveCapacity(0.01, 0.002, 0.5), 0.009);
}

TEST_F(CalculatorTest, NpshAndLubrication) {
    // C7 n^2 + (C9 mu + C8) n + C10
    EXPECT_EQ(calc->computeNPSHr(0.5, 10, 0.01, 0.1, 2, 1), 13);
    EXPECT_EQ(calc->computeNPSHWater(1, 2, 3, 4, 5), 0);
    // 1 * 1 / 100000 / 0.6 = 1 / 60000.
    EXPECT_EQ(calc->computeMinimumViscosity(1, 1, 100000), 1.0 / 60000);
}

TEST_F(CalculatorTest, EfficienciesAreFractions) {
    EXPECT_EQ(calc->computeMechanicalHydraulicalEfficiency(80, 100), 0.8);
    EXPECT_DOUBLE_EQ(calc->computeVolumetricEfficiency(0.009, 0.01), 0.9);
    EXPECT_EQ(calc->computeTotalEfficiency(0.8, 0.5), 0.4);
}
