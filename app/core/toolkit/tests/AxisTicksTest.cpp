#include "AxisTicks.h"
#include "LineChart.h"

#include <QApplication>
#include <QChart>
#include <QValueAxis>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace vorn {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kLargest = std::numeric_limits<double>::max();

// The labels a chart draws for the ticks, as printf's %g shows them with the digits asked
// for: the axis computes them the same way, from min in count - 1 equal parts.
std::vector<std::string> labelsOf(const AxisTicks& t) {
    std::vector<std::string> labels;
    for (int i = 0; i < t.count; ++i) {
        const double value = t.min + i * ((t.max - t.min) / (t.count - 1));
        char text[64];
        std::snprintf(text, sizeof text, "%.*g", labelDigits(t), value);
        labels.emplace_back(text);
    }
    return labels;
}

bool allDistinct(const std::vector<std::string>& labels) {
    return std::set<std::string>(labels.begin(), labels.end()).size() == labels.size();
}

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
        EXPECT_TRUE(allDistinct(labelsOf(t))) << name << ": " << labelsOf(t).front();
    }
}

// Flat ranges, ranges flat within rounding, values of absurd size and non-finite ends: every
// one gets a finite axis with height that holds the finite values, labels that read apart,
// and a flat curve sits within half a step of the axis's middle. A regression line over a
// flat graph of the viscosity database lands a few bits off its points.
TEST(AxisTicks, FlatExtremeAndNonFiniteRangesGetAnAxisWithHeight) {
    struct Case {
        const char* what;
        double low, high;
        AxisTicks expected; // count 0 (kRulesOnly): only the rules above
    };
    constexpr AxisTicks kRulesOnly{0, 0, 0, 0};
    const double ulp1000 = std::nextafter(1000.0, 2000.0);
    const Case cases[] = {
        {"flat", 12.95, 12.95, {10, 16, 1, 7}},
        {"flat, rounding below", std::nextafter(12.95, 0.0), 12.95, {10, 16, 1, 7}},
        {"flat, rounding both ways", 12.95 - 4e-15, 12.95 + 7e-15, {10, 16, 1, 7}},
        {"flat graph at 15.91", 15.91 - 2e-15, 15.91, {12, 20, 1, 9}},
        {"flat graph at 7.77", 7.77, 7.77 + 1e-15, {6, 9.5, 0.5, 8}},
        {"one rounding step apart", 1000, ulp1000, {800, 1200, 50, 9}},
        {"flat below zero", -40, -40, {-48, -32, 2, 9}},
        {"flat at zero", 0, 0, {-1, 1, 0.5, 5}},
        {"flat at 1e17", 1e17, 1e17, {8e16, 1.2e17, 5e15, 9}},
        {"1e17 one rounding step apart", 1e17, 1e17 + 16, {8e16, 1.2e17, 5e15, 9}},
        {"range of 5e-324", 0, 5e-324, {-1, 1, 0.5, 5}},
        {"flat at 5e-324", 5e-324, 5e-324, {-1, 1, 0.5, 5}},
        {"flat at 1e-200", 1e-200, 1e-200, {8e-201, 1.2e-200, 5e-202, 9}},
        {"tiny but real range", 1e-290, 3e-290, {1e-290, 3e-290, 5e-291, 5}},
        {"flat at the largest double", kLargest, kLargest, kRulesOnly},
        {"the whole doubles", -kLargest, kLargest, {-6e307, 6e307, 2e307, 7}},
        {"no number", kNaN, kNaN, {-1, 1, 0.5, 5}},
        {"no number below", kNaN, 12.95, {10, 16, 1, 7}},
        {"infinite above", 12.95, kInf, {10, 16, 1, 7}},
        {"infinite both ways", -kInf, kInf, {-1, 1, 0.5, 5}},
    };
    for (const Case& c : cases) {
        const AxisTicks t = niceAxisTicks(c.low, c.high);
        ASSERT_TRUE(std::isfinite(t.max - t.min) && std::isfinite(t.step)) << c.what;
        EXPECT_LT(t.min, t.max) << c.what;
        EXPECT_GT(t.step, 0) << c.what;
        EXPECT_GE(t.count, 3) << c.what;
        EXPECT_LE(t.count, 10) << c.what;
        // Ends further apart than the largest double cannot share a drawable axis.
        const bool spannable =
            !std::isinf(c.high - c.low) || std::isinf(c.low) || std::isinf(c.high);
        for (const double v : {c.low, c.high}) {
            if (std::isfinite(v) && spannable) {
                EXPECT_LE(t.min, v) << c.what;
                EXPECT_GE(t.max, v) << c.what;
            }
        }
        EXPECT_TRUE(allDistinct(labelsOf(t))) << c.what;
        if (c.expected.count == 0) {
            continue;
        }
        const double scale = std::max(std::abs(c.expected.min), std::abs(c.expected.max));
        EXPECT_NEAR(t.min, c.expected.min, 1e-12 * scale) << c.what;
        EXPECT_NEAR(t.max, c.expected.max, 1e-12 * scale) << c.what;
        EXPECT_NEAR(t.step, c.expected.step, 1e-12 * c.expected.step) << c.what;
        EXPECT_EQ(t.count, c.expected.count) << c.what;
        if (std::isfinite(c.low) && c.high - c.low <= 1e-9 * std::abs(c.low)) { // flat
            EXPECT_NEAR(c.low, (t.min + t.max) / 2, t.step / 2) << c.what << ": in the middle";
        }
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

// The labels as the chart draws them: one per tick and all different, also for a small step
// on large values (six digits read 1000 for every one), and so at the smallest size at
// which the chart shows its texts whole, its ticks staying at the nice steps.
TEST(AxisTicks, TheLineChartsValueLabelsReadApart) {
    LineChart chart;
    chart.setYAxisTitle("cP");
    chart.setData({"1", "2", "3"}, {1000.0001, 1000.0002, 1000.0003});
    chart.setStatLineFlag(LineChart::kStatLineRegression);
    chart.resize(chart.smallestWholeSize({400, 300}));
    chart.show();
    QApplication::processEvents();
    const auto* y = qobject_cast<const QValueAxis*>(chart.chart()->axes(Qt::Vertical).front());
    EXPECT_EQ(y->tickCount(), 5);
    EXPECT_NEAR(y->max() - y->min(), 0.0002, 1e-12);
    QStringList labels = chart.valueAxisLabels();
    EXPECT_EQ(labels.size(), 5);
    EXPECT_EQ(labels.removeDuplicates(), 0) << labels.join(' ').toStdString();
    EXPECT_TRUE(chart.showsTextsWholeAt(chart.size()));
}

} // namespace
} // namespace vorn
