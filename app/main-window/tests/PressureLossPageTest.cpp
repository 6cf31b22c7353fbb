// The pressure-loss tab: the liquid inputs carried into the duty, the static boxes, the
// checks before a pipe-system window opens, the differential pressure and its hand-off.
#include "LiquidDatabaseTestHost.h"
#include "TypedTexts.h"

#include "CResultSet.h"
#include "Declaration.h"
#include "ModalDisplay.h"
#include "PressureLossCalculation.h"
#include "frmPipeSystem.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QRadioButton>

namespace vorn::test {
namespace {

class PressureLossPageTest : public MainWindowHost {
protected:
    // The two sides as a pipe-system window leaves them after its close command.
    void deliverDrops(const char* inletDrop, const char* inletDynamic, const char* outletDrop,
                      const char* outletDynamic) {
        PressureLossPage* p = pressurePage;
        p->inletDrop.txtSI->setText(inletDrop);
        p->dynamicInlet.txtSI->setText(inletDynamic);
        p->outletDrop.txtSI->setText(outletDrop);
        p->dynamicOutlet.txtSI->setText(outletDynamic);
    }
    SeparatorScope point{'.'};
};

constexpr const char* kQuestionStart = "You're going to calculate the differential pressure.";

TEST_F(PressureLossPageTest, DifferentialPressureFromBothSidesIsHandedToTheDuty) {
    PressureLossPage* p = pressurePage;
    p->liquidDensityField.txtValue->setText("1000"); // kg/m3
    p->staticHeadInlet.txtValue->setText("2");       // m
    p->staticHeadOutlet.txtValue->setText("5");
    p->staticInlet.txtValue->setText("1"); // bar
    p->staticOutlet.txtValue->setText("3");
    deliverDrops("10000", "500", "20000", "800"); // Pa
    EXPECT_EQ(p->totalInlet.txtSI->text(), "100500");
    EXPECT_EQ(p->totalOutlet.txtSI->text(), "300800");
    ASSERT_TRUE(p->inletDropComputed() && p->outletDropComputed());

    p->btnCalculateDifferentialPressure_Click();

    // Heads: 2 m and 5 m of 1000 kg/m3 at 9.81 m/s2 are 19620 Pa and 49050 Pa.
    // dp = (300800 + 20000 + 49050) - (100500 - 10000 + 19620) = 259730 Pa.
    EXPECT_TRUE(messages->messages.empty()); // both drops arrived: no question
    EXPECT_EQ(p->differentialPressure.txtSI->text(), "259730");
    EXPECT_EQ(p->differentialPressure.txtValue->text(), "2.5973"); // bar
    EXPECT_EQ(inputPressure.txt->text(), "2.5973");                // the duty, in its own unit
}

TEST_F(PressureLossPageTest, WithoutComputedDropsTheUserIsAskedFirst) {
    PressureLossPage* p = pressurePage;
    p->liquidDensityField.txtValue->setText("1000");
    p->staticHeadInlet.txtValue->setText("-2"); // a negative inlet head raises dp
    p->staticInlet.txtValue->setText("1");
    p->staticOutlet.txtValue->setText("2");

    messages->answerQuestionsWith(MessageAnswer::No);
    p->btnCalculateDifferentialPressure_Click();
    ASSERT_EQ(messages->messages.size(), 1u);
    EXPECT_EQ(messages->messages[0].title, "Differential Pressure Calculation");
    EXPECT_EQ(messages->messages[0].text.rfind(kQuestionStart, 0), 0u);
    EXPECT_EQ(p->differentialPressure.txtSI->text(), "0");

    messages->answerQuestionsWith(MessageAnswer::Yes);
    p->btnCalculateDifferentialPressure_Click();
    // dp = 200000 - (100000 - 19620) = 119620 Pa
    EXPECT_EQ(p->differentialPressure.txtSI->text(), "119620");
    EXPECT_EQ(inputPressure.txt->text(), "1.1962");
}

TEST_F(PressureLossPageTest, EmptyInputsStopTheCalculationWithTheirMessage) {
    PressureLossPage* p = pressurePage;
    p->inletDrop.txtSI->setText("");
    p->btnCalculateDifferentialPressure_Click();
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_EQ(texts()[0], "You must specify an inlet pipe system before launching the "
                          "calculation of differential pressure.");
}

TEST_F(PressureLossPageTest, StaticBoxesCheckWhatIsTyped) {
    PressureLossPage* p = pressurePage;
    p->staticHeadInlet.txtValue->setText("-");
    EXPECT_TRUE(texts().empty());
    EXPECT_EQ(p->staticHeadInlet.txtSI->text(), "0"); // waits for the digits
    p->staticHeadInlet.txtValue->setText("-2");
    EXPECT_EQ(p->staticHeadInlet.txtSI->text(), "-2");
    p->staticInlet.txtValue->setText("-1");
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_EQ(texts()[0], "The value you entered is not positive!");
    EXPECT_EQ(p->staticInlet.txtSI->text(), "0");
}

// A box the calculation reads refuses, when it is typed, a text that reads as no number and
// keeps its twin on the value typed before; the calculation then refuses too, naming the box,
// asks nothing and hands the duty nothing. A lone sign in a static head waits for its digits
// while typed, and a negative static pressure is refused as the box refused it.
TEST_F(PressureLossPageTest, CalculationRefusesABoxThatHoldsNoNumber) {
    PressureLossPage* p = pressurePage;
    QApplication::setActiveWindow(window.get());
    struct Box {
        QLineEdit* box;
        const char* caption;
        const char* kept;
    };
    const Box boxes[] = {
        {p->staticHeadInlet.txtValue, "Static Head Inlet", "2"},
        {p->staticHeadOutlet.txtValue, "Static Head Outlet", "5"},
        {p->staticInlet.txtValue, "Static Inlet Pressure", "1"},
        {p->staticOutlet.txtValue, "Static Outlet Pressure", "3"},
        {p->liquidDensityField.txtValue, "Liquid's Density", "1000"},
    };
    for (const Box& b : boxes) {
        enterText(b.box, b.kept, *messages);
    }
    deliverDrops("10000", "500", "20000", "800");
    ASSERT_TRUE(texts().empty());
    const QString duty = inputPressure.txt->text();
    for (const Box& b : boxes) {
        std::vector<std::pair<QString, const char*>> cases;
        for (const QString& text : notANumberTexts()) {
            cases.emplace_back(text, " is not a number !");
        }
        const bool head = b.caption == std::string("Static Head Inlet") ||
                          b.caption == std::string("Static Head Outlet");
        cases.emplace_back(head ? "-" : "-4", head ? " is not a number !" : " is not positive!");
        for (const auto& [text, reason] : cases) {
            SCOPED_TRACE(std::string(b.caption) + ": " + text.toStdString());
            messages->messages.clear();
            enterText(b.box, text, *messages);
            // Typing brought the box's own message, except for the head's lone sign.
            EXPECT_EQ(texts().size(), text == "-" ? 0u : 1u);
            messages->messages.clear();
            QTest::mouseClick(p->btnCalculateDifferentialPressure, Qt::LeftButton);
            EXPECT_EQ(texts(), std::vector<std::string>{"The value you entered in \"" +
                                                        std::string(b.caption) + "\"" + reason});
            EXPECT_EQ(p->differentialPressure.txtSI->text(), "0");
            EXPECT_EQ(inputPressure.txt->text(), duty);
            EXPECT_EQ(QApplication::focusWidget(), b.box);
            enterText(b.box, b.kept, *messages);
        }
    }
    // With the numbers on screen again the calculation runs on them: 259730 Pa.
    QTest::mouseClick(p->btnCalculateDifferentialPressure, Qt::LeftButton);
    EXPECT_EQ(p->differentialPressure.txtSI->text(), "259730");
}

TEST_F(PressureLossPageTest, LiquidFlowAndDensityAreCarriedIntoTheDuty) {
    PressureLossPage* p = pressurePage;
    p->liquidFlow.txtValue->setText("36"); // m3/h
    EXPECT_EQ(p->liquidFlow.txtSI->text(), "0.01");
    EXPECT_EQ(inputFlow.txt->text(), "36");
    p->liquidDensityField.txtValue->setText("850");
    EXPECT_EQ(inputDensity.txt->text(), "850");
    // Another capacity unit here is also chosen for the duty.
    chooseUnit(p->liquidFlow.cbUnit, "m3/s");
    EXPECT_EQ(inputFlow.cb->currentText(), "m3/s");
    EXPECT_EQ(p->liquidFlow.txtValue->text(), "0.01");
}

// Drops computed for one liquid do not hold for another: any change of the liquid
// brings the question back.
TEST_F(PressureLossPageTest, ChangingTheLiquidClearsTheComputedDrops) {
    PressureLossPage* p = pressurePage;
    p->liquidFlow.txtValue->setText("10");
    p->liquidDensityField.txtValue->setText("1000");
    p->liquidViscosity.txtValue->setText("5");
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"flow", [&] { p->liquidFlow.txtValue->setText("12"); }},
        {"density", [&] { p->liquidDensityField.txtValue->setText("1100"); }},
        {"viscosity", [&] { p->liquidViscosity.txtValue->setText("7"); }},
        {"option", [&] { p->radioNonNewtonianLiquid->setChecked(true); }},
        {"graph", [&] { p->cbNonNewtonianLiquid->setCurrentIndex(0); }},
    };
    for (const auto& [what, change] : changes) {
        deliverDrops("0", "0", "0", "0");
        deliverDrops("100", "1", "200", "2");
        ASSERT_TRUE(p->inletDropComputed() && p->outletDropComputed()) << what;
        change();
        EXPECT_FALSE(p->inletDropComputed() || p->outletDropComputed()) << what;
    }
    // A refused text leaves the flags alone.
    deliverDrops("300", "3", "400", "4");
    p->liquidFlow.txtValue->setText("12a");
    EXPECT_TRUE(p->inletDropComputed() && p->outletDropComputed());
}

TEST_F(PressureLossPageTest, DifferentialPressureAsLiquidColumnFollowsTheDensity) {
    PressureLossPage* p = pressurePage;
    p->liquidDensityField.txtValue->setText("1000");
    chooseUnit(p->differentialPressure.cbUnit, "m");
    p->differentialPressure.txtSI->setText("98100"); // Pa
    EXPECT_EQ(p->differentialPressure.txtValue->text(), "10");
    p->liquidDensityField.txtValue->setText("500");
    EXPECT_EQ(p->differentialPressure.txtValue->text(), "20");
    EXPECT_EQ(p->differentialPressure.txtSI->text(), "98100");
}

TEST_F(PressureLossPageTest, PipeSystemOpensOnlyForADescribedLiquid) {
    PressureLossPage* p = pressurePage;
    QDialog* shown = nullptr;
    ModalHookScope hook([&](QDialog& d) {
        shown = &d;
        return 0;
    });
    p->btnInletPipeSystem_Click();
    p->liquidDensityField.txtValue->setText("1000");
    p->liquidViscosity.txtValue->setText("5");
    p->liquidFlow.txtValue->setText("0.0"); // not "0", yet zero
    p->btnOutletPipeSystem_Click();
    p->liquidFlow.txtValue->setText("10");
    p->liquidViscosity.txtValue->setText("0");
    p->btnInletPipeSystem_Click();
    p->liquidViscosity.txtValue->setText("0.0"); // not "0", yet zero
    p->btnOutletPipeSystem_Click();
    p->radioNonNewtonianLiquid->setChecked(true);
    p->btnInletPipeSystem_Click(); // no graph chosen
    EXPECT_EQ(shown, nullptr);
    EXPECT_EQ(texts(), (std::vector<std::string>{
                           "Please specify value of throughput desired, before creating the "
                           "inlet pipes system",
                           "Please specify value of throughput desired, before creating the "
                           "outlet pipes system",
                           "Please specify value of liquid's viscosity before creating the inlet "
                           "pipes system",
                           "Please specify value of liquid's viscosity before creating the outlet "
                           "pipes system",
                           "Please select a viscosity graph before creating the inlet pipes "
                           "system"}));
    p->cbNonNewtonianLiquid->setCurrentIndex(0);
    p->btnOutletPipeSystem_Click();
    EXPECT_EQ(shown, frmOutletPipeSystem.data());
}

// Texts typed key by key into the liquid's boxes, each refused by its box while typed: the
// pipe-window button then refuses too, naming the box, and opens no window that would compute
// with the liquid the box held before.
TEST_F(PressureLossPageTest, PipeWindowRefusesALiquidBoxHoldingNoNumber) {
    PressureLossPage* p = pressurePage;
    QApplication::setActiveWindow(window.get());
    QDialog* shown = nullptr;
    ModalHookScope hook([&](QDialog& d) {
        shown = &d;
        return 0;
    });
    struct Box {
        QLineEdit* box;
        const char* caption;
        const char* kept;
    };
    const Box boxes[] = {
        {p->liquidFlow.txtValue, "Liquid's Capacity", "1"},
        {p->liquidDensityField.txtValue, "Liquid's Density", "1000"},
        {p->liquidViscosity.txtValue, "Liquid's viscosity", "5"},
    };
    for (const Box& b : boxes) {
        enterText(b.box, b.kept, *messages);
    }
    ASSERT_TRUE(texts().empty());
    std::vector<QString> typed = notANumberTexts();
    typed.insert(typed.end(), {" 5", "+5", "-", "-5"});
    for (const Box& b : boxes) {
        for (const QString& text : typed) {
            SCOPED_TRACE(std::string(b.caption) + ": " + text.toStdString());
            const bool negative = text.startsWith('-');
            enterText(b.box, text, *messages);
            EXPECT_EQ(texts(), std::vector<std::string>{
                                   negative ? "The value you entered is not positive!"
                                            : "The value you entered is not a number !"});
            messages->messages.clear();
            QTest::mouseClick(p->btnInletPipeSystem, Qt::LeftButton);
            EXPECT_EQ(texts(), std::vector<std::string>{
                                   "The value you entered in \"" + std::string(b.caption) +
                                   "\" is " + (negative ? "not positive!" : "not a number !")});
            EXPECT_EQ(shown, nullptr);
            EXPECT_EQ(QApplication::focusWidget(), b.box);
            enterText(b.box, b.kept, *messages);
            messages->messages.clear();
        }
    }
    // With numbers in every box the window opens.
    QTest::mouseClick(p->btnInletPipeSystem, Qt::LeftButton);
    EXPECT_TRUE(texts().empty());
    EXPECT_EQ(shown, frmInletPipeSystem.data());
}

// The inlet window computes its pipes and hands the drop and the dynamic pressure to the
// tab, the drop shown as a liquid column; the outlet window without pipes hands zeros.
TEST_F(PressureLossPageTest, PipeSystemWindowsDeliverTheirSides) {
    PressureLossPage* p = pressurePage;
    p->liquidFlow.txtValue->setText("36");           // 0.01 m3/s
    p->liquidDensityField.txtValue->setText("1000"); // kg/m3
    p->liquidViscosity.txtValue->setText("1");       // mPas
    chooseUnit(p->inletDrop.cbUnit, "bar");

    frmPipeSystem* inlet = frmInletPipeSystem.data();
    inlet->btnCreatePipeSystem_Click();
    inlet->btnAddPipe_Click();
    inlet->txtPipeLength->setText("10");          // m
    inlet->txtPipeDiameterLength->setText("100"); // mm
    inlet->btnAddPipeToSystem_Click();
    ASSERT_EQ(inlet->pipes().pipeCount, 1);
    inlet->btnClose_Click();

    const double drop = inlet->totalPressureDrop();
    EXPECT_GT(drop, 0);
    EXPECT_EQ(p->inletDrop.txtSI->text().toStdString(), numberToText(drop));
    EXPECT_EQ(p->inletDrop.cbUnit->currentText(), "m");
    // v = 0.01 / (pi 0.05^2) = 1.2732395447 m/s; 1000 v^2 / 2 = 810.5694691 Pa
    EXPECT_NEAR(p->dynamicInlet.txtSI->text().toDouble(), 810.5694691, 1e-6);
    EXPECT_TRUE(p->inletDropComputed());
    EXPECT_FALSE(p->outletDropComputed());

    // Zeros over zeros are no change: no outlet drop has arrived.
    frmOutletPipeSystem->btnClose_Click();
    EXPECT_EQ(p->outletDrop.txtSI->text(), "0");
    EXPECT_EQ(p->dynamicOutlet.txtSI->text(), "0");
    EXPECT_FALSE(p->outletDropComputed());
    EXPECT_EQ(p->outletDrop.cbUnit->currentText(), "bar");
}

TEST(PressureLossCalculation, UnreadableTwinsCountAsSkippedSteps) {
    SettingsFake settings;
    settings.set("VORN", "Measurement", "System", "1");
    const CVornCalculator calc;
    DifferentialPressureInputs in{100, 10, 1, 300, 20, 2, 1000};
    EXPECT_DOUBLE_EQ(computeDifferentialPressure(calc, in), 300 + 20 + 19620 - (100 - 10 + 9810));
    in.headLengthIn.reset(); // no inlet head pressure
    EXPECT_DOUBLE_EQ(computeDifferentialPressure(calc, in), 300 + 20 + 19620 - (100 - 10));
    in.dropOut.reset(); // the outlet side is lost, the inlet side still taken off
    EXPECT_DOUBLE_EQ(computeDifferentialPressure(calc, in), -(100 - 10));
}

} // namespace
} // namespace vorn::test
