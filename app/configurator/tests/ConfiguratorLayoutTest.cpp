// Every window of the configurator, as a user reaches it, shows all it holds at the default
// font and fits the screen: the configurator itself after a re-rating, its curve window, the
// report window with the texts of a duty with limits, and the report's charts window.
#include "FlexGrid.h"
#include "LayoutCheck.h"
#include "ReportFixture.h"
#include "frmGraph.h"
#include "frmPumpReport.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

using namespace vorn;
using namespace vorn::test;

namespace {

class ConfiguratorLayoutTest : public ReportFixture,
                               public ::testing::WithParamInterface<const char*> {
protected:
    // Problems of a modal window, looked at while it is open.
    void checkWhenShown(const char* windowClass, std::vector<std::string>& problems) {
        auto before = inModal[windowClass];
        inModal[windowClass] = [&problems, before, windowClass](QDialog& dialog) {
            QApplication::processEvents();
            for (const std::string& problem : layoutProblems(&dialog)) {
                problems.push_back(std::string(windowClass) + ": " + problem);
            }
            if (before) {
                before(dialog);
            }
        };
    }
};

TEST_P(ConfiguratorLayoutTest, EveryWindowShowsAllItHolds) {
    const auto frm = openConfigurator(GetParam());
    ASSERT_TRUE(frm);
    // Limits give the report its longest texts.
    type("txtMaxNpshrPressure", "3");
    type("txtMaxVelocitySpeed", "2.5");
    type("txtMaxParticleLength", "0.4");
    type("txtSlipCorrectionFactor", "1.05");
    std::vector<std::string> problems = layoutProblems(frm.get());

    // A re-rated row is as wide as a listed one.
    QTest::mouseClick(frm->txtChangeRPM, Qt::LeftButton);
    QTest::keyClicks(frm->txtChangeRPM, "123");
    inModal.clear();
    click(frm->btnNewRPM);
    ASSERT_EQ(frm->pumpList()->textMatrix(1, 4), "123");
    messages.messages.clear();
    for (const std::string& problem : layoutProblems(frm.get())) {
        problems.push_back("re-rated: " + problem);
    }

    checkWhenShown("vorn::frmGraph", problems);
    click(frm->btnGraphQn);
    inModal["frmPumpReport"] = [this](QDialog& dialog) {
        click(static_cast<frmPumpReport&>(dialog).btnShowGraph);
    };
    checkWhenShown("frmPumpReport", problems);
    checkWhenShown("frmGraphReport", problems);
    click(frm->btnShowReport);

    EXPECT_EQ(modals,
              (std::vector<std::string>{"vorn::frmGraph", "frmPumpReport", "frmGraphReport"}));
    EXPECT_TRUE(problems.empty()) << joined(problems);
}

INSTANTIATE_TEST_SUITE_P(MetricAndUs, ConfiguratorLayoutTest, ::testing::Values("1", "2"));

} // namespace
