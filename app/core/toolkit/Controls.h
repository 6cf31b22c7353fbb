#pragma once
// Small helpers for the plain Qt controls that stand in for the program's text boxes and
// combo boxes.
//
// Text boxes: a QLineEdit is the value box; its textChanged signal is the change handling,
// which fires on a write from code only when the text really changes and runs nested in the
// writing statement, as the value-field chains expect. The hidden SI twin of a value box is a
// hidden QLineEdit named like the box with "SI" appended, found by objectName like every
// other control.
//
// Combo boxes: QComboBox selects item 0 by itself when it is filled and signals on every
// insert and clear; the program's lists must do neither, for a list shows no choice until
// one is made and only a choice runs its click handling. The fill helpers below run with
// signals blocked and leave the list without a selection (current index -1). A window
// connects its click handling to QComboBox::activated (the user's choice) and ignores index
// -1; code that must select an entry "as the user would" calls selectComboIndex, which runs
// that handling.
// Item data is a whole number under Qt::UserRole.
#include <QComboBox>
#include <QLineEdit>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

class QLabel;

namespace vorn {

// A tooltip that shows `text` as it stands (a stored name), even where it looks like rich text.
QString plainToolTip(const QString& text);

// Window layouts are given in twips (1/1440 inch); on the screen 15 twips make one pixel.
constexpr int twipsToPixels(int twips) {
    return (twips + 7) / 15;
}
constexpr QSize twipsToPixels(QSize twips) {
    return {twipsToPixels(twips.width()), twipsToPixels(twips.height())};
}
// Places `widget` at left, top with width and height, all in twips.
void setTwipsGeometry(QWidget* widget, int left, int top, int width, int height);

// Makes a text box at least wide enough to show `sample` whole at its font, with the frame
// and margins the box draws around its text.
void fitWidthToText(QLineEdit* box, const QString& sample);
// Pixels a text box needs to show `text` whole at its font.
int textBoxWidthFor(const QLineEdit* box, const QString& text);

// Shows `text` in `label` as it stands, and every later text of the label too. A label
// reads a text that looks like HTML as rich text; a name or note from the database or the
// user must show its "<", ">" and "&" as typed.
void showPlain(QLabel* label, const QString& text);

// A hidden text box named `name` (for example "txtInputFlowSI") owned by `parent`.
QLineEdit* makeTwin(QWidget* parent, const QString& name);

// The child of `window` with this objectName, or a RuntimeError 424 ("Object required")
// when there is none: a misspelt control name fails loudly instead of acting on nothing.
QObject* findControl(const QObject* window, const QString& name);
template <class T> T* control(const QObject* window, const QString& name) {
    auto* found = qobject_cast<T*>(findControl(window, name));
    if (found == nullptr) {
        findControl(nullptr, name); // throws the same error for a control of another kind
    }
    return found;
}

// Takes the default-button role from every push button of `window`. A dialog makes its
// buttons "auto default" and presses the first of them on Enter in a text box; in a window
// whose buttons start work (a re-rating, a chart, a print, a save) Enter would then do what
// the window does not show. Afterwards Enter presses no button; Space presses the focused
// one.
void clearDefaultButtons(QWidget* window);

// Replaces the items by `items` (item data from `data` where given, else 0); no selection,
// no signal.
void fillCombo(QComboBox* combo, const QStringList& items, const QList<int>& data = {});
// Appends (position -1 or past the end) or inserts one item with its item data; the current
// selection (or its absence) is kept and no signal is sent.
void addComboItem(QComboBox* combo, const QString& text, int data = 0, int position = -1);
// Removes every item; no signal.
void clearCombo(QComboBox* combo);
// Sets the selection from code without running any handler; -1 selects nothing.
void setComboIndexQuietly(QComboBox* combo, int index);
// Selects entry `index` from code and runs the click handling (QComboBox::activated) as the
// windows expect when code sets the position. An index outside the list throws
// RuntimeError 380 ("Invalid property value") and keeps the selection.
void selectComboIndex(QComboBox* combo, int index);
// True while the combo's click handling runs for a selection made by selectComboIndex: the
// program's choice (a default unit, a unit carried over), not the user's.
bool isSelectedByCode(const QComboBox* combo);
// Item data of entry `index` (Qt::UserRole as a whole number; 0 when unset); index outside
// the list throws RuntimeError 381 ("Invalid property array index").
int comboItemData(const QComboBox* combo, int index);
void setComboItemData(QComboBox* combo, int index, int data);

} // namespace vorn
