// The writes of the add dialogs and the graph editor, each in one transaction on its own
// connection.
#include "LiquidDatabaseWriter.h"
#include "CDataMapper.h"
#include "Declaration.h"
#include "FlexGrid.h"
#include "Sqlite.h"
#include "TestDatabase.h"
#include "TestHooks.h"
#include "WriterDatabaseTest.h"
#include "frmAddLiquid.h"
#include "frmAddLiquidFamily.h"
#include "frmAddViscosityGraph.h"

#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <algorithm>

namespace vorn {
namespace {

class LiquidDatabaseWriterTest : public WriterDatabaseTest {
protected:
    int rows(const std::string& condition, const std::string& table) {
        CDataMapper mapper;
        EXPECT_TRUE(mapper.openDBConnection(path));
        return mapper.getRecord(condition, table)->getNumberOfRows();
    }
    ViscosityGraphInput graph(const QString& name, const QString& reference) const {
        return {5, name, reference, {{1, 300, 0}, {5, 150, 0}, {0, 0, 0}}};
    }
    MessageRecorder messages;
};

TEST_F(LiquidDatabaseWriterTest, NamesAreUniqueIgnoringCaseButNotBlanks) {
    const QString duplicate = "taken";
    EXPECT_EQ(
        addNamedRow(path, "LiquidFamily", 1, "MINERAL OILS", {"MINERAL OILS", "", ""}, duplicate),
        SaveOutcome::Duplicate);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"taken"});
    EXPECT_EQ(addNamedRow(path, "LiquidFamily", 1, " Mineral oils", {" Mineral oils", "a\nb", ""},
                          duplicate),
              SaveOutcome::Saved);
    EXPECT_EQ(
        rows("LiquidFamilyName=' Mineral oils' and GeneralInformation='a\nb'", "LiquidFamily"), 1);
}

TEST_F(LiquidDatabaseWriterTest, MissingFileAndRefusedRowsWriteNothing) {
    EXPECT_EQ(addNamedRow(path + ".missing", "LiquidFamily", 1, "X", {"X", "", ""}, "taken"),
              SaveOutcome::NoConnection);
    EXPECT_EQ(messages.texts(),
              (std::vector<std::string>{"Database not found", kUnableToConnectMessage}));
    // A name longer than the column takes is refused by the database.
    const QString longName(60, 'x');
    EXPECT_EQ(addNamedRow(path, "LiquidFamily", 1, longName, {longName, "", ""}, "taken"),
              SaveOutcome::TransactionFailed);
    EXPECT_EQ(messages.texts().back(), kTransactionFailedMessage);
    EXPECT_EQ(rows("", "LiquidFamily"), 5);
}

TEST_F(LiquidDatabaseWriterTest, AddLiquidDialogWritesEveryColumnByPosition) {
    SqliteConnection::openExisting(path).execute(
        "insert into LiquidFamily (LiquidFamilyId, LiquidFamilyName) values (70000, 'Far')");
    frmAddLiquid dialog;
    dialog.setLiquidFamilyId(70000); // family ids are 32-bit
    dialog.setInputText("txtLiquidName", "Ketchup");
    dialog.setInputText("txtSaleReference", "line 1\nline 2");
    dialog.btnSave_Click();
    EXPECT_EQ(messages.texts().back(), "You must specify whether this liquid is newtonian or not");
    dialog.cbIsNewtonian->setCurrentIndex(1);
    dialog.btnSave_Click();
    EXPECT_EQ(messages.texts().back(), "Liquid has been successfully saved in VORN database.");
    EXPECT_EQ(rows("LiquidName='Ketchup' and LiquidFamilyId=70000 and IsNewtonian='false' and "
                   "SaleReference='line 1\nline 2' and Aisi304=''",
                   "Liquid"),
              1);
}

TEST_F(LiquidDatabaseWriterTest, GraphIsStoredWithItsReferenceAndPoints) {
    ASSERT_EQ(saveViscosityGraph(path, graph("G1", "REF-1"), [] { return true; }),
              SaveOutcome::Saved);
    EXPECT_EQ(rows("ClientReferenceId='REF-1'", "ClientReference"), 1);
    EXPECT_EQ(rows("ViscosityGraphName='G1' and LiquidId=5", "ViscosityGraph"), 1);
    EXPECT_EQ(rows("ViscosityGraphId=2", "ViscosityCoord"), 2);

    // The same name again replaces the points only after Yes; No rolls everything back.
    int asked = 0;
    EXPECT_EQ(saveViscosityGraph(path, graph("g1", "REF-2"), [&] { return ++asked, false; }),
              SaveOutcome::Declined);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(rows("ClientReferenceId='REF-2'", "ClientReference"), -1);

    ViscosityGraphInput replaced = graph("G1", "ref-1");
    replaced.points = {{2, 10, 0}, {0, 0, 0}};
    EXPECT_EQ(saveViscosityGraph(path, replaced, [] { return true; }), SaveOutcome::Saved);
    EXPECT_EQ(rows("ViscosityGraphId=2", "ViscosityCoord"), 1);
    EXPECT_EQ(rows("", "ClientReference"), 2); // "ref-1" is the stored "REF-1"

    // A liquid that is not in the database takes no graph: nothing is left behind.
    ViscosityGraphInput orphan = graph("G2", "REF-4");
    orphan.lLiquidId = 999;
    EXPECT_EQ(saveViscosityGraph(path, orphan, [] { return true; }),
              SaveOutcome::TransactionFailed);
    EXPECT_EQ(messages.texts().back(), kTransactionFailedMessage);
    EXPECT_EQ(rows("ClientReferenceId='REF-4'", "ClientReference"), -1);
    EXPECT_EQ(rows("", "ViscosityGraph"), 2);
}

// The check at start compiles the saves of every table the program writes, so that a trigger
// that would stop one is named at start, not when the user saves. Every write of the add
// dialogs and the graph editor (a new graph, and one whose points are replaced) goes to a
// table of that list, a delete only where the list compiles deletes.
TEST_F(LiquidDatabaseWriterTest, EverySaveOfTheDialogsIsOneTheStartCheckCompiles) {
    const WritesRecorder recorder;
    frmAddLiquidFamily family;
    family.txtLiquidFamilyName->setText("Glycols");
    family.btnSave_Click();
    frmAddLiquid liquid;
    liquid.setLiquidFamilyId(1);
    liquid.setInputText("txtLiquidName", "Ethylene glycol");
    liquid.cbIsNewtonian->setCurrentIndex(0);
    liquid.btnSave_Click();
    for (const char* name : {"New graph", "Milk chocolate at 40 °C"}) { // liquid 5 has the second
        frmAddViscosityGraph editor;
        editor.setLiquid(5, "liquid");
        editor.txtViscosityGraphName->setText(QString::fromUtf8(name));
        editor.txtClientReference->setText("REF-9");
        editor.grid()->setTextMatrix(1, 1, "10");
        editor.grid()->setTextMatrix(1, 2, "500");
        editor.btnSave_Click();
    }
    EXPECT_EQ(rows("LiquidFamilyName='Glycols'", "LiquidFamily"), 1);
    EXPECT_EQ(rows("LiquidName='Ethylene glycol'", "Liquid"), 1);
    EXPECT_EQ(rows("LiquidId=5", "ViscosityGraph"), 2);
    EXPECT_EQ(rows("ViscosityGraphId=1", "ViscosityCoord"), 1) << "the points replaced";

    ASSERT_FALSE(recorder.writes().empty());
    const std::span<const WrittenTable> compiled = writtenTables();
    for (const WritesRecorder::Write& write : recorder.writes()) {
        const auto listed = std::find_if(compiled.begin(), compiled.end(), [&](const auto& t) {
            return QString(t.name).compare(QString::fromStdString(write.table),
                                           Qt::CaseInsensitive) == 0;
        });
        EXPECT_TRUE(listed != compiled.end() &&
                    (write.action == "insert" || (write.action == "delete" && listed->deleted)))
            << write.action << " " << write.table << " is no save the check at start compiles";
    }
}

} // namespace
} // namespace vorn
