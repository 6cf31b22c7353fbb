/*
 * Tests the combo-box and control helpers by watching Qt's own signals. Spies on
 * currentIndexChanged and activated show that filling, clearing and inserting emit nothing, while
 * selectComboIndex emits activated as a click would. Lookups by a wrong name or kind throw
 * RuntimeError.
 */
#include "Controls.h"
#include "RuntimeError.h"

#include <QSignalSpy>
#include <QWidget>
#include <gtest/gtest.h>

namespace vorn {
namespace {

// The spies are declared after the combo box, so they are built after it and connect to a box that
// already exists.
struct ComboFixture : ::testing::Test {
    QComboBox combo;
    QSignalSpy changed{&combo, &QComboBox::currentIndexChanged};
    QSignalSpy activated{&combo, &QComboBox::activated};
};

TEST_F(ComboFixture, FillLeavesNoSelectionAndSendsNothing) {
    fillCombo(&combo, {"Belmo", "Cendra", "Other"}, {7, 9});
    EXPECT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_EQ(combo.currentText(), "");
    EXPECT_EQ(comboItemData(&combo, 1), 9);
    // Three texts but two data values: the item with no data value gets 0.
    EXPECT_EQ(comboItemData(&combo, 2), 0);
    clearCombo(&combo);
    EXPECT_EQ(combo.count(), 0);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(activated.count(), 0);
}

TEST_F(ComboFixture, InsertingKeepsTheSelectionOrItsAbsence) {
    addComboItem(&combo, "m3/s", 0, 0); // into an empty list
    EXPECT_EQ(combo.currentIndex(), -1);
    addComboItem(&combo, "l/min", 0);
    setComboIndexQuietly(&combo, 1);
    // After this insert the list is m3/h, m3/s, l/min, so the selected item moves to index 2 and
    // its text stays l/min.
    addComboItem(&combo, "m3/h", 0, 0); // in front of the selected item
    EXPECT_EQ(combo.itemText(0), "m3/h");
    EXPECT_EQ(combo.currentText(), "l/min");
    addComboItem(&combo, "gpm", 4, 99); // past the end appends
    EXPECT_EQ(combo.itemText(3), "gpm");
    EXPECT_EQ(comboItemData(&combo, 3), 4);
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(ComboFixture, SelectingFromCodeRunsTheClickHandling) {
    fillCombo(&combo, {"a", "b"});
    selectComboIndex(&combo, 1);
    EXPECT_EQ(combo.currentIndex(), 1);
    ASSERT_EQ(activated.count(), 1);
    EXPECT_EQ(activated.at(0).at(0).toInt(), 1);
    try {
        // Index 2 is past the two items, so this throws and leaves both the selection and the
        // activated count as they were.
        selectComboIndex(&combo, 2);
        FAIL() << "no error";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), 380);
    }
    EXPECT_EQ(combo.currentIndex(), 1);
    EXPECT_EQ(activated.count(), 1);
    EXPECT_THROW(comboItemData(&combo, -1), RuntimeError);
}

TEST(Controls, TwinsAreHiddenAndFoundByName) {
    QWidget window;
    auto* box = new QLineEdit(&window);
    box->setObjectName("txtInputFlow");
    QLineEdit* twin = makeTwin(&window, "txtInputFlowSI");
    EXPECT_TRUE(twin->isHidden());
    EXPECT_EQ(control<QLineEdit>(&window, "txtInputFlowSI"), twin);
    EXPECT_EQ(control<QLineEdit>(&window, "txtInputFlow"), box);
    EXPECT_THROW(control<QLineEdit>(&window, "txtInputFlw"), RuntimeError);
    EXPECT_THROW(control<QComboBox>(&window, "txtInputFlow"), RuntimeError); // wrong kind
    // At 15 twips a pixel, 120, 1500 and 285 twips give 8, 100 and 19 pixels.
    setTwipsGeometry(box, 120, 120, 1500, 285);
    EXPECT_EQ(box->geometry(), QRect(8, 8, 100, 19));
}

} // namespace
} // namespace vorn
