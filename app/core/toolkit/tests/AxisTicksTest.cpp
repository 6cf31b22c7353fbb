#include "AxisTicks.h"
#include "LineChart.h"

#include <QChart>
#include <QValueAxis>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace vorn {
namespace {

TEST(AxisTicks, NiceStepsWithFiveToTenLabelledTicks) {
    struct Case {
        double low, high;
        AxisTicks expected;
    };
    const Case cases[] = {
        {0, 26, {0, 30, 5, 7}},    // a US power curve: not 0/20/40
        {0, 100, {0, 100, 20, 6}}, // 0 to 100 by 10 would be 11 ticks
        {0, 9, {0, 9, 1, 10}},
        {2680, 20940, {0, 25000, 5000, 6}}, // the chocolate graph, mPa s
        {0.3, 0.7, {0.3, 0.7, 0.05, 9}},    // tenths that division puts a hair off the tick
        {-3.7, 12.2, {-4, 14, 2, 10}},      // below zero
        {1000.0001, 1000.0003, {1000.0001, 1000.0003, 0.00005, 5}},
        {5, 5, {4, 6, 0.5, 5}}, // a flat curve stays in the middle
        {26, 0, {0, 30, 5, 7}}, // ends in either order
    };
    for (const Case& c : cases) {
        const AxisTicks t = niceAxisTicks(c.low, c.high);
        const std::string name = std::to_string(c.low) + ".." + std::to_string(c.high);
        EXPECT_NEAR(t.min, c.expected.min, 1e-12 * std::abs(c.expected.min) + 1e-15) << name;
        EXPECT_NEAR(t.max, c.expected.max, 1e-12 * std::abs(c.expected.max) + 1e-15) << name;
        EXPECT_NEAR(t.step, c.expected.step, 1e-12 * c.expected.step) << name;
        EXPECT_EQ(t.count, c.expected.count) << name;
    }
}

TEST(AxisTicks, EveryRangeGetsFiveToTenTicksCoveringItsValues) {
    for (double high = 0.013; high < 2e6; high *= 1.37) {
        for (const double low : {0.0, -high / 3, high / 2}) {
            const AxisTicks t = niceAxisTicks(low, high);
            EXPECT_GE(t.count, 5) << low << ".." << high;
            EXPECT_LE(t.count, 10) << low << ".." << high;
            EXPECT_LE(t.min, low) << high;
            EXPECT_GE(t.max, high) << high;
            EXPECT_NEAR((t.max - t.min) / t.step, t.count - 1, 1e-6) << high;
            const double mantissa = t.step / std::pow(10.0, std::floor(std::log10(t.step)));
            EXPECT_TRUE(std::abs(mantissa - 1) < 1e-9 || std::abs(mantissa - 2) < 1e-9 ||
                        std::abs(mantissa - 5) < 1e-9)
                << t.step;
        }
    }
    // Values that are no numbers give an axis around zero rather than none.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(niceAxisTicks(nan, nan).count, 5);
}

TEST(AxisTicks, TheLineChartsValueAxisTakesThem) {
    LineChart chart;
    chart.setData({"0", "50", "100"}, {0, 12.5, 26});
    const auto axes = chart.chart()->axes(Qt::Vertical);
    ASSERT_EQ(axes.size(), 1);
    const auto* y = qobject_cast<const QValueAxis*>(axes.front());
    ASSERT_NE(y, nullptr);
    EXPECT_DOUBLE_EQ(y->min(), 0);
    EXPECT_DOUBLE_EQ(y->max(), 30);
    EXPECT_EQ(y->tickCount(), 7);
}

} // namespace
} // namespace vorn
