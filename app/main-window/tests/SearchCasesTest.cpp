// The search through the window: its refusals, its limits and the changes that empty the
// list.
#include "ExpectedPumpList.h"
#include "MainWindowFixture.h"
#include "PressureLossPage.h"
#include "TypedTexts.h"
#include "ViewClicks.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include <functional>

using namespace vorn;
using namespace vorn::test;
using StartUp = ::frmMain::StartUp;

namespace {

// The search's refusal of a box it cannot use names the box by its caption.
std::string notANumberIn(const std::string& caption) {
    return "The value you entered in \"" + caption + "\" is not a number !";
}

class SearchCasesTest : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        ASSERT_EQ(start("1"), StartUp::Running);
        window->show();
        QApplication::setActiveWindow(window.get());
        typeMetricDuty();
        chooseFamily("Arvik");
    }
    int search() {
        messages.messages.clear();
        page()->btnSearchPump_Click();
        return list()->rows() - 1;
    }
    std::string lastMessage() const {
        return messages.messages.empty() ? "" : messages.messages.back().text;
    }
    // A click on a tab of the main window.
    void showTab(int tab) const {
        QTabBar* tabs = window->tabMain()->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
    }
};

} // namespace

TEST_F(SearchCasesTest, RefusalsAndErrors) {
    struct Case {
        const char* name;
        std::function<void(SearchCasesTest&)> prepare;
        std::string message;
        const char* focus; // the box that gets the focus, or ""
    };
    const std::vector<Case> cases = {
        {"capacity 0", [](auto& t) { t.type("txtInputFlow", "0"); },
         "You must enter a positive value in the capacity field.", "txtInputFlow"},
        {"capacity -5", [](auto& t) { t.type("txtInputFlow", "-5"); },
         "You must enter a positive value in the capacity field.", "txtInputFlow"},
        {"no family",
         [](auto& t) { setComboIndexQuietly(t.template find<QComboBox>("cbPumpFamily"), -1); },
         "You must specify a family of pumps.", "cbPumpFamily"},
        {"slip factor not a number", [](auto& t) { t.type("txtSlipCorrectionFactor", "abc"); },
         notANumberIn("Slip Correction Factor"), "txtSlipCorrectionFactor"},
        {"slip factor empty", [](auto& t) { t.type("txtSlipCorrectionFactor", ""); },
         notANumberIn("Slip Correction Factor"), "txtSlipCorrectionFactor"},
        {"slip factor with an exponent", [](auto& t) { t.type("txtSlipCorrectionFactor", "1e0"); },
         notANumberIn("Slip Correction Factor"), "txtSlipCorrectionFactor"},
        {"NPSHr limit with two separators", [](auto& t) { t.type("txtMaxNpshrPressure", "1..2"); },
         notANumberIn("Max. NPSHr"), "txtMaxNpshrPressure"},
        {"NPSHr limit with an exponent", [](auto& t) { t.type("txtMaxNpshrPressure", "1e5"); },
         notANumberIn("Max. NPSHr"), "txtMaxNpshrPressure"},
        {"capacity a lone sign", [](auto& t) { t.type("txtInputFlow", "-"); },
         "You must enter a positive value in the capacity field.", "txtInputFlow"},
        {"temperature with letters", [](auto& t) { t.type("txtMaxTemperature", "warm"); },
         notANumberIn("Max Temperature"), "txtMaxTemperature"},
        {"flow with letters", [](auto& t) { t.type("txtInputFlow", "12a"); },
         notANumberIn("Liquid's Capacity"), "txtInputFlow"},
        // Refused by the box, an exponent or a negative pressure leaves the twin on the value
        // typed before, which the user no longer sees.
        {"flow with an exponent", [](auto& t) { t.type("txtInputFlow", "1e5"); },
         notANumberIn("Liquid's Capacity"), "txtInputFlow"},
        {"negative pressure", [](auto& t) { t.type("txtInputPressure", "-5"); },
         "The value you entered in \"Differential Pressure\" is not positive!", "txtInputPressure"},
        {"overflow in the model", [](auto& t) { t.box("txtInputFlowSI")->setText("1.7E308"); },
         "Error occurred. Overflow", ""},
        // Last: without them nothing afterwards converts. A search must not reach through them.
        {"no gateway", [](auto&) { oDataMapper.reset(); },
         "Error occurred. Object variable or With block variable not set", ""},
        {"no calculator", [](auto&) { oCalculator.reset(); },
         "Error occurred. Object variable or With block variable not set", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        typeMetricDuty();
        type("txtSlipCorrectionFactor", "1");
        type("txtMaxNpshrPressure", "");
        chooseFamily("Arvik");
        c.prepare(*this);
        EXPECT_EQ(search(), 0);
        EXPECT_EQ(lastMessage(), c.message);
        if (*c.focus != '\0') {
            EXPECT_EQ(QApplication::focusWidget(), find<QWidget>(c.focus));
        }
    }
}

// Texts typed key by key into the duty and limit boxes: each box refuses what reads as no
// number while it is typed (a lone sign waits for its digits where negatives are taken), and
// empties the list even so. The search then refuses too, naming the box, and lists nothing,
// so no row can hand an older value the box kept (the density's included) to the
// configurator.
TEST_F(SearchCasesTest, ABoxHoldingNoNumberStopsTheSearch) {
    auto* searchButton = find<QPushButton>("btnSearchPump");
    struct Box {
        const char* name;
        const char* caption;
        const char* kept;
        bool negativesTaken;
    };
    const Box boxes[] = {
        {"txtInputFlow", "Liquid's Capacity", "10", false},
        {"txtInputPressure", "Differential Pressure", "5", false},
        {"txtMaxTemperature", "Max Temperature", "20", true},
        {"txtInputDensity", "Liquid's Density", "1000", false},
        {"txtInputDynamicViscosity", "Liquid's viscosity", "1", false},
        {"txtMaxNpshrPressure", "Max. NPSHr", "", false},
        {"txtMaxVelocitySpeed", "Max. Periph. Velocity", "", false},
        {"txtMaxParticleLength", "Max. Particle Size", "0", false},
    };
    for (const Box& b : boxes) {
        enterText(box(b.name), b.kept, messages);
    }
    const int all = search();
    ASSERT_GE(all, 3);
    ASSERT_TRUE(messages.messages.empty());
    for (const Box& b : boxes) {
        std::vector<QString> texts = notANumberTexts();
        if (std::string(b.name) != "txtInputFlow") { // the capacity's own check comes first
            texts.emplace_back("-");
        }
        for (const QString& text : texts) {
            SCOPED_TRACE(std::string(b.name) + " <- " + text.toStdString());
            QTest::mouseClick(searchButton, Qt::LeftButton);
            ASSERT_EQ(list()->rows() - 1, all);
            enterText(box(b.name), text, messages);
            EXPECT_EQ(list()->rows(), 1);
            const bool sign = text == "-";
            const std::string typed =
                sign ? (b.negativesTaken ? "" : "The value you entered is not positive!")
                     : "The value you entered is not a number !";
            EXPECT_EQ(messageTexts(),
                      typed.empty() ? std::vector<std::string>{} : std::vector<std::string>{typed});
            messages.messages.clear();
            QTest::mouseClick(searchButton, Qt::LeftButton);
            const std::string named =
                std::string("The value you entered in \"") + b.caption +
                (sign && !b.negativesTaken ? "\" is not positive!" : "\" is not a number !");
            EXPECT_EQ(messageTexts(), std::vector<std::string>{named});
            EXPECT_EQ(list()->rows(), 1);
            EXPECT_EQ(QApplication::focusWidget(), box(b.name));
            enterText(box(b.name), b.kept, messages);
            messages.messages.clear();
        }
    }
}

// A refusal or an error speaks with the normal pointer: the hourglass is gone before the box.
TEST_F(SearchCasesTest, NoHourglassOverAMessage) {
    std::vector<bool> busyAtMessage;
    const MessageHook recorder = setMessageHook([&](const MessageRequest&) {
        busyAtMessage.push_back(QGuiApplication::overrideCursor() != nullptr);
        return MessageAnswer::Ok;
    });
    type("txtInputFlow", "0");
    page()->btnSearchPump_Click(); // the capacity refusal
    typeMetricDuty();
    type("txtSlipCorrectionFactor", "x");
    page()->btnSearchPump_Click(); // a box that holds no number
    type("txtSlipCorrectionFactor", "1");
    box("txtInputFlowSI")->setText("1.7E308");
    page()->btnSearchPump_Click(); // an error inside the search
    setMessageHook(recorder);
    EXPECT_EQ(busyAtMessage, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(SearchCasesTest, LimitsDropPumps) {
    const int all = search();
    ASSERT_GE(all, 3);
    struct Case {
        const char* name;
        std::function<void(SearchCasesTest&)> prepare;
        std::function<bool(int)> expectCount;
    };
    const std::vector<Case> cases = {
        {"tiny NPSHr limit", [](auto& t) { t.type("txtMaxNpshrPressure", "0.01"); },
         [](int n) { return n == 0; }},
        {"large NPSHr limit in PSIa",
         [](auto& t) {
             t.type("txtMaxNpshrPressure", "1000");
             selectComboIndex(t.template find<QComboBox>("cbMaxNphsrPressure"), 1);
         },
         [all](int n) { return n == all; }},
        {"tiny velocity limit in ft/s",
         [](auto& t) {
             t.type("txtMaxVelocitySpeed", "0.1");
             selectComboIndex(t.template find<QComboBox>("cbMaxVelocitySpeed"), 1);
         },
         [](int n) { return n == 0; }},
        {"particle above every size", [](auto& t) { t.type("txtMaxParticleLength", "100"); },
         [](int n) { return n == 0; }},
        {"particle below every size", [](auto& t) { t.type("txtMaxParticleLength", "1"); },
         [all](int n) { return n == all; }},
        {"clearance class B",
         [](auto& t) {
             auto* cb = t.template find<QComboBox>("cbClearanceClass");
             selectComboIndex(cb, cb->findText("B"));
         },
         [all](int n) { return n > 0 && n < all; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        type("txtMaxNpshrPressure", "");
        type("txtMaxVelocitySpeed", "");
        type("txtMaxParticleLength", "");
        selectComboIndex(find<QComboBox>("cbMaxNphsrPressure"), 0);
        selectComboIndex(find<QComboBox>("cbMaxVelocitySpeed"), 0);
        selectComboIndex(find<QComboBox>("cbClearanceClass"), 0);
        c.prepare(*this);
        const int n = search();
        EXPECT_TRUE(c.expectCount(n)) << n << " of " << all;
        EXPECT_TRUE(messages.messages.empty());
        for (int r = 1; r < list()->rows() && std::string(c.name) == "clearance class B"; ++r) {
            EXPECT_EQ(list()->textMatrix(r, 3), "B");
        }
    }
}

TEST_F(SearchCasesTest, InputChangesEmptyTheList) {
    const std::vector<std::pair<const char*, std::function<void(SearchCasesTest&)>>> changes = {
        {"capacity typed", [](auto& t) { t.type("txtInputFlow", "11"); }},
        {"temperature sign", [](auto& t) { t.type("txtMaxTemperature", "-"); }},
        {"slip factor", [](auto& t) { t.type("txtSlipCorrectionFactor", "x"); }},
        {"clearance class", [](auto& t) { t.page()->cbClearanceClass_Click(); }},
        {"family", [](auto& t) { t.page()->cbPumpFamily_Click(); }},
        {"NPSHr unit", [](auto& t) { t.page()->cbMaxNphsrPressure_Click(); }},
        {"velocity unit", [](auto& t) { t.page()->cbMaxVelocitySpeed_Click(); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        typeMetricDuty();
        type("txtSlipCorrectionFactor", "1");
        ASSERT_GT(search(), 0);
        change(*this);
        EXPECT_EQ(list()->rows(), 1);
    }
}

TEST_F(SearchCasesTest, PressureInMetresFollowsTheDensity) {
    type("txtInputDensity", "0");
    type("txtInputPressure", "0"); // a pressure of 0 can be shown in metres without a density
    selectComboIndex(find<QComboBox>("cbInputPressure"), 5);
    ASSERT_EQ(find<QComboBox>("cbInputPressure")->currentText(), "m");
    type("txtInputPressure", "50");
    EXPECT_EQ(twin("txtInputPressureSI"), 0); // no density yet
    type("txtInputDensity", "1000");
    EXPECT_DOUBLE_EQ(twin("txtInputPressureSI"),
                     roundHalfEven(oCalculator->unitToSI(50, "pressure", "m", 1000), 10));
    EXPECT_GT(twin("txtInputPressureSI"), 4e5);
}

TEST_F(SearchCasesTest, FamilyIdsBeyond16Bits) {
    const std::string path = databaseWithOnePumpFamily("wide.db", 70000, "Wide", 70001, "WD-100");
    window->close();
    ASSERT_EQ(start("1", path), StartUp::Running);
    typeMetricDuty();
    chooseFamily("Wide");
    EXPECT_EQ(search(), 1);
    EXPECT_EQ(list()->textMatrix(1, 1), "70001");
    EXPECT_EQ(list()->textMatrix(1, 2), "WD-100");
}

// A value whose unit needs the density holds none while there is no density: the calculator
// says so and leaves the twin at 0 while the box keeps the number. "Search Pumps ..." then
// lists nothing and names the box and the density box, which takes the focus; once a
// density is given again the box's number is converted with it and the search lists the
// pumps of that value, as before the density went.
TEST_F(SearchCasesTest, AValueWhoseUnitNeedsTheDensityIsNoValueWithoutOne) {
    showActive();
    auto* searchButton = find<QPushButton>("btnSearchPump");
    PressureLossPage* loss = window->pressureLossPage();
    // The duty's value in a unit that needs the density, given at a density of 1000.
    auto typedIn = [this](const char* name, const char* unit, const char* value) {
        return [=, this] {
            chooseByClicks(find<QComboBox>(("cb" + std::string(name)).c_str()), unit);
            enterText(box(("txt" + std::string(name)).c_str()), value, messages);
        };
    };
    // The differential pressure worked out on the pressure-loss tab in metres of liquid,
    // which the duty's pressure takes in the same unit.
    auto carried = [&] {
        showTab(2);
        enterText(loss->liquidDensityField.txtValue, "1000", messages);
        chooseByClicks(loss->differentialPressure.cbUnit, "m");
        enterText(loss->staticInlet.txtValue, "1", messages);
        enterText(loss->staticOutlet.txtValue, "4", messages);
        QTest::mouseClick(loss->btnCalculateDifferentialPressure, Qt::LeftButton);
        showTab(0);
    };
    struct Case {
        const char* name;
        std::function<void()> give;
        const char* box;     // the box holding the value
        const char* caption; // as the refusal names it
        const char* unit;
        std::vector<std::string> needsDensity; // the calculator's when the density goes
        QLineEdit* densityBox;                 // where the density is taken away and given again
    };
    const std::string viscosity = "Cannot compute value of viscosity because density has not "
                                  "been specified";
    const std::string pressure = "Cannot compute value of pressure unit because density has "
                                 "not been specified";
    QLineEdit* dutyDensity = box("txtInputDensity");
    // clang-format off
    const Case cases[] = {
        {"viscosity in cSt", typedIn("InputDynamicViscosity", "cSt", "1000"),
         "txtInputDynamicViscosity", "Liquid's viscosity", "cSt", {viscosity}, dutyDensity},
        {"viscosity in m2/s", typedIn("InputDynamicViscosity", "m2/s", "0.001"),
         "txtInputDynamicViscosity", "Liquid's viscosity", "m2/s", {viscosity}, dutyDensity},
        {"pressure in m", typedIn("InputPressure", "m", "30"),
         "txtInputPressure", "Differential Pressure", "m", {pressure}, dutyDensity},
        // The tab's own viscosity, 0 in a dynamic unit, is 0 at any density and says nothing.
        {"pressure carried in m", carried,
         "txtInputPressure", "Differential Pressure", "m", {pressure},
         loss->liquidDensityField.txtValue},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The density typed where the case gives it, on its own tab.
        auto typeDensity = [&](const char* text) {
            showTab(c.densityBox == dutyDensity ? 0 : 2);
            enterText(c.densityBox, text, messages);
            showTab(0);
        };
        typeMetricDuty();
        c.give();
        const QString shown = box(c.box)->text();
        messages.messages.clear();
        QTest::mouseClick(searchButton, Qt::LeftButton);
        const GridRows atDensity = gridRows(list());
        ASSERT_GE(atDensity.size(), 3u);
        ASSERT_TRUE(messageTexts().empty());

        typeDensity("0");
        EXPECT_EQ(messageTexts(), c.needsDensity);
        messages.messages.clear();
        QTest::mouseClick(searchButton, Qt::LeftButton);
        const std::string named = std::string("The value in \"") + c.caption + "\" is in " +
                                  c.unit +
                                  ", which needs the density.\nPlease enter the density in "
                                  "\"Liquid's Density\".";
        EXPECT_EQ(messageTexts(), std::vector<std::string>{named});
        EXPECT_EQ(list()->rows(), 1);
        EXPECT_EQ(QApplication::focusWidget(), dutyDensity);

        typeDensity("1000");
        EXPECT_EQ(box(c.box)->text(), shown);
        messages.messages.clear();
        QTest::mouseClick(searchButton, Qt::LeftButton);
        EXPECT_TRUE(messageTexts().empty());
        EXPECT_EQ(gridRows(list()), atDensity);
        // The next case starts from the default units.
        chooseByClicks(find<QComboBox>("cbInputDynamicViscosity"), "mPas");
        chooseByClicks(find<QComboBox>("cbInputPressure"), "bar");
    }
}

// While a field holds no value for want of the density, a unit chosen in its list would show
// the twin's 0 in place of the number typed: the choice is refused with the message that
// names the box and the density box, the list stays on the unit the number is in and the
// number stays. The search still refuses the field. Once the density is back the same
// choice shows the number in the new unit.
TEST_F(SearchCasesTest, AUnitClickKeepsANumberThatWaitsForTheDensity) {
    showActive();
    PressureLossPage* loss = window->pressureLossPage();
    struct Case {
        const char* name;
        int tab;
        ValueField field;
        QLineEdit* densityBox;
        const char* unit;    // the unit the number is typed in, which needs the density
        const char* number;  // typed at a density of 1000
        const char* other;   // the unit then chosen, which needs none
        const char* shown;   // the number in that unit once the density is back
        const char* caption; // as the refusal names the box
    };
    QLineEdit* dutyDensity = box("txtInputDensity");
    QLineEdit* lossDensity = loss->liquidDensityField.txtValue;
    // clang-format off
    const Case cases[] = {
        {"duty viscosity m2/s to mPas", 0, findValueField(window.get(), "InputDynamicViscosity"),
         dutyDensity, "m2/s", "0.001", "mPas", "1000", "Liquid's viscosity"},
        {"duty pressure m to bar", 0, findValueField(window.get(), "InputPressure"),
         dutyDensity, "m", "30", "bar", "2.943", "Differential Pressure"},
        {"static outlet pressure m to bar", 2, loss->staticOutlet, lossDensity, "m", "30", "bar",
         "2.943", "Static Outlet Pressure"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        showTab(c.tab);
        enterText(c.densityBox, "1000", messages);
        chooseByClicks(c.field.cbUnit, c.unit);
        enterText(c.field.txtValue, c.number, messages);
        enterText(c.densityBox, "0", messages);
        ASSERT_EQ(c.field.txtSI->text(), "0");

        messages.messages.clear();
        chooseByClicks(c.field.cbUnit, c.other);
        const std::string named = std::string("The value in \"") + c.caption + "\" is in " +
                                  c.unit +
                                  ", which needs the density.\nPlease enter the density in "
                                  "\"Liquid's Density\".";
        EXPECT_EQ(messageTexts(), std::vector<std::string>{named});
        EXPECT_EQ(c.field.cbUnit->currentText(), c.unit);
        EXPECT_EQ(c.field.txtValue->text(), c.number);
        EXPECT_EQ(c.field.txtSI->text(), "0");
        EXPECT_EQ(QApplication::focusWidget(), c.densityBox);
        if (c.tab == 0) {
            EXPECT_EQ(search(), 0);
            EXPECT_EQ(lastMessage(), named);
        }

        enterText(c.densityBox, "1000", messages);
        messages.messages.clear();
        chooseByClicks(c.field.cbUnit, c.other);
        EXPECT_TRUE(messageTexts().empty());
        EXPECT_EQ(c.field.cbUnit->currentText(), c.other);
        EXPECT_EQ(c.field.txtValue->text(), c.shown);
        showTab(0);
        typeMetricDuty();
    }
}

// The pressure-loss tab's unit lists carry their unit into the duty. The duty refuses a unit
// there as a click on its own list would: a number typed in metres without a density keeps its
// unit and the tab's list stays with it.
TEST_F(SearchCasesTest, AUnitCarriedIntoTheDutyKeepsANumberThatWaitsForTheDensity) {
    showActive();
    PressureLossPage* loss = window->pressureLossPage();
    const ValueField duty = findValueField(window.get(), "InputPressure");
    QLineEdit* density = loss->liquidDensityField.txtValue;
    QComboBox* result = loss->differentialPressure.cbUnit;
    showTab(2);
    enterText(density, "1000", messages);
    showTab(0);
    chooseByClicks(duty.cbUnit, "m");
    enterText(duty.txtValue, "30", messages);
    showTab(2);
    enterText(density, "0", messages);
    ASSERT_EQ(duty.txtSI->text(), "0");
    const QString resultUnit = result->currentText();

    messages.messages.clear();
    chooseByClicks(result, "PSI");
    EXPECT_EQ(messageTexts(), std::vector<std::string>{
                                  "The value in \"Differential Pressure\" is in m, which needs "
                                  "the density.\nPlease enter the density in \"Liquid's "
                                  "Density\"."});
    EXPECT_EQ(result->currentText(), resultUnit);
    EXPECT_EQ(loss->differentialPressure.txtValue->text(), "0");
    EXPECT_EQ(duty.cbUnit->currentText(), "m");
    EXPECT_EQ(duty.txtValue->text(), "30");
    EXPECT_EQ(QApplication::focusWidget(), density);

    // With the density back, both lists take the unit and the duty shows its 30 m in it.
    enterText(density, "1000", messages);
    messages.messages.clear();
    chooseByClicks(result, "PSI");
    EXPECT_TRUE(messageTexts().empty());
    EXPECT_EQ(result->currentText(), "PSI");
    EXPECT_EQ(duty.cbUnit->currentText(), "PSI");
    EXPECT_NEAR(twinValue(duty.txtSI), 294300, 0.001 * 294300);
    EXPECT_EQ(duty.txtValue->text(), QString::fromStdString(unitValueText(294300 / 6894.76)));
}
