// The performance curves as point lists: axis, worked numbers, the cuts and the failures.
#include "PumpCurves.h"
#include "CVornCalculator.h"
#include "PumpRecordFixture.h"
#include "RuntimeError.h"
#include "TestHooks.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vorn;
using namespace vorn::test;

namespace {

std::vector<std::string> xTexts(const Curve& curve) {
    std::vector<std::string> out;
    for (const auto& p : curve.points) {
        out.push_back(p.sX);
    }
    return out;
}

double yValue(const Curve& curve, std::size_t i) {
    return textToNumber(curve.points.at(i).sY).value_or(-1e300);
}

// A duty of 1 bar and 1 Pa s with a slip correction factor of 1 and a listed speed of
// 600 rev/min.
CurveDuty duty() {
    return {"1", "100000", "1", "600"};
}

int errorOf(const std::function<void()>& draw) {
    try {
        draw();
    } catch (const RuntimeError& e) {
        return e.number();
    }
    return 0;
}

class PumpCurvesTest : public ::testing::Test {
protected:
    SeparatorScope separator{'.'};
    CVornCalculator calc;
};

} // namespace

TEST(CurveAxisTest, PointsAndWidenedStep) {
    struct Case {
        double end, step;
        std::int32_t points;
        double usedStep;
    };
    const Case cases[] = {
        {130000, 50000, 3, 50000}, // 1.3 bar: 0, 0.5 and 1 bar
        {148.2, 50, 3, 50},        // 148 rev/min: 0, 50 and 100
        {-1, 50000, 0, 50000},     // no pressure limit in the catalogue: no points
        {0.5, 50, 1, 50},          // rounds half to even to 0: the point 0 only
        {49950, 50, 1000, 50},     // exactly 1000 points keep their step
        {50000, 50, 501, 100},     // 1001 points: every second one
        {1e9, 50000, 953, 1050000}, {1e300, 25, 1000, 0}, // the step is only checked below
    };
    for (const Case& c : cases) {
        const CurveAxis axis = curveAxis(c.end, c.step);
        EXPECT_EQ(axis.lPoints, c.points) << c.end;
        if (c.usedStep > 0) {
            EXPECT_EQ(axis.dStep, c.usedStep) << c.end;
        }
        // The last point never lies beyond the rounded end.
        EXPECT_LE((axis.lPoints - 1) * axis.dStep, std::max(c.end, 0.0) + 0.5) << c.end;
    }
}

TEST_F(PumpCurvesTest, MetricCapacityWorkedNumbers) {
    const SeparatorScope comma(',');
    CurveDuty d = duty();
    d.sViscositySI = "1";
    const Curve curve = capacityCurve(calc, *pumpRecord({{"PressureHigh", "130000"}}), d, 1);
    EXPECT_EQ(xTexts(curve), (std::vector<std::string>{"0", "0,5", "1"}));
    // No slip: 1 l per revolution at 10 rev/s is 36 m3/h at every pressure.
    for (const auto& p : curve.points) {
        EXPECT_EQ(p.sY, "36");
    }
    EXPECT_EQ(curve.sXTitle, "Diff. Pressure (bar)");
    EXPECT_EQ(curve.sYTitle, "Effective Capacity (m3/h)");
}

TEST_F(PumpCurvesTest, MetricCapacityEndsBeforeTheCapacityTurnsNegative) {
    // 1 l at 60 rev/min is 0.001 m3/s; the slip 0.0000019 * sqrt(dp) passes it above 2.5 bar.
    CurveDuty d = duty();
    d.sViscositySI = "0.999";
    d.sListedSpeed = "60";
    const Curve curve = capacityCurve(
        calc, *pumpRecord({{"C1Coeff", "0.0000019"}, {"PressureHigh", "1000000"}}), d, 1);
    EXPECT_EQ(xTexts(curve), (std::vector<std::string>{"0", "0.5", "1", "1.5", "2", "2.5"}));
    EXPECT_NEAR(yValue(curve, 5), (0.001 - 0.0000019 * std::sqrt(250000.0)) * 3600, 1e-12);
}

TEST_F(PumpCurvesTest, SpeedCurvesEndAtTheLastStepBelowTheMaximum) {
    const auto pump = pumpRecord({{"MaxRotationalSpeed", "2.47"}}); // 148.2 rev/min
    const std::vector<std::string> fifty{"0", "50", "100"};
    EXPECT_EQ(xTexts(powerCurve(calc, *pump, duty(), 1)), fifty);
    EXPECT_EQ(xTexts(npshCurve(calc, *pump, duty(), 2)), fifty);
    EXPECT_EQ(xTexts(capacityCurve(calc, *pump, duty(), 2)),
              (std::vector<std::string>{"0", "25", "50", "75", "100", "125"}));
}

TEST_F(PumpCurvesTest, PowerAndNpshInBothSystems) {
    // Hydraulic power 0.001 * 1 bar * 10 rev/s = 1000 W, friction 1 * 10 rev/s = 10 W.
    const auto pump = pumpRecord({{"C3Coeff", "1"}, {"C10Coeff", "2"}});
    const Curve metric = powerCurve(calc, *pump, duty(), 1);
    const Curve us = powerCurve(calc, *pump, duty(), 2);
    ASSERT_EQ(metric.points.size(), 13u);
    EXPECT_EQ(metric.points[12].sX, "600");
    EXPECT_DOUBLE_EQ(yValue(metric, 12), 1.01);
    EXPECT_DOUBLE_EQ(yValue(us, 12), 1.01 * 1.35962);
    EXPECT_EQ(metric.sXTitle, "RPM (1/min)");
    EXPECT_EQ(us.sXTitle, "Shaft speed (RPM)");
    EXPECT_EQ(us.sYTitle, "Power (HP)");

    EXPECT_EQ(npshCurve(calc, *pump, duty(), 1).points[3].sY, "2");
    const Curve nipr = npshCurve(calc, *pump, duty(), 2);
    EXPECT_DOUBLE_EQ(yValue(nipr, 3), 2 * 1.42282);
    EXPECT_EQ(nipr.sYTitle, "NIPR (PSIa)");
}

TEST_F(PumpCurvesTest, UsCapacityStartsWithPointsWithoutValue) {
    // Slip 0.0000015 * sqrt(1 bar / 0.1 Pa s) = 0.0015 m3/s, covered from 90 rev/min on.
    CurveDuty d = duty();
    d.sViscositySI = "0.099";
    d.sSlipCorrectionFactor = "not a number"; // counts as 1
    const Curve curve = capacityCurve(calc, *pumpRecord({{"C1Coeff", "0.0000015"}}), d, 2);
    ASSERT_EQ(curve.points.size(), 25u); // 0 .. 600 every 25
    for (std::size_t i = 0; i < curve.points.size(); ++i) {
        EXPECT_EQ(curve.points[i].sY.empty(), i < 4) << curve.points[i].sX;
    }
    EXPECT_NEAR(yValue(curve, 4), (0.001 * 100 / 60 - 0.0015) * 3600 * 4.40239, 1e-9);
    EXPECT_EQ(curve.sYTitle, "Capacity (GPM)");
}

TEST_F(PumpCurvesTest, ReadsTheConfiguratorsDutyInBothSystems) {
    // A re-rated viscosity of the configurator changes the US capacity curve as well.
    const auto pump = pumpRecord({{"C1Coeff", "0.000001"}});
    CurveDuty thin = duty();
    thin.sViscositySI = "0.01";
    for (std::uint8_t system : {1, 2}) {
        EXPECT_NE(capacityCurve(calc, *pump, duty(), system).points.back().sY,
                  capacityCurve(calc, *pump, thin, system).points.back().sY)
            << int(system);
    }
}

TEST_F(PumpCurvesTest, Failures) {
    const auto pump = pumpRecord();
    CurveDuty noFactor = duty();
    noFactor.sSlipCorrectionFactor = "";
    // Metric converts the factor directly; US takes 1 for a text that is no number.
    EXPECT_EQ(errorOf([&] { capacityCurve(calc, *pump, noFactor, 1); }), errTypeMismatch);
    EXPECT_EQ(errorOf([&] { capacityCurve(calc, *pump, noFactor, 2); }), 0);

    // A record without C9Coeff draws capacity and power; the NPSH curve needs the column.
    const auto noC9 = pumpRecord({{"C9Coeff", std::nullopt}});
    EXPECT_EQ(errorOf([&] { capacityCurve(calc, *noC9, duty(), 1); }), 0);
    EXPECT_EQ(errorOf([&] { powerCurve(calc, *noC9, duty(), 1); }), 0);
    EXPECT_EQ(errorOf([&] { npshCurve(calc, *noC9, duty(), 1); }), errSubscript);

    // A curve without points reads none of the values its points would need.
    CurveDuty unreadable = noFactor;
    unreadable.sViscositySI = "x";
    const auto noLimit = pumpRecord({{"PressureHigh", "-1"}});
    EXPECT_TRUE(capacityCurve(calc, *noLimit, unreadable, 1).points.empty());

    // The US slip has the calculator's guard: a viscosity sum of 0 is no slip, no error.
    CurveDuty zero = duty();
    zero.sViscositySI = "0";
    const Curve guarded =
        capacityCurve(calc, *pumpRecord({{"C1Coeff", "1"}, {"C2Coeff", "0"}}), zero, 2);
    EXPECT_DOUBLE_EQ(yValue(guarded, 24), 0.001 * 10 * 3600 * 4.40239);
}

TEST_F(PumpCurvesTest, TooLongCurvesAreWidenedNotEmptied) {
    // 1000 rev/s is 60000 rev/min: 1201 points at 50, so every 100 rev/min.
    const Curve power = powerCurve(calc, *pumpRecord({{"MaxRotationalSpeed", "1000"}}), duty(), 1);
    ASSERT_EQ(power.points.size(), 601u);
    EXPECT_EQ(power.points[1].sX, "100");
    EXPECT_EQ(power.points.back().sX, "60000");
    const Curve capacity =
        capacityCurve(calc, *pumpRecord({{"PressureHigh", "1000000000"}}), duty(), 1);
    EXPECT_LE(capacity.points.size(), 1000u);
    EXPECT_GT(capacity.points.size(), 500u);
    EXPECT_EQ(chartTable(capacity)->getNumberOfRows(),
              static_cast<std::int32_t>(capacity.points.size()));
}

TEST_F(PumpCurvesTest, ChartTable) {
    const Curve curve{{{"0", "1"}, {"50", ""}}, "x", "y"};
    const ResultSetPtr table = chartTable(curve);
    EXPECT_EQ(table->getNumberOfColumns(), 2);
    EXPECT_EQ(table->getFieldName(0), "XCoord");
    EXPECT_EQ(table->getFieldName(1), "YCoord");
    ASSERT_EQ(table->getNumberOfRows(), 2);
    EXPECT_EQ(table->getElement(1, 0), "50");
    EXPECT_EQ(table->getElement(1, 1), "");
}

TEST_F(PumpCurvesTest, CurveWindowCaptions) {
    const CurveDuty d{"1", "500000", "1", "1450"};
    EXPECT_EQ(curveCaption(CurveKind::Capacity, 2, d),
              "Effective capacity at a rotational speed of 1450 RPM and a viscosity of 1000 Cps");
    EXPECT_EQ(
        curveCaption(CurveKind::Capacity, 1, d),
        "Effective capacity at a rotational speed of 1450 rev/min and a viscosity of 1000 mPa.s");
    EXPECT_EQ(curveCaption(CurveKind::Power, 2, d),
              "Shaft Power at a differential pressure of 73 PSI and a viscosity of 1000 Cps");
    EXPECT_EQ(curveCaption(CurveKind::Power, 1, d),
              "Shaft Power at a differential pressure of 5 bar and a viscosity of 1000 mPa.s");
    EXPECT_EQ(curveCaption(CurveKind::Npsh, 1, d),
              "Net positive suction head at a viscosity of 1000 mPa.s");
    EXPECT_EQ(curveCaption(CurveKind::Npsh, 0, d), "");
    const CurveDuty unreadable{"", "500000", "1", "1450"};
    EXPECT_EQ(errorOf([&] { curveCaption(CurveKind::Npsh, 1, unreadable); }), errTypeMismatch);
}
