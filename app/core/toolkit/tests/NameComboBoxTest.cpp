#include "NameComboBox.h"

#include "Controls.h"
#include "LayoutCheck.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QScreen>
#include <QSignalBlocker>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

namespace vorn {
namespace {

// What the list's tooltip shows where the mouse rests on it; empty when none shows.
QString hover(QWidget* widget) {
    const QPoint at = widget->rect().center();
    QHelpEvent help(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// A graph and its liquid named at the longest the database takes, markup kept as typed.
const QString kLongName =
    QString("Falling with shear at forty degrees ").repeated(2).left(50) + " (" +
    QString("<b>Polyoxyethylenesorbitanmonooleate</b>").repeated(3).left(100) + ")";
const QString kDesignTip = "Viscosity graph to use";

// The list's width does not follow its names: a long one is cut with "…" and shows whole in
// the list's tooltip (above the list's own), in its entry's tooltip and in the open list,
// which is as wide as the screen allows and stays on it.
TEST(NameComboBox, ALongNameKeepsTheWidthAndShowsWholeOnDemand) {
    QWidget window;
    auto* list = new NameComboBox(16);
    list->setToolTip(kDesignTip);
    (new QHBoxLayout(&window))->addWidget(list);
    const QSize emptyHint = list->sizeHint();
    fillCombo(list, {"Honey", kLongName}, {1, 2});
    EXPECT_EQ(list->sizeHint(), emptyHint);
    EXPECT_EQ(list->minimumSizeHint().width(), emptyHint.width());
    EXPECT_EQ(list->itemData(0, Qt::ToolTipRole).toString(), "Honey");
    EXPECT_EQ(list->itemData(1, Qt::ToolTipRole).toString(), plainToolTip(kLongName));
    window.show();
    QApplication::processEvents();

    setComboIndexQuietly(list, 0);
    EXPECT_EQ(list->shownText(), "Honey");
    EXPECT_EQ(hover(list), kDesignTip);

    setComboIndexQuietly(list, 1);
    EXPECT_EQ(list->currentText(), kLongName);
    EXPECT_TRUE(list->shownText().endsWith(QChar(0x2026))) << list->shownText().toStdString();
    EXPECT_LT(list->fontMetrics().horizontalAdvance(list->shownText()), list->width());
    EXPECT_EQ(hover(list), plainToolTip(kLongName + "\n\n" + kDesignTip));

    QTest::mouseClick(list, Qt::LeftButton);
    QWidget* popup = list->view()->window();
    ASSERT_TRUE(QTest::qWaitFor([&] { return popup->isVisible(); }));
    const QRect screen = list->screen()->availableGeometry();
    ASSERT_LT(screen.width(), list->fontMetrics().horizontalAdvance(kLongName));
    EXPECT_TRUE(screen.contains(popup->frameGeometry()));
    EXPECT_GE(popup->frameGeometry().width(), screen.width() - 2);
    QTest::keyClick(list->view(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !popup->isVisible(); }));
}

// The layout check lets a list cut a name longer than the room it keeps, but only while the
// list shows that name whole in its tooltip.
TEST(NameComboBox, TheLayoutCheckWantsACutNameWholeInItsTooltip) {
    QWidget window;
    auto* list = new NameComboBox(16);
    (new QHBoxLayout(&window))->addWidget(list);
    fillCombo(list, {"Honey", kLongName}, {1, 2});
    window.show();
    QApplication::processEvents();
    EXPECT_TRUE(test::layoutProblems(&window).empty());
    {
        // A list whose entry lost its tooltip without a word.
        const QSignalBlocker quiet(list->model());
        list->setItemData(1, QString(), Qt::ToolTipRole);
    }
    const auto problems = test::layoutProblems(&window);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("without its whole name in its tooltip"), std::string::npos);
}

} // namespace
} // namespace vorn
