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
