// The liquid-database and pressure-loss tabs inside the started main window: what start-up
// leaves in them and how they reach the duty of the pump-selection tab.
#include "MainWindowFixture.h"

#include "KeyedTree.h"
#include "LiquidDatabasePage.h"
#include "ModalDisplay.h"
#include "PressureLossPage.h"
#include "frmPipeSystem.h"

#include <QGroupBox>
#include <QRadioButton>

namespace vorn::test {
namespace {

class PressureLossMainWindowTest : public MainWindowFixture {};

TEST_F(PressureLossMainWindowTest, StartUpFillsBothTabs) {
    ASSERT_EQ(start("1"), ::frmMain::StartUp::Running);
    LiquidDatabasePage* liquids = window->liquidDatabasePage();
    EXPECT_EQ(liquids->tvLiquid->nodeCount(), 1 + 5 + 7);
    EXPECT_FALSE(liquids->frameLiquidProperty->isVisibleTo(window.get()));
    PressureLossPage* pressure = window->pressureLossPage();
    EXPECT_TRUE(pressure->radioNewtonianLiquid->isChecked());
    EXPECT_FALSE(pressure->cbNonNewtonianLiquid->isVisibleTo(window.get()));
    EXPECT_EQ(pressure->cbNonNewtonianLiquid->count(), 1);
    EXPECT_EQ(pressure->inletDrop.cbUnit->currentText(), "m");
    EXPECT_EQ(pressure->outletDrop.cbUnit->currentText(), "bar");
    EXPECT_EQ(frmInletPipeSystem->windowTitle(), "Inlet Pipe System");
    EXPECT_EQ(frmOutletPipeSystem->windowTitle(), "Outlet Pipe System");
}

// The liquid typed on the pressure-loss tab and the differential pressure become the duty,
// whose own handling stores them in its twins.
TEST_F(PressureLossMainWindowTest, LiquidAndDifferentialPressureBecomeTheDuty) {
    ASSERT_EQ(start("1"), ::frmMain::StartUp::Running);
    PressureLossPage* p = window->pressureLossPage();
    p->liquidFlow.txtValue->setText("36"); // m3/h
    p->liquidDensityField.txtValue->setText("1000");
    EXPECT_EQ(box("txtInputFlow")->text(), "36");
    EXPECT_DOUBLE_EQ(twin("txtInputFlowSI"), 0.01);
    EXPECT_DOUBLE_EQ(twin("txtInputDensitySI"), 1000);

    p->staticInlet.txtValue->setText("1");
    p->staticOutlet.txtValue->setText("4");
    p->btnCalculateDifferentialPressure_Click(); // asks: no drop computed yet; Yes
    EXPECT_EQ(box("txtInputPressure")->text(), "3");
    EXPECT_DOUBLE_EQ(twin("txtInputPressureSI"), 300000);

    // The inlet pipe-system window opens over the tab and delivers on closing.
    QDialog* shown = nullptr;
    ModalHookScope hook([&](QDialog& d) {
        shown = &d;
        static_cast<frmPipeSystem&>(d).btnClose_Click();
        return 0;
    });
    p->liquidViscosity.txtValue->setText("1");
    p->btnInletPipeSystem_Click();
    EXPECT_EQ(shown, frmInletPipeSystem.data());
    EXPECT_EQ(p->inletDrop.txtSI->text(), "0");
}

} // namespace
} // namespace vorn::test
