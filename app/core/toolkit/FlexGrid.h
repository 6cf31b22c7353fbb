#pragma once
// The cell grid the windows use for the pump lists and the coordinate grid: every cell holds
// text, rows and columns are counted from 0, the leading FixedRows rows and FixedCols columns
// are header cells, and one current cell (Row, Col) is the cursor through which most code
// reads and writes.
//
// Rules the list routines rely on:
// - setRow/setCol with an index outside the grid throw RuntimeError 30009 ("Invalid Row
//   value") / 30010 ("Invalid Col value") and keep the old cursor; callers that ignore
//   errors thus keep reading the old coordinate.
// - Setting Row or Col from code collapses the selection: RowSel = Row, ColSel = Col.
// - setRows/setCols keep every cell that still fits; new cells are empty; a cursor or
//   selection beyond the new size moves to the last row/column.
// - sort(3) sorts the rows below the fixed rows by the number in the current column,
//   ascending and stable; a text that is no number counts as 0.
// - Column widths are in twips (1/1440 inch, 15 twips = 1 pixel on the screen); width 0
//   hides the column.
// - rows x cols may not pass kMaxCells; a size beyond it throws RuntimeError 7 ("Out of
//   memory") and keeps the grid as it was.
#include <QAbstractTableModel>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace vorn {

class FlexGrid : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kSortNumericAscending = 3;
    static constexpr int kDefaultColWidth = 960; // twips
    // Far more than any list of the program holds, and small enough that a cell index
    // always fits an int.
    static constexpr long long kMaxCells = 50'000'000;
    enum : int { errOutOfMemory = 7, errInvalidRow = 30009, errInvalidCol = 30010 };

    explicit FlexGrid(QObject* parent = nullptr, int rows = 2, int cols = 2, int fixedRows = 1,
                      int fixedCols = 1);

    int rows() const { return rows_; }
    void setRows(int rows);
    int cols() const { return cols_; }
    void setCols(int cols);
    int fixedRows() const { return fixedRows_; }
    void setFixedRows(int fixedRows);
    int fixedCols() const { return fixedCols_; }
    void setFixedCols(int fixedCols);

    // The cursor.
    int row() const { return row_; }
    void setRow(int row);
    int col() const { return col_; }
    void setCol(int col);
    // The other corner of the selection (where a mouse selection ends).
    int rowSel() const { return rowSel_; }
    void setRowSel(int row);
    int colSel() const { return colSel_; }
    void setColSel(int col);

    // Text of the current cell.
    QString text() const;
    void setText(const QString& text);
    // Any cell; an index outside the grid throws 30009 / 30010.
    QString textMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);
    // Writes a block of cells in one pass: rowCount rows from firstRow and colCount columns
    // from firstCol, cell (firstRow + i, firstCol + k) taking text(i, k). Rows the block
    // needs beyond the last row are added first. The cursor does not move, and the view
    // hears of the whole block at once: a thousand rows cost one repaint, not a thousand
    // cursor moves.
    using BlockText = std::function<QString(int i, int k)>;
    void setBlockText(int firstRow, int firstCol, int rowCount, int colCount,
                      const BlockText& text);

    // Width in twips; 0 hides the column. Outside the grid throws 30010.
    int colWidth(int col) const;
    void setColWidth(int col, int twips);

    // First row shown below the fixed rows in a view; out of range throws 30009.
    int topRow() const { return topRow_; }
    void setTopRow(int row);

    // Only kSortNumericAscending is known; other values throw RuntimeError 380.
    void sort(int how);

    // What a click of the user does: the clicked cell becomes the cursor and the selection
    // end (unless it is a fixed cell, which leaves the cursor alone), then clicked() fires.
    // The clicked cell stays known as mouseRow/mouseCol, so a handler can tell a click on
    // a header cell from one on the data.
    void click(int row, int col);
    int mouseRow() const { return mouseRow_; }
    int mouseCol() const { return mouseCol_; }

    // QAbstractTableModel: the view's window onto the cells.
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // The texts of row 0 while the grid has a fixed row, for a view that shows that row as
    // its header.
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

signals:
    void clicked();
    void colWidthChanged(int col, int twips);
    void topRowChanged(int row);
    void cursorChanged(int row, int col);

private:
    void checkRow(int row) const;
    void checkCol(int col) const;
    size_t cellIndex(int row, int col) const {
        return static_cast<size_t>(row) * static_cast<size_t>(cols_) + static_cast<size_t>(col);
    }
    QString& cell(int row, int col) { return cells_[cellIndex(row, col)]; }
    const QString& cell(int row, int col) const { return cells_[cellIndex(row, col)]; }
    void resize(int rows, int cols);
    void clampCursor();
    void repaintAll();

    int rows_ = 0;
    int cols_ = 0;
    int fixedRows_ = 0;
    int fixedCols_ = 0;
    int row_ = 0;
    int col_ = 0;
    int rowSel_ = 0;
    int colSel_ = 0;
    int topRow_ = 0;
    int mouseRow_ = 0;
    int mouseCol_ = 0;
    std::vector<QString> cells_;
    std::vector<int> colWidths_;
};

} // namespace vorn
