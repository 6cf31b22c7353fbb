// The liquid-database and pressure-loss tabs inside the started main window: what start-up
// leaves in them and how they reach the duty of the pump-selection tab.
#include "MainWindowFixture.h"
#include "ViewClicks.h"

#include "KeyedTree.h"
#include "LiquidDatabasePage.h"
#include "ModalDisplay.h"
#include "PressureLossPage.h"
#include "Sqlite.h"
#include "frmPipeSystem.h"
#include "frmPumpConfigurator.h"

#include <functional>

#include <QAbstractItemView>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>

namespace vorn::test {
namespace {

class PressureLossMainWindowTest : public MainWindowFixture {
protected:
    // The configurator of the first pump of the family's search for the duty typed, shown.
    std::unique_ptr<frmPumpConfigurator> shownConfigurator(const QString& family) {
        chooseFamily(family);
        page()->btnSearchPump_Click();
        list()->setRow(1);
        auto frm = page()->preparePumpConfigurator();
        if (frm) {
            frm->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(frm.get()));
        }
        return frm;
    }
    // The window started in a measurement system, shown on the pressure-loss tab.
    PressureLossPage* startOnPressureLossTab(const QString& system) {
        EXPECT_EQ(start(system), ::frmMain::StartUp::Running);
        showActive();
        QTabBar* tabs = window->tabMain()->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
        return window->pressureLossPage();
    }
};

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
    const auto configurator = shownConfigurator("Arvik");
    ASSERT_TRUE(configurator);
    EXPECT_EQ(entries(configurator->cbViscosityGraph), expected);
    chooseByClicks(configurator->cbViscosityGraph, "Falling (Glycerol)");
    EXPECT_EQ(comboItemData(configurator->cbViscosityGraph,
                            configurator->cbViscosityGraph->currentIndex()),
              3);
}

constexpr const char* kViscosityNeedsDensity =
    "Cannot compute value of viscosity because density has not been specified";
constexpr const char* kPressureNeedsDensity =
    "Cannot compute value of pressure unit because density has not been specified";

// Replaces a box's text by typing, as the user does after selecting it.
void typeInto(QLineEdit* box, const QString& text) {
    box->selectAll();
    QTest::keyClicks(box, text);
}

// A unit that needs the density, chosen while the density is 0, is refused in every list
// that can need it, whatever the value, 0 included: the calculator's message, the list back
// on the unit the value is in (already while the message is read), the value and its twin as
// they were, and the duty's pressure unit, which follows the differential pressure's, left
// alone. A unit that needs no density is taken as before.
TEST_F(PressureLossMainWindowTest, AUnitThatNeedsTheDensityIsRefusedWithoutIt) {
    ASSERT_EQ(start("1"), ::frmMain::StartUp::Running);
    showActive();
    type("txtInputFlow", "10");
    type("txtInputPressure", "5");           // bar
    type("txtInputDynamicViscosity", "100"); // mPas
    type("txtInputDensity", "0");
    type("txtMaxTemperature", "20");
    const auto frm = shownConfigurator("Arvik");
    ASSERT_TRUE(frm);

    PressureLossPage* p = window->pressureLossPage();
    ASSERT_EQ(p->liquidDensityField.txtValue->text(), "0");
    auto* dutyPressureUnit = find<QComboBox>("cbInputPressure");
    const ValueField dutyPressure = findValueField(window.get(), "InputPressure");
    const ValueField dutyViscosity = findValueField(window.get(), "InputDynamicViscosity");
    QTabBar* tabs = window->tabMain()->tabBar();
    auto showTab = [&](int tab) {
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
    };
    // The value of a case as the user types it, or as the program writes it into the twin.
    auto typed = [](const ValueField& field, const char* value) {
        return [=] { typeInto(field.txtValue, value); };
    };
    auto written = [](const ValueField& field, const char* value) {
        return [=] { field.txtSI->setText(value); };
    };
    auto calculated = [&] {
        QTest::mouseClick(p->btnCalculateDifferentialPressure, Qt::LeftButton);
    };
    struct Case {
        const char* field;
        ValueField shown;
        const char* message;
        std::function<void()> zero;
        std::function<void()> value;
        int tab = 2; // the pressure-loss tab; -1 for the configurator
    };
    const Case cases[] = {
        {"duty pressure", dutyPressure, kPressureNeedsDensity, typed(dutyPressure, "0"),
         typed(dutyPressure, "5"), 0},
        {"duty viscosity", dutyViscosity, kViscosityNeedsDensity, typed(dutyViscosity, "0"),
         typed(dutyViscosity, "100"), 0},
        {"configurator pressure",
         {frm->txtInputPressure, frm->cbInputPressure, frm->txtInputPressureSI},
         kPressureNeedsDensity,
         [&] { frm->txtInputPressureSI->setText("0"); },
         [&] { frm->txtInputPressureSI->setText("500000"); },
         -1},
        {"configurator viscosity",
         {frm->txtInputDynamicViscosity, frm->cbInputDynamicViscosity,
          frm->txtInputDynamicViscositySI},
         kViscosityNeedsDensity,
         [&] { frm->txtInputDynamicViscositySI->setText("0"); },
         [&] { frm->txtInputDynamicViscositySI->setText("0.1"); },
         -1},
        {"liquid viscosity", p->liquidViscosity, kViscosityNeedsDensity,
         [&] {
             selectComboIndex(p->liquidViscosity.cbUnit,
                              p->liquidViscosity.cbUnit->findText("cSt"));
             typeInto(p->liquidViscosity.txtValue, "0");
         },
         typed(p->liquidViscosity, "100")},
        {"static inlet pressure", p->staticInlet, kPressureNeedsDensity, typed(p->staticInlet, "0"),
         typed(p->staticInlet, "2")},
        {"static outlet pressure", p->staticOutlet, kPressureNeedsDensity,
         typed(p->staticOutlet, "0"), typed(p->staticOutlet, "3")},
        // The totals follow the static pressures.
        {"total inlet pressure", p->totalInlet, kPressureNeedsDensity, typed(p->staticInlet, "0"),
         typed(p->staticInlet, "2")},
        {"total outlet pressure", p->totalOutlet, kPressureNeedsDensity,
         typed(p->staticOutlet, "0"), typed(p->staticOutlet, "3")},
        // The drops and dynamic pressures as a pipe-system window delivers them.
        {"dynamic inlet pressure", p->dynamicInlet, kPressureNeedsDensity,
         written(p->dynamicInlet, "0"), written(p->dynamicInlet, "20000")},
        {"dynamic outlet pressure", p->dynamicOutlet, kPressureNeedsDensity,
         written(p->dynamicOutlet, "0"), written(p->dynamicOutlet, "30000")},
        {"inlet pressure drop", p->inletDrop, kPressureNeedsDensity,
         [&] {
             // It starts in metres of liquid, the program's choice, showing 0.
             ASSERT_EQ(p->inletDrop.cbUnit->currentText(), "m");
             ASSERT_EQ(p->inletDrop.txtValue->text(), "0");
             QTest::keyClick(p->inletDrop.cbUnit, Qt::Key_Up);
             p->inletDrop.txtSI->setText("0");
         },
         written(p->inletDrop, "5000")},
        {"outlet pressure drop", p->outletDrop, kPressureNeedsDensity, written(p->outletDrop, "0"),
         written(p->outletDrop, "6000")},
        {"differential pressure", p->differentialPressure, kPressureNeedsDensity,
         [&] {
             for (const ValueField* f : {&p->staticInlet, &p->staticOutlet, &p->dynamicInlet,
                                         &p->dynamicOutlet, &p->inletDrop, &p->outletDrop}) {
                 f->txtSI->setText("0");
             }
             typeInto(p->staticInlet.txtValue, "0");
             typeInto(p->staticOutlet.txtValue, "0");
             calculated();
         },
         [&] {
             typeInto(p->staticOutlet.txtValue, "3");
             calculated();
         }},
    };
    for (const Case& c : cases) {
        for (const bool zero : {true, false}) {
            SCOPED_TRACE(std::string(c.field) + (zero ? ", value 0" : ", a value"));
            if (c.tab >= 0) {
                showTab(c.tab);
            }
            c.shown.cbUnit->setFocus();
            (zero ? c.zero : c.value)();
            messages.messages.clear();
            QComboBox* combo = c.shown.cbUnit;
            const QString unit = combo->currentText();
            const QString text = c.shown.txtValue->text();
            const QString value = c.shown.txtSI->text();
            const QString dutyUnit = dutyPressureUnit->currentText();
            ASSERT_EQ(value.toDouble() == 0.0, zero) << value.toStdString();
            const UnitChoice choice = chooseLastUnit(combo); // the last unit needs the density
            EXPECT_EQ(choice.said, std::vector<std::string>{c.message});
            EXPECT_EQ(choice.unitWhileShown, unit);
            EXPECT_EQ(combo->currentText(), unit);
            EXPECT_EQ(c.shown.txtValue->text(), text);
            EXPECT_EQ(c.shown.txtSI->text(), value);
            EXPECT_EQ(dutyPressureUnit->currentText(), dutyUnit);

            // The first two units of every such list need none.
            messages.messages.clear();
            const int other = combo->currentIndex() == 0 ? 1 : 0;
            QTest::keyClick(combo, other == 1 ? Qt::Key_Down : Qt::Key_Home);
            EXPECT_TRUE(messageTexts().empty());
            EXPECT_EQ(combo->currentIndex(), other);
            if (!zero) {
                EXPECT_NE(c.shown.txtValue->text(), text);
            }
        }
    }
}

// A result the program shows in metres of liquid is the figure of its value at the density
// of now: shown again when the density changes, and, once there is no density, in the unit
// the field starts in (bar), or the first unit of its list that needs none where the field
// starts in metres (the inlet drop: Pa), so no box keeps the figure of an older value. The
// values behind the figures stay as they were.
TEST_F(PressureLossMainWindowTest, AResultShownAsALiquidColumnFollowsTheDensity) {
    PressureLossPage* p = startOnPressureLossTab("1");
    selectComboIndex(p->liquidViscosity.cbUnit, p->liquidViscosity.cbUnit->findText("cSt"));
    typeInto(p->liquidDensityField.txtValue, "1000");
    p->inletDrop.txtSI->setText("1458779"); // as the inlet pipe system delivers it, in "m"
    p->dynamicInlet.txtSI->setText("9810");
    p->differentialPressure.cbUnit->setFocus();
    QTest::keyClick(p->differentialPressure.cbUnit, Qt::Key_End);
    typeInto(p->staticOutlet.txtValue, "3");
    QTest::mouseClick(p->btnCalculateDifferentialPressure, Qt::LeftButton);
    p->dynamicInlet.cbUnit->setFocus();
    QTest::keyClick(p->dynamicInlet.cbUnit, Qt::Key_End);
    const ValueField* results[] = {&p->inletDrop, &p->dynamicInlet, &p->differentialPressure};
    for (const ValueField* f : results) {
        ASSERT_EQ(f->cbUnit->currentText(), "m");
    }
    EXPECT_EQ(p->inletDrop.txtValue->text().toStdString(), unitValueText(1458779 / 9810.0));
    EXPECT_EQ(p->dynamicInlet.txtValue->text(), "1");
    QStringList twins;
    for (const ValueField* f : results) {
        twins << f->txtSI->text();
    }

    typeInto(p->liquidDensityField.txtValue, "500");
    EXPECT_EQ(p->inletDrop.txtValue->text().toStdString(), unitValueText(1458779 / 4905.0));
    EXPECT_EQ(p->dynamicInlet.txtValue->text(), "2");

    typeInto(p->liquidDensityField.txtValue, "0");
    const char* fallback[] = {"Pa", "bar", "bar"};
    const double perPascal[] = {1, 1e-5, 1e-5};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(results[i]->cbUnit->currentText(), fallback[i]);
        EXPECT_EQ(results[i]->txtSI->text(), twins[i]);
        EXPECT_EQ(results[i]->txtValue->text().toStdString(),
                  unitValueText(twins[i].toDouble() * perPascal[i]));
    }
    // A later result without a density arrives in the unit its box now shows.
    p->dynamicInlet.txtSI->setText("20000");
    EXPECT_EQ(p->dynamicInlet.txtValue->text(), "0.2");
}

// In US units a figure that loses its density falls back to PSI, the unit its field starts
// in, not to the first unit of its list.
TEST_F(PressureLossMainWindowTest, AFigureWithoutTheDensityFallsBackToTheFieldsStartUnit) {
    PressureLossPage* p = startOnPressureLossTab("2");
    typeInto(p->liquidDensityField.txtValue, "1");
    p->dynamicInlet.txtSI->setText("199948");
    ASSERT_EQ(p->dynamicInlet.cbUnit->currentText(), "PSI");
    chooseByClicks(p->dynamicInlet.cbUnit, "m");
    ASSERT_EQ(p->dynamicInlet.cbUnit->currentText(), "m");
    typeInto(p->liquidDensityField.txtValue, "0");
    EXPECT_EQ(p->dynamicInlet.cbUnit->currentText(), "PSI");
    EXPECT_EQ(p->dynamicInlet.txtSI->text(), "199948");
    EXPECT_EQ(p->dynamicInlet.txtValue->text().toStdString(),
              unitValueText(oCalculator->SIToUnit(199948, "pressure", "PSI", 0)));
}

// A static pressure in metres of liquid holds no value once there is no density: the
// differential pressure is not worked out from it, and the message names the box and the
// density box, which takes the focus. With the density given again the calculation runs.
TEST_F(PressureLossMainWindowTest, ADifferentialPressureNeedsTheDensityOfAStaticPressureInMetres) {
    PressureLossPage* p = startOnPressureLossTab("1");
    typeInto(p->liquidDensityField.txtValue, "1000");
    typeInto(p->staticInlet.txtValue, "1");
    chooseByClicks(p->staticOutlet.cbUnit, "m");
    typeInto(p->staticOutlet.txtValue, "30");
    typeInto(p->liquidDensityField.txtValue, "0");
    const QString before = p->differentialPressure.txtSI->text();
    messages.messages.clear();
    QTest::mouseClick(p->btnCalculateDifferentialPressure, Qt::LeftButton);
    EXPECT_EQ(messageTexts(),
              std::vector<std::string>{"The value in \"Static Outlet Pressure\" is in m, which "
                                       "needs the density.\nPlease enter the density in "
                                       "\"Liquid's Density\"."});
    EXPECT_EQ(p->differentialPressure.txtSI->text(), before);
    EXPECT_EQ(QApplication::focusWidget(), p->liquidDensityField.txtValue);

    typeInto(p->liquidDensityField.txtValue, "1000");
    messages.messages.clear();
    QTest::mouseClick(p->btnCalculateDifferentialPressure, Qt::LeftButton);
    // 30 m of water (2.943 bar) against 1 bar.
    EXPECT_NEAR(p->differentialPressure.txtSI->text().toDouble(), 194300, 1e-6);
    EXPECT_EQ(p->differentialPressure.txtValue->text(), "1.943");
}

// A static value counts with the density it needs. A static pressure typed in metres of
// liquid while there was no density takes its value once the density is back, as one typed
// with it. A static head other than 0 is a pressure only through the density: without one the
// calculation refuses, naming the head box and the density box, which takes the focus, and
// writes no figure; a head of 0 is no pressure at any density.
TEST_F(PressureLossMainWindowTest, AStaticValueCountsWithTheDensityItNeeds) {
    PressureLossPage* p = startOnPressureLossTab("1");
    QLineEdit* density = p->liquidDensityField.txtValue;
    auto headRefusal = [](const char* caption) {
        return std::vector<std::string>{std::string("The value in \"") + caption +
                                        "\" is a head of liquid, which needs the density.\n"
                                        "Please enter the density in \"Liquid's Density\"."};
    };
    struct Case {
        const char* name;
        std::function<void()> give; // after the density 1000, 1 bar in, 0 m heads
        std::vector<std::string> refusal;
        double pascal; // the differential pressure where there is no refusal
    };
    // clang-format off
    const Case cases[] = {
        {"30 m typed while there is no density",
         [&] {
             chooseByClicks(p->staticOutlet.cbUnit, "m");
             typeInto(density, "0");
             typeInto(p->staticOutlet.txtValue, "30");
             typeInto(density, "1000");
         }, {}, 194300},
        {"30 m typed with the density",
         [&] {
             chooseByClicks(p->staticOutlet.cbUnit, "m");
             typeInto(p->staticOutlet.txtValue, "30");
         }, {}, 194300},
        {"outlet head 10 m without a density",
         [&] {
             typeInto(p->staticHeadOutlet.txtValue, "10");
             typeInto(density, "0");
         }, headRefusal("Static Head Outlet"), 0},
        {"inlet head -2 m without a density",
         [&] {
             typeInto(p->staticHeadInlet.txtValue, "-2");
             typeInto(density, "0");
         }, headRefusal("Static Head Inlet"), 0},
        {"outlet head 10 m with the density",
         [&] { typeInto(p->staticHeadOutlet.txtValue, "10"); }, {}, 100000 + 98100},
        {"heads of 0 without a density", [&] { typeInto(density, "0"); }, {}, 100000},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        typeInto(density, "1000");
        chooseByClicks(p->staticOutlet.cbUnit, "bar");
        typeInto(p->staticOutlet.txtValue, "2");
        typeInto(p->staticInlet.txtValue, "1");
        typeInto(p->staticHeadInlet.txtValue, "0");
        typeInto(p->staticHeadOutlet.txtValue, "0");
        p->differentialPressure.txtSI->setText("12345"); // a figure of before
        c.give();
        messages.messages.clear();
        QTest::mouseClick(p->btnCalculateDifferentialPressure, Qt::LeftButton);
        if (!c.refusal.empty()) {
            EXPECT_EQ(messageTexts(), c.refusal);
            EXPECT_EQ(p->differentialPressure.txtSI->text(), "12345");
            EXPECT_EQ(QApplication::focusWidget(), density);
        } else {
            EXPECT_NEAR(p->differentialPressure.txtSI->text().toDouble(), c.pascal, 1e-6);
        }
    }
}

} // namespace
} // namespace vorn::test
