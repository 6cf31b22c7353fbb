#include "FlexGridView.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

namespace vorn {

FlexGridView::FlexGridView(QWidget* parent, int rows, int cols, int fixedRows, int fixedCols)
    : QTableView(parent), grid_(new FlexGrid(this, rows, cols, fixedRows, fixedCols)) {
    setModel(grid_);
    // The fixed rows and columns are drawn as grey cells of the grid itself, so Qt's own
    // headers stay hidden.
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(twipsToPixels(240));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    applyAllColWidths();
    connect(grid_, &FlexGrid::colWidthChanged, this, &FlexGridView::applyColWidth);
    connect(grid_, &QAbstractItemModel::modelReset, this, [this] {
        applyAllColWidths();
        applyCursor(grid_->row(), grid_->col());
    });
    connect(grid_, &FlexGrid::cursorChanged, this, &FlexGridView::applyCursor);
    connect(grid_, &FlexGrid::topRowChanged, this, [this](int row) {
        scrollTo(grid_->index(row, grid_->col()), QAbstractItemView::PositionAtTop);
    });
}

void FlexGridView::applyColWidth(int col, int twips) {
    setColumnHidden(col, twips == 0);
    if (twips > 0) {
        setColumnWidth(col, twipsToPixels(twips));
    }
}

void FlexGridView::applyAllColWidths() {
    for (int c = 0; c < grid_->cols(); ++c) {
        applyColWidth(c, grid_->colWidth(c));
    }
}

void FlexGridView::applyCursor(int row, int col) {
    if (row < grid_->rows() && col < grid_->cols()) {
        setCurrentIndex(grid_->index(row, col));
    }
}

void FlexGridView::keyPressEvent(QKeyEvent* event) {
    emit keyDown(event->key(), event->modifiers());
    int row = grid_->row();
    int col = grid_->col();
    switch (event->key()) {
    case Qt::Key_Up:
        --row;
        break;
    case Qt::Key_Down:
        ++row;
        break;
    case Qt::Key_Left:
        --col;
        break;
    case Qt::Key_Right:
        ++col;
        break;
    default:
        if (!event->text().isEmpty()) {
            emit keyPress(event->text());
        }
        return;
    }
    // Arrow keys move the cursor within the non-fixed cells, skipping nothing else.
    if (row >= grid_->fixedRows() && row < grid_->rows() && col >= grid_->fixedCols() &&
        col < grid_->cols()) {
        grid_->setRow(row);
        grid_->setCol(col);
    }
}

void FlexGridView::keyReleaseEvent(QKeyEvent* event) {
    emit keyUp(event->key(), event->modifiers());
}

void FlexGridView::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    pressed_ = indexAt(event->position().toPoint());
}

// The click runs when the button comes up over the cell where it went down, so a handler
// that opens a modal window does not leave the view in the middle of a mouse press.
void FlexGridView::mouseReleaseEvent(QMouseEvent* event) {
    const QModelIndex at = indexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && at.isValid() && at == pressed_) {
        grid_->click(at.row(), at.column());
    }
    pressed_ = QPersistentModelIndex();
}

} // namespace vorn
