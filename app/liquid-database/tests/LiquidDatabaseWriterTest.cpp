// The writes of the add dialogs and the graph editor, each in one transaction on its own
// connection.
#include "LiquidDatabaseWriter.h"
#include "CDataMapper.h"
#include "Declaration.h"
#include "Sqlite.h"
#include "TestHooks.h"
#include "WriterDatabaseTest.h"
#include "frmAddLiquid.h"

#include <QComboBox>
#include <gtest/gtest.h>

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

} // namespace
} // namespace vorn
