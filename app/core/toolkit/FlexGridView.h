#pragma once
// The on-screen grid: a table view over its own FlexGrid. Fixed rows and columns are drawn
// as grey header cells, columns of width 0 are hidden, widths follow the grid's twips
// (15 twips = 1 pixel). The view does no editing of its own: clicks and arrow keys move the
// grid's cursor; the key signals carry Qt key codes and the typed text to the window's
// handlers, which decide what typing does to a cell.
#include "Controls.h"
#include "FlexGrid.h"

#include <QTableView>

namespace vorn {

class FlexGridView : public QTableView {
    Q_OBJECT
public:
    explicit FlexGridView(QWidget* parent = nullptr, int rows = 2, int cols = 2, int fixedRows = 1,
                          int fixedCols = 1);

    FlexGrid* grid() const { return grid_; }

    static int twipsToPixels(int twips) { return vorn::twipsToPixels(twips); }

signals:
    void keyDown(int key, Qt::KeyboardModifiers modifiers);
    void keyPress(const QString& text);
    void keyUp(int key, Qt::KeyboardModifiers modifiers);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void applyColWidth(int col, int twips);
    void applyAllColWidths();
    void applyCursor(int row, int col);

    FlexGrid* grid_;
    QPersistentModelIndex pressed_;
};

} // namespace vorn
