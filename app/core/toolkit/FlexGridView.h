#pragma once
// The on-screen grid: a table view over its own FlexGrid. Fixed rows and columns are drawn
// as grey header cells, columns of width 0 are hidden, widths follow the grid's twips
// (15 twips = 1 pixel). A column is drawn wider than its twips where a text in it needs
// more room at the view's font, so no header or value is cut; the grid's ColWidth keeps
// the twips it was given. The view does no editing of its own: clicks and arrow keys move
// the grid's cursor; the key signals carry Qt key codes and the typed text to the window's
// handlers, which decide what typing does to a cell. A cursor on a fixed cell is not
// drawn: the header is no selection. The first fixed row is shown as the view's header,
// so it stays in sight while the rows scroll under it; a click on it is a click on row 0.
#include "Controls.h"
#include "FlexGrid.h"

#include <QTableView>

#include <array>

namespace vorn {

class FlexGridView : public QTableView {
    Q_OBJECT
public:
    explicit FlexGridView(QWidget* parent = nullptr, int rows = 2, int cols = 2, int fixedRows = 1,
                          int fixedCols = 1);

    FlexGrid* grid() const { return grid_; }

    static int twipsToPixels(int twips) { return vorn::twipsToPixels(twips); }

    // Wide enough for every shown column and the vertical scroll bar.
    QSize sizeHint() const override;
    // The height that shows every row without scrolling: the frame, the header row when it
    // is the view's header, and every shown row.
    int contentHeight() const;
    // Pixels a cell text needs inside its column: the text at the view's font and the
    // margins the cell draws around it.
    int cellWidthFor(const QString& text) const;

signals:
    void keyDown(int key, Qt::KeyboardModifiers modifiers);
    void keyPress(const QString& text);
    void keyUp(int key, Qt::KeyboardModifiers modifiers);

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void applyFixedRows();
    bool rowZeroIsHeader() const { return grid_->fixedRows() > 0; }
    void applyColWidth(int col, int twips);
    void applyAllColWidths();
    void applyCursor(int row, int col);
    // Widens the columns of a changed block where one of its texts needs more room.
    void widenForBlock(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    // The widest text of rows [firstRow, lastRow] of a column, in pixels.
    int widestText(int col, int firstRow, int lastRow) const;
    double textAdvance(const QString& text) const;

    FlexGrid* grid_;
    QPersistentModelIndex pressed_;
    // Advances of the ASCII characters at the view's font, measured once per font: a list
    // of a thousand rows is fitted by adding them up instead of laying out every text.
    mutable std::array<double, 128> asciiAdvance_{};
    mutable bool advancesKnown_ = false;
};

} // namespace vorn
