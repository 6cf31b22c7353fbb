// The routines that read through the shared gateway, on a database built from the real
// schema.
#include "Adapter.h"
#include "CoreTestSupport.h"
#include "Sqlite.h"
#include "TestDatabase.h"
#include "ViscosityGraph.h"
#include "frmSplash.h"

#include <QLabel>
#include <QTextEdit>

#include <fstream>

using namespace vorn;

namespace {

// Each test gets its own database file, named after the test, with the schema filled by a database
// version, the three points of graph 4 and three field memberships; the shared gateway, calculator
// and database path are set for the test and cleared after it.
class WithDatabase : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path = makeTestDatabase(testDatabasePath(std::string(info->name()) + ".db"), false);
        auto db = SqliteConnection::openExisting(path);
        db.executeScript(
            "INSERT INTO DbaseVersion VALUES (1, '1.4');"
            "INSERT INTO ViscosityCoord (ViscosityGraphId, XCoord, YCoord) VALUES "
            "(4, 1000, 190), (4, 10, 850), (4, 100, 420);"
            "INSERT INTO LiquidFieldMembership VALUES (1, 'LiquidName', 'General Information'),"
            "(2, 'Remark', 'General Information'), (3, 'CASNumber', 'Identification');");
        oDataMapper = std::make_shared<CDataMapper>();
        // The test stops here if the gateway cannot open the file, since every test reads through
        // it.
        ASSERT_TRUE(oDataMapper->openDBConnection(path));
        oCalculator = std::make_shared<CVornCalculator>();
    }
    void TearDown() override {
        // Resetting the shared state lets the next test start with no gateway, calculator or path
        // left over.
        oDataMapper.reset();
        oCalculator.reset();
        sDBPath.clear();
    }

    std::string path;
    MessageRecorder messages;
};

} // namespace

TEST_F(WithDatabase, SplashReplacesTheGatewayAndShowsTheDatabaseVersion) {
    // A weak pointer lets the test see whether the old gateway was destroyed without keeping it
    // alive.
    std::weak_ptr<CDataMapper> first = oDataMapper;
    frmSplash splash(nullptr, path);
    EXPECT_TRUE(first.expired()); // released by the replacement
    EXPECT_NE(oDataMapper, nullptr);
    EXPECT_EQ(sDBPath, path);
    EXPECT_EQ(splash.lbl_MDB_Version->text(), "MDB Version: 1.4");
    EXPECT_TRUE(messages.messages.empty());
    // The new gateway is open.
    EXPECT_EQ(oDataMapper->getRecord("", "DbaseVersion")->getNumberOfRows(), 1);

    // With the version table emptied, the splash finds no version to show.
    SqliteConnection::openExisting(path).execute("DELETE FROM DbaseVersion");
    frmSplash empty(nullptr, path);
    EXPECT_EQ(empty.lbl_MDB_Version->text(), "MDB Version: NEEDS UPDATE !");
}

// The splash names a refusal of its opening as the start-up names one, and the run goes on
// with the gateway it had.
TEST_F(WithDatabase, SplashNamesARefusalAsTheStartUpDoes) {
    const std::string noise = testDatabasePath("noise.db");
    // 4096 bytes of 'Z' give a file that exists but is not a database, so opening it fails
    // differently from a missing file.
    std::ofstream(noise, std::ios::binary | std::ios::trunc) << std::string(4096, 'Z');
    const std::pair<std::string, std::string> cases[] = {
        {path + ".missing", "Database not found"},
        {noise, "VORN cannot use " + noise +
                    " as its database: file is not a database. To take the shipped database, "
                    "move it out of its folder and build again; the moved file keeps what it "
                    "still holds."}};
    const DataMapperPtr first = oDataMapper;
    for (const auto& [file, text] : cases) {
        messages.messages.clear();
        frmSplash splash(nullptr, file);
        EXPECT_EQ(messages.texts(), std::vector<std::string>{text});
        ASSERT_FALSE(messages.messages.empty());
        EXPECT_EQ(messages.messages[0].icon, MessageIcon::Critical);
        // A refused file leaves the gateway it had in place.
        EXPECT_EQ(oDataMapper, first);
    }
}

TEST_F(WithDatabase, ViscosityOfAStoredGraph) {
    // The points of graph 4 were stored out of X order. X = 55 lies halfway between 10 and 100, so
    // the reading is 850 + 0.5 × (420 − 850) = 635.
    EXPECT_DOUBLE_EQ(getViscosityFromGraph(55, QVariant(4)), 635);
    EXPECT_DOUBLE_EQ(getViscosityFromGraph(100, QVariant(QString("4"))), 420);
    EXPECT_TRUE(messages.messages.empty());
    // Graph 5 has no points, so the reading is 0 and the one message names that.
    EXPECT_EQ(getViscosityFromGraph(55, QVariant(5)), 0.0);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{kNoCoordinatesMessage});
}

// A graph may hold 999 points, all of which are read. One of more points can only come from
// outside the program and is refused rather than read in part.
TEST_F(WithDatabase, AGraphOfMoreThan999PointsGivesNoViscosity) {
    auto db = SqliteConnection::openExisting(path);
    // Points X = 1..999 with Y = 100 + X; at X = 999 the reading is the last point's Y, 1099.
    db.execute("INSERT INTO ViscosityCoord (ViscosityGraphId, XCoord, YCoord) "
               "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 999) "
               "SELECT 6, i, 100 + i FROM n");
    EXPECT_DOUBLE_EQ(getViscosityFromGraph(999, QVariant(6)), 1099); // the last point counts
    EXPECT_TRUE(messages.messages.empty());

    db.execute("INSERT INTO ViscosityCoord (ViscosityGraphId, XCoord, YCoord) "
               "VALUES (6, 1000, 1100)");
    // The thousandth point gives 0 rather than a reading from part of the graph.
    EXPECT_EQ(getViscosityFromGraph(999, QVariant(6)), 0.0);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, "This graph holds more than 999 points, more than the "
                                         "editor can show. No viscosity is read from it.");
    EXPECT_EQ(messages.messages[0].icon, MessageIcon::Information);
}

TEST_F(WithDatabase, FieldsOfASection) {
    auto record =
        test::makeTable({"LiquidName", "CASNumber", "Remark"}, {{"Water", "7732-18-5", "clear"}});
    QTextEdit box;
    // The category is matched though its case differs from the stored 'General Information'.
    // CASNumber belongs to 'Identification' and is left out; the other fields follow their
    // membership order.
    EXPECT_TRUE(
        displayFieldsByCategory(&box, record, "general information", "LiquidFieldMembership"));
    EXPECT_EQ(box.toPlainText(), "LiquidName:  Water\n\nRemark:  clear\n\n");
    box.setPlainText("old");
    // An unknown table gives false, and the box is emptied rather than left with "old".
    EXPECT_FALSE(displayFieldsByCategory(&box, record, "x", "NoSuchTable"));
    EXPECT_EQ(box.toPlainText(), "");
}
