// Saving a graph from the editor: a name is unique per liquid, the points must be usable
// by the pressure-drop calculation, and a save that does not go through leaves the dialog
// open with everything typed and the database as it was.
#include "Declaration.h"
#include "FlexGrid.h"
#include "LiquidDatabaseWriter.h"
#include "ReadOnlyDatabase.h"
#include "Sqlite.h"
#include "TestHooks.h"
#include "WriterDatabaseTest.h"
#include "frmAddViscosityGraph.h"

#include <QLineEdit>
#include <gtest/gtest.h>

#include <functional>

namespace vorn {
namespace {

constexpr const char* kChocolate = "Milk chocolate at 40 °C"; // graph 1 of liquid 5, 8 points
// Both texts are compared whole with what the editor shows, so they must match its spelling and
// punctuation character for character.
constexpr const char* kAsked = "Graph's name already exists ! Want you to overwrite it?.";
constexpr const char* kSaved = "Viscosity Graph has been successfully saved in VORN database.";

// Each test starts on the fresh sample copy that the base fixture makes, and graphs() and count()
// read that same file.
class ViscosityGraphSaveTest : public WriterDatabaseTest {
protected:
    // Every graph as "id|liquid|name|points", in id order.
    std::vector<std::string> graphs() const {
        // It uses a connection of its own, opened after the save, so it lists what the save left
        // in the file.
        SqliteConnection db = SqliteConnection::openExisting(path);
        // The subquery counts each graph's points, so the sample graph reads "1|5|Milk chocolate
        // at 40 °C|8".
        SqliteStatement s(db, "select g.ViscosityGraphId, g.LiquidId, g.ViscosityGraphName, "
                              "(select count(*) from ViscosityCoord c where "
                              "c.ViscosityGraphId = g.ViscosityGraphId) from ViscosityGraph g "
                              "order by 1");
        std::vector<std::string> out;
        while (s.step()) {
            out.push_back(s.columnText(0) + "|" + s.columnText(1) + "|" + s.columnText(2) + "|" +
                          s.columnText(3));
        }
        return out;
    }

    // An editor for the liquid, shown as the user sees it, holding the graph's texts.
    static void fill(frmAddViscosityGraph& editor, std::int32_t liquid, const QString& name,
                     const std::vector<std::pair<QString, QString>>& points) {
        // Point i goes to grid row i + 1, with the shear rate in column 1 and the viscosity in
        // column 2, so the second point of `two`, ("1", "900"), lands in row 2. The client
        // reference is always "REF-9", which the cases that stay open check afterwards.
        editor.setLiquid(liquid, "liquid");
        editor.txtViscosityGraphName->setText(name);
        editor.txtClientReference->setText("REF-9");
        for (size_t i = 0; i < points.size(); ++i) {
            editor.grid()->setTextMatrix(static_cast<int>(i) + 1, 1, points[i].first);
            editor.grid()->setTextMatrix(static_cast<int>(i) + 1, 2, points[i].second);
        }
    }

    // Keeps '.' as the decimal separator for the fixture's lifetime, which typed values such as
    // "0.000…1" rely on.
    SeparatorScope point{'.'};
};

// Builds a row in the form graphs() returns: graphRow(2, 6, kChocolate, 2) gives "2|6|Milk
// chocolate at 40 °C|2", a new graph of liquid 6 with two points.
std::string graphRow(int id, int liquid, const std::string& name, int points) {
    return std::to_string(id) + "|" + std::to_string(liquid) + "|" + name + "|" +
           std::to_string(points);
}
// An expected list holding only this row means the database ended as the sample had it.
const std::string kChocolateRow = graphRow(1, 5, kChocolate, 8);

TEST_F(ViscosityGraphSaveTest, EveryWayASaveCanEnd) {
    // Each case is one save. `prepare` alters the fresh copy first, and every question is answered
    // with `answer`. The case then checks the recorded messages, the graphs afterwards and whether
    // the dialog is still shown.
    struct Case {
        const char* what;
        std::int32_t liquid;
        QString name;
        std::vector<std::pair<QString, QString>> points;
        MessageAnswer answer;
        std::function<void(SqliteConnection&)> prepare;
        std::vector<std::string> messages;
        std::vector<std::string> graphsAfter;
        bool open;
    };
    // In the Yes cases these two points replace the eight stored points of graph 1, so its count
    // drops from 8 to 2 while its id stays 1.
    const std::vector<std::pair<QString, QString>> two{{"10", "500"}, {"1", "900"}};
    // The trigger aborts any insert into ViscosityCoord. Since the case expects no graph "G"
    // afterwards, the graph row must not remain either, so the save's writes stand or fall
    // together.
    const auto refuseNewPoints = [](SqliteConnection& db) {
        db.execute("create trigger refuse before insert on ViscosityCoord begin "
                   "select raise(abort, 'refused'); end");
    };
    // clang-format off
    const std::vector<Case> cases{
        {"same name, other liquid: a graph of its own, nothing asked", 6, kChocolate, two,
         MessageAnswer::No, nullptr, {kSaved}, {kChocolateRow, graphRow(2, 6, kChocolate, 2)}, false},
        {"same name, same liquid, Yes: its points replaced", 5, kChocolate, two,
         MessageAnswer::Yes, nullptr, {kAsked, kSaved}, {graphRow(1, 5, kChocolate, 2)}, false},
        {"same name, same liquid, No: nothing changes", 5, kChocolate, two,
         MessageAnswer::No, nullptr, {kAsked}, {kChocolateRow}, true},
        {"a name differing in case only is the same name; the stored name stays", 5,
         "MILK CHOCOLATE AT 40 °C", two,
         MessageAnswer::Yes, nullptr, {kAsked, kSaved}, {graphRow(1, 5, kChocolate, 2)}, false},
        {"an empty viscosity", 5, "G", {{"10", "500"}, {"20", ""}},
         MessageAnswer::Yes, nullptr,
         {"The viscosity of row 2 is empty. Operation has been cancelled"}, {kChocolateRow}, true},
        {"a zero shear rate", 5, "G", {{"0", "500"}},
         MessageAnswer::Yes, nullptr,
         {"The shear rate of row 1 must be above 0. Operation has been cancelled"}, {kChocolateRow},
         true},
        {"a negative viscosity", 5, "G", {{"10", "500"}, {"20", "-1"}},
         MessageAnswer::Yes, nullptr,
         {"The viscosity of row 2 must be above 0. Operation has been cancelled"}, {kChocolateRow},
         true},
        {"a viscosity too small to hold in Pa s", 5, "G",
         {{"10", "500"}, {"20", "0." + QString(320, '0') + "1"}},
         MessageAnswer::Yes, nullptr,
         {"The viscosity of row 2 is too small to be used. Operation has been cancelled"},
         {kChocolateRow}, true},
        {"a refused write rolls everything back", 5, "G", two,
         MessageAnswer::Yes, refuseNewPoints, {kTransactionFailedMessage}, {kChocolateRow}, true},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case gets a fresh copy, so a replaced graph or a trigger from one case never
        // reaches the next.
        path = makeTestDatabase(path, true);
        if (c.prepare) {
            // This connection closes at the end of the block, before the editor opens the file.
            SqliteConnection db = SqliteConnection::openExisting(path);
            c.prepare(db);
        }
        // Answers every question with the case's answer and records the shown texts in order.
        MessageRecorder messages(c.answer);
        frmAddViscosityGraph editor;
        fill(editor, c.liquid, c.name, c.points);
        // The editor is shown first so that isVisible() afterwards tells whether the save closed
        // it; an editor that was never shown would read false either way.
        editor.show();
        editor.btnSave_Click();
        EXPECT_EQ(messages.texts(), c.messages);
        EXPECT_EQ(graphs(), c.graphsAfter);
        EXPECT_EQ(editor.isVisible(), c.open);
        if (c.open) { // with everything the user typed
            EXPECT_EQ(editor.txtViscosityGraphName->text(), c.name);
            EXPECT_EQ(editor.txtClientReference->text(), "REF-9");
            for (size_t i = 0; i < c.points.size(); ++i) {
                // Column 2 holds the viscosities, including the empty and invalid ones that
                // stopped the save.
                EXPECT_EQ(editor.grid()->textMatrix(static_cast<int>(i) + 1, 2),
                          c.points[i].second);
            }
            EXPECT_EQ(count("ClientReference"), 1); // no client reference left behind
        }
    }
}

TEST_F(ViscosityGraphSaveTest, AReadOnlyFileKeepsTheDialogOpenWithItsInput) {
    // After this the engine may only read the file, so the save's transaction fails.
    setDatabaseWritable(path, false);
    MessageRecorder messages;
    frmAddViscosityGraph editor;
    fill(editor, 5, "Chocolate at 50 °C", {{"5", "200"}});
    editor.show();
    editor.btnSave_Click();
    EXPECT_EQ(messages.texts(), std::vector<std::string>{kTransactionFailedMessage});
    // A failed write is shown with the Critical icon, unlike the Exclamation of a bad import file.
    EXPECT_EQ(messages.messages[0].icon, MessageIcon::Critical);
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(editor.txtViscosityGraphName->text(), "Chocolate at 50 °C");
    EXPECT_EQ(editor.grid()->textMatrix(1, 2), "200");
    // The sample graph is untouched and no graph was added.
    EXPECT_EQ(graphs(), std::vector<std::string>{kChocolateRow});
}

} // namespace
} // namespace vorn
