// The liquid browser on a copy of the sample database: the tree, the panel of a family or
// a liquid, the popup commands with their confirmations and the refresh timer.
#include "LiquidDatabaseTestHost.h"

#include "Declaration.h"
#include "KeyedTree.h"
#include "LiquidDatabaseBrowser.h"
#include "ModalDisplay.h"
#include "Sqlite.h"
#include "ViewClicks.h"
#include "frmAddLiquid.h"
#include "frmAddLiquidFamily.h"
#include "frmLiquidProperty.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

namespace vorn::test {
namespace {

class LiquidDatabasePageTest : public MainWindowHost {
protected:
    bool shown(const QWidget* w) const { return w->isVisibleTo(window.get()); }
    int rowsOf(const std::string& table, const std::string& condition = {}) const {
        return oDataMapper->getRecord(condition, table)->getNumberOfRows();
    }
    // Makes the database refuse every delete of a table.
    void refuseDeletes(const std::string& table) const {
        SqliteConnection db = SqliteConnection::openExisting(dbPath);
        db.execute("create trigger keep_" + table + " before delete on " + table +
                   " begin select raise(abort, 'kept'); end");
    }
    void select(const QString& key) const { liquidPage->tvLiquid->selectKey(key); }
    // A click on a node as the user makes it: the left button shows the node in the panel,
    // the right one selects it and opens the popup menu "Manage Elements".
    void clickNode(const QString& key, Qt::MouseButton button) const {
        KeyedTree* tree = liquidPage->tvLiquid;
        QTreeWidgetItem* node = tree->node(key);
        ASSERT_NE(node, nullptr) << key.toStdString();
        tree->scrollToItem(node); // opens its family, as the user does
        // A pause as long as a user's: two clicks in quick succession would be a double click.
        clickShownPart(tree, tree->visualItemRect(node), button,
                       QApplication::doubleClickInterval() + 1);
    }
    void chooseFromMenu(QAction* item) const {
        QMenu* menu = liquidPage->manager;
        ASSERT_TRUE(menu->isVisible());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    }
};

TEST_F(LiquidDatabasePageTest, TreeListsFamiliesWithTheirLiquids) {
    KeyedTree* tree = liquidPage->tvLiquid;
    EXPECT_EQ(tree->nodeCount(), 1 + 5 + 7);
    EXPECT_EQ(tree->nodeKey(1), "MainRoot");
    ASSERT_NE(tree->node("Child5"), nullptr);
    EXPECT_EQ(KeyedTree::keyOf(tree->node("Child5")->parent()), "Root3");
    EXPECT_EQ(tree->node("Root5")->childCount(), 0); // a family without liquids
}

TEST_F(LiquidDatabasePageTest, FamilyAndLiquidClicksFillThePanel) {
    LiquidDatabasePage* p = liquidPage;
    p->tvLiquid_NodeClick("Root2");
    EXPECT_TRUE(shown(p->frameLiquidFamilyProperty));
    EXPECT_FALSE(shown(p->frameLiquidProperty));
    EXPECT_EQ(p->lblLiquidFamilyInfo[0]->text(), "Mineral oils");

    p->tvLiquid_NodeClick("Child1"); // water, Newtonian
    EXPECT_FALSE(shown(p->frameLiquidFamilyProperty));
    EXPECT_TRUE(shown(p->frameLiquidProperty));
    EXPECT_EQ(p->lblLiquidInfo[0]->text(), "Water");
    EXPECT_EQ(p->lblLiquidInfo[1]->text(), "H2O");
    EXPECT_TRUE(shown(p->frameViscosityType));
    EXPECT_TRUE(p->radioNewtonian->isChecked());
    EXPECT_TRUE(shown(p->lblLiquidInfo[6]));
    for (QWidget* w :
         std::initializer_list<QWidget*>{p->cbViscosityGraph, p->btnAddViscosityGraph,
                                         p->btnViscosityList, p->labSelectViscoGraph}) {
        EXPECT_FALSE(shown(w)) << w->objectName().toStdString();
    }

    p->tvLiquid_NodeClick("Child5"); // chocolate, shear-dependent with one graph
    EXPECT_TRUE(p->radioNonNewtonian->isChecked());
    EXPECT_FALSE(shown(p->lblLiquidInfo[6]));
    ASSERT_EQ(p->cbViscosityGraph->count(), 1);
    EXPECT_EQ(p->cbViscosityGraph->itemText(0), "Milk chocolate at 40 °C");
    EXPECT_EQ(p->cbViscosityGraph->currentIndex(), -1);
    for (QWidget* w : std::initializer_list<QWidget*>{
             p->cbViscosityGraph, p->btnAddViscosityGraph, p->btnViscosityList, p->btnTestViscoData,
             p->btnModifyViscoData, p->btnDeleteViscosityGraph}) {
        EXPECT_TRUE(shown(w)) << w->objectName().toStdString();
    }

    // The root changes nothing.
    const ResultSetPtr before = p->selectedElementResultSet();
    p->tvLiquid_NodeClick("MainRoot");
    EXPECT_EQ(p->selectedElementResultSet(), before);
    EXPECT_EQ(p->lblLiquidInfo[0]->text(), "Milk chocolate, molten");
}

// The node the tree shows as chosen is the one the panel shows, whether the user chose it by
// a click or by the arrow keys, so that the panel's buttons act on it as the popup menu
// does. A click shows its node once; the refill after an add keeps the chosen node chosen
// without a word; a deleted node leaves none chosen.
TEST_F(LiquidDatabasePageTest, ThePanelFollowsTheNodeChosenByTheKeys) {
    QString sheet;
    ModalHookScope hook([&](QDialog& d) { return sheet = d.windowTitle(), 0; });
    LiquidDatabasePage* p = liquidPage;
    KeyedTree* tree = p->tvLiquid;
    clickNode("Root2", Qt::LeftButton); // mineral oils
    ASSERT_EQ(p->lblLiquidFamilyInfo[0]->text(), "Mineral oils");

    QTest::keyClick(tree, Qt::Key_Down);
    ASSERT_EQ(tree->selectedText(), "Food products");
    EXPECT_EQ(p->lblLiquidFamilyInfo[0]->text(), "Food products");
    QTest::mouseClick(p->btnMoreFamilyInfo, Qt::LeftButton);
    EXPECT_EQ(sheet, "Liquid's family: Food products");

    QTest::keyClick(tree, Qt::Key_Right); // opens the family
    QTest::keyClick(tree, Qt::Key_Down);
    ASSERT_EQ(tree->selectedKey(), "Child5");
    EXPECT_TRUE(shown(p->frameLiquidProperty));
    EXPECT_EQ(p->lblLiquidInfo[0]->text(), "Milk chocolate, molten");
    EXPECT_TRUE(shown(p->cbViscosityGraph));
    QTest::mouseClick(p->btnMoreInfo, Qt::LeftButton);
    EXPECT_EQ(sheet, "Liquid: Milk chocolate, molten");

    p->tmRefreshGUI_Timer();
    EXPECT_EQ(tree->selectedKey(), "Child5");
    EXPECT_EQ(p->lblLiquidInfo[0]->text(), "Milk chocolate, molten");
    QTest::keyClick(tree, Qt::Key_Down);
    EXPECT_EQ(p->lblLiquidInfo[0]->text(), tree->selectedText());
    EXPECT_TRUE(messages->messages.empty()) << texts().front();

    // A node that cannot be read says so once per click, however the click chose it.
    tree->addNode("Root2", "ChildX", "Unreadable");
    clickNode("ChildX", Qt::LeftButton);
    EXPECT_EQ(texts(), std::vector<std::string>{"Impossible to retrieve data in VORN database"});
    clickNode("ChildX", Qt::LeftButton);
    EXPECT_EQ(texts().size(), 2u);

    messages->messages.clear();
    clickNode("Child1", Qt::RightButton); // water
    EXPECT_EQ(p->lblLiquidInfo[0]->text(), "Water");
    chooseFromMenu(p->deleteelement);
    EXPECT_EQ(tree->selectedKey(), "");
    EXPECT_EQ(p->lblLiquidInfo[0]->text(), "");
}

TEST_F(LiquidDatabasePageTest, ViscosityTypeFollowsTheStoredFlag) {
    SqliteConnection db = SqliteConnection::openExisting(dbPath);
    db.execute("insert into Liquid (LiquidId, LiquidFamilyId, LiquidName, IsNewtonian) values "
               "(20, 1, 'Shouty', 'TRUE'), (21, 1, 'Paste', 'false'), (22, 1, 'Unknown', '')");
    LiquidDatabasePage* p = liquidPage;
    p->tvLiquid_NodeClick("Child20");
    EXPECT_TRUE(shown(p->frameViscosityType));
    EXPECT_TRUE(p->radioNewtonian->isChecked());
    p->tvLiquid_NodeClick("Child21"); // shear-dependent without graphs
    EXPECT_TRUE(shown(p->btnAddViscosityGraph));
    EXPECT_FALSE(shown(p->cbViscosityGraph));
    EXPECT_FALSE(shown(p->btnTestViscoData));
    p->tvLiquid_NodeClick("Child22");
    EXPECT_FALSE(shown(p->frameViscosityType));
}

TEST_F(LiquidDatabasePageTest, DeletingALiquidAsksFirst) {
    LiquidDatabasePage* p = liquidPage;
    p->tvLiquid_NodeClick("Child1");
    select("Child1");
    messages->answerQuestionsWith(MessageAnswer::No);
    p->deleteelement_Click();
    ASSERT_EQ(messages->messages.size(), 1u);
    EXPECT_EQ(messages->messages[0].text,
              "You're going to delete the liquid \" Water \". Confirm ?");
    EXPECT_EQ(messages->messages[0].title, "Confirm Deletion");
    EXPECT_EQ(rowsOf("Liquid", "LiquidId=1"), 1);
    EXPECT_NE(p->tvLiquid->node("Child1"), nullptr);

    messages->answerQuestionsWith(MessageAnswer::Yes);
    p->deleteelement_Click();
    EXPECT_EQ(rowsOf("Liquid", "LiquidId=1"), -1);
    EXPECT_EQ(p->tvLiquid->node("Child1"), nullptr);
    EXPECT_EQ(p->lblLiquidInfo[0]->text(), "");
    EXPECT_FALSE(shown(p->frameViscosityType));
    EXPECT_FALSE(p->shownLiquidId().has_value());
}

TEST_F(LiquidDatabasePageTest, DeletingAFamilyTakesItsLiquidsOutOfTheTree) {
    LiquidDatabasePage* p = liquidPage;
    p->tvLiquid_NodeClick("Root3");
    select("Root3");
    p->deleteelement_Click();
    EXPECT_EQ(messages->messages[0].text, "You're going to delete the liquid's family\" Food "
                                          "products \" and all of its children. Confirm ?");
    EXPECT_EQ(p->tvLiquid->node("Root3"), nullptr);
    EXPECT_EQ(p->tvLiquid->node("Child5"), nullptr);
    EXPECT_EQ(p->lblLiquidFamilyInfo[0]->text(), "");
    // Its liquids, their graphs and points go with it, also off the pressure-loss tab.
    EXPECT_EQ(rowsOf("Liquid", "LiquidFamilyId=3"), -1);
    EXPECT_EQ(rowsOf("ViscosityGraph"), -1);
    EXPECT_EQ(rowsOf("ViscosityCoord"), -1);
    EXPECT_EQ(pressurePage->cbNonNewtonianLiquid->count(), 0);
}

// A family deleted through its popup menu takes the liquid shown before it with it: the
// panel then shows nothing of that liquid, not even its graph commands. Deleting another
// family leaves that liquid as it was.
TEST_F(LiquidDatabasePageTest, DeletingTheShownLiquidsFamilyEmptiesThePanel) {
    int editors = 0;
    ModalHookScope hook([&](QDialog&) { return ++editors, 0; });
    LiquidDatabasePage* p = liquidPage;
    clickNode("Child5", Qt::LeftButton); // milk chocolate, a shear-dependent liquid with a graph
    ASSERT_EQ(p->lblLiquidInfo[0]->text(), "Milk chocolate, molten");
    ASSERT_TRUE(shown(p->btnAddViscosityGraph));

    clickNode("Root2", Qt::RightButton); // mineral oils, which the panel now shows
    chooseFromMenu(p->deleteelement);
    ASSERT_EQ(rowsOf("LiquidFamily", "LiquidFamilyId=2"), -1);
    EXPECT_EQ(p->lblLiquidInfo[0]->text(), "Milk chocolate, molten");
    EXPECT_TRUE(p->btnAddViscosityGraph->isVisibleTo(p->frameLiquidProperty));
    EXPECT_EQ(p->shownLiquidId(), 5);

    clickNode("Root3", Qt::RightButton); // food products, the chocolate's family
    chooseFromMenu(p->deleteelement);
    EXPECT_EQ(messages->messages.back().text, "You're going to delete the liquid's family\" Food "
                                              "products \" and all of its children. Confirm ?");
    ASSERT_EQ(rowsOf("Liquid", "LiquidId=5"), -1);
    for (QLabel* label : p->lblLiquidInfo) {
        EXPECT_EQ(label->text(), "") << label->objectName().toStdString();
    }
    EXPECT_FALSE(shown(p->frameViscosityType));
    EXPECT_FALSE(p->btnAddViscosityGraph->isVisibleTo(p->frameLiquidProperty));
    EXPECT_FALSE(p->shownLiquidId().has_value());
    // Nothing is left to add a graph to.
    messages->messages.clear();
    p->btnAddViscosityGraph_Click();
    EXPECT_EQ(texts(), std::vector<std::string>{kNoLiquidShownMessage});
    EXPECT_EQ(editors, 0);

    // The whole list at once, the same way.
    clickNode("Child1", Qt::LeftButton); // water
    ASSERT_EQ(p->lblLiquidInfo[0]->text(), "Water");
    clickNode("MainRoot", Qt::RightButton);
    chooseFromMenu(p->deleteelement);
    EXPECT_EQ(p->lblLiquidInfo[0]->text(), "");
    EXPECT_FALSE(p->shownLiquidId().has_value());
}

TEST_F(LiquidDatabasePageTest, DeletingTheRootDeletesEveryFamily) {
    LiquidDatabasePage* p = liquidPage;
    select("MainRoot");
    p->deleteelement_Click();
    EXPECT_EQ(messages->messages[0].text,
              "You're going to delete the complete liquids list. Confirm ?");
    EXPECT_EQ(p->tvLiquid->nodeCount(), 1);
    EXPECT_EQ(rowsOf("LiquidFamily"), -1);
}

TEST_F(LiquidDatabasePageTest, ARefusedDeleteIsReportedAndTheTreeKeepsTheRow) {
    refuseDeletes("Liquid");
    LiquidDatabasePage* p = liquidPage;
    p->tvLiquid_NodeClick("Child2");
    select("Child2");
    p->deleteelement_Click();
    ASSERT_EQ(messages->messages.size(), 2u);
    EXPECT_EQ(messages->messages[1].text, kDeleteFailedMessage);
    EXPECT_EQ(messages->messages[1].icon, MessageIcon::Critical);
    EXPECT_NE(p->tvLiquid->node("Child2"), nullptr);
    EXPECT_EQ(p->lblLiquidInfo[0]->text(), "Sea water");
}

TEST_F(LiquidDatabasePageTest, FamiliesTheDatabaseKeepsStayListed) {
    refuseDeletes("LiquidFamily");
    liquidPage->tvLiquid_NodeClick("Root1");
    select("MainRoot");
    liquidPage->deleteelement_Click();
    EXPECT_EQ(texts().back(), kDeleteFailedMessage);
    EXPECT_EQ(liquidPage->tvLiquid->nodeCount(), 1 + 5 + 7);
    EXPECT_EQ(rowsOf("LiquidFamily"), 5);
}

TEST_F(LiquidDatabasePageTest, AddingOnALiquidAddsToItsFamily) {
    std::int32_t family = -1;
    ModalHookScope hook([&](QDialog& d) {
        if (auto* add = qobject_cast<frmAddLiquid*>(&d)) {
            family = add->liquidFamilyId();
        }
        return 0;
    });
    select("Child7");
    liquidPage->addelement_Click();
    EXPECT_EQ(family, 4);
}

TEST_F(LiquidDatabasePageTest, AddedFamilyAppearsAfterTheRefreshTimer) {
    frmAddLiquidFamily dialog(liquidPage);
    dialog.txtLiquidFamilyName->setText("AMINES");
    dialog.btnSave_Click();
    EXPECT_EQ(texts().back(), "Liquid's family has been successfully saved in VORN database.");
    EXPECT_TRUE(liquidPage->tmRefreshGUI->isActive());
    EXPECT_EQ(liquidPage->tmRefreshGUI->interval(), 2000);

    frmAddLiquidFamily again(liquidPage);
    again.txtLiquidFamilyName->setText("Amines");
    again.btnSave_Click();
    EXPECT_EQ(texts().back(),
              "The liquid family's name you specified already exists ! Operation cancelled.");
    EXPECT_EQ(rowsOf("LiquidFamily", "LiquidFamilyName='AMINES'"), 1);

    liquidPage->tmRefreshGUI_Timer();
    EXPECT_FALSE(liquidPage->tmRefreshGUI->isActive());
    EXPECT_EQ(liquidPage->tvLiquid->nodeCount(), 1 + 6 + 7);
}

TEST_F(LiquidDatabasePageTest, PropertySheetListsTheLiquidBySection) {
    QString identification;
    QString caption;
    ModalHookScope hook([&](QDialog& d) {
        if (auto* sheet = qobject_cast<frmLiquidProperty*>(&d)) {
            identification = sheet->richtxtLiquidIdentification->toPlainText();
            caption = sheet->windowTitle();
        }
        return 0;
    });
    liquidPage->tvLiquid_NodeClick("Child1");
    select("Child1");
    liquidPage->btnMoreInfo_Click();
    EXPECT_EQ(caption, "Liquid: Water");
    EXPECT_TRUE(identification.startsWith("LiquidName:  Water\n\n"))
        << identification.toStdString();
}

// "More information" shows the sheet of the liquid or family the panel shows, as the
// database holds it now: with none shown, or after it was deleted, it says so instead.
TEST_F(LiquidDatabasePageTest, PropertySheetsOnlyOfWhatIsThere) {
    int sheets = 0;
    ModalHookScope hook([&](QDialog&) { return ++sheets, 0; });
    LiquidDatabasePage* p = liquidPage;
    p->btnMoreInfo_Click();
    p->btnMoreFamilyInfo_Click();
    EXPECT_EQ(texts(), (std::vector<std::string>{kNoLiquidShownMessage, kNoFamilyShownMessage}));

    p->tvLiquid_NodeClick("Root3");
    p->tvLiquid_NodeClick("Child6");
    select("Root3");
    p->deleteelement_Click(); // the family, and with it the honey the panel shows
    messages->messages.clear();
    p->btnMoreInfo_Click();
    p->btnMoreFamilyInfo_Click();
    EXPECT_EQ(texts(), (std::vector<std::string>{kNoLiquidShownMessage, kNoFamilyShownMessage}));
    EXPECT_EQ(sheets, 0);
    for (const auto& m : messages->messages) {
        EXPECT_EQ(m.icon, MessageIcon::Information);
    }

    p->tvLiquid_NodeClick("Root4");
    p->btnMoreFamilyInfo_Click();
    EXPECT_EQ(sheets, 1);
}

TEST(LiquidDatabaseBrowser, KeysNameTheirNodes) {
    EXPECT_EQ(nodeKind("MainRoot"), NodeKind::Root);
    EXPECT_EQ(nodeKind("Root12"), NodeKind::Family);
    EXPECT_EQ(nodeKind("Child7"), NodeKind::Liquid);
    EXPECT_EQ(nodeKind("child7"), NodeKind::Other);
    EXPECT_EQ(nodeKind("child7", Qt::CaseInsensitive), NodeKind::Liquid);
    EXPECT_EQ(nodeId("Root70000"), 70000); // ids are 32-bit
    EXPECT_EQ(nodeId("Childx"), std::nullopt);
    EXPECT_EQ(nodeId("MainRoot"), std::nullopt);
}

} // namespace
} // namespace vorn::test
