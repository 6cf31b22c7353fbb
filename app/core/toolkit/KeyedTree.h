#pragma once
// A tree whose nodes carry unique text keys, as the liquids tree needs: nodes are added
// under a parent found by its key, read back by key, counted and listed in the order they
// were added (index 1 = the first node added), and the selected node's key and text are
// what the menu commands act on. A node whose text the tree's width cuts short ("…") shows
// its whole text as tooltip.
//
// The user chooses a node by clicking it or by moving the selection onto it (arrow keys, a
// press of any button): either way the tree tells it once (nodeChosen), so that whatever
// shows the chosen node speaks of the one the menu commands act on. Selections made by the
// program (selectKey, clearing, removing nodes) are no choice of the user's and are not
// told; removing the selected node leaves no node selected rather than choosing another.
#include <QString>
#include <QStringList>
#include <QTreeWidget>

#include <unordered_map>
#include <vector>

namespace vorn {

class KeyedTree : public QTreeWidget {
    Q_OBJECT
public:
    enum : int { errElementNotFound = 35601, errKeyNotUnique = 35602 };

    explicit KeyedTree(QWidget* parent = nullptr);
    // The model outlives our key index while QTreeWidget's destructor runs: disconnect first.
    ~KeyedTree() override;

    // Adds a node as a child of the node keyed `parentKey`, or at the top when `parentKey` is
    // empty. A key already present throws RuntimeError 35602 "Key is not unique in
    // collection"; an unknown parent throws 35601 "Element not found". An empty key is
    // allowed (such a node cannot be found by key) and is not indexed.
    QTreeWidgetItem* addNode(const QString& parentKey, const QString& key, const QString& text);
    // Removes every node.
    void clearNodes();

    int nodeCount() const { return static_cast<int>(order_.size()); }
    // Key of node `index` (1 = first added); out of range throws RuntimeError 35600
    // ("Index out of bounds").
    QString nodeKey(int index) const;
    bool containsKey(const QString& key) const;
    // The node with this key, or nullptr.
    QTreeWidgetItem* node(const QString& key) const;
    static QString keyOf(const QTreeWidgetItem* item);

    // The selected node's key and text; empty with no selection. A key that is not unique in
    // collection cannot occur, so the key names the node.
    QString selectedKey() const;
    QString selectedText() const;
    // Selects the node keyed `key`, or nothing for an unknown key. Not told as a choice.
    void selectKey(const QString& key);
    // Expands the node keyed `key` (its children show, each collapsed).
    void expandNode(const QString& key);

signals:
    // The user chose a node: clicked it, or moved the selection onto it; carries its key.
    void nodeChosen(const QString& key);
    // A mouse button went down on the tree; button 1 left, 2 right, 4 middle; position in
    // the tree's viewport.
    void mouseDown(int button, const QPoint& position);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;

private:
    QTreeWidgetItem* currentSelected() const;
    void tellSelection();
    void tellClick(QTreeWidgetItem* item);
    // True when the node's text does not fit the room the tree shows it in.
    bool isCutShort(const QModelIndex& index) const;
    void dropRemovedNodes();

    std::unordered_map<QString, QTreeWidgetItem*> byKey_;
    std::vector<QTreeWidgetItem*> order_;
    // While the program selects, a selection change is not the user's choice.
    int quiet_ = 0;
    // The press that ends in a click already told the node it selected.
    bool pressChose_ = false;
};

} // namespace vorn
