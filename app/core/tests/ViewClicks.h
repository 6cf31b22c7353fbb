#pragma once
// A click on an item of a list, tree or grid where the user makes it: on the part of the
// item the view shows. An item's rectangle can reach past the view's edge (a long name in a
// narrow tree, a wide column); a click in the middle of the whole rectangle would then land
// beside the view and choose nothing. The point is taken from the view as it stands at the
// click, so a layout that is still giving out its sizes cannot move the item away from it.
// The mouse rests on the same part to read the item's tooltip.
#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>

#include <gtest/gtest.h>

namespace vorn::test {

// The part of an item's rectangle that the view shows (in its viewport); empty when the
// item is out of sight.
inline QRect shownPart(const QAbstractItemView* view, const QRect& item) {
    return item & view->viewport()->rect();
}

inline void clickShownPart(QAbstractItemView* view, const QRect& item,
                           Qt::MouseButton button = Qt::LeftButton, int delay = -1) {
    const QRect shown = shownPart(view, item);
    ASSERT_FALSE(shown.isEmpty()) << "the item is out of sight";
    QTest::mouseClick(view->viewport(), button, {}, shown.center(), delay);
}

// Opens a list with a click and clicks the entry that reads `text`, as the user chooses.
inline void chooseByClicks(QComboBox* list, const QString& text) {
    QTest::mouseClick(list, Qt::LeftButton);
    QAbstractItemView* view = list->view();
    ASSERT_TRUE(view->isVisible()) << "the list did not open";
    const QModelIndex entry = view->model()->index(list->findText(text), 0);
    ASSERT_TRUE(entry.isValid()) << text.toStdString();
    view->scrollTo(entry);
    const QPoint at = view->visualRect(entry).center();
    // The pointer goes to the entry first. A pointer already resting there (the same entry
    // chosen the time before) moves by a pixel on the way, as a hand does: the list takes a
    // release only after a move, or once the double-click time is over.
    QTest::mouseMove(view->viewport(), at + QPoint(0, 1));
    QTest::mouseMove(view->viewport(), at);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    EXPECT_FALSE(view->isVisible());
}

} // namespace vorn::test
