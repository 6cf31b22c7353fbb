/*
 * Keeps every cell's text in one row-major vector, cell (r, c) at r × cols + c, and serves the
 * same cells to code through the cursor and index setters and to a view through the table-model
 * overrides. Every size change goes through resize, which builds the new vector before touching
 * any state, so a size that throws leaves the grid as it was. Setters that take an index check it
 * first and throw RuntimeError without changing anything. Writes notify the view through
 * dataChanged, and writes to row 0 also through headerDataChanged, since a view may show that row
 * as its header.
 */
#include "FlexGrid.h"

#include "NumberText.h"
#include "RuntimeError.h"

#include <QBrush>
#include <QColor>

#include <algorithm>
#include <limits>
#include <numeric>

namespace vorn {

FlexGrid::FlexGrid(QObject* parent, int rows, int cols, int fixedRows, int fixedCols)
    : QAbstractTableModel(parent) {
    // Negative counts become 0 before resize, and the fixed counts are then clamped to the size
    // that resulted.
    resize(std::max(rows, 0), std::max(cols, 0));
    fixedRows_ = std::clamp(fixedRows, 0, rows_);
    fixedCols_ = std::clamp(fixedCols, 0, cols_);
    // The cursor starts on the first row below the fixed rows: 2 rows with 1 fixed give min(1, 1)
    // = 1, while 1 row with 1 fixed gives min(1, 0) = 0, since there is no data row.
    row_ = rowSel_ = topRow_ = std::min(fixedRows_, std::max(rows_ - 1, 0));
    col_ = colSel_ = std::min(fixedCols_, std::max(cols_ - 1, 0));
}

void FlexGrid::checkRow(int row) const {
    if (row < 0 || row >= rows_) {
        throw RuntimeError(errInvalidRow, "Invalid Row value");
    }
}

void FlexGrid::checkCol(int col) const {
    if (col < 0 || col >= cols_) {
        throw RuntimeError(errInvalidCol, "Invalid Col value");
    }
}

void FlexGrid::resize(int rows, int cols) {
    // The product is taken in 64 bits: two large counts must not wrap into a small grid.
    if (static_cast<long long>(rows) * static_cast<long long>(cols) > kMaxCells) {
        throw RuntimeError(errOutOfMemory, "Out of memory");
    }
    // The overlap of old and new sizes is moved by old coordinates, because cell() still uses the
    // old cols_ here; shrinking 3×4 to 2×2 keeps cells (0..1, 0..1).
    std::vector<QString> cells(static_cast<size_t>(rows) * static_cast<size_t>(cols));
    for (int r = 0; r < std::min(rows, rows_); ++r) {
        for (int c = 0; c < std::min(cols, cols_); ++c) {
            cells[static_cast<size_t>(r) * static_cast<size_t>(cols) + static_cast<size_t>(c)] =
                std::move(cell(r, c));
        }
    }
    // The reset surrounds only the swap, so views re-query after clampCursor has brought the
    // cursor, selection and top row inside the new size.
    beginResetModel();
    cells_ = std::move(cells);
    rows_ = rows;
    cols_ = cols;
    // Added columns get kDefaultColWidth, and existing widths are kept.
    colWidths_.resize(static_cast<size_t>(cols), kDefaultColWidth);
    fixedRows_ = std::min(fixedRows_, rows_);
    fixedCols_ = std::min(fixedCols_, cols_);
    clampCursor();
    endResetModel();
}

void FlexGrid::clampCursor() {
    // Values are only ever lowered; in an empty grid max(-1, 0) keeps every field at 0.
    const int lastRow = std::max(rows_ - 1, 0);
    const int lastCol = std::max(cols_ - 1, 0);
    row_ = std::min(row_, lastRow);
    rowSel_ = std::min(rowSel_, lastRow);
    topRow_ = std::min(topRow_, lastRow);
    col_ = std::min(col_, lastCol);
    colSel_ = std::min(colSel_, lastCol);
}

void FlexGrid::setRows(int rows) {
    if (rows < 0) {
        throw RuntimeError(errInvalidRow, "Invalid Row value");
    }
    // An unchanged count skips resize and so causes no model reset.
    if (rows != rows_) {
        resize(rows, cols_);
    }
}

void FlexGrid::setCols(int cols) {
    if (cols < 0) {
        throw RuntimeError(errInvalidCol, "Invalid Col value");
    }
    if (cols != cols_) {
        resize(rows_, cols);
    }
}

void FlexGrid::setFixedRows(int fixedRows) {
    if (fixedRows < 0 || fixedRows > rows_) {
        throw RuntimeError(errInvalidRow, "Invalid Row value");
    }
    fixedRows_ = fixedRows;
    // Fixed cells are drawn grey through BackgroundRole, and headerData depends on fixedRows_ > 0,
    // so both the cells and the header are refreshed.
    repaintAll();
    if (cols_ > 0) {
        emit headerDataChanged(Qt::Horizontal, 0, cols_ - 1);
    }
}

void FlexGrid::setFixedCols(int fixedCols) {
    if (fixedCols < 0 || fixedCols > cols_) {
        throw RuntimeError(errInvalidCol, "Invalid Col value");
    }
    fixedCols_ = fixedCols;
    repaintAll();
}

void FlexGrid::repaintAll() {
    if (rows_ > 0 && cols_ > 0) {
        emit dataChanged(index(0, 0), index(rows_ - 1, cols_ - 1));
    }
}

void FlexGrid::setRow(int row) {
    checkRow(row);
    // Moving the cursor collapses the selection and emits cursorChanged; setRowSel and setColSel
    // emit nothing.
    row_ = rowSel_ = row;
    emit cursorChanged(row_, col_);
}

void FlexGrid::setCol(int col) {
    checkCol(col);
    col_ = colSel_ = col;
    emit cursorChanged(row_, col_);
}

void FlexGrid::setRowSel(int row) {
    checkRow(row);
    rowSel_ = row;
}

void FlexGrid::setColSel(int col) {
    checkCol(col);
    colSel_ = col;
}

QString FlexGrid::text() const {
    return textMatrix(row_, col_);
}

void FlexGrid::setText(const QString& text) {
    setTextMatrix(row_, col_, text);
}

QString FlexGrid::textMatrix(int row, int col) const {
    checkRow(row);
    checkCol(col);
    return cell(row, col);
}

void FlexGrid::setTextMatrix(int row, int col, const QString& text) {
    checkRow(row);
    checkCol(col);
    cell(row, col) = text;
    emit dataChanged(index(row, col), index(row, col), {Qt::DisplayRole});
    // Row 0 doubles as header text, so the header is told as well.
    if (row == 0) {
        emit headerDataChanged(Qt::Horizontal, col, col);
    }
}

void FlexGrid::setBlockText(int firstRow, int firstCol, int rowCount, int colCount,
                            const BlockText& text) {
    // A zero or negative count returns before any index check.
    if (rowCount <= 0 || colCount <= 0) {
        return;
    }
    if (firstRow < 0) {
        throw RuntimeError(errInvalidRow, "Invalid Row value");
    }
    if (firstCol < 0 || static_cast<long long>(firstCol) + colCount > cols_) {
        throw RuntimeError(errInvalidCol, "Invalid Col value");
    }
    // The last row is computed in 64 bits, because firstRow + rowCount can exceed int; INT_MAX
    // itself is rejected since the row count lastRow + 1 must still fit.
    const long long lastRow = static_cast<long long>(firstRow) + rowCount - 1;
    if (lastRow >= std::numeric_limits<int>::max()) {
        throw RuntimeError(errOutOfMemory, "Out of memory");
    }
    // Only rows grow; the columns must already fit. The growth goes through resize and its
    // kMaxCells check, so it can throw before any cell is written.
    if (lastRow >= rows_) {
        resize(static_cast<int>(lastRow) + 1, cols_);
    }
    for (int i = 0; i < rowCount; ++i) {
        for (int k = 0; k < colCount; ++k) {
            cell(firstRow + i, firstCol + k) = text(i, k);
        }
    }
    // One signal covers the whole block, and the view widens its columns once from it.
    emit dataChanged(index(firstRow, firstCol),
                     index(static_cast<int>(lastRow), firstCol + colCount - 1), {Qt::DisplayRole});
    if (firstRow == 0) {
        emit headerDataChanged(Qt::Horizontal, firstCol, firstCol + colCount - 1);
    }
}

int FlexGrid::colWidth(int col) const {
    checkCol(col);
    return colWidths_[static_cast<size_t>(col)];
}

void FlexGrid::setColWidth(int col, int twips) {
    checkCol(col);
    if (twips < 0) {
        throw RuntimeError(380, "Invalid property value");
    }
    colWidths_[static_cast<size_t>(col)] = twips;
    emit colWidthChanged(col, twips);
}

void FlexGrid::setTopRow(int row) {
    checkRow(row);
    topRow_ = row;
    emit topRowChanged(row);
}

void FlexGrid::sort(int how) {
    if (how != kSortNumericAscending) {
        throw RuntimeError(380, "Invalid property value");
    }
    // Fewer than two data rows leave nothing to order.
    if (rows_ - fixedRows_ < 2) {
        return;
    }
    // order lists data row numbers, while key is indexed by row number, so the fixed part of key
    // stays unused.
    std::vector<int> order(static_cast<size_t>(rows_ - fixedRows_));
    std::iota(order.begin(), order.end(), fixedRows_);
    std::vector<double> key(static_cast<size_t>(rows_), 0.0);
    for (int r = fixedRows_; r < rows_; ++r) {
        // Unreadable text counts as 0: keys "5", "x" and "-1" give 5, 0 and -1, which sort to -1,
        // x, 5. stable_sort keeps rows with equal keys in their old order.
        key[static_cast<size_t>(r)] = textToNumber(cell(r, col_).toStdString()).value_or(0.0);
    }
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return key[static_cast<size_t>(a)] < key[static_cast<size_t>(b)];
    });
    // Rows already in order (a list that arrives sorted) need no reset of the view.
    if (std::is_sorted(order.begin(), order.end())) {
        return;
    }
    // The fixed rows are copied first, then the data rows are moved in the new order. Row-major
    // storage keeps each row's cells together, which makes this work. The cursor stays on the same
    // coordinates, not on the same data.
    std::vector<QString> sorted(cells_.begin(), cells_.begin() + fixedRows_ * cols_);
    sorted.reserve(cells_.size());
    for (int r : order) {
        for (int c = 0; c < cols_; ++c) {
            sorted.push_back(std::move(cell(r, c)));
        }
    }
    beginResetModel();
    cells_ = std::move(sorted);
    endResetModel();
}

void FlexGrid::click(int row, int col) {
    // The mouse cell is recorded even for a fixed cell or a cell outside the grid; only a data
    // cell moves the cursor, and clicked() fires in every case.
    mouseRow_ = row;
    mouseCol_ = col;
    if (row >= fixedRows_ && row < rows_ && col >= fixedCols_ && col < cols_) {
        row_ = rowSel_ = row;
        col_ = colSel_ = col;
        emit cursorChanged(row_, col_);
    }
    emit clicked();
}

int FlexGrid::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int FlexGrid::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : cols_;
}

QVariant FlexGrid::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rows_ || index.column() >= cols_) {
        return {};
    }
    // A cell is fixed if either its row or its column is fixed.
    const bool fixed = index.row() < fixedRows_ || index.column() < fixedCols_;
    switch (role) {
    case Qt::DisplayRole:
        return cell(index.row(), index.column());
    case Qt::BackgroundRole:
        return fixed ? QVariant(QBrush(QColor(0xd4, 0xd0, 0xc8))) : QVariant();
    default:
        return {};
    }
}

QVariant FlexGrid::headerData(int section, Qt::Orientation orientation, int role) const {
    // Row 0 serves as the header whenever the grid has any fixed row.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && fixedRows_ > 0 &&
        section >= 0 && section < cols_) {
        return cell(0, section);
    }
    return {};
}

} // namespace vorn
