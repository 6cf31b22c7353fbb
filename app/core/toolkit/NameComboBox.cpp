#include "NameComboBox.h"

#include "Controls.h"

#include "ScreenPlacement.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QToolTip>

#include <algorithm>

namespace vorn {

NameComboBox::NameComboBox(int shownCharacters, QWidget* parent) : QComboBox(parent) {
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(shownCharacters);
    connect(
        model(), &QAbstractItemModel::rowsInserted, this,
        [this](const QModelIndex&, int first, int last) { giveEntriesTheirToolTips(first, last); });
    // A renamed entry takes its new name into its tooltip; the tooltip written here signals
    // again and finds nothing more to do.
    connect(model(), &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& from, const QModelIndex& to) {
                giveEntriesTheirToolTips(from.row(), to.row());
            });
}

void NameComboBox::giveEntriesTheirToolTips(int first, int last) {
    for (int row = std::max(first, 0); row <= last && row < count(); ++row) {
        const QString tip = plainToolTip(itemText(row));
        if (itemData(row, Qt::ToolTipRole).toString() != tip) {
            setItemData(row, tip, Qt::ToolTipRole);
        }
    }
}

QString NameComboBox::shownText() const {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    // The style draws the label one pixel in from either side of the field.
    return fontMetrics().elidedText(currentText(), Qt::ElideRight, field.width() - 2);
}

void NameComboBox::paintEvent(QPaintEvent* /*event*/) {
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    option.currentText = shownText();
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

bool NameComboBox::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip && shownText() != currentText()) {
        QString tip = currentText();
        if (!toolTip().isEmpty()) {
            tip += "\n\n" + toolTip();
        }
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), plainToolTip(tip), this);
        return true;
    }
    return QComboBox::event(event);
}

void NameComboBox::showPopup() {
    // Some styles open the list at the box's width: it is widened to its longest entry, as
    // far as the screen allows.
    int longest = 0;
    for (int i = 0; i < count(); ++i) {
        longest = std::max(longest, fontMetrics().horizontalAdvance(itemText(i)));
    }
    QStyleOptionComboBox option;
    initStyleOption(&option);
    int wanted =
        style()->sizeFromContents(QStyle::CT_ComboBox, &option, {longest, 0}, this).width();
    QAbstractItemView* list = view();
    if (count() > maxVisibleItems()) {
        wanted += list->verticalScrollBar()->sizeHint().width();
    }
    // The list sits in a frame of its own, which must fit on the screen too.
    const QMargins frame = list->parentWidget()->contentsMargins();
    const QScreen* where = screen();
    const QRect available = where != nullptr ? where->availableGeometry() : QRect();
    list->setMinimumWidth(where != nullptr
                              ? std::min(wanted, available.width() - frame.left() - frame.right())
                              : wanted);
    QComboBox::showPopup();
    QWidget* popup = list->window();
    if (where != nullptr && popup->isVisible()) {
        popup->move(keptInside(popup->frameGeometry(), available));
    }
}

} // namespace vorn
