// The configurator's curve operations into charts and its curve buttons, on a pump listed by
// the main window.
#include "ConfiguratorFixture.h"
#include "LineChart.h"
#include "frmGraphReport.h"

#include <cmath>

using namespace vorn;
using namespace vorn::test;

namespace {
double numberInRecord(frmPumpConfigurator& frm, const char* column) {
    const ResultSetPtr record = frm.result();
    return textToNumber(record->getElement(0, record->getColumnNumber(column))).value_or(-1);
}
} // namespace

TEST_F(ConfiguratorFixture, CurvesIntoTheReportCharts) {
    const auto frm = opened("1");
    ASSERT_TRUE(frm);
    frmGraphReport charts;
    charts.drawCurves(*frm);
    EXPECT_TRUE(messageTexts().empty());
    EXPECT_EQ(charts.MSChart1()->xAxisTitle(), "Diff. Pressure (bar)");
    EXPECT_EQ(charts.MSChart2()->yAxisTitle(), "Power (kW)");
    EXPECT_EQ(charts.MSChart3()->yAxisTitle(), "NPSHr (m)");
    // Speeds every 50 rev/min up to the pump's maximum; pressures every half bar, at most up
    // to the pump's 12 bar.
    const double maxSpeed = numberInRecord(*frm, "MaxRotationalSpeed") * 60;
    const int speeds = static_cast<int>(std::floor(std::round(maxSpeed) / 50)) + 1;
    EXPECT_EQ(charts.MSChart2()->rowCount(), speeds);
    EXPECT_EQ(charts.MSChart3()->rowCount(), speeds);
    EXPECT_EQ(charts.MSChart2()->rowLabels().last(), QString::number((speeds - 1) * 50));
    EXPECT_EQ(numberInRecord(*frm, "PressureHigh"), 1200000);
    EXPECT_LE(charts.MSChart1()->rowCount(), 25);
    EXPECT_EQ(charts.MSChart1()->rowLabels().mid(0, 2), (QStringList{"0", "0.5"}));
}

TEST_F(ConfiguratorFixture, FailingCurveSaysSoAndKeepsTheChart) {
    const auto frm = opened("1");
    ASSERT_TRUE(frm);
    LineChart chart;
    frm->computeGraphPn(&chart);
    const QStringList before = chart.rowLabels();
    ASSERT_FALSE(before.isEmpty());
    // Metric converts the main window's slip correction factor as it stands.
    box("txtSlipCorrectionFactor")->setText("");
    messages.messages.clear();
    frm->computeGraphQp(&chart);
    EXPECT_EQ(messageTexts(), std::vector<std::string>{"Error Occured. Type mismatch"});
    EXPECT_EQ(messages.messages.at(0).icon, MessageIcon::Critical);
    EXPECT_EQ(chart.rowLabels(), before);
}
