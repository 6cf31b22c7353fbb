// The main window as it first meets the user and as it looks in use: it fits the screen, it
// cannot be resized or maximised, and on every tab every caption, header and value can be read.
#include "KeyedTree.h"
#include "LayoutCheck.h"
#include "LiquidDatabasePage.h"
#include "MainWindowFixture.h"
#include "QV_XConverter.h"

using namespace vorn;
using namespace vorn::test;
using StartUp = ::frmMain::StartUp;

namespace {

class MainWindowLayoutTest : public MainWindowFixture,
                             public ::testing::WithParamInterface<const char*> {
protected:
    // What a user has on the screen after an hour's work: a duty with long values, a list,
    // a liquid with its graphs, a converted row of the converter.
    void useEveryTab() {
        typeMetricDuty();
        type("txtInputFlow", "2.67957");
        type("txtInputPressure", "1.23456");
        type("txtMaxParticleLength", "0.12345");
        type("txtMaxNpshrPressure", "1234.56789");
        chooseFamily("Arvik ZEM");
        page()->cbPumpFamily_LostFocus(); // shows the sizing picture
        chooseFamily("Arvik");
        page()->btnSearchPump_Click();
        ASSERT_GT(list()->rows(), 1);

        LiquidDatabasePage* liquids = window->liquidDatabasePage();
        liquids->tvLiquid_NodeClick("Child5"); // a shear-dependent liquid with a graph
        liquids->tvLiquid->selectKey("Child5");

        auto* converter = find<QV_XConverter>("QV_XConverter1");
        for (int row : {0, 2, 6}) {
            converter->box(row, 0)->setText("12345.678");
            converter->boxLostFocus(row, 0);
        }
    }
};

} // namespace

TEST_P(MainWindowLayoutTest, EveryTabFitsAndCanBeRead) {
    ASSERT_EQ(start(GetParam()), StartUp::Running);
    showActive();
    const auto atStart = layoutProblems(window.get());
    EXPECT_TRUE(atStart.empty()) << joined(atStart);
    useEveryTab();
    const auto inUse = layoutProblems(window.get());
    EXPECT_TRUE(inUse.empty()) << joined(inUse);
    EXPECT_TRUE(messageTexts().empty());
}

// The size comes from the layout and stays: no maximise, no resizing, and a family that hides
// the lubrication column does not move the window.
TEST_P(MainWindowLayoutTest, TheWindowKeepsItsSize) {
    ASSERT_EQ(start(GetParam()), StartUp::Running);
    showActive();
    const QSize size = window->size();
    EXPECT_EQ(window->minimumSize(), size);
    EXPECT_EQ(window->maximumSize(), size);
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_GE(size.width(), window->minimumSizeHint().width());
    useEveryTab();
    chooseFamily("Belmo");
    page()->btnSearchPump_Click();
    EXPECT_EQ(window->size(), size);
}

INSTANTIATE_TEST_SUITE_P(Systems, MainWindowLayoutTest, ::testing::Values("1", "2"));
