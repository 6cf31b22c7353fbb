#pragma once
// A drop-down list of names the user or the database chose: viscosity graphs with their
// liquids, pump families, pipe materials and element families, sales offices. A liquid may be
// named with 100 characters, so such a list must not take its width from its entries: that
// would push a window's buttons off the screen or squeeze the value boxes beside it. The
// list keeps the width the window's layout gives it, with room for the number of characters
// the window chose, whatever names it holds:
// - the chosen name is shown cut with "…" where it is wider than the box, and whole in the
//   box's tooltip, above the box's own tooltip;
// - the open list is as wide as its longest name, up to the width of the screen;
// - every entry has its whole name as tooltip (Qt::ToolTipRole).
// A name shows as stored everywhere, a "<b>" in it included, never as rich text.
#include <QComboBox>
#include <QString>

namespace vorn {

class NameComboBox : public QComboBox {
    Q_OBJECT
public:
    // `shownCharacters`: how many characters of a name the box shows whole at least (in
    // widths of "X"); the layout may give it more.
    explicit NameComboBox(int shownCharacters, QWidget* parent = nullptr);

    // The chosen entry as the box shows it: whole, or cut with "…" to the box's width.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void showPopup() override;

private:
    void giveEntriesTheirToolTips(int first, int last);
};

} // namespace vorn
