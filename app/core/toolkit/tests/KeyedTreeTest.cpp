/*
 * Tests a tree widget whose nodes are reached by string keys, starting from a three-node chain in
 * which each node hangs under the one before. Failed adds must leave the tree unchanged and carry
 * their error numbers. The key index must stay in step with the nodes however they go: through
 * clearNodes, through QTreeWidget::clear, or by deleting one node. Only a name cut short by the
 * widget's width gets a tooltip.
 */
#include "KeyedTree.h"
#include "Controls.h"
#include "ErrorNumber.h"

#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <gtest/gtest.h>

namespace vorn {
namespace {

// Each test gets a fresh tree. The top node's empty parent key places it at the root.
struct TreeFixture : ::testing::Test {
    KeyedTree tree;
    void SetUp() override {
        tree.addNode({}, "MainRoot", "Liquids List");
        tree.addNode("MainRoot", "Root3", "Oils");
        tree.addNode("Root3", "Child12", "Olive oil");
    }
};

TEST_F(TreeFixture, NodesHangUnderTheirParentsAndKeepTheirOrder) {
    EXPECT_EQ(tree.nodeCount(), 3);
    EXPECT_EQ(tree.nodeKey(1), "MainRoot");
    EXPECT_EQ(tree.nodeKey(3), "Child12");
    EXPECT_EQ(tree.node("Child12")->parent(), tree.node("Root3"));
    EXPECT_EQ(tree.node("Root3")->parent(), tree.node("MainRoot"));
    // Valid indexes run from 1 to nodeCount, so with three nodes both 0 and 4 fail.
    EXPECT_EQ(errorNumberOf([&] { tree.nodeKey(4); }), 35600);
    EXPECT_EQ(errorNumberOf([&] { tree.nodeKey(0); }), 35600);
}

TEST_F(TreeFixture, DuplicateKeyAndMissingParentFailWithTheirNumbers) {
    EXPECT_EQ(errorNumberOf([&] { tree.addNode("MainRoot", "Root3", "Again"); }),
              KeyedTree::errKeyNotUnique);
    EXPECT_EQ(errorNumberOf([&] { tree.addNode("Root9", "Child1", "Orphan"); }),
              KeyedTree::errElementNotFound);
    EXPECT_EQ(tree.nodeCount(), 3); // neither failure added a node
    try {
        tree.addNode({}, "MainRoot", "x");
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.description(), "Key is not unique in collection");
    }
}

TEST_F(TreeFixture, SelectionGivesKeyAndText) {
    EXPECT_EQ(tree.selectedKey(), "");
    tree.selectKey("Child12");
    EXPECT_EQ(tree.selectedKey(), "Child12");
    EXPECT_EQ(tree.selectedText(), "Olive oil");
    tree.expandNode("MainRoot");
    EXPECT_TRUE(tree.node("MainRoot")->isExpanded());
    EXPECT_FALSE(tree.node("Root3")->isExpanded());
}

TEST_F(TreeFixture, ClearingByAnyMeansEmptiesTheKeyIndex) {
    tree.clearNodes();
    EXPECT_EQ(tree.nodeCount(), 0);
    EXPECT_FALSE(tree.containsKey("MainRoot"));
    tree.addNode({}, "MainRoot", "Liquids List"); // the key is free again
    tree.addNode("MainRoot", "Root1", "Water");
    tree.clear(); // QTreeWidget's own member
    EXPECT_EQ(tree.nodeCount(), 0);
    EXPECT_EQ(tree.node("Root1"), nullptr);
    tree.addNode({}, "MainRoot", "Liquids List");
    tree.addNode("MainRoot", "Root1", "Water");
    // Deleting the item directly must still drop its key from the index.
    delete tree.node("Root1"); // removing one node drops it and only it
    EXPECT_EQ(tree.nodeCount(), 1);
    EXPECT_TRUE(tree.containsKey("MainRoot"));
}

// A name the tree's width cuts short shows whole in its tooltip, as stored (markup too); a
// name shown whole needs none.
TEST_F(TreeFixture, ANameCutShortShowsWholeInItsTooltip) {
    // Three copies make the name far wider than the 200-pixel tree below.
    const QString longName = QString("<b>Polyoxyethylenesorbitanmonooleate</b>").repeated(3);
    tree.addNode("Root3", "Child13", longName);
    tree.expandNode("MainRoot");
    tree.expandNode("Root3");
    tree.resize(200, 150);
    tree.show();
    QApplication::processEvents();
    // Sends a tooltip help event to the viewport at the node's centre and returns the tooltip
    // text, or empty when none shows.
    auto hover = [&](const char* key) {
        const QPoint at = tree.visualItemRect(tree.node(key)).center();
        QHelpEvent help(QEvent::ToolTip, at, tree.viewport()->mapToGlobal(at));
        QApplication::sendEvent(tree.viewport(), &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    EXPECT_EQ(hover("Child12"), "");
    EXPECT_EQ(hover("Child13"), plainToolTip(longName));
    // The stored markup appears escaped, so its tags show as text.
    EXPECT_TRUE(QToolTip::text().contains(longName.toHtmlEscaped()));
}

} // namespace
} // namespace vorn
