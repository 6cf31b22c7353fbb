#include "FlexGridView.h"

#include <QFontMetricsF>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace vorn {

FlexGridView::FlexGridView(QWidget* parent, int rows, int cols, int fixedRows, int fixedCols)
    : QTableView(parent), grid_(new FlexGrid(this, rows, cols, fixedRows, fixedCols)) {
    setModel(grid_);
    // Row 0 of the fixed rows is shown by the horizontal header; other fixed rows and the
    // fixed columns are drawn as grey cells of the grid itself.
    QHeaderView* header = horizontalHeader();
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->viewport()->installEventFilter(this);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(
        std::max(twipsToPixels(240), fontMetrics().height() + 4));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // Code moves the cursor without scrolling, as TopRow alone scrolls the grid: a list
    // filled from the top stays shown from the top. The arrow keys scroll to the cell they
    // reach.
    setAutoScroll(false);
    applyFixedRows();
    applyAllColWidths();
    connect(grid_, &FlexGrid::colWidthChanged, this, &FlexGridView::applyColWidth);
    connect(grid_, &QAbstractItemModel::modelReset, this, [this] {
        applyFixedRows();
        applyAllColWidths();
        applyCursor(grid_->row(), grid_->col());
    });
    connect(grid_, &QAbstractItemModel::dataChanged, this, &FlexGridView::widenForBlock);
    connect(grid_, &QAbstractItemModel::headerDataChanged, this, [this] { applyFixedRows(); });
    connect(grid_, &FlexGrid::cursorChanged, this, &FlexGridView::applyCursor);
    connect(grid_, &FlexGrid::topRowChanged, this, [this](int row) {
        scrollTo(grid_->index(row, grid_->col()), QAbstractItemView::PositionAtTop);
    });
}

void FlexGridView::applyFixedRows() {
    horizontalHeader()->setVisible(rowZeroIsHeader());
    if (grid_->rows() > 0) {
        setRowHidden(0, rowZeroIsHeader());
    }
}

bool FlexGridView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == horizontalHeader()->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const int col = horizontalHeader()->logicalIndexAt(mouse->position().toPoint());
        if (mouse->button() == Qt::LeftButton && col >= 0) {
            setFocus(Qt::MouseFocusReason);
            grid_->click(0, col);
        }
    }
    return QTableView::eventFilter(watched, event);
}

void FlexGridView::applyColWidth(int col, int twips) {
    setColumnHidden(col, twips == 0);
    if (twips > 0) {
        setColumnWidth(col, std::max(twipsToPixels(twips), widestText(col, 0, grid_->rows() - 1)));
    }
    updateGeometry();
}

void FlexGridView::widenForBlock(const QModelIndex& topLeft, const QModelIndex& bottomRight) {
    for (int c = topLeft.column(); c <= bottomRight.column(); ++c) {
        if (c < grid_->cols() && grid_->colWidth(c) > 0) {
            const int needed = widestText(c, topLeft.row(), bottomRight.row());
            if (needed > columnWidth(c)) {
                setColumnWidth(c, needed);
                updateGeometry();
            }
        }
    }
}

double FlexGridView::textAdvance(const QString& text) const {
    if (!advancesKnown_) {
        const QFontMetricsF metrics(font());
        for (int i = 0; i < 128; ++i) {
            asciiAdvance_[static_cast<size_t>(i)] = metrics.horizontalAdvance(QChar(i));
        }
        advancesKnown_ = true;
    }
    double width = 0;
    bool ascii = true;
    for (const QChar ch : text) {
        if (ch.unicode() >= 128) {
            ascii = false;
            break;
        }
        width += asciiAdvance_[ch.unicode()];
    }
    return ascii ? width : QFontMetricsF(font()).horizontalAdvance(text);
}

int FlexGridView::cellWidthFor(const QString& text) const {
    // The item delegate keeps a focus-frame margin and one pixel on each side of the text;
    // the grid line takes one more.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    return static_cast<int>(std::ceil(textAdvance(text))) + 2 * margin + 2;
}

int FlexGridView::widestText(int col, int firstRow, int lastRow) const {
    int widest = 0;
    const int last = std::min(lastRow, grid_->rows() - 1);
    int r = std::max(firstRow, 0);
    if (r == 0 && last >= 0 && rowZeroIsHeader()) {
        // The header keeps its own margin on either side of the text.
        const QString text = grid_->textMatrix(0, col);
        const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
        widest = text.isEmpty()
                     ? 0
                     : horizontalHeader()->fontMetrics().horizontalAdvance(text) + 2 * margin + 2;
        r = 1;
    }
    for (; r <= last; ++r) {
        const QString text = grid_->textMatrix(r, col);
        if (!text.isEmpty()) {
            widest = std::max(widest, cellWidthFor(text));
        }
    }
    return widest;
}

QSize FlexGridView::sizeHint() const {
    int width = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < grid_->cols(); ++c) {
        if (!isColumnHidden(c)) {
            width += columnWidth(c);
        }
    }
    return {width, QTableView::sizeHint().height()};
}

int FlexGridView::contentHeight() const {
    int height = 2 * frameWidth();
    if (horizontalHeader()->isVisibleTo(this)) {
        height += horizontalHeader()->sizeHint().height();
    }
    for (int r = 0; r < grid_->rows(); ++r) {
        height += isRowHidden(r) ? 0 : rowHeight(r);
    }
    return height;
}

void FlexGridView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        advancesKnown_ = false;
        verticalHeader()->setDefaultSectionSize(
            std::max(twipsToPixels(240), fontMetrics().height() + 4));
        applyAllColWidths();
    }
    QTableView::changeEvent(event);
}

void FlexGridView::applyAllColWidths() {
    for (int c = 0; c < grid_->cols(); ++c) {
        applyColWidth(c, grid_->colWidth(c));
    }
}

void FlexGridView::applyCursor(int row, int col) {
    if (row < grid_->fixedRows() || col < grid_->fixedCols()) {
        // The routines that read the header park the cursor there; the user sees no cell
        // of the header as chosen.
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::Clear);
    } else if (row < grid_->rows() && col < grid_->cols()) {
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
        scrollTo(grid_->index(row, col));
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
