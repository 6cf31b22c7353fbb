#pragma once
// A click on an item of a list, tree or grid where the user makes it: on the part of the
// item the view shows. An item's rectangle can reach past the view's edge (a long name in a
// narrow tree, a wide column); a click in the middle of the whole rectangle would then land
// beside the view and choose nothing. The point is taken from the view as it stands at the
// click, so a layout that is still giving out its sizes cannot move the item away from it.
// The mouse rests on the same part to read the item's tooltip.
#include <QAbstractItemView>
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

} // namespace vorn::test
