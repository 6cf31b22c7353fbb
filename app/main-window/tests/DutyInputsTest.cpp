// How the duty and limit boxes react to typing and to a change of unit.
#include "MainWindowFixture.h"
#include "Rounding.h"

using namespace vorn;
using namespace vorn::test;

namespace {

constexpr const char* kNotANumber = "The value you entered is not a number !";
constexpr const char* kNotPositive = "The value you entered is not positive!";

class DutyInputsTest : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        ASSERT_EQ(start("1"), ::frmMain::StartUp::Running);
        typeMetricDuty();
        messages.messages.clear();
    }
};

} // namespace

TEST_F(DutyInputsTest, RefusedTextsKeepTheTwin) {
    struct Case {
        const char* box;
        const char* text;
        const char* message; // "" for none
        const char* twinName;
        double twinAfter;
    };
    const Case cases[] = {
        {"txtInputFlow", "-", kNotPositive, "txtInputFlowSI", roundHalfEven(10.0 / 3600, 10)},
        {"txtInputFlow", "12a", kNotANumber, "txtInputFlowSI", roundHalfEven(10.0 / 3600, 10)},
        {"txtMaxTemperature", "-", "", "txtMaxTemperatureSI", 20},
        {"txtMaxTemperature", "-5", "", "txtMaxTemperatureSI", -5},
        {"txtMaxTemperature", "warm", kNotANumber, "txtMaxTemperatureSI", 20},
        {"txtMaxParticleLength", "", "", "txtMaxParticleLengthSI", 0},
        {"txtMaxNpshrPressure", "-1", kNotPositive, "", 0},
        {"txtSlipCorrectionFactor", "abc", "", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " <- " + c.text);
        typeMetricDuty();
        type("txtMaxParticleLength", "2");
        messages.messages.clear();
        type(c.box, c.text);
        EXPECT_EQ(messageTexts(),
                  *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
        if (*c.twinName) {
            EXPECT_DOUBLE_EQ(twin(c.twinName), c.twinAfter);
        }
    }
    // An emptied particle box shows "0" at once; an emptied NPSHr box stays empty (no limit).
    type("txtMaxParticleLength", "");
    EXPECT_EQ(box("txtMaxParticleLength")->text(), "0");
    type("txtMaxNpshrPressure", "3");
    type("txtMaxNpshrPressure", "");
    EXPECT_EQ(box("txtMaxNpshrPressure")->text(), "");
}

TEST_F(DutyInputsTest, DensityChangeConvertsAKinematicViscosityAgain) {
    auto* unit = find<QComboBox>("cbInputDynamicViscosity");
    const int cSt = unit->findText("cSt");
    ASSERT_GE(cSt, 0);
    selectComboIndex(unit, cSt);
    type("txtInputDynamicViscosity", "10"); // 10 cSt at 1000 kg/m3
    EXPECT_NEAR(twin("txtInputDynamicViscositySI"), 0.01, 1e-12);
    type("txtInputDensity", "800");
    EXPECT_NEAR(twin("txtInputDynamicViscositySI"), 0.008, 1e-12);
    // A pressure in bar does not depend on the density.
    EXPECT_DOUBLE_EQ(twin("txtInputPressureSI"), 5e5);
}

TEST_F(DutyInputsTest, UnitChangeShowsTheValueAgain) {
    chooseFamily("Arvik");
    page()->btnSearchPump_Click();
    ASSERT_GT(list()->rows(), 1);
    selectComboIndex(find<QComboBox>("cbInputFlow"), 0); // m3/s
    EXPECT_EQ(box("txtInputFlow")->text(), "0.00278");
    EXPECT_EQ(list()->rows(), 1);
    // The twin follows the text now shown.
    EXPECT_DOUBLE_EQ(twin("txtInputFlowSI"), 0.00278);
}

// A click into a value box selects its text as the keyboard's focus does, so typing replaces
// the value; the NPSHr limit has no focus handling and keeps the caret where the click put it.
TEST_F(DutyInputsTest, ClickIntoAValueBoxSelectsItsText) {
    showActive();
    struct Case {
        const char* box;
        bool selects;
    };
    const Case cases[] = {{"txtInputFlow", true},
                          {"txtInputPressure", true},
                          {"txtMaxTemperature", true},
                          {"txtInputDensity", true},
                          {"txtInputDynamicViscosity", true},
                          {"txtMaxParticleLength", true},
                          {"txtSlipCorrectionFactor", true},
                          {"txtMaxNpshrPressure", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        QLineEdit* edit = box(c.box);
        edit->setText("10");
        find<QWidget>("btnSearchPump")->setFocus(); // the click moves the focus into the box
        QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
        ASSERT_TRUE(edit->hasFocus());
        EXPECT_EQ(edit->hasSelectedText(), c.selects);
        QTest::keyClicks(edit, "12");
        EXPECT_EQ(edit->text() == "12", c.selects) << edit->text().toStdString();
    }
    // A second click into the box that has the focus places the caret as usual.
    QLineEdit* flow = box("txtInputFlow");
    QTest::mouseClick(flow, Qt::LeftButton, {}, flow->rect().center());
    EXPECT_TRUE(flow->hasSelectedText());
    QTest::mouseClick(flow, Qt::LeftButton, {}, flow->rect().center());
    EXPECT_FALSE(flow->hasSelectedText());
    // The keyboard's way in selects as well.
    find<QWidget>("btnSearchPump")->setFocus();
    flow->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(flow->selectedText(), flow->text());
}

// A unit that needs the density while none is known is refused with the calculator's message,
// and the list goes back to the unit the shown number is in; with a density it is taken.
TEST_F(DutyInputsTest, AnUnreachableUnitPutsTheListBack) {
    showActive();
    type("txtInputDensity", "0");
    struct Case {
        const char* combo;
        const char* box;
        const char* twinName;
        const char* message;
        const char* unitTaken; // the last unit, chosen once the density is known
    };
    const Case cases[] = {
        {"cbInputDynamicViscosity", "txtInputDynamicViscosity", "txtInputDynamicViscositySI",
         "Cannot compute value of viscosity because density has not been specified", "m2/s"},
        {"cbInputPressure", "txtInputPressure", "txtInputPressureSI",
         "Cannot compute value of pressure unit because density has not been specified", "m"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.combo);
        type("txtInputDensity", "0");
        auto* combo = find<QComboBox>(c.combo);
        const QString unit = combo->currentText();
        const QString shown = box(c.box)->text();
        const double value = twin(c.twinName);
        const UnitChoice choice = chooseLastUnit(combo); // the last unit needs the density
        EXPECT_EQ(choice.said, std::vector<std::string>{c.message});
        EXPECT_EQ(choice.unitWhileShown, unit); // already back when the user reads it
        EXPECT_EQ(combo->currentText(), unit);
        EXPECT_EQ(box(c.box)->text(), shown);
        EXPECT_EQ(twin(c.twinName), value);

        type("txtInputDensity", "1000");
        messages.messages.clear();
        QTest::keyClick(combo, Qt::Key_End);
        EXPECT_TRUE(messageTexts().empty());
        EXPECT_EQ(combo->currentText(), c.unitTaken);
        selectComboIndex(combo, combo->findText(unit));
    }
}

// What the program writes into a value box, it reads back: a unit change that shows a value
// in exponent form leaves no "not a number" behind and keeps the twin.
TEST_F(DutyInputsTest, TextsTheProgramWritesReadBack) {
    showActive();
    struct Case {
        const char* box;
        const char* combo;
        const char* typed;
        Qt::Key unitKey; // Home: the list's first unit, End: its last
        const char* shown;
    };
    const Case cases[] = {
        {"txtInputFlow", "cbInputFlow", "0.036", Qt::Key_Home, "1E-05"},
        {"txtInputFlow", "cbInputFlow", "3600000000000000000", Qt::Key_Home, "1E+15"},
        {"txtMaxParticleLength", "cbMaxParticleLength", "0.01", Qt::Key_Home, "1E-05"},
        {"txtInputDynamicViscosity", "cbInputDynamicViscosity", "10", Qt::Key_End, "1E-05"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        typeMetricDuty();
        auto* combo = find<QComboBox>(c.combo);
        const QString unit = combo->currentText();
        type(c.box, c.typed);
        const QString twinName = QString(c.box) + "SI";
        const double value = twin(twinName.toUtf8().constData());
        messages.messages.clear();
        combo->setFocus();
        QTest::keyClick(combo, c.unitKey);
        EXPECT_EQ(box(c.box)->text(), c.shown);
        EXPECT_TRUE(messageTexts().empty());
        EXPECT_DOUBLE_EQ(twin(twinName.toUtf8().constData()), value);
        // And back: the exponent text is read as the number it names.
        selectComboIndex(combo, combo->findText(unit));
        EXPECT_TRUE(messageTexts().empty());
    }
}
