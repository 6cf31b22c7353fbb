/*
 * Drives the unit converter widget through Qt's event and focus machinery. Each test types into a
 * box of one row, moves the focus away, and checks the texts the converter writes into the other
 * boxes of that row. The fixture builds a new host window for every test, with the converter above
 * one box of the host's own. For the converter's whole life it also holds the fake settings, the
 * recorder of shown messages and a '.' decimal separator. Rows are addressed by the Row enum and
 * columns by index, and column 0 is the base-unit column.
 */
#include "QV_XConverter.h"
#include "TestHooks.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The values are the converter's row indices: Temperature is 6, as the caption check of lblType(6)
// shows. Rows 8 and 9 have no name here and are passed as plain numbers.
enum Row { Flow, Density, Pressure, Length, Mass, Area, Temperature, Viscosity };

// Compared character for character with the text the converter shows.
const char* const kDensityMessage =
    "Calculation of Viscosity in cP needs knowledge of liquid's density.";

// The converter on a host window beside one box of the host's own, so that the focus can
// leave the converter the way it does on the main window's tab.
class ConverterTest : public ::testing::Test {
protected:
    void SetUp() override { create(); }

    // Called from SetUp. ASSERT_TRUE here returns only from create, so a window that never becomes
    // active fails the test and the test body still runs.
    void create() {
        host = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(host.get());
        converter = new QV_XConverter(host.get());
        outside = new QLineEdit(host.get());
        layout->addWidget(converter);
        layout->addWidget(outside);
        // The focus checks in focus() rely on the host being the active window.
        host->show();
        host->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(host.get()));
    }

    QLineEdit* box(int row, int index) const { return converter->box(row, index); }
    QString text(int row, int index) const { return box(row, index)->text(); }

    void focus(QWidget* w) {
        // MouseFocusReason makes the later focus-out count as the user leaving the box, unlike the
        // ActiveWindowFocusReason event in SwitchingWindowsDoesNotLeaveTheBox.
        w->setFocus(Qt::MouseFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), w);
    }
    // Types into a box as the user does (replacing what it holds) and leaves it for the
    // host's box; the converter may keep the focus (it asks for a missing density).
    void typeAndLeave(int row, int index, const QString& typed) {
        focus(box(row, index));
        // Selecting everything first makes the typed keys replace the box's text rather than add
        // to it.
        box(row, index)->selectAll();
        QTest::keyClicks(box(row, index), typed);
        // The move is not asserted, because the converter may hold the focus, for instance on
        // Density(0) after asking for a density.
        outside->setFocus(Qt::MouseFocusReason);
    }

    vorn::SettingsFake settings;
    vorn::MessageRecorder messages;
    // Every expected text uses '.'; CommaSeparator opens a ',' scope inside this one.
    vorn::SeparatorScope point{'.'};
    // Declared after the fakes, so it is destroyed first, and the converter and outside box (its
    // children) go before the fakes they use.
    std::unique_ptr<QWidget> host;
    QV_XConverter* converter = nullptr;
    QLineEdit* outside = nullptr;
};

TEST_F(ConverterTest, LeavingABoxConvertsIntoTheOtherUnitsOfItsRow) {
    focus(box(Flow, 0));
    // Typing alone converts nothing; only the focus-out does.
    QTest::keyClicks(box(Flow, 0), "1");
    EXPECT_EQ(text(Flow, 1), "") << "nothing converts while typing";
    focus(outside);
    // 1 in column 0 gives these six texts; column 2 is the l/min box, at 60000 times the m3/s
    // figure.
    const QStringList expected = {"1", "3600", "60000", "1000", "13196.79054", "15848.58892"};
    for (int i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(text(Flow, i), expected[i]) << i;
    }
    EXPECT_EQ(text(Pressure, 0), "") << "other rows stay as they were";
}

TEST_F(ConverterTest, TabLeavesTheBoxToo) {
    focus(box(Flow, 0));
    QTest::keyClicks(box(Flow, 0), "2");
    QTest::keyClick(box(Flow, 0), Qt::Key_Tab);
    // Tab moves down column 0 to the next row, and its focus-out converts 2 into 2 × 3600 = 7200.
    EXPECT_EQ(QApplication::focusWidget(), box(Density, 0)) << "base-unit column first";
    EXPECT_EQ(text(Flow, 1), "7200");
}

TEST_F(ConverterTest, SwitchingWindowsDoesNotLeaveTheBox) {
    focus(box(Mass, 0));
    QTest::keyClicks(box(Mass, 0), "1");
    // A focus-out for the window losing activation is sent straight to the box and converts
    // nothing; the real leave afterwards turns 1 into 2.20463.
    QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(box(Mass, 0), &away);
    EXPECT_EQ(text(Mass, 1), "");
    focus(outside);
    EXPECT_EQ(text(Mass, 1), "2.20463");
}

TEST_F(ConverterTest, LeavingAnEmptyBoxConvertsZero) {
    // Entering and leaving without typing reads the empty box as 0 and rewrites it as "0".
    focus(box(Temperature, 0));
    focus(outside);
    EXPECT_EQ(text(Temperature, 0), "0");
    EXPECT_EQ(text(Temperature, 1), "273.15");
    EXPECT_EQ(text(Temperature, 2), "32");
    EXPECT_EQ(text(Temperature, 3), "491.67");
}

TEST_F(ConverterTest, LettersStayAndTheRowShowsZero) {
    // Text that is not a number stays as typed, the row is converted as if it held 0, and no
    // message is shown.
    typeAndLeave(Temperature, 0, "abc");
    EXPECT_EQ(text(Temperature, 0), "abc");
    EXPECT_EQ(text(Temperature, 1), "273.15");
    EXPECT_EQ(text(Temperature, 3), "491.67");
    EXPECT_TRUE(messages.messages.empty());
}

// A small figure in a large unit is written with 6 significant digits where the row's decimals
// would lose it; leaving the box that shows it converts it back to what was typed.
TEST_F(ConverterTest, SmallFiguresKeepTheirValueBackAndForth) {
    // The density is set first so that the cP case has one and asks for nothing.
    typeAndLeave(Density, 0, "1000");
    // Each case types `typed` into column typedIn and expects `shown` in column shownIn. For
    // example, 1 l/min / 60000 is 1.66667E-05 m3/s, written with 6 significant digits. Leaving the
    // shown box then converts from its E-notation text and must give back the typed figure.
    const struct {
        Row row;
        int typedIn;
        const char* typed;
        int shownIn;
        const char* shown;
    } cases[] = {
        {Flow, 2, "1", 0, "1.66667E-05"},    // l/min in m3/s
        {Viscosity, 1, "0.4", 0, "4E-07"},   // cSt in m2/s
        {Viscosity, 5, "0.001", 0, "1E-09"}, // cP in m2/s
        {Pressure, 0, "0.01", 1, "1E-07"},   // N/m2 in bar
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        typeAndLeave(c.row, c.typedIn, c.typed);
        EXPECT_EQ(text(c.row, c.shownIn), c.shown);
        // Focusing the shown box and leaving it without typing is enough to make it convert.
        focus(box(c.row, c.shownIn));
        focus(outside);
        EXPECT_EQ(text(c.row, c.typedIn), c.typed);
    }
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(ConverterTest, BaumeAndMicroInch) {
    // 10 in the Baumé column gives 1074.07407 in column 0; 1 in Length column 3 gives 1000000 in
    // column 4.
    typeAndLeave(Density, 4, "10");
    EXPECT_EQ(text(Density, 0), "1074.07407");
    typeAndLeave(Length, 3, "1");
    EXPECT_EQ(text(Length, 4), "1000000"); // micro-inches in an inch
}

TEST_F(ConverterTest, ViscosityWithoutDensityAsksForIt) {
    // Leaving the cSt box while no density is set shows one Information message and moves the
    // focus to Density(0). The left box becomes "0" and no other box of the row is written.
    focus(box(Viscosity, 1));
    outside->setFocus(Qt::MouseFocusReason);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, kDensityMessage);
    EXPECT_EQ(messages.messages[0].icon, vorn::MessageIcon::Information);
    EXPECT_EQ(QApplication::focusWidget(), box(Density, 0));
    EXPECT_EQ(text(Viscosity, 1), "0");
    EXPECT_EQ(text(Viscosity, 0), "") << "nothing converted";
    EXPECT_EQ(text(Viscosity, 5), "");
}

TEST_F(ConverterTest, CentipoiseFollowsTheDensityWithoutRoundingLoss) {
    // cP = cSt × density / 1000, so 1.5 cSt at 1000 gives 1.5 cP, and 1.5 × 10⁻⁶ m2/s keeps its
    // second digit in E-notation.
    typeAndLeave(Density, 0, "1000");
    typeAndLeave(Viscosity, 1, "1.5");
    EXPECT_EQ(text(Viscosity, 0), "1.5E-06"); // 6 decimals would show 2E-06
    EXPECT_EQ(text(Viscosity, 5), "1.5");
    EXPECT_EQ(text(Viscosity, 2), "31.183352");

    // A new density recomputes cP from the cSt box: 1.5 × 800 / 1000 = 1.2. The cSt, column 2 and
    // m2/s boxes are left untouched.
    typeAndLeave(Density, 0, "800");
    EXPECT_EQ(text(Viscosity, 5), "1.2");
    EXPECT_EQ(text(Viscosity, 1), "1.5") << "not re-read from the rounded m2/s box";
    EXPECT_EQ(text(Viscosity, 2), "31.183352");
    EXPECT_EQ(text(Viscosity, 0), "1.5E-06") << "the m2/s box stays as it was";

    // 0.4 × 800 / 1000 = 0.32.
    typeAndLeave(Viscosity, 1, "0.4");
    EXPECT_EQ(text(Viscosity, 5), "0.32");
    // 0.9 kg/l is written as 900 kg/m3, and cP becomes 0.4 × 900 / 1000 = 0.36.
    typeAndLeave(Density, 1, "0.9"); // kg/l, written into the kg/m3 box
    EXPECT_EQ(text(Density, 0), "900");
    EXPECT_EQ(text(Viscosity, 1), "0.4");
    EXPECT_EQ(text(Viscosity, 5), "0.36");
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(ConverterTest, DensityConvertsAViscosityTypedBeforeIt) {
    // 0.00001 m2/s without a density asks once. The density typed later converts the row: 10 cSt,
    // and 10 cP at 1000.
    typeAndLeave(Viscosity, 0, "0.00001");
    ASSERT_EQ(messages.messages.size(), 1u);
    typeAndLeave(Density, 0, "1000");
    EXPECT_EQ(text(Viscosity, 1), "10");
    EXPECT_EQ(text(Viscosity, 5), "10");
}

TEST_F(ConverterTest, ZeroDensityGivesZeroCentipoise) {
    // A zero density is accepted without a message: cP is 3 × 0 / 1000 = 0, while m2/s still shows
    // 3E-06.
    typeAndLeave(Density, 0, "0");
    typeAndLeave(Viscosity, 1, "3");
    EXPECT_EQ(text(Viscosity, 5), "0");
    EXPECT_EQ(text(Viscosity, 0), "3E-06");
}

TEST_F(ConverterTest, CommaSeparator) {
    // Here the comma is both read from the boxes and written into them: "0,5" bar gives 50000
    // N/m2.
    vorn::SeparatorScope comma(',');
    typeAndLeave(Pressure, 1, "0,5");
    EXPECT_EQ(text(Pressure, 0), "50000");
    EXPECT_EQ(text(Pressure, 2), "7,25188");
    EXPECT_EQ(text(Pressure, 3), "375,00938");
    typeAndLeave(Density, 0, "1000");
    typeAndLeave(Viscosity, 1, "1,5");
    typeAndLeave(Density, 0, "800");
    EXPECT_EQ(text(Viscosity, 5), "1,2");
    EXPECT_EQ(text(Viscosity, 1), "1,5");
}

TEST_F(ConverterTest, PublicConversionWritesAGivenDensity) {
    // Typing 2 cP with no density asks for it and converts nothing, so Density(0) stays empty.
    typeAndLeave(Viscosity, 5, "2"); // asks for the density; nothing converted
    ASSERT_EQ(messages.messages.size(), 1u);
    ASSERT_EQ(text(Density, 0), "");
    // 1 cP at 500 kg/m3 is 2 cSt, that is 2e-06 m2/s. The call also writes 500 into Density(0) and
    // 0.5 into its kg/l box.
    EXPECT_NEAR(converter->SIConversion(1, "Viscosity", 5, 500), 2e-06, 1e-18);
    EXPECT_EQ(text(Density, 0), "500");
    EXPECT_EQ(text(Density, 1), "0.5");
    // The inverse uses the density written by the call before it, turning 2e-06 back into 1.
    EXPECT_NEAR(converter->SIInvConversion(2e-06, "Viscosity", 5), 1, 1e-12);
    // Returns 2 for the arguments 1, 0 and -4.
    EXPECT_DOUBLE_EQ(converter->SolveEquation(1, 0, -4), 2);
}

TEST_F(ConverterTest, NamesCaptionsAndTabOrder) {
    // Boxes are named "txt<Row>(<column>)" and captions "lbl<Row>(<column>)"; row 9's boxes are
    // named txtVolume.
    EXPECT_EQ(converter->findChild<QLineEdit*>("txtVolume(5)"), box(9, 5));
    EXPECT_EQ(converter->findChild<QLabel*>("lblDensity(4)")->text(), "°Baumé");
    EXPECT_EQ(converter->findChild<QLabel*>("lblLength(4)")->text(), "µ in");
    EXPECT_EQ(converter->findChild<QLabel*>("lblType(6)")->text(), "Temperature");
    EXPECT_NE(converter->findChild<QWidget*>("frameType"), nullptr);

    // Skips labels and frames in the focus chain and returns the name of the next line edit.
    const auto next = [](QWidget* w) {
        QWidget* n = w->nextInFocusChain();
        while (qobject_cast<QLineEdit*>(n) == nullptr) {
            n = n->nextInFocusChain();
        }
        return n->objectName();
    };
    // These pairs pin the order where the chain jumps between rows and columns: column 0 ends at
    // row 9 and continues in column 1 of Flow.
    EXPECT_EQ(next(box(Flow, 0)), "txtDensity(0)");
    EXPECT_EQ(next(box(9, 0)), "txtFlow(1)");
    EXPECT_EQ(next(box(Pressure, 3)), "txtLength(1)");
    EXPECT_EQ(next(box(Length, 3)), "txtMass(1)");
    EXPECT_EQ(next(box(9, 5)), "txtPressure(4)");
    EXPECT_EQ(next(box(Pressure, 4)), "txtArea(4)");
    EXPECT_EQ(next(box(Area, 4)), "txtPressure(5)");
    EXPECT_EQ(next(box(Pressure, 5)), "txtLength(4)");
}

class MeasurementCaption : public ::testing::TestWithParam<std::pair<const char*, const char*>> {};

TEST_P(MeasurementCaption, CentipoiseCaptionFollowsTheSetting) {
    vorn::SettingsFake settings;
    // A null value leaves the setting unset, so the last case tests the caption when nothing is
    // stored.
    if (GetParam().first != nullptr) {
        settings.set("VORN", "Measurement", "System", GetParam().first);
    }
    // Built after the setting is written and without a host window; only the caption is checked.
    QV_XConverter converter;
    EXPECT_EQ(converter.unitCaption(Viscosity, 5)->text(), QString::fromUtf8(GetParam().second));
}

// "1" and "2" each give their own caption. "0", "3", a non-number and no setting at all give "mPas
// (cP)".
INSTANTIATE_TEST_SUITE_P(Systems, MeasurementCaption,
                         ::testing::Values(std::pair{"1", "mPas(cP)"}, std::pair{"2", "Cps"},
                                           std::pair{"0", "mPas (cP)"}, std::pair{"3", "mPas (cP)"},
                                           std::pair{"abc", "mPas (cP)"},
                                           std::pair<const char*, const char*>{nullptr,
                                                                               "mPas (cP)"}));

} // namespace
