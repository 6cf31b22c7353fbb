/*
 * Keeps a QTreeWidget's nodes findable by key and listable in the order they were added, and
 * reports each user choice of a node once. addNode fills two indexes, byKey_ (key to item) and
 * order_ (add order), which node, containsKey and nodeKey read. Model signals prune both when
 * items leave the tree by other means, so neither holds a deleted item. Selection changes emit
 * nodeChosen through tellSelection unless quiet_ is raised, and pressChose_ links a press that
 * moved the selection to the click that follows, so that choice is told once.
 */
#include "KeyedTree.h"

#include "Controls.h"
#include "RuntimeError.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QToolTip>

#include <unordered_set>
#include <utility>

namespace vorn {

namespace {
constexpr int kKeyRole = Qt::UserRole;
constexpr int errIndexOutOfBounds = 35600;

// Whether `index` is one of the rows `start`..`end` under `parent`, or lies inside one.
bool isWithinRows(QModelIndex index, const QModelIndex& parent, int start, int end) {
    // Walks up through the index's ancestors, so a node nested under a removed row counts as
    // removed too; an invalid index gives false at once.
    for (; index.isValid(); index = index.parent()) {
        if (index.parent() == parent && index.row() >= start && index.row() <= end) {
            return true;
        }
    }
    return false;
}
} // namespace

KeyedTree::KeyedTree(QWidget* parent) : QTreeWidget(parent) {
    setHeaderHidden(true);
    setColumnCount(1);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QTreeWidget::itemSelectionChanged, this, &KeyedTree::tellSelection);
    connect(this, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item, int) { tellClick(item); });
    // Nodes removed by QTreeWidget's own members (clear, takeTopLevelItem, deleting an item)
    // leave the key index too.
    connect(model(), &QAbstractItemModel::modelReset, this, [this] {
        // A reset leaves no items, so both indexes empty without a walk of the tree.
        byKey_.clear();
        order_.clear();
    });
    // This arrives after the items are gone; dropRemovedNodes checks what is still in the tree
    // rather than relying on the removed range.
    connect(model(), &QAbstractItemModel::rowsRemoved, this, &KeyedTree::dropRemovedNodes);
}

KeyedTree::~KeyedTree() {
    disconnect(model(), nullptr, this, nullptr);
    disconnect(this, &QTreeWidget::itemSelectionChanged, this, nullptr);
}

void KeyedTree::dropRemovedNodes() {
    // Collects every item still reachable from the invisible root; anything in the indexes not
    // found here has been deleted. This costs one pass over all nodes per removal.
    std::unordered_set<const QTreeWidgetItem*> live;
    std::vector<const QTreeWidgetItem*> pending{invisibleRootItem()};
    while (!pending.empty()) {
        const QTreeWidgetItem* item = pending.back();
        pending.pop_back();
        for (int i = 0; i < item->childCount(); ++i) {
            live.insert(item->child(i));
            pending.push_back(item->child(i));
        }
    }
    // Only pointers of live items are dereferenced.
    std::erase_if(order_, [&](QTreeWidgetItem* item) { return live.count(item) == 0; });
    std::erase_if(byKey_, [&](const auto& entry) { return live.count(entry.second) == 0; });
}

QTreeWidgetItem* KeyedTree::addNode(const QString& parentKey, const QString& key,
                                    const QString& text) {
    // Checked before any item is made, so a throw leaves the tree unchanged; empty keys may
    // repeat.
    if (!key.isEmpty() && byKey_.count(key) != 0) {
        throw RuntimeError(errKeyNotUnique, "Key is not unique in collection");
    }
    QTreeWidgetItem* parent = nullptr;
    if (!parentKey.isEmpty()) {
        parent = node(parentKey);
        if (parent == nullptr) {
            throw RuntimeError(errElementNotFound, "Element not found");
        }
    }
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(this);
    item->setText(0, text);
    // The key is also stored on the item, so keyOf works from the item alone, even for an
    // unindexed empty key.
    item->setData(0, kKeyRole, key);
    if (!key.isEmpty()) {
        byKey_.emplace(key, item);
    }
    // Every node, keyed or not, counts in nodeCount and in nodeKey's order.
    order_.push_back(item);
    return item;
}

void KeyedTree::clearNodes() {
    clear();
}

QString KeyedTree::nodeKey(int index) const {
    // 1-based: with three nodes, indexes 1 to 3 are valid, while 0 and 4 throw.
    if (index < 1 || index > nodeCount()) {
        throw RuntimeError(errIndexOutOfBounds, "Index out of bounds");
    }
    return keyOf(order_[static_cast<size_t>(index - 1)]);
}

bool KeyedTree::containsKey(const QString& key) const {
    return byKey_.count(key) != 0;
}

QTreeWidgetItem* KeyedTree::node(const QString& key) const {
    const auto it = byKey_.find(key);
    return it == byKey_.end() ? nullptr : it->second;
}

QString KeyedTree::keyOf(const QTreeWidgetItem* item) {
    return item ? item->data(0, kKeyRole).toString() : QString();
}

QString KeyedTree::selectedKey() const {
    return keyOf(currentSelected());
}

QString KeyedTree::selectedText() const {
    const QTreeWidgetItem* item = currentSelected();
    return item ? item->text(0) : QString();
}

QTreeWidgetItem* KeyedTree::currentSelected() const {
    const auto items = selectedItems();
    return items.isEmpty() ? nullptr : items.front();
}

void KeyedTree::selectKey(const QString& key) {
    // Raises quiet_ for this scope and restores it on return, so nested quiet sections stack and
    // tellSelection emits nothing meanwhile.
    const QScopedValueRollback<int> quiet(quiet_, quiet_ + 1);
    QTreeWidgetItem* item = node(key);
    if (item == nullptr) {
        clearSelection();
        return;
    }
    setCurrentItem(item);
    item->setSelected(true);
}

void KeyedTree::tellSelection() {
    QTreeWidgetItem* item = currentSelected();
    if (quiet_ > 0 || item == nullptr) {
        return;
    }
    // Marks that this selection was told, so tellClick swallows the itemClicked of the same press;
    // a keyboard move sets it too, but the next press clears it first.
    pressChose_ = true;
    emit nodeChosen(keyOf(item));
}

// A click on the node that was chosen already chooses it again; a click whose press chose
// the node was told then.
void KeyedTree::tellClick(QTreeWidgetItem* item) {
    // Reads and clears the flag in one step. Example: clicking a new node emits from tellSelection
    // and is swallowed here; clicking the node already selected changes no selection, so it emits
    // here.
    if (std::exchange(pressChose_, false)) {
        return;
    }
    emit nodeChosen(keyOf(item));
}

void KeyedTree::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) {
    // The view would choose the next node in place of a removed one: the removal leaves no
    // node chosen instead, as the user chose none.
    if (isWithinRows(currentIndex(), parent, start, end) ||
        isWithinRows(selectionModel()->selectedIndexes().value(0), parent, start, end)) {
        // Quiet, so clearing the doomed selection emits no nodeChosen; the base class then finds
        // no current node to move on.
        const QScopedValueRollback<int> quiet(quiet_, quiet_ + 1);
        selectionModel()->clear();
    }
    QTreeWidget::rowsAboutToBeRemoved(parent, start, end);
}

void KeyedTree::expandNode(const QString& key) {
    if (QTreeWidgetItem* item = node(key)) {
        item->setExpanded(true);
    }
}

void KeyedTree::mousePressEvent(QMouseEvent* event) {
    static constexpr struct {
        Qt::MouseButton qt;
        int code;
    } kButtons[] = {{Qt::LeftButton, 1}, {Qt::RightButton, 2}, {Qt::MiddleButton, 4}};
    // Any button not in the table reports 0.
    int code = 0;
    for (const auto& b : kButtons) {
        if (event->button() == b.qt) {
            code = b.code;
        }
    }
    // Cleared before the base handler, so tellSelection, run inside it when the press moves the
    // selection, can set it anew.
    pressChose_ = false;
    QTreeWidget::mousePressEvent(event);
    // Emitted after the base handler, so listeners see the selection this press made.
    emit mouseDown(code, event->position().toPoint());
}

bool KeyedTree::isCutShort(const QModelIndex& index) const {
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = visualRect(index);
    // Compares the width the delegate wants with the cell's visible part clipped to the viewport,
    // so a node partly scrolled out also counts as cut short.
    const int needed = itemDelegateForIndex(index)->sizeHint(option, index).width();
    return needed > option.rect.intersected(viewport()->rect()).width();
}

bool KeyedTree::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex index = indexAt(help->pos());
        if (index.isValid() && isCutShort(index)) {
            QToolTip::showText(help->globalPos(), plainToolTip(index.data().toString()), viewport(),
                               visualRect(index));
        } else {
            QToolTip::hideText();
        }
        // Every tooltip event stops here, shown or hidden, so the base class never handles it.
        return true;
    }
    return QTreeWidget::viewportEvent(event);
}

} // namespace vorn
