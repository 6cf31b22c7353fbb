#include "LineChart.h"

#include "Locale.h"
#include "TestHooks.h"

#include <QApplication>
#include <QChart>
#include <QFontMetricsF>
#include <QLineSeries>
#include <QLocale>
#include <gtest/gtest.h>

#include <cmath>

namespace vorn {
namespace {

TEST(LineChart, RegressionLineIsTheLeastSquaresLineOverTheRows) {
    LineChart chart;
    chart.setData({"10", "20", "30", "40"}, {1, 3, 2, 5});
    EXPECT_TRUE(chart.regressionPoints().isEmpty());
    chart.setStatLineFlag(LineChart::kStatLineRegression);
    // Over the positions 1..4: slope 1.1, intercept 0.
    const QList<QPointF> line = chart.regressionPoints();
    ASSERT_EQ(line.size(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(line[i].x(), i + 1.0);
        EXPECT_NEAR(line[i].y(), 1.1 * (i + 1), 1e-12);
    }
    EXPECT_EQ(chart.chart()->series().size(), 2);
    // New data moves the line with it.
    chart.setData({"a", "b"}, {2, 2});
    ASSERT_EQ(chart.regressionPoints().size(), 2);
    EXPECT_DOUBLE_EQ(chart.regressionPoints()[1].y(), 2.0);
    chart.setStatLineFlag(LineChart::kStatLineNone);
    EXPECT_TRUE(chart.regressionPoints().isEmpty());
    EXPECT_EQ(chart.chart()->series().size(), 1);
}

TEST(LineChart, PointsWithoutValueAreLeftOutOfSeriesAndLine) {
    LineChart chart;
    chart.setData({"1", "2", "3"}, {4, std::nan(""), 8});
    chart.setStatLineFlag(LineChart::kStatLineRegression);
    auto* series = qobject_cast<QLineSeries*>(chart.chart()->series().front());
    EXPECT_EQ(series->count(), 2);
    EXPECT_DOUBLE_EQ(chart.regressionPoints()[1].y(), 6.0); // the line through (1,4), (3,8)
    chart.setData({"1"}, {});                               // one row, no value
    EXPECT_TRUE(chart.regressionPoints().isEmpty());
}

TEST(LineChart, EqualRowLabelsAreKeptAndLabelsFollowTheCategoryScale) {
    LineChart chart;
    chart.setData({"100", "100", "200", "200", "300"}, {1, 2, 3, 4, 5});
    EXPECT_EQ(chart.axisLabels(), QStringList({"100", "100", "200", "200", "300"}));
    chart.setCategoryScale(false, 2, 1); // a label every second row, a tick at every row
    EXPECT_EQ(chart.axisLabels(), QStringList({"100", "", "200", "", "300"}));
    chart.setCategoryScale(false, 2, 2); // a tick every second row
    EXPECT_EQ(chart.axisLabels(), QStringList({"100", "200", "300"}));
}

TEST(LineChart, TitlesAndLegend) {
    LineChart chart;
    chart.setTitleText("PD 40");
    chart.setXAxisTitle("1/s");
    chart.setYAxisTitle("cP");
    chart.setLegendText("Graph A");
    EXPECT_EQ(chart.titleText(), "PD 40");
    EXPECT_EQ(chart.xAxisTitle(), "1/s");
    EXPECT_EQ(chart.yAxisTitle(), "cP");
    EXPECT_EQ(chart.legendText(), "Graph A");
    EXPECT_TRUE(chart.chart()->legend()->isVisible());
}

TEST(LineChart, WordWrapBreaksAWideTitleBetweenWordsAndKeepsItsText) {
    const QString title = "Working Point: 5.18 kW | 30 rev/min. Visc: 1 mPas | Press: 5 bar";
    LineChart chart;
    chart.resize(300, 250);
    chart.show();
    chart.setTitleText(title);
    EXPECT_EQ(chart.titleLines(), QStringList{title}); // cut short: the chart's own way
    chart.setTitleWordWrap(true);
    const QStringList lines = chart.titleLines();
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines.join(' '), title);
    const QFontMetricsF metrics(chart.chart()->titleFont());
    for (const QString& line : lines) {
        EXPECT_LT(metrics.horizontalAdvance(line), 300 - 2 * 20) << line.toStdString();
    }
    EXPECT_EQ(chart.titleText(), title);
    EXPECT_TRUE(chart.chart()->title().contains("<br>"));
    // Wide enough: one line, the plain text.
    chart.resize(900, 250);
    QApplication::processEvents();
    EXPECT_EQ(chart.titleLines(), QStringList{title});
    EXPECT_EQ(chart.chart()->title(), title);
}

TEST(LineChart, TextsAreWholeOnlyWhereTheyHaveRoom) {
    LineChart chart;
    chart.setTitleWordWrap(true);
    chart.setTitleText("Working Point: 12.35 HP | 960 RPM Visc: 100 Cps | Press: 72.5 PSI");
    chart.setXAxisTitle("Shaft speed (RPM)");
    chart.setYAxisTitle("Power (HP)");
    chart.setData({"0", "50", "100", "150"}, {0, 5, 12, 26});
    EXPECT_TRUE(chart.showsTextsWholeAt({600, 400}));
    EXPECT_FALSE(chart.showsTextsWholeAt({120, 300})); // the x axis title is cut
    EXPECT_FALSE(chart.showsTextsWholeAt({600, 90}));  // the y axis title is cut
    const QSize smallest = chart.smallestWholeSize({400, 300});
    EXPECT_TRUE(chart.showsTextsWholeAt(smallest));
    EXPECT_FALSE(chart.showsTextsWholeAt(QSizeF(smallest) - QSizeF(20, 15))) << "one step less";
    EXPECT_LT(smallest.width(), 400);
    EXPECT_EQ(smallest.width() * 3, smallest.height() * 4); // the design's shape
}

TEST(LineChart, PictureHasTheControlsPhysicalSizeAndShowsTheCurve) {
    LineChart chart;
    chart.resize(300, 200);
    chart.setData({"1", "2", "3"}, {1, 4, 9});
    const QImage image = chart.picture({}, 2);
    ASSERT_EQ(image.size(), QSize(600, 400));
    // 96 dots per inch on screen, twice that in the picture: 300 px = 3.125 in.
    EXPECT_NEAR(image.width() / (image.dotsPerMeterX() * 0.0254), 3.125, 0.01);
    int dark = 0;
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2) {
            dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
        }
    }
    EXPECT_GT(dark, 100); // axes, labels and the curve were drawn
}

// Value labels read as every number of the program: "25000", never "25,000" (25 where ","
// separates decimals), under a locale that groups digits with "," and one that groups with
// "." and separates decimals with ",". The print and the document draw the same chart.
TEST(LineChart, ValueLabelsHaveTheUsersSeparatorAndNoGrouping) {
    const QLocale userLocale;
    const SeparatorScope restoreSeparator(decimalSeparator());
    for (const auto& [locale, separator] :
         {std::pair{QLocale(QLocale::English, QLocale::UnitedStates), '.'},
          std::pair{QLocale(QLocale::German, QLocale::Germany), ','}}) {
        SCOPED_TRACE(locale.name().toStdString());
        QLocale::setDefault(locale);
        applyLocale(); // as the program does at its start
        ASSERT_EQ(decimalSeparator(), separator);
        LineChart chart;
        chart.resize(400, 300);
        chart.show();
        chart.setData({"1", "2", "3"}, {2500, 12500, 25000}); // the viscosity chart's cP
        QApplication::processEvents();
        EXPECT_TRUE(chart.valueAxisLabels().contains("25000"))
            << chart.valueAxisLabels().join(' ').toStdString();
        chart.setData({"0", "50", "100"}, {0.25, 1.5, 1.6}); // a step of 0.2
        QApplication::processEvents();
        EXPECT_TRUE(chart.valueAxisLabels().contains(QString("1") + separator + "2"))
            << chart.valueAxisLabels().join(' ').toStdString();
    }
    QLocale::setDefault(userLocale);
    applyLocale();
}

} // namespace
} // namespace vorn
