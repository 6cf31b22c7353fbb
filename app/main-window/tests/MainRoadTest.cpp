// The main road through the window: a duty typed in Metric or US units, a family chosen,
// the search's list compared with the list worked out from the stored pumps.
#include "ExpectedPumpList.h"
#include "MainWindowFixture.h"
#include "Rounding.h"

using namespace vorn;
using namespace vorn::test;

namespace {

class MainRoadTest : public MainWindowFixture {
protected:
    ResultSetPtr familyPumps(int familyId) const {
        return oDataMapper->getRecord("PumpFamilyId=" + std::to_string(familyId), "Pump");
    }
};

} // namespace

TEST_F(MainRoadTest, MetricSearchListsTheSuitableSizesBySpeed) {
    ASSERT_EQ(start("1"), ::frmMain::StartUp::Running);
    typeMetricDuty();
    chooseFamily("Arvik");
    page()->btnSearchPump_Click();
    EXPECT_TRUE(messageTexts().empty());

    // The duty in SI as its twins hold it: 10 m3/h rounded to 10 decimals, 5 bar, 1 mPas.
    EXPECT_DOUBLE_EQ(twin("txtInputFlowSI"), roundHalfEven(10.0 / 3600, 10));
    EXPECT_DOUBLE_EQ(twin("txtInputPressureSI"), 5e5);
    EXPECT_DOUBLE_EQ(twin("txtInputDynamicViscositySI"), 1e-3);
    const Duty duty{roundHalfEven(10.0 / 3600, 10), 5e5, 1e-3, 20};
    const auto expected = expectedPumpList(*familyPumps(1), duty, 1, true);
    ASSERT_GE(expected.size(), 3u);
    EXPECT_EQ(gridRows(list()), expected);
    EXPECT_EQ(list()->textMatrix(0, 2), "Pump Name");
    EXPECT_EQ(list()->textMatrix(0, 4), "RPM");
}

TEST_F(MainRoadTest, UsSearchShowsUsColumns) {
    ASSERT_EQ(start("2"), ::frmMain::StartUp::Running);
    type("txtInputFlow", "44");     // USgal/min
    type("txtInputPressure", "72"); // PSI
    type("txtInputDynamicViscosity", "1");
    type("txtInputDensity", "62.4"); // lb/ft3
    type("txtMaxTemperature", "68"); // degF
    chooseFamily("Arvik");
    page()->btnSearchPump_Click();
    EXPECT_TRUE(messageTexts().empty());

    const Duty duty{twin("txtInputFlowSI"), twin("txtInputPressureSI"),
                    twin("txtInputDynamicViscositySI"), twin("txtMaxTemperatureSI")};
    EXPECT_NEAR(duty.Q, 44 * 6.309e-5, 1e-6);
    EXPECT_NEAR(duty.T, 20, 1e-9);
    const auto expected = expectedPumpList(*familyPumps(1), duty, 2, true);
    ASSERT_GE(expected.size(), 3u);
    EXPECT_EQ(gridRows(list()), expected);
    EXPECT_EQ(list()->textMatrix(0, 2), "Pump Type");
    EXPECT_EQ(list()->textMatrix(0, 7), "NIPR (PSIa)");
}

TEST_F(MainRoadTest, BelmoHidesTheLubricationColumn) {
    ASSERT_EQ(start("1"), ::frmMain::StartUp::Running);
    typeMetricDuty();
    chooseFamily("Belmo");
    page()->btnSearchPump_Click();
    const Duty duty{roundHalfEven(10.0 / 3600, 10), 5e5, 1e-3, 20};
    const auto expected = expectedPumpList(*familyPumps(3), duty, 1, false);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(gridRows(list()), expected);
    EXPECT_EQ(list()->colWidth(11), 0);
}
