#include "ValueField.h"
#include "Adapter.h"
#include "CoreTestSupport.h"
#include "NumberText.h"
#include "RuntimeError.h"

#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

using namespace vorn;

TEST(ValueFieldChecks, CharacterSignAndLengthRules) {
    struct Case {
        std::string text;
        bool numeric, notNegative, positive;
    };
    const std::vector<Case> cases = {
        {"12a", false, true, true}, {".5", false, true, true}, {",5", false, true, true},
        {"0.5", true, true, true},  {"", true, true, true},    {"-", true, false, false},
        {"-0", true, true, false},  {"0", true, true, false},  {"-3", true, false, false},
        {"1-2", true, true, true},  {"--", true, true, true},  {"1.2.3", true, true, true},
        {"1 2", false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(checkNumericText(c.text), c.numeric);
        EXPECT_EQ(checkNotNegative(c.text), c.notNegative);
        EXPECT_EQ(checkPositive(c.text), c.positive);
    }
    EXPECT_TRUE(checkNumericText(std::string(32766, '7')));
    EXPECT_FALSE(checkNumericText(std::string(32767, '7')));
    EXPECT_FALSE(checkNumericText(std::string(40000, '7')));
}

// Every text the program shows in a value box or keeps in a twin passes the box's own check
// and reads back to what was meant, under either separator.
TEST(ValueFieldChecks, TextsTheProgramWritesPassTheBoxCheck) {
    const double values[] = {1e-05,   2.5e-05, 0.5,    1234.5, 999999999999999.0,
                             1e15,    3.7e18,  -1e-05, -2e20,  1.79769313486231e308,
                             6.3e-08, 0.0};
    for (const char sep : {'.', ','}) {
        SeparatorScope scope(sep);
        for (double v : values) {
            for (const std::string& text : {unitValueText(v), numberToText(v)}) {
                SCOPED_TRACE(text);
                EXPECT_TRUE(checkValueText(text));
                ASSERT_TRUE(textToNumber(text).has_value());
            }
        }
    }
    // Typed texts keep the character rule: letters are no number, whatever they spell.
    for (const char* typed : {"1e-05", "1E", "12a", "E5", "1E+5"}) {
        EXPECT_FALSE(checkValueText(std::string(typed))) << typed;
    }
}

TEST(ValueFieldChecks, SignChecksReadTheUsersSeparator) {
    SeparatorScope comma(',');
    EXPECT_FALSE(checkNotNegative("-1,5"));
    EXPECT_TRUE(checkNotNegative("-1.5")); // not a number under a comma locale
}

TEST(ValueFieldRules, QuantityFromComboName) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"cbInputFlow", "flow"},
        {"cbInputDensity", "density"},
        {"cbInletDropPressure", "pressure"},
        {"cbStaticHeadOutletLength", "length"},
        {"cbMaxTemperature", "temperature"},
        {"cbInputDynamicViscosity", "dynamicviscosity"},
        {"cbLiquidViscosity", "viscosity"},
        {"CBLIQUIDFLOW", "flow"},
        {"cbFlowPressure", "pressure"}, // the last keyword found wins
        {"cbDynamicViscosityPower", "power"},
        {"cbSomething", ""},
    };
    for (const auto& [name, quantity] : cases) {
        EXPECT_EQ(quantityOfUnitCombo(name), quantity) << name;
    }
}

TEST(ValueFieldRules, OnlyDensityDependentQuantitiesGetTheDensity) {
    for (const char* q : {"flow", "density", "length", "temperature", "mass", ""}) {
        EXPECT_EQ(densityForQuantity(q, 998.0), 0.0) << q;
    }
    for (const char* q : {"pressure", "viscosity", "dynamicviscosity"}) {
        EXPECT_EQ(densityForQuantity(q, 998.0), 998.0) << q;
    }
}

TEST(ValueFieldRules, DisplayRule) {
    const std::vector<std::pair<double, std::string>> cases = {
        {987.6, "988"},
        {500.5, "500.5"},
        {12.3456789, "12.34568"},
        {1.0004, "1"},
        {1.002, "1.002"},
        {0.4, "0.4"},
        {-3, "-3"},
        {0, "0"},
        {501.4, "501"},
        // 20 °C shown in °K snaps to "293"; that figure is the value, so back in °C it is 19.85.
        {textToNumber(unitValueText(20 + 273.15)).value() - 273.15, "19.85"},
        // Where 5 decimals would move a value by 0.1 % or more: 6 significant digits.
        {0.0000049, "4.9E-06"},
        {-0.0000049, "-4.9E-06"},
        {0.00123456, "0.00123456"},
        {1.000447e-06, "1.00045E-06"},
        {0.00125, "0.00125"},
        {1e-300, "1E-300"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(unitValueText(value), text) << value;
    }
    SeparatorScope comma(',');
    EXPECT_EQ(unitValueText(12.3456789), "12,34568");
}

namespace {

// One value field wired as a window wires it: the value box's change handling (with the
// window's preparation counted), the unit combo's click handling and a density twin.
class ValueFieldWindow : public test::WithCalculator {
protected:
    void SetUp() override {
        test::WithCalculator::SetUp();
        txtValue = new QLineEdit(&window);
        txtValue->setObjectName("txtInputPressure");
        cbUnit = new QComboBox(&window);
        cbUnit->setObjectName("cbInputPressure");
        txtSI = new QLineEdit(&window);
        txtSI->setObjectName("txtInputPressureSI");
        txtDensitySI = new QLineEdit(&window);
        fillUnitCombo(cbUnit);
        cbUnit->setCurrentIndex(cbUnit->findText("bar"));
        QObject::connect(txtValue, &QLineEdit::textChanged, [this] {
            ++changes;
            runValueBoxChange(txtValue, cbUnit, txtSI, twinValue(txtDensitySI));
        });
        QObject::connect(cbUnit, &QComboBox::currentIndexChanged, [this] {
            convertFromSI(txtValue, cbUnit, txtSI, twinValue(txtDensitySI));
        });
        window.show();
    }
    void type(const QString& text) { txtValue->setText(text); }

    QWidget window;
    QLineEdit* txtValue = nullptr;
    QComboBox* cbUnit = nullptr;
    QLineEdit* txtSI = nullptr;
    QLineEdit* txtDensitySI = nullptr;
    int changes = 0;
};

} // namespace

TEST_F(ValueFieldWindow, AcceptedValueReachesTheTwinRounded) {
    type("2.5");
    EXPECT_EQ(txtSI->text(), "250000");
    EXPECT_TRUE(messages.messages.empty());
    cbUnit->setCurrentIndex(cbUnit->findText("PSI"));
    EXPECT_EQ(txtValue->text(), "36.25942");
    // The twin follows what is shown, not the former value.
    EXPECT_EQ(txtSI->text(), "249999.9986392");
}

TEST_F(ValueFieldWindow, RefusedTextsLeaveTheTwinAlone) {
    type("3");
    ASSERT_EQ(txtSI->text(), "300000");
    const std::vector<std::pair<QString, std::string>> cases = {
        {"12a", kNotANumberMessage},  {"1.2.3", kNotANumberMessage}, {"1-2", kNotANumberMessage},
        {"5-", kNotANumberMessage},   {"-", kNotPositiveMessage},    {"-2", kNotPositiveMessage},
        {"-1,5", kNotPositiveMessage}};
    for (const auto& [text, message] : cases) {
        SCOPED_TRACE(text.toStdString());
        messages.messages.clear();
        type(text);
        ASSERT_EQ(messages.texts(), std::vector<std::string>{message});
        EXPECT_EQ(messages.messages[0].icon, MessageIcon::Information);
        EXPECT_EQ(messages.messages[0].title, "VORN");
        EXPECT_EQ(txtValue->text(), text); // left as typed
        EXPECT_EQ(txtSI->text(), "300000");
        type("3");
    }
}

TEST_F(ValueFieldWindow, CommaLocaleReplacesSeparatorsAndRefusesNegatives) {
    SeparatorScope comma(',');
    type("0.5");
    EXPECT_EQ(txtValue->text(), "0,5");
    EXPECT_EQ(txtValue->cursorPosition(), 3);
    EXPECT_EQ(txtSI->text(), "50000");
    type("-1.5");
    EXPECT_EQ(messages.texts(), std::vector<std::string>{kNotPositiveMessage});
    EXPECT_EQ(txtSI->text(), "50000");
}

TEST_F(ValueFieldWindow, EmptiedBoxCountsAsZero) {
    type("7");
    type("");
    EXPECT_EQ(txtValue->text(), "0");
    EXPECT_EQ(txtValue->cursorPosition(), 1);
    EXPECT_EQ(txtSI->text(), "0");
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(ValueFieldWindow, UnitChangeShowsRoundedValueAndRecomputesTwin) {
    cbUnit->setCurrentIndex(cbUnit->findText("Pa"));
    txtSI->setText("987.6");
    convertFromSI(txtValue, cbUnit, txtSI, 0);
    EXPECT_EQ(txtValue->text(), "988");
    EXPECT_EQ(txtSI->text(), "988");
}

// A value the program shows where its unit needs a density that is not known is shown in
// the list's first unit that needs none, never left as the figure of an older value; 0 is 0
// in every unit and stays where it is.
TEST_F(ValueFieldWindow, AValueWhoseUnitLacksTheDensityMovesToAUnitThatNeedsNone) {
    type("0");
    cbUnit->setCurrentIndex(cbUnit->findText("m")); // metres of head: needs the density
    EXPECT_EQ(cbUnit->currentText(), "m");
    EXPECT_EQ(txtValue->text(), "0");
    type("2");
    ASSERT_EQ(txtSI->text(), "0"); // typed in metres without a density: the calculator's 0

    txtDensitySI->setText("1000");
    cbUnit->setCurrentIndex(cbUnit->findText("bar"));
    type("2");
    cbUnit->setCurrentIndex(cbUnit->findText("m"));
    EXPECT_EQ(txtValue->text(), "20.38736");
    txtDensitySI->setText("0");
    convertFromSI(txtValue, cbUnit, txtSI, 0); // shown again: the density is gone
    EXPECT_EQ(cbUnit->currentText(), "Pa");
    EXPECT_EQ(txtValue->text(), "200000");
    EXPECT_EQ(txtSI->text(), "200000"); // as every unit change, the twin is what is shown
    EXPECT_EQ(messages.texts(),
              std::vector<std::string>{
                  "Cannot compute value of pressure unit because density has not been specified"});
}

TEST_F(ValueFieldWindow, FoundByName) {
    const ValueField field = findValueField(&window, "InputPressure");
    EXPECT_EQ(field.txtValue, txtValue);
    EXPECT_EQ(field.cbUnit, cbUnit);
    EXPECT_EQ(field.txtSI, txtSI);
    EXPECT_THROW(findValueField(&window, "InputFlow"), RuntimeError);
}

TEST_F(ValueFieldWindow, ConversionOfATextThatIsNoNumberKeepsTheTwin) {
    type("4");
    const QSignalBlocker quiet(txtValue);
    txtValue->setText("1.2.3");
    convertToSI(txtValue, cbUnit, txtSI, 0);
    EXPECT_EQ(txtSI->text(), "400000");
}

TEST_F(ValueFieldWindow, EmptyTwinIsShownAsZero) {
    txtSI->clear();
    convertFromSI(txtValue, cbUnit, txtSI, 0);
    EXPECT_EQ(txtSI->text(), "0");
    EXPECT_EQ(txtValue->text(), "0");
}
