// The viscosity-graph commands on the liquid the panel shows.
#include "LiquidDatabaseTestHost.h"

#include "Declaration.h"
#include "FlexGrid.h"
#include "KeyedTree.h"
#include "LineChart.h"
#include "LiquidDatabaseBrowser.h"
#include "ModalDisplay.h"
#include "NumberText.h"
#include "PrinterDevice.h"
#include "Sqlite.h"
#include "frmAddViscosityGraph.h"
#include "frmGraph.h"

#include <QApplication>
#include <QChart>
#include <QComboBox>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QValueAxis>
#include <QXYSeries>

namespace vorn::test {
namespace {

// Each test starts with liquid Child5 shown and its first viscosity graph chosen; addGraph writes
// beside the page, so a test clicks the node again before the page sees the new graphs.
class LiquidDatabaseGraphsTest : public MainWindowHost {
protected:
    void SetUp() override {
        MainWindowHost::SetUp();
        // The click fills the panel, and selectKey makes the tree's selection agree with it.
        liquidPage->tvLiquid_NodeClick("Child5"); // chocolate with graph 1
        liquidPage->tvLiquid->selectKey("Child5");
        liquidPage->cbViscosityGraph->setCurrentIndex(0);
    }
    // The graph is stored for liquid 5 under the name "G" plus its id; points are SQL value
    // tuples, and an empty string leaves a graph with no coordinates.
    void addGraph(int id, const std::string& points) const {
        SqliteConnection db = SqliteConnection::openExisting(dbPath);
        db.execute("insert into ViscosityGraph values (" + std::to_string(id) + ", 5, 'G" +
                   std::to_string(id) + "', 'LAB-2026-014')");
        if (!points.empty()) {
            db.execute("insert into ViscosityCoord (ViscosityGraphId, XCoord, YCoord) values " +
                       points);
        }
    }
    // Measured against the window, so the answer holds whether or not the window itself is on
    // screen.
    bool shown(const QWidget* w) const { return w->isVisibleTo(window.get()); }
};

TEST_F(LiquidDatabaseGraphsTest, TestCommandChecksTheShearStress) {
    // (1, 100), (10, 20), (100, 5): stresses 0.1, 0.2, 0.5 Pa pass; (100, 1) gives 0.1 at the end.
    addGraph(2, "(2, 1, 100), (2, 10, 20), (2, 100, 5)");
    addGraph(3, "(3, 1, 100), (3, 10, 20), (3, 100, 1)");
    // A graph row with no coordinates at all.
    addGraph(4, "");
    // Reloads the graph list, so indexes 0 to 3 pick graphs 1 to 4.
    liquidPage->tvLiquid_NodeClick("Child5");
    const std::vector<std::pair<int, std::string>> cases{
        {0, "All the data of this liquid seem correct."},
        {1, "All the data of this liquid seem correct."},
        {2, "Viscosity graph leads to instable measurement. Wrong data input."},
        {3, "This graph contains no data."},
    };
    for (const auto& [index, expected] : cases) {
        liquidPage->cbViscosityGraph->setCurrentIndex(index);
        liquidPage->btnTestViscoData_Click();
        // Only the last message is compared, so messages from earlier rounds do not matter.
        EXPECT_EQ(texts().back(), expected) << index;
    }
}

// A graph of 999 points is tested and drawn whole; one more point makes a graph that only
// comes from outside the program, and that a read may have cut: test and chart refuse it with
// the editor's message instead of working on part of it.
TEST_F(LiquidDatabaseGraphsTest, AGraphOfMoreThan999PointsIsNeitherTestedNorShown) {
    addGraph(2, "");
    // Points 1 to 999 at a constant 100, so the stress rises and the test passes.
    SqliteConnection::openExisting(dbPath).execute(
        "insert into ViscosityCoord (ViscosityGraphId, XCoord, YCoord) "
        "with recursive n(i) as (select 1 union all select i + 1 from n where i < 999) "
        "select 2, i, 100 from n");
    int charts = 0;
    // Returning 0 at once ends each dialog, so no modal window blocks the test; only charts are
    // counted.
    ModalHookScope hook([&](QDialog& d) {
        charts += qobject_cast<frmGraph*>(&d) != nullptr ? 1 : 0;
        return 0;
    });
    liquidPage->tvLiquid_NodeClick("Child5");
    liquidPage->cbViscosityGraph->setCurrentIndex(1);
    QTest::mouseClick(liquidPage->btnTestViscoData, Qt::LeftButton);
    QTest::mouseClick(liquidPage->btnViscosityList, Qt::LeftButton);
    EXPECT_EQ(texts(), std::vector<std::string>{"All the data of this liquid seem correct."});
    EXPECT_EQ(charts, 1);

    // The 1000th point pushes the graph over the limit.
    SqliteConnection::openExisting(dbPath).execute(
        "insert into ViscosityCoord (ViscosityGraphId, XCoord, YCoord) values (2, 1000, 100)");
    messages->messages.clear();
    QTest::mouseClick(liquidPage->btnTestViscoData, Qt::LeftButton);
    QTest::mouseClick(liquidPage->btnViscosityList, Qt::LeftButton);
    const std::string tooMany =
        "This graph holds more than 999 points, more than the editor can show. ";
    EXPECT_EQ(texts(), (std::vector<std::string>{tooMany + "It cannot be tested.",
                                                 tooMany + "It cannot be shown."}));
    for (const auto& m : messages->messages) {
        EXPECT_EQ(m.icon, MessageIcon::Information);
    }
    // The count stays at 1, so the second click opened no chart.
    EXPECT_EQ(charts, 1);
}

// Graphs another program stored, whose merged points would pass the test (10 1/s at a mean
// of 25 mPa s, stresses 0.1, 0.25 and 2 Pa): each stored point is judged. The editor shows
// the point as stored and its save names the row.
TEST_F(LiquidDatabaseGraphsTest, AStoredPointNoCalculationCanUseFailsTheTest) {
    // Graph 2 has a zero viscosity in its third stored row; graph 3 has a negative shear rate in
    // its first.
    addGraph(2, "(2, 1, 100), (2, 10, 50), (2, 10, 0), (2, 100, 20)");
    addGraph(3, "(3, -5, 100), (3, 1, 100), (3, 10, 50), (3, 100, 20)");
    liquidPage->tvLiquid_NodeClick("Child5");
    const std::vector<std::pair<int, std::string>> cases{
        {1, "The viscosity of row 3 must be above 0. Operation has been cancelled"},
        {2, "The shear rate of row 1 must be above 0. Operation has been cancelled"},
    };
    for (const auto& [index, refusal] : cases) {
        SCOPED_TRACE(index);
        messages->messages.clear();
        liquidPage->cbViscosityGraph->setCurrentIndex(index);
        QTest::mouseClick(liquidPage->btnTestViscoData, Qt::LeftButton);
        EXPECT_EQ(texts(), std::vector<std::string>{
                               "Viscosity graph leads to instable measurement. Wrong data input."});
        // The refusal of the test comes with the exclamation icon.
        EXPECT_EQ(messages->messages[0].icon, MessageIcon::Exclamation);

        int editors = 0;
        // The editor is saved unchanged; its save must refuse and name the row as stored.
        ModalHookScope hook([&](QDialog& d) {
            if (auto* editor = qobject_cast<frmAddViscosityGraph*>(&d)) {
                ++editors;
                QTest::mouseClick(editor->btnSave, Qt::LeftButton);
            }
            return 0;
        });
        messages->messages.clear();
        QTest::mouseClick(liquidPage->btnModifyViscoData, Qt::LeftButton);
        EXPECT_EQ(editors, 1);
        EXPECT_EQ(texts(), std::vector<std::string>{refusal});
    }
    // Four rows remain, so the refused save replaced nothing.
    EXPECT_EQ(oDataMapper->getRecord("ViscosityGraphId=2", "ViscosityCoord")->getNumberOfRows(),
              4); // the stored graph stays as it was
}

// Pure check on a hand-built result set; the field names are given in a case other than the
// table's, and the test expects them to be found.
TEST(LiquidDatabaseBrowser, EqualShearRatesAreMergedBeforeTheTest) {
    CResultSet coords;
    coords.setNumberOfColumns(2);
    coords.setFieldName(0, "xcoord");
    coords.setFieldName(1, "YCOORD");
    const std::vector<std::pair<const char*, const char*>> rows{
        {"10", "50"}, {"10", "10"}, {"20", "20"}};
    coords.setNumberOfRows(static_cast<int>(rows.size()));
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        coords.setElement(i, 0, rows[static_cast<size_t>(i)].first);
        coords.setElement(i, 1, rows[static_cast<size_t>(i)].second);
    }
    // Unmerged, 0.5 Pa then 0.1 Pa would fall; merged, 0.3 Pa then 0.4 Pa rise.
    EXPECT_EQ(testViscosityGraph(coords), GraphTest::Correct);
    // A single point has nothing to compare with and is correct.
    coords.setNumberOfRows(1);
    EXPECT_EQ(testViscosityGraph(coords), GraphTest::Correct);
    // A stored viscosity too small for a Pa s number, "0,000...01" with 320 zeros: no
    // calculation can use the graph.
    std::string tiny(323, '0');
    tiny[1] = decimalSeparator();
    tiny.back() = '1';
    coords.setElement(0, 1, tiny);
    EXPECT_EQ(testViscosityGraph(coords), GraphTest::Unstable);
    // A row count of -1 is the result set's mark of no rows, read as no data.
    coords.setNumberOfRows(-1);
    EXPECT_EQ(testViscosityGraph(coords), GraphTest::NoData);
}

TEST_F(LiquidDatabaseGraphsTest, DeletingTheOnlyGraphHidesTheList) {
    LiquidDatabasePage* p = liquidPage;
    // The first deletion is refused, so the graph must survive it.
    messages->answerQuestionsWith(MessageAnswer::No);
    p->btnDeleteViscosityGraph_Click();
    EXPECT_EQ(messages->messages[0].text, "Confirm deletion of graph Milk chocolate at 40 °C");
    EXPECT_EQ(messages->messages[0].title, "Delete Viscosity Graph");
    EXPECT_EQ(p->cbViscosityGraph->count(), 1);
    // The refused deletion rebuilds the list without a choice, so the next step chooses again.
    EXPECT_EQ(p->cbViscosityGraph->currentIndex(), -1); // rebuilt without a choice

    p->cbViscosityGraph->setCurrentIndex(0);
    messages->answerQuestionsWith(MessageAnswer::Yes);
    p->btnDeleteViscosityGraph_Click();
    // The graph row is gone: -1 rows.
    EXPECT_EQ(oDataMapper->getRecord("ViscosityGraphId=1", "ViscosityGraph")->getNumberOfRows(),
              -1);
    // With no graph left, only the add command stays visible.
    EXPECT_FALSE(shown(p->cbViscosityGraph));
    EXPECT_FALSE(shown(p->btnDeleteViscosityGraph));
    EXPECT_TRUE(shown(p->btnAddViscosityGraph));
}

TEST_F(LiquidDatabaseGraphsTest, ARefusedGraphDeleteIsReported) {
    // The trigger aborts every delete on ViscosityGraph, so the page's delete fails.
    SqliteConnection(SqliteConnection::openExisting(dbPath))
        .execute("create trigger keep before delete on ViscosityGraph begin select "
                 "raise(abort, 'kept'); end");
    liquidPage->btnDeleteViscosityGraph_Click();
    EXPECT_EQ(texts().back(), kDeleteFailedMessage);
    // The list keeps its one graph and stays visible.
    EXPECT_EQ(liquidPage->cbViscosityGraph->count(), 1);
    EXPECT_TRUE(shown(liquidPage->cbViscosityGraph));
}

TEST_F(LiquidDatabaseGraphsTest, ModifyFillsTheEditorWithTheStoredGraph) {
    ModalHookScope hook([&](QDialog& d) {
        auto* editor = qobject_cast<frmAddViscosityGraph*>(&d);
        EXPECT_NE(editor, nullptr);
        if (editor != nullptr) {
            EXPECT_EQ(editor->liquidId(), 5);
            EXPECT_EQ(editor->txtViscosityGraphName->text(), "Milk chocolate at 40 °C");
            EXPECT_EQ(editor->txtClientReference->text(), "LAB-2026-014");
            // Graph 1 fills rows 1 to 8; row 9 is empty, which matches the 8 chart rows below.
            EXPECT_EQ(editor->grid()->textMatrix(1, 1), "1");
            EXPECT_EQ(editor->grid()->textMatrix(1, 2), "20940");
            EXPECT_EQ(editor->grid()->textMatrix(8, 1), "200");
            EXPECT_EQ(editor->grid()->textMatrix(9, 1), "");
        }
        return 0;
    });
    liquidPage->btnModifyViscoData_Click();
}

// A graph longer than the editor's 50 rows comes back whole and is saved again whole.
TEST_F(LiquidDatabaseGraphsTest, SixtyPointsGoThroughModifyAndSaveWithoutALoss) {
    SqliteConnection db = SqliteConnection::openExisting(dbPath);
    db.execute("delete from ViscosityCoord");
    // Sixty points with viscosity 1000 - x, more than the editor's 50 rows.
    db.execute("insert into ViscosityCoord (ViscosityGraphId, XCoord, YCoord) "
               "with recursive n(i) as (select 1 union all select i + 1 from n where i < 60) "
               "select 1, i, 1000 - i from n");
    int shownRows = 0;
    ModalHookScope hook([&](QDialog& d) {
        auto* editor = qobject_cast<frmAddViscosityGraph*>(&d);
        if (editor != nullptr) {
            // One header row plus 60 points.
            shownRows = editor->grid()->rows();
            // Saving under the existing name asks to overwrite first, which is the first expected
            // message.
            editor->btnSave_Click(); // unchanged: the stored graph is replaced by itself
        }
        return 0;
    });
    liquidPage->btnModifyViscoData_Click();
    EXPECT_EQ(shownRows, 61);
    EXPECT_EQ(texts(), (std::vector<std::string>{
                           "Graph's name already exists ! Want you to overwrite it?.",
                           "Viscosity Graph has been successfully saved in VORN database."}));
    const ResultSetPtr stored =
        oDataMapper->getRecord("ViscosityGraphId=1 order by XCoord", "ViscosityCoord");
    ASSERT_EQ(stored->getNumberOfRows(), 60);
    // Columns 2 and 3 hold XCoord and YCoord; row 59 is x 60 with 1000 - 60 = 940.
    EXPECT_EQ(stored->getElement(59, 2), "60");
    EXPECT_EQ(stored->getElement(59, 3), "940");

    // A graph longer than the editor holds is not opened, so nothing can be dropped.
    db.execute("insert into ViscosityCoord (ViscosityGraphId, XCoord, YCoord) "
               "with recursive n(i) as (select 61 union all select i + 1 from n where i < 1000) "
               "select 1, i, 10 from n");
    messages->messages.clear();
    shownRows = 0;
    liquidPage->cbViscosityGraph->setCurrentIndex(0); // the save refilled the list
    liquidPage->btnModifyViscoData_Click();
    // The hook never ran, so the editor was not opened.
    EXPECT_EQ(shownRows, 0);
    ASSERT_EQ(messages->messages.size(), 1u);
    EXPECT_EQ(messages->messages[0].text, "This graph holds more than 999 points, more than the "
                                          "editor can show. It cannot be modified here.");
    EXPECT_EQ(messages->messages[0].icon, MessageIcon::Information);
}

// After a graph or its liquid is deleted, the pressure-loss tab offers it no more.
TEST_F(LiquidDatabaseGraphsTest, DeletedGraphsLeaveThePressureLossList) {
    // A second graph for liquid 5; the refill puts both into the pressure-loss list.
    addGraph(2, "(2, 1, 100), (2, 10, 20)");
    liquidPage->refillPressureLossGraphs();
    QComboBox* list = pressurePage->cbNonNewtonianLiquid;
    ASSERT_EQ(list->count(), 2);
    liquidPage->tvLiquid_NodeClick("Child5");
    liquidPage->cbViscosityGraph->setCurrentIndex(1);
    // Deletes graph 2 and its coordinates; the pressure-loss list drops it at once.
    liquidPage->btnDeleteViscosityGraph_Click();
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->itemText(0), "Milk chocolate at 40 °C");
    EXPECT_EQ(oDataMapper->getRecord("ViscosityGraphId=2", "ViscosityCoord")->getNumberOfRows(),
              -1);

    // Deleting the liquid removes its remaining graph and every coordinate.
    liquidPage->deleteelement_Click(); // the liquid, selected in the tree
    EXPECT_EQ(list->count(), 0);
    EXPECT_EQ(oDataMapper->getRecord("", "ViscosityCoord")->getNumberOfRows(), -1);
}

TEST_F(LiquidDatabaseGraphsTest, ShowDrawsTheGraphWithItsRegressionLine) {
    // The PDF goes beside the test database.
    const QString pdf = QString::fromStdString(dbPath) + ".pdf";
    bool seen = false;
    ModalHookScope hook([&](QDialog& d) {
        auto* chart = qobject_cast<frmGraph*>(&d);
        EXPECT_NE(chart, nullptr);
        if (chart != nullptr) {
            seen = true;
            EXPECT_EQ(
                chart->windowTitle(),
                "Viscosity Graph of Milk chocolate at 40 °C. Client's reference: LAB-2026-014");
            EXPECT_EQ(chart->MSChart1->rowCount(), 8);
            EXPECT_EQ(chart->MSChart1->xAxisTitle(), "1/s");
            EXPECT_EQ(chart->MSChart1->statLineFlag(), LineChart::kStatLineRegression);
            // The scope routes the print command to a PDF printer writing that file.
            PrinterFactoryScope printer(pdfPrinterFactory(pdf));
            chart->btnPrint_Click();
        }
        return 0;
    });
    liquidPage->btnViscosityList_Click();
    EXPECT_TRUE(seen);
    EXPECT_GT(QFileInfo(pdf).size(), 0); // the window prints its page
}

// A flat graph, every point at one viscosity, is drawn with the regression line the command
// turns on: its value axis has height, labels that read apart and its title, and the points
// and the line lie within it. The line lands a few bits off the points, which once left an
// axis of no height and an empty chart.
TEST_F(LiquidDatabaseGraphsTest, AFlatGraphIsShownOnAReadableValueAxis) {
    // Three flat graphs, each with every point at one viscosity.
    addGraph(2, "(2, 10, 12.95), (2, 20, 12.95), (2, 50, 12.95)");
    addGraph(3, "(3, 1, 15.91), (3, 2, 15.91), (3, 3, 15.91)");
    addGraph(4, "(4, 1, 7.77), (4, 2, 7.77), (4, 5, 7.77), (4, 10, 7.77), (4, 20, 7.77)");
    liquidPage->tvLiquid_NodeClick("Child5");
    struct Seen {
        int charts = 0;
        double low = 0, high = 0; // the value axis
        QStringList labels;
        bool titlesWhole = false;
        bool pointsInside = true;
        qsizetype regressionPoints = 0;
    } seen;
    ModalHookScope hook([&](QDialog& d) {
        auto* window = qobject_cast<frmGraph*>(&d);
        if (window == nullptr) {
            return 0;
        }
        // Shown and given its events, so the axis and its labels get their real sizes.
        window->show(); // as the user sees it
        QApplication::processEvents();
        const LineChart* chart = window->MSChart1;
        const auto axes = chart->chart()->axes(Qt::Vertical);
        // Exactly one vertical value axis is expected; anything else fails the round.
        const auto* y = axes.size() == 1 ? qobject_cast<const QValueAxis*>(axes.front()) : nullptr;
        if (y == nullptr) {
            ADD_FAILURE() << "one value axis";
            return 0;
        }
        // Filled in member order: count, axis range, labels, titles, the points check and the
        // regression size.
        seen = {seen.charts + 1,
                y->min(),
                y->max(),
                chart->valueAxisLabels(),
                chart->showsTextsWholeAt(chart->size()),
                true,
                chart->regressionPoints().size()};
        // Every series, the regression line included, must lie within the axis range.
        for (const QAbstractSeries* series : chart->chart()->series()) {
            for (const QPointF& p : qobject_cast<const QXYSeries*>(series)->points()) {
                seen.pointsInside = seen.pointsInside && p.y() >= y->min() && p.y() <= y->max();
            }
        }
        return 0;
    });
    QComboBox* list = liquidPage->cbViscosityGraph;
    // Home then Down index times picks G2 to G4 by keys, as a user would.
    for (const int index : {1, 2, 3}) {
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Home);
        for (int i = 0; i < index; ++i) {
            QTest::keyClick(list, Qt::Key_Down);
        }
        ASSERT_EQ(list->currentText(), "G" + QString::number(index + 1));
        QTest::mouseClick(liquidPage->btnViscosityList, Qt::LeftButton);
        const std::string graph = list->currentText().toStdString();
        EXPECT_EQ(seen.charts, index) << graph;
        // The axis must have a height above 1 even though every point has one value.
        EXPECT_GT(seen.high - seen.low, 1) << graph;
        EXPECT_GE(seen.labels.size(), 3) << graph;
        EXPECT_EQ(seen.labels.removeDuplicates(), 0)
            << graph << ": " << seen.labels.join(' ').toStdString();
        EXPECT_TRUE(seen.titlesWhole) << graph << ": axis titles shown whole";
        EXPECT_GT(seen.regressionPoints, 0) << graph;
        EXPECT_TRUE(seen.pointsInside) << graph;
    }
    EXPECT_TRUE(texts().empty());
}

// The commands stay with the liquid in the panel when the tree's selection moves on.
TEST_F(LiquidDatabaseGraphsTest, CommandsActOnTheShownLiquid) {
    // -1 shows whether the editor was ever opened.
    std::int32_t editorLiquid = -1;
    ModalHookScope hook([&](QDialog& d) {
        if (auto* editor = qobject_cast<frmAddViscosityGraph*>(&d)) {
            editorLiquid = editor->liquidId();
        }
        return 0;
    });
    // The tree moves to its root, yet the add command still targets liquid 5 in the panel.
    liquidPage->tvLiquid->selectKey("MainRoot");
    liquidPage->tvLiquid_NodeClick("MainRoot");
    liquidPage->btnAddViscosityGraph_Click();
    EXPECT_EQ(editorLiquid, 5);

    // With the shown liquid deleted, no liquid is shown any more.
    liquidPage->tvLiquid->selectKey("Child5");
    // Deletes Child5, the liquid the panel shows.
    liquidPage->deleteelement_Click();
    messages->messages.clear();
    liquidPage->btnTestViscoData_Click();
    ASSERT_EQ(messages->messages.size(), 1u);
    EXPECT_EQ(messages->messages[0].text, kNoLiquidShownMessage);
    EXPECT_EQ(messages->messages[0].icon, MessageIcon::Information);
}

TEST_F(LiquidDatabaseGraphsTest, SavedGraphRefreshesBothGraphLists) {
    // The editor is built directly with the page as parent, so its save reaches the page's lists.
    frmAddViscosityGraph editor(liquidPage);
    editor.setLiquid(5, "Milk chocolate, molten");
    editor.txtViscosityGraphName->setText("Chocolate at 50 °C");
    editor.txtClientReference->setText("LAB-2026-015");
    FlexGrid* grid = editor.grid();
    // The two points at rate 5 are merged into their mean, (200 + 100) / 2 = 150, leaving two
    // stored rows.
    const std::vector<std::pair<QString, QString>> points{{"5", "200"}, {"1", "300"}, {"5", "100"}};
    for (int i = 0; i < static_cast<int>(points.size()); ++i) {
        grid->setTextMatrix(i + 1, 1, points[static_cast<size_t>(i)].first);
        grid->setTextMatrix(i + 1, 2, points[static_cast<size_t>(i)].second);
    }
    editor.btnSave_Click();
    EXPECT_EQ(texts().back(), "Viscosity Graph has been successfully saved in VORN database.");
    EXPECT_EQ(liquidPage->cbViscosityGraph->count(), 2);
    const ResultSetPtr stored =
        oDataMapper->getRecord("ViscosityGraphId=2 order by XCoord", "ViscosityCoord");
    ASSERT_EQ(stored->getNumberOfRows(), 2); // (1, 300) and (5, 150)
    EXPECT_EQ(stored->getElement(1, 3), "150");

    // The pressure-loss refresh waits on a timer; calling its slot runs the refresh at once and
    // stops the timer.
    EXPECT_TRUE(liquidPage->tmRefreshGraphList->isActive());
    liquidPage->tmRefreshGraphList_Timer();
    EXPECT_FALSE(liquidPage->tmRefreshGraphList->isActive());
    EXPECT_EQ(pressurePage->cbNonNewtonianLiquid->count(), 2);
    // The refilled list holds both graphs with none chosen.
    EXPECT_EQ(pressurePage->cbNonNewtonianLiquid->currentIndex(), -1);
}

} // namespace
} // namespace vorn::test
