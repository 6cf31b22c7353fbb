// The working-point titles of the report's charts: shown in the charts window and printed.
#include "ReportPrint.h"
#include "TestHooks.h"
#include "frmGraphReport.h"

#include <gtest/gtest.h>

using namespace vorn;

namespace {

// The SI fields hold the values the titles convert: 500000 Pa becomes "5 bar" and 0.0125 m3/s ×
// 3600 becomes "45 m3/h". Power, speed and NPSHr are taken from the pump row as they stand.
ReportWorkingPoint metricPoint() {
    ReportWorkingPoint point;
    point.pump = {"AV-100", "960", "12.35", "80", "75", "2.1", "500"};
    point.viscosity = {"100", "mPas"};
    point.viscositySI = "0.1";
    point.pressureSI = "500000";
    point.flowSI = "0.0125";
    return point;
}

// Only the pump's speed, NPSHr, power and viscosity change. The SI pressure and flow stay, so
// 500000 Pa shows as 72.52 PSI and 0.0125 m3/s shows as 198.1 GPM.
ReportWorkingPoint usPoint() {
    ReportWorkingPoint point = metricPoint();
    point.pump.speed = "960";
    point.pump.npshr = "2.99";
    point.pump.power = "16.79";
    point.viscosity = {"12.34", "Cps"};
    point.viscositySI = "0.01234";
    return point;
}

} // namespace

TEST(ReportChartTitles, MetricAsShownAndPrinted) {
    // The NPSH title takes viscositySI and writes it in Pa.s, while the power and capacity titles
    // use the shown viscosity value and unit.
    const ReportChartTitles shown = frmGraphReport::workingPointTitles(1, metricPoint());
    EXPECT_EQ(shown.npsh, "Working Point: 2.1 m | 960 rev/min. Visc: 0.1 Pa.s");
    EXPECT_EQ(shown.power, "Working Point: 12.35 kW | 960 rev/min. Visc: 100 mPas | Press: 5 bar");
    EXPECT_EQ(shown.capacity, "Working Point: 45 m3/h | 5 bar. Visc: 100 mPas | RPM:960 rev/min.");
    const ReportChartTitles printed = printChartTitles(1, metricPoint());
    EXPECT_EQ(printed.npsh, shown.npsh);
    EXPECT_EQ(printed.power, shown.power);
    // The printed metric capacity title differs from the shown one only by a blank after "RPM:".
    EXPECT_EQ(printed.capacity,
              "Working Point: 45 m3/h | 5 bar. Visc: 100 mPas | RPM: 960 rev/min.");
}

TEST(ReportChartTitles, UsRoundsPressureAndGivesTheNiprViscosityInCentipoise) {
    const ReportChartTitles shown = frmGraphReport::workingPointTitles(2, usPoint());
    // 0.01234 Pa.s is 12.34 cP, rounded to one decimal whatever unit the box shows.
    EXPECT_EQ(shown.npsh, "Working Point: 2.99 PSIa | 960 RPM, Visc: 12.3 Cps");
    // The power title rounds the pressure to one decimal (72.5), while the capacity title keeps
    // two (72.52).
    EXPECT_EQ(shown.power, "Working Point: 16.79 HP | 960 RPM Visc: 12.34 Cps | Press: 72.5 PSI");
    EXPECT_EQ(shown.capacity, "Working Point: 198.1 GPM | Press: 72.52 PSI | Visc: 12.34 Cps"
                              " | Shaft speed:960 RPM");
    ReportWorkingPoint otherUnit = usPoint();
    otherUnit.viscosity = {"0.01234", "Pas"};
    // Only the shown unit changes, and viscositySI stays the same, so the NPSH title stays the
    // same.
    EXPECT_EQ(frmGraphReport::workingPointTitles(2, otherUnit).npsh, shown.npsh);
    const ReportChartTitles printed = printChartTitles(2, usPoint());
    EXPECT_EQ(printed.capacity, shown.capacity);
}

TEST(ReportChartTitles, ATitleWhoseNumberIsMissingIsLeftOut) {
    ReportWorkingPoint point = metricPoint();
    // An empty flow drops only the capacity title.
    point.flowSI = "";
    ReportChartTitles titles = frmGraphReport::workingPointTitles(1, point);
    EXPECT_TRUE(titles.npsh && titles.power);
    EXPECT_FALSE(titles.capacity);
    // A pressure that is no number drops both titles that state a pressure. The NPSH title needs
    // no pressure and stays.
    point.pressureSI = "x";
    titles = frmGraphReport::workingPointTitles(1, point);
    EXPECT_TRUE(titles.npsh);
    EXPECT_FALSE(titles.power || titles.capacity);
    // System 0 gives no title at all.
    titles = frmGraphReport::workingPointTitles(0, metricPoint());
    EXPECT_FALSE(titles.npsh || titles.power || titles.capacity);
    // Under a comma separator the numbers are read and written with it.
    const SeparatorScope comma(',');
    // 250000 Pa is 2.5 bar, a fraction, so the separator shows in the title.
    point = metricPoint();
    point.pressureSI = "250000";
    EXPECT_EQ(frmGraphReport::workingPointTitles(1, point).power,
              "Working Point: 12.35 kW | 960 rev/min. Visc: 100 mPas | Press: 2,5 bar");
}
