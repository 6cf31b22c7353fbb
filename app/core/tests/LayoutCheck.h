#pragma once
// Checks that a window shows everything it holds at the current font: it fits the screen the
// program is made for, and no caption, button, box value, list entry or grid cell is cut or
// elided. Every page of every tab control is looked at in turn. The window must be shown
// (offscreen is enough), so its layouts have given every control its size. A list of stored
// names may cut a name longer than the room it keeps, when the name shows whole in its
// tooltip.
//
//     const auto problems = vorn::test::layoutProblems(window);
//     EXPECT_TRUE(problems.empty()) << vorn::test::joined(problems);
#include "Controls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>

#include <string>
#include <vector>

namespace vorn::test {

struct LayoutLimits {
    int maxWidth = 1280;
    int maxHeight = 900;
    // Rows of a table looked at; a list of a thousand pumps is judged by its first rows.
    int maxTableRows = 200;
};

namespace layout_detail {

inline QString describe(const QWidget* w, const QString& text = {}) {
    QString name = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty()) {
        name += " " + w->objectName();
    }
    if (!text.isEmpty()) {
        name += " \"" + text + "\"";
    }
    return name;
}

inline void report(std::vector<std::string>& out, const QWidget* w, const QString& text, int needed,
                   int has) {
    out.push_back(QString("%1 needs %2 px, has %3")
                      .arg(describe(w, text))
                      .arg(needed)
                      .arg(has)
                      .toStdString());
}

// Width of a caption as drawn: "&" marks the mnemonic and takes no room.
inline int captionWidth(const QFontMetrics& metrics, QString text) {
    text.replace("&&", "\x01");
    text.remove('&');
    text.replace("\x01", "&");
    return metrics.horizontalAdvance(text);
}

inline void checkLabel(std::vector<std::string>& out, const QLabel* label) {
    if (label->text().isEmpty()) {
        return;
    }
    if (label->wordWrap()) {
        const int needed = label->heightForWidth(label->width());
        if (needed > label->height()) {
            report(out, label, label->text(), needed, label->height());
        }
        return;
    }
    const QSize needed = label->minimumSizeHint();
    if (needed.width() > label->width()) {
        report(out, label, label->text(), needed.width(), label->width());
    } else if (needed.height() > label->height()) {
        report(out, label, label->text() + " (height)", needed.height(), label->height());
    }
}

inline void checkButton(std::vector<std::string>& out, QAbstractButton* button) {
    if (button->text().isEmpty()) {
        return;
    }
    if (auto* push = qobject_cast<QPushButton*>(button)) {
        QStyleOptionButton option;
        option.initFrom(push);
        option.rect = push->rect();
        option.text = push->text();
        option.icon = push->icon();
        option.iconSize = push->iconSize();
        const QRect room =
            push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push);
        int needed = captionWidth(push->fontMetrics(), push->text());
        if (!push->icon().isNull()) {
            needed += push->iconSize().width() + 4;
        }
        if (needed > room.width()) {
            report(out, push, push->text(), needed, room.width());
        }
        return;
    }
    // Radio buttons and check boxes ask exactly for what they draw.
    if (button->sizeHint().width() > button->width()) {
        report(out, button, button->text(), button->sizeHint().width(), button->width());
    }
}

inline void checkLineEdit(std::vector<std::string>& out, const QLineEdit* edit) {
    if (edit->text().isEmpty() || edit->echoMode() != QLineEdit::Normal) {
        return;
    }
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth = edit->hasFrame()
                           ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
                           : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    const QRect contents =
        edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    const QMargins margins = edit->textMargins();
    // The box keeps two pixels on either side of its text.
    const int room = contents.width() - margins.left() - margins.right() - 4;
    const int needed = edit->fontMetrics().horizontalAdvance(edit->text());
    if (needed > room) {
        report(out, edit, edit->text(), needed, room);
    }
}

inline void checkComboBox(std::vector<std::string>& out, const QComboBox* combo) {
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.rect = combo->rect();
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    option.subControls = QStyle::SC_All;
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                       QStyle::SC_ComboBoxEditField, combo);
    // The label is drawn one pixel in from either side of the field.
    const int room = field.width() - 2;
    // A list of stored names (NameComboBox) keeps room for a number of characters: a name
    // of no more characters shows whole; a longer one may be cut with "…" as long as its
    // whole name is its entry's tooltip, which the open list shows (and the box shows the
    // chosen one's), so a shipped name is either read whole or can be.
    const bool names = combo->inherits("vorn::NameComboBox");
    for (int i = 0; i < combo->count(); ++i) {
        // Every entry, not only the chosen one: any of them may be chosen.
        const QString name = combo->itemText(i);
        const int needed = combo->fontMetrics().horizontalAdvance(name);
        if (needed <= room) {
            continue;
        }
        if (!names || name.size() <= combo->minimumContentsLength()) {
            report(out, combo, name, needed, room);
        } else if (combo->itemData(i, Qt::ToolTipRole).toString() != plainToolTip(name)) {
            report(out, combo, name + " (cut, without its whole name in its tooltip)", needed,
                   room);
        }
    }
}

inline void checkTable(std::vector<std::string>& out, QTableView* table, int maxRows) {
    const QAbstractItemModel* model = table->model();
    if (model == nullptr) {
        return;
    }
    const int margin =
        2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1) +
        (table->showGrid() ? 1 : 0);
    QHeaderView* header = table->horizontalHeader();
    const int headerMargin =
        2 * table->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int c = 0; c < model->columnCount(); ++c) {
        if (table->isColumnHidden(c)) {
            continue;
        }
        const QString title = model->headerData(c, Qt::Horizontal).toString();
        if (header->isVisible() && !title.isEmpty()) {
            const int needed = header->fontMetrics().horizontalAdvance(title) + headerMargin;
            if (needed > header->sectionSize(c)) {
                report(out, header, title, needed, header->sectionSize(c));
            }
        }
        for (int r = 0; r < std::min(model->rowCount(), maxRows); ++r) {
            if (table->isRowHidden(r)) {
                continue;
            }
            const QString text = model->index(r, c).data().toString();
            const int needed = table->fontMetrics().horizontalAdvance(text) + margin;
            if (!text.isEmpty() && needed > table->columnWidth(c)) {
                report(out, table, text, needed, table->columnWidth(c));
            }
        }
    }
    // Rows as high as a line of text.
    for (int r = 0; r < std::min(model->rowCount(), maxRows); ++r) {
        if (!table->isRowHidden(r) && table->rowHeight(r) < table->fontMetrics().height()) {
            report(out, table, QString("row %1 height").arg(r), table->fontMetrics().height(),
                   table->rowHeight(r));
            break;
        }
    }
    // Rows that only a scroll bar reaches are fine, unless the table has no vertical scroll
    // bar to reach them with.
    if (table->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff) {
        int rowsHeight = 0;
        for (int r = 0; r < model->rowCount(); ++r) {
            rowsHeight += table->isRowHidden(r) ? 0 : table->rowHeight(r);
        }
        if (rowsHeight > table->viewport()->height()) {
            report(out, table, "all rows", rowsHeight, table->viewport()->height());
        }
    }
    // Every column in view at once: a list is read across, not scrolled sideways.
    if (table->horizontalScrollBar()->maximum() > 0) {
        report(out, table, "all columns",
               table->viewport()->width() + table->horizontalScrollBar()->maximum(),
               table->viewport()->width());
    }
}

// A control must lie whole inside every widget around it: one that a scroll area or a too
// small parent shows only in part is cut as surely as an elided text.
inline void checkInView(std::vector<std::string>& out, QWidget* w) {
    QRect visible = w->rect();
    for (QWidget* p = w; !p->isWindow() && p->parentWidget() != nullptr; p = p->parentWidget()) {
        visible = visible.translated(p->pos()) & p->parentWidget()->rect();
    }
    if (visible.size() != w->size()) {
        out.push_back(QString("%1 shows %2 x %3 px of %4 x %5")
                          .arg(describe(w))
                          .arg(visible.width())
                          .arg(visible.height())
                          .arg(w->width())
                          .arg(w->height())
                          .toStdString());
    }
}

inline void checkOne(std::vector<std::string>& out, QWidget* w, const LayoutLimits& limits) {
    if (qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) ||
        qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
        qobject_cast<QAbstractItemView*>(w) || qobject_cast<QGroupBox*>(w)) {
        checkInView(out, w);
    }
    if (auto* label = qobject_cast<QLabel*>(w)) {
        checkLabel(out, label);
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        checkButton(out, button);
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        checkLineEdit(out, edit);
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        checkComboBox(out, combo);
    } else if (auto* table = qobject_cast<QTableView*>(w)) {
        checkTable(out, table, limits.maxTableRows);
    } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
        if (box->minimumSizeHint().width() > box->width()) {
            report(out, box, box->title(), box->minimumSizeHint().width(), box->width());
        }
    } else if (auto* bar = qobject_cast<QTabBar*>(w)) {
        if (bar->sizeHint().width() > bar->width()) {
            report(out, bar, "tabs", bar->sizeHint().width(), bar->width());
        }
    }
}

// Lets the layouts of a page that has just come to the front give out their sizes.
inline void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QApplication::processEvents();
}

inline void checkTree(std::vector<std::string>& out, QWidget* w, const LayoutLimits& limits) {
    if (!w->isVisible()) {
        return;
    }
    checkOne(out, w, limits);
    if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
        checkOne(out, tabs->tabBar(), limits);
        const int current = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            settle();
            checkTree(out, tabs->widget(i), limits);
        }
        tabs->setCurrentIndex(current);
        settle();
        return;
    }
    // A copy: bringing a page to the front may add or remove children on the way.
    QList<QPointer<QWidget>> children;
    for (QObject* child : w->children()) {
        if (auto* widget = qobject_cast<QWidget*>(child); widget && !widget->isWindow()) {
            children << widget;
        }
    }
    for (const QPointer<QWidget>& child : children) {
        if (child) {
            checkTree(out, child, limits);
        }
    }
}

} // namespace layout_detail

// One text per problem found; empty when everything can be read.
inline std::vector<std::string> layoutProblems(QWidget* window, const LayoutLimits& limits = {}) {
    std::vector<std::string> out;
    layout_detail::settle();
    const QSize size = window->frameGeometry().size();
    if (size.width() > limits.maxWidth || size.height() > limits.maxHeight) {
        out.push_back(QString("%1 is %2 x %3 px, more than %4 x %5")
                          .arg(layout_detail::describe(window))
                          .arg(size.width())
                          .arg(size.height())
                          .arg(limits.maxWidth)
                          .arg(limits.maxHeight)
                          .toStdString());
    }
    layout_detail::checkTree(out, window, limits);
    return out;
}

inline std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    return text;
}

} // namespace vorn::test
