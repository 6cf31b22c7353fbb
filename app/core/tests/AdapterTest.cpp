/*
 * Tests the adapters that fill Qt widgets from result tables. These cover the liquid tree and its
 * nodes, label and text binding, combo boxes, the line chart, and the pipe-number and unit lists.
 * Answers are built with makeTable, and emptyAnswer stands for an answer without rows. Each test
 * checks both what a successful fill shows and what a refused fill leaves behind.
 */
#include "Adapter.h"
#include "Controls.h"
#include "CoreTestSupport.h"
#include "KeyedTree.h"
#include "LineChart.h"

#include <QComboBox>
#include <QLabel>
#include <QTextEdit>

using namespace vorn;
using vorn::test::emptyAnswer;
using vorn::test::makeTable;

namespace {

// The left join of families and liquids as the gateway answers it.
ResultSetPtr liquidsJoin() {
    // Family 1 appears in two rows that are not next to each other, and family 2 has empty liquid
    // cells. This exercises regrouping and a family without children.
    return makeTable({"LiquidFamily.LiquidFamilyId", "LiquidFamilyName", "Liquid.LiquidId",
                      "Liquid.LiquidFamilyId", "LiquidName"},
                     {{"1", "Acids", "10", "1", "Acetic acid"},
                      {"2", "Oils", "", "", ""},
                      {"1", "Acids", "11", "1", "Formic acid"}});
}

// KeyedTree's destructor lets its model's reset reach members already destroyed; until the
// toolkit disconnects them itself, the tests cut those connections before the tree goes.
struct TestTree : KeyedTree {
    ~TestTree() override { QObject::disconnect(model(), nullptr, this, nullptr); }
};

QStringList comboItems(const QComboBox& cb) {
    QStringList items;
    for (int i = 0; i < cb.count(); ++i) {
        items << cb.itemText(i);
    }
    return items;
}

} // namespace

TEST(LiquidTree, NodesOfTheJoin) {
    const auto nodes =
        liquidTreeNodes(*liquidsJoin(), "Liquids List", "LiquidFamilyName", "LiquidName");
    ASSERT_TRUE(nodes);
    std::vector<std::tuple<QString, QString, QString>> got;
    for (const auto& n : *nodes) {
        got.emplace_back(n.parentKey, n.key, n.text);
    }
    // Keys are "Root" plus the family id and "Child" plus the liquid id. Families keep the order
    // in which they are first seen, and Oils gets no child.
    const std::vector<std::tuple<QString, QString, QString>> expected = {
        {"", "MainRoot", "Liquids List"},
        {"MainRoot", "Root1", "Acids"},
        {"MainRoot", "Root2", "Oils"},
        {"Root1", "Child10", "Acetic acid"},
        {"Root1", "Child11", "Formic acid"}};
    EXPECT_EQ(got, expected);
    // The parent field "LiquidFamily" yields no nodes at all, which the widget test below also
    // checks.
    EXPECT_FALSE(liquidTreeNodes(*liquidsJoin(), "x", "LiquidFamily", "LiquidName"));
}

TEST(LiquidTree, FillTreeView) {
    TestTree tree;
    EXPECT_TRUE(
        fillTreeView(&tree, liquidsJoin(), "Liquids List", "LiquidFamilyName", "LiquidName"));
    // There are five nodes: the root, two families and two liquids.
    EXPECT_EQ(tree.nodeCount(), 5);
    EXPECT_TRUE(tree.node("MainRoot")->isExpanded());
    // Only the root is expanded after filling; families start collapsed.
    EXPECT_FALSE(tree.node("Root1")->isExpanded());
    EXPECT_EQ(tree.node("Child11")->parent(), tree.node("Root1"));
    EXPECT_EQ(tree.node("Root2")->childCount(), 0);

    // An empty answer leaves the root alone.
    EXPECT_FALSE(
        fillTreeView(&tree, emptyAnswer(), "Liquids List", "LiquidFamilyName", "LiquidName"));
    // The refused fill leaves only the root, keeping its key.
    EXPECT_EQ(tree.nodeCount(), 1);
    EXPECT_TRUE(tree.containsKey("MainRoot"));

    // A parent field without "Name", or a duplicate key, leaves the tree empty.
    EXPECT_FALSE(fillTreeView(&tree, liquidsJoin(), "Liquids List", "LiquidFamily", "LiquidName"));
    EXPECT_EQ(tree.nodeCount(), 0);
    auto duplicate = liquidsJoin();
    // Row 2's Liquid.LiquidId becomes "10", the same as row 0's, so "Child10" would appear twice.
    duplicate->setElement(2, 2, "10");
    EXPECT_FALSE(fillTreeView(&tree, duplicate, "Liquids List", "LiquidFamilyName", "LiquidName"));
    EXPECT_EQ(tree.nodeCount(), 0);
}

TEST(LiquidTree, NoNestedRebuildFromAHandler) {
    TestTree tree;
    int nested = 0;
    fillTreeView(&tree, liquidsJoin(), "Liquids List", "LiquidFamilyName", "LiquidName");
    tree.selectKey("Child10");
    // A handler that reacts to the selection vanishing by refilling the tree.
    QObject::connect(&tree, &QTreeWidget::itemSelectionChanged, [&] {
        if (!fillTreeView(&tree, liquidsJoin(), "Liquids List", "LiquidFamilyName", "LiquidName")) {
            ++nested;
        }
    });
    EXPECT_TRUE(
        fillTreeView(&tree, liquidsJoin(), "Liquids List", "LiquidFamilyName", "LiquidName"));
    EXPECT_GE(nested, 1); // the handler ran and was turned away
    // The refused inner fill does not disturb the outer one, which still ends with all five nodes.
    EXPECT_EQ(tree.nodeCount(), 5);
}

TEST(Binding, SetLabelFromRecord) {
    QLabel lbl("old");
    auto rs = makeTable({"LiquidName"}, {{"Water"}});
    EXPECT_TRUE(setLabelFromRecord(&lbl, rs, "LiquidName", 0));
    EXPECT_EQ(lbl.text(), "Water");
    // The lowercase name matches no column. The call still reports true, but the label is cleared.
    EXPECT_TRUE(setLabelFromRecord(&lbl, rs, "liquidname", 0)); // exact names only
    EXPECT_EQ(lbl.text(), "");
    lbl.setText("old");
    // Row 1 lies past the single row, so the call reports false and the label is emptied rather
    // than left as it was.
    EXPECT_FALSE(setLabelFromRecord(&lbl, rs, "LiquidName", 1));
    EXPECT_EQ(lbl.text(), "");
    lbl.setText("old");
    EXPECT_FALSE(setLabelFromRecord(&lbl, rs, "LiquidName", -2));
    EXPECT_EQ(lbl.text(), "");
    lbl.setText("old");
    EXPECT_FALSE(setLabelFromRecord(&lbl, emptyAnswer(), "LiquidName", 0));
    EXPECT_EQ(lbl.text(), "");
}

TEST(Binding, FieldsByCategory) {
    auto record = makeTable({"LiquidName", "CASNumber", "Density", "Remark"},
                            {{"Water", "7732-18-5", "", "none"}});
    auto membership =
        makeTable({"Id", "FieldName", "Section"}, {{"1", "Remark", "General Information"},
                                                   {"2", "LiquidName", "General Information"},
                                                   {"3", "Density", "General Information"},
                                                   {"4", "CASNumber", "Identification"},
                                                   {"5", "Remark", "general information"}});
    // Record order, empty values left out, a field assigned twice listed twice.
    EXPECT_EQ(fieldsByCategoryText(*record, "general information", membership.get()),
              "LiquidName:  Water\n\nRemark:  none\n\nRemark:  none\n\n");
    // With an empty category and no membership table, every non-empty field of the record is
    // listed.
    EXPECT_EQ(fieldsByCategoryText(*record, "", nullptr),
              "LiquidName:  Water\n\nCASNumber:  7732-18-5\n\nRemark:  none\n\n");

    QTextEdit box;
    box.setPlainText("kept");
    // An empty answer leaves the box's existing text untouched.
    EXPECT_FALSE(displayFieldsByCategory(&box, emptyAnswer(), "", ""));
    EXPECT_EQ(box.toPlainText(), "kept");
    EXPECT_TRUE(displayFieldsByCategory(&box, record, "", ""));
    EXPECT_EQ(box.toPlainText(),
              QString::fromStdString(fieldsByCategoryText(*record, "", nullptr)));
}

TEST(Binding, FillComboFromResultSet) {
    QComboBox cb;
    // The item that was already there stays in front, and the rows are appended after it with
    // their column-0 ids as item data.
    addComboItem(&cb, "All", 0);
    auto rs = makeTable({"PumpFamilyId", "PumpFamilyName"}, {{"7", "Arvik"}, {"9", "Belmo"}});
    EXPECT_TRUE(fillComboFromResultSet(&cb, rs, "PumpFamilyName"));
    EXPECT_EQ(comboItems(cb), (QStringList{"All", "Arvik", "Belmo"}));
    EXPECT_EQ(comboItemData(&cb, 1), 7);
    EXPECT_EQ(comboItemData(&cb, 2), 9);
    EXPECT_EQ(cb.currentIndex(), -1); // nothing selected

    QComboBox codes;
    auto classes = makeTable({"ClearanceClassId", "Remark"}, {{"A", "x"}, {"B", "y"}});
    // An unknown field name falls back to listing column 0's text.
    EXPECT_TRUE(fillComboFromResultSet(&codes, classes, "NoSuchField")); // column 0 listed
    EXPECT_EQ(comboItems(codes), (QStringList{"A", "B"}));
    EXPECT_EQ(comboItemData(&codes, 0), 0); // a text code gives item data 0
    // An empty answer is refused and leaves the existing two items in place.
    EXPECT_FALSE(fillComboFromResultSet(&codes, emptyAnswer(), "x"));
    EXPECT_EQ(codes.count(), 2);
}

TEST(Binding, FillChartFromResultSet) {
    LineChart chart;
    // The chart is shown first, so the later isVisible checks show that a refused fill hides it.
    chart.show();
    std::vector<std::vector<std::string>> rows;
    // Twelve points with x from 10 to 120 and y from 999 down to 988, so the last value is 1000 -
    // 12 = 988.
    for (int i = 1; i <= 12; ++i) {
        rows.push_back({std::to_string(i * 10), std::to_string(1000 - i)});
    }
    auto rs = std::make_shared<CResultSet>();
    rs->setNumberOfColumns(2);
    rs->setNumberOfRows(12);
    rs->setFieldName(0, "XCoord");
    rs->setFieldName(1, "YCoord");
    for (int r = 0; r < 12; ++r) {
        rs->setElement(r, 0, rows[static_cast<std::size_t>(r)][0]);
        rs->setElement(r, 1, rows[static_cast<std::size_t>(r)][1]);
    }
    EXPECT_TRUE(fillChartFromResultSet(&chart, rs, "XCoord", "YCoord", "1/s", "cP"));
    EXPECT_TRUE(chart.isVisible());
    EXPECT_EQ(chart.rowCount(), 12);
    EXPECT_EQ(chart.rowLabels().first(), "10");
    EXPECT_EQ(chart.values().last(), 988.0);
    EXPECT_EQ(chart.xAxisTitle(), "1/s");
    EXPECT_EQ(chart.yAxisTitle(), "cP");

    // Renaming column 1 removes "YCoord", so the fill is refused.
    rs->setFieldName(1, "Other");
    EXPECT_FALSE(fillChartFromResultSet(&chart, rs, "XCoord", "YCoord", "1/s", "cP"));
    EXPECT_FALSE(chart.isVisible());
}

TEST(Binding, FillPipeNumberCombo) {
    QComboBox cb;
    addComboItem(&cb, "stale", 5);
    // The stale item goes, and pipes 0 to 2 come in with item data equal to their index; a count
    // of 0 leaves the combo empty.
    fillPipeNumberCombo(&cb, 3);
    EXPECT_EQ(comboItems(cb), (QStringList{"Pipe n°0", "Pipe n°1", "Pipe n°2"}));
    EXPECT_EQ(comboItemData(&cb, 2), 2);
    fillPipeNumberCombo(&cb, 0);
    EXPECT_EQ(cb.count(), 0);
}

class UnitCombo : public test::WithCalculator {};

TEST_F(UnitCombo, ListsTheQuantitysUnitsInFrontOfExistingItems) {
    QComboBox cb;
    cb.setObjectName("cbInputFlow");
    addComboItem(&cb, "extra");
    // The unit list is chosen by the combo's object name. Units go in front without clearing, so a
    // second call doubles them ahead of "extra", and nothing is selected.
    fillUnitCombo(&cb);
    const QStringList flow{"m3/s", "m3/h", "l/min", "l/s", "UKgal/min", "USgal/min"};
    EXPECT_EQ(comboItems(cb), flow + QStringList{"extra"});
    fillUnitCombo(&cb);
    EXPECT_EQ(comboItems(cb), flow + flow + QStringList{"extra"});
    EXPECT_EQ(cb.currentIndex(), -1);

    QComboBox viscosity;
    viscosity.setObjectName("cbInputDynamicViscosity");
    fillUnitCombo(&viscosity);
    // The viscosity combo is filled the same way from its own object name; its second unit is
    // "mPas".
    EXPECT_EQ(viscosity.itemText(1), "mPas");
}
