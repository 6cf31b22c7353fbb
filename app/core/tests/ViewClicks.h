#pragma once
// A click on an item of a list, tree or grid where the user makes it: on the part of the
// item the view shows. An item's rectangle can reach past the view's edge (a long name in a
// narrow tree, a wide column); a click in the middle of the whole rectangle would then land
// beside the view and choose nothing. The point is taken from the view as it stands at the
// click, so a layout that is still giving out its sizes cannot move the item away from it.
#include <QAbstractItemView>
#include <QTest>

#include <gtest/gtest.h>

namespace vorn::test {

inline void clickShownPart(QAbstractItemView* view, const QRect& item,
                           Qt::MouseButton button = Qt::LeftButton, int delay = -1) {
    const QRect shown = item & view->viewport()->rect();
    ASSERT_FALSE(shown.isEmpty()) << "the item is out of sight";
    QTest::mouseClick(view->viewport(), button, {}, shown.center(), delay);
}

} // namespace vorn::test
