// A unit change shows the same value in another unit: small figures in large units keep
// their value, however often the user goes back and forth, and every box a message may
// name has a caption on screen.
#include "MainWindowFixture.h"
#include "NumberBox.h"
#include "TypedTexts.h"
#include "ViewClicks.h"
#include "frmPipeSystem.h"
#include "frmPumpConfigurator.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <cmath>
#include <set>

using namespace vorn;
using namespace vorn::test;
using StartUp = ::frmMain::StartUp;

namespace {

class UnitRoundTripTest : public MainWindowFixture {};

// One thing the user does to a duty field after typing its number: a unit chosen in its list,
// or a density typed.
struct Step {
    enum Kind { Unit, Density } kind;
    const char* text;
};

} // namespace

TEST_F(UnitRoundTripTest, AValueKeepsWhatWasTypedThroughEveryUnit) {
    struct Case {
        const char* name;
        const char* system; // "1" Metric, "2" US
        const char* density;
        const char* field;
        const char* unit; // the unit the number is typed in
        const char* typed;
        std::vector<Step> steps;
    };
    // clang-format off
    const Case cases[] = {
        {"1 Cps through m2/s and back", "2", "62.4", "InputDynamicViscosity", "Cps", "1",
         {{Step::Unit, "m2/s"}, {Step::Unit, "Cps"}, {Step::Unit, "m2/s"}, {Step::Unit, "Cps"}}},
        {"1 USgal/min through m3/s and back", "2", "62.4", "InputFlow", "USgal/min", "1",
         {{Step::Unit, "m3/s"}, {Step::Unit, "USgal/min"}, {Step::Unit, "m3/s"},
          {Step::Unit, "USgal/min"}}},
        {"500 mPas at 950 kg/m3 through m2/s and a density typed again", "1", "950",
         "InputDynamicViscosity", "mPas", "500",
         {{Step::Unit, "m2/s"}, {Step::Density, "950"}, {Step::Unit, "mPas"}}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(start(c.system), StartUp::Running);
        showActive();
        const ValueField field = findValueField(window.get(), c.field);
        enterText(box("txtInputDensity"), c.density, messages);
        chooseByClicks(field.cbUnit, c.unit);
        enterText(field.txtValue, c.typed, messages);
        const double value = twinValue(field.txtSI);
        ASSERT_GT(value, 0);
        for (const Step& step : c.steps) {
            SCOPED_TRACE(step.text);
            if (step.kind == Step::Unit) {
                chooseByClicks(field.cbUnit, step.text);
                EXPECT_EQ(field.cbUnit->currentText(), step.text);
            } else {
                enterText(box("txtInputDensity"), step.text, messages);
            }
            EXPECT_NEAR(twinValue(field.txtSI), value, 0.001 * value);
            EXPECT_NE(numberOfValueText(field.txtValue->text().toStdString()).value_or(0), 0)
                << field.txtValue->text().toStdString();
        }
        EXPECT_TRUE(messageTexts().empty());
    }
}

// The road of a user in US units: the pump list after the viscosity went through m2/s and
// back is the list of the viscosity typed.
TEST_F(UnitRoundTripTest, TheSearchAfterARoundTripIsTheSearchOfTheTypedValue) {
    ASSERT_EQ(start("2"), StartUp::Running);
    showActive();
    for (const auto& [name, text] : {std::pair{"txtInputFlow", "100"},
                                     {"txtInputPressure", "150"},
                                     {"txtMaxTemperature", "68"},
                                     {"txtInputDensity", "62.4"},
                                     {"txtInputDynamicViscosity", "1"}}) {
        enterText(box(name), text, messages);
    }
    chooseFamily("Arvik");
    QTest::mouseClick(find<QPushButton>("btnSearchPump"), Qt::LeftButton);
    const GridRows typed = gridRows(list());
    ASSERT_FALSE(typed.empty());

    auto* unit = find<QComboBox>("cbInputDynamicViscosity");
    chooseByClicks(unit, "m2/s");
    EXPECT_NE(box("txtInputDynamicViscosity")->text(), "0");
    QTest::mouseClick(find<QPushButton>("btnSearchPump"), Qt::LeftButton);
    const GridRows inMetresSquared = gridRows(list());
    chooseByClicks(unit, "Cps");
    EXPECT_EQ(box("txtInputDynamicViscosity")->text(), "1");
    QTest::mouseClick(find<QPushButton>("btnSearchPump"), Qt::LeftButton);
    EXPECT_EQ(gridRows(list()), typed);
    // The list in m2/s differs at most in a last digit, never by a viscosity of 0.
    ASSERT_EQ(inMetresSquared.size(), typed.size());
    for (size_t r = 0; r < typed.size(); ++r) {
        EXPECT_EQ(inMetresSquared[r][1], typed[r][1]) << "the same pumps";
    }
    EXPECT_TRUE(messageTexts().empty());
}

// Every number box of the main window, the configurator and the pipe windows is named by a
// caption the user sees in its window: a label, a frame's title or a column's header. The
// unit converter's boxes are left out: no message names them, it speaks of its rows.
TEST_F(UnitRoundTripTest, EveryNumberBoxIsNamedByACaptionOnScreen) {
    ASSERT_EQ(start("1"), StartUp::Running);
    typeMetricDuty();
    chooseFamily("Arvik");
    page()->btnSearchPump_Click();
    ASSERT_GT(list()->rows(), 1);
    list()->setRow(1);
    std::unique_ptr<frmPumpConfigurator> configurator = page()->preparePumpConfigurator();
    ASSERT_TRUE(configurator);
    const std::vector<const QWidget*> windows = {
        window.get(), configurator.get(), frmInletPipeSystem.data(), frmOutletPipeSystem.data()};
    const QWidget* converter = find<QWidget>("QV_XConverter1");
    for (const QWidget* w : windows) {
        ASSERT_NE(w, nullptr);
        std::set<QString> captions;
        for (const QLabel* label : w->findChildren<QLabel*>()) {
            captions.insert(shownCaption(label->text()));
        }
        for (const QGroupBox* frame : w->findChildren<QGroupBox*>()) {
            captions.insert(shownCaption(frame->title()));
        }
        int boxes = 0;
        for (const QLineEdit* box : w->findChildren<QLineEdit*>()) {
            // The twins, hidden for good, are never shown nor named.
            if ((box->testAttribute(Qt::WA_WState_ExplicitShowHide) && box->isHidden()) ||
                converter->isAncestorOf(box)) {
                continue;
            }
            ++boxes;
            const QString caption = boxCaption(box);
            SCOPED_TRACE(box->objectName().toStdString());
            EXPECT_NE(caption, box->objectName());
            EXPECT_FALSE(caption.isEmpty());
            EXPECT_TRUE(captions.count(caption) == 1) << caption.toStdString();
        }
        EXPECT_GT(boxes, 0) << w->objectName().toStdString();
    }
}
