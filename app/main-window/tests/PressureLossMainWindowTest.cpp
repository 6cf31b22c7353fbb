// The liquid-database and pressure-loss tabs inside the started main window: what start-up
// leaves in them and how they reach the duty of the pump-selection tab.
#include "MainWindowFixture.h"

#include "KeyedTree.h"
#include "LiquidDatabasePage.h"
#include "ModalDisplay.h"
#include "PressureLossPage.h"
#include "Sqlite.h"
#include "frmPipeSystem.h"
#include "frmPumpConfigurator.h"

#include <QAbstractItemView>
#include <QGroupBox>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>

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

// Opens a list with a click and clicks the entry that reads `text`, as the user chooses.
void chooseByClicks(QComboBox* list, const QString& text) {
    QTest::mouseClick(list, Qt::LeftButton);
    QAbstractItemView* view = list->view();
    ASSERT_TRUE(view->isVisible()) << "the list did not open";
    const QModelIndex entry = view->model()->index(list->findText(text), 0);
    ASSERT_TRUE(entry.isValid()) << text.toStdString();
    view->scrollTo(entry);
    const QPoint at = view->visualRect(entry).center();
    QTest::mouseMove(view->viewport(), at); // the pointer goes to the entry first
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    EXPECT_FALSE(view->isVisible());
}

QStringList entries(const QComboBox* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) {
        texts << list->itemText(i);
    }
    return texts;
}

// Honey and glycerol each have a graph called "Falling": the graph lists of the
// pressure-loss tab and of the configurator name the liquid after each, so the user picks
// the one meant; the chocolate's graph, whose name is its own, stays plain.
TEST_F(PressureLossMainWindowTest, GraphsOfTheSameNameAreToldApartByTheirLiquid) {
    SqliteConnection::openExisting(dbPath).executeScript(
        "INSERT INTO ViscosityGraph (ViscosityGraphId, LiquidId, ViscosityGraphName, "
        "ClientReferenceId) VALUES (2, 6, 'Falling', ''), (3, 4, 'Falling', '');");
    ASSERT_EQ(start("1"), ::frmMain::StartUp::Running);
    showActive();
    const QStringList expected{"Milk chocolate at 40 °C", "Falling (Honey)", "Falling (Glycerol)"};

    QTabBar* tabs = window->tabMain()->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
    PressureLossPage* p = window->pressureLossPage();
    ASSERT_TRUE(p->isVisible());
    QTest::mouseClick(p->radioNonNewtonianLiquid, Qt::LeftButton);
    QComboBox* graphs = p->cbNonNewtonianLiquid;
    ASSERT_TRUE(graphs->isVisible());
    EXPECT_EQ(entries(graphs), expected);
    chooseByClicks(graphs, "Falling (Glycerol)");
    EXPECT_EQ(comboItemData(graphs, graphs->currentIndex()), 3);
    chooseByClicks(graphs, "Falling (Honey)");
    EXPECT_EQ(comboItemData(graphs, graphs->currentIndex()), 2);

    typeMetricDuty();
    chooseFamily("Arvik");
    page()->btnSearchPump_Click();
    list()->setRow(1);
    const auto configurator = page()->preparePumpConfigurator();
    ASSERT_TRUE(configurator);
    configurator->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(configurator.get()));
    EXPECT_EQ(entries(configurator->cbViscosityGraph), expected);
    chooseByClicks(configurator->cbViscosityGraph, "Falling (Glycerol)");
    EXPECT_EQ(comboItemData(configurator->cbViscosityGraph,
                            configurator->cbViscosityGraph->currentIndex()),
              3);
}

} // namespace
} // namespace vorn::test
