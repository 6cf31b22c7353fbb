/*
 * Tests CDataMapper, the gateway that answers a condition and a table text with a result set of
 * user text and deletes rows by their whole-number key. Most tests build a test database, open the
 * mapper on it in SetUp, and use a second connection from writer() to add rows or check what a
 * save did. When there is nothing to show (no row, a bad statement, a closed or never opened
 * gateway), getRecord returns a marker table rather than failing. Opening failures reach the user
 * as one Critical message, recorded here by MessageRecorder.
 */
#include "CDataMapper.h"
#include "TestDatabase.h"
#include "TestHooks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace vorn;

namespace {

// The marker is told apart from an empty answer by its -1 row and -1 column counts; a null pointer
// is not a marker.
bool isMarker(const ResultSetPtr& r) {
    return r && r->getNumberOfRows() == -1 && r->getNumberOfColumns() == -1;
}

// Keeps every name in column order, duplicates included, so the join test can see two columns with
// one name.
std::vector<std::string> fieldNames(const CResultSet& r) {
    std::vector<std::string> names;
    for (int c = 0; c < r.getNumberOfColumns(); ++c) {
        names.push_back(r.getFieldName(c));
    }
    return names;
}

class CDataMapperTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp stops the test body from running, so no test reads from a gateway
    // that failed to open.
    void SetUp() override {
        path = makeTestDatabase(testDatabasePath("mapper.db"), true);
        ASSERT_TRUE(mapper.openDBConnection(path));
    }

    // A second connection, as the add dialogs have, to set up and observe rows.
    SqliteConnection writer() { return SqliteConnection::openExisting(path); }

    // The empty condition reads the whole table; when the table holds no row this returns the
    // marker's -1, not 0.
    std::int32_t rowCount(const std::string& table) {
        return mapper.getRecord("", table)->getNumberOfRows();
    }

    std::string path;
    CDataMapper mapper;
};

TEST_F(CDataMapperTest, ReadsATableWithItsFieldNamesAndRowsInStoredOrder) {
    auto r = mapper.getRecord("", "PumpFamily");
    ASSERT_EQ(r->getNumberOfRows(), 4);
    EXPECT_EQ(fieldNames(*r), (std::vector<std::string>{"PumpFamilyId", "PumpFamilyName"}));
    EXPECT_EQ(r->getElement(0, 0), "1");
    EXPECT_EQ(r->getElement(0, 1), "Arvik");
    EXPECT_EQ(r->getElement(3, 1), "Cendra");

    // The condition is appended after " where ", an order clause included.
    r = mapper.getRecord("ViscosityGraphId=1 order by XCoord", "ViscosityCoord");
    // Graph 1 has 8 points; ordered by XCoord, the first row's third column is 1 and the last is
    // 200.
    ASSERT_EQ(r->getNumberOfRows(), 8);
    EXPECT_EQ(r->getElement(0, 2), "1");
    EXPECT_EQ(r->getElement(7, 2), "200");
    EXPECT_EQ(mapper.getRecord("LiquidId=5", "ViscosityGraph")->getNumberOfRows(), 1);
}

TEST_F(CDataMapperTest, NothingToShowGivesTheMarkerTable) {
    EXPECT_TRUE(isMarker(mapper.getRecord("LiquidId=999", "Liquid"))); // no row
    EXPECT_TRUE(isMarker(mapper.getRecord("", "Liquids")));            // no such table
    EXPECT_TRUE(isMarker(mapper.getRecord("NoColumn=1", "Liquid")));   // no such column
    EXPECT_TRUE(isMarker(mapper.getRecord("", "Liquid where")));       // syntax
    // A second statement is refused whole: nothing of it runs.
    EXPECT_TRUE(isMarker(mapper.getRecord("1=1; delete from Pump", "Pump")));
    // Pump keeps all 43 rows, which proves the delete in the refused text never ran.
    EXPECT_EQ(rowCount("Pump"), 43);

    // After close, reads behave as on a mapper that never opened: each gives the marker.
    ASSERT_TRUE(mapper.closeDBConnection());
    EXPECT_TRUE(isMarker(mapper.getRecord("", "PumpFamily")));
    CDataMapper neverOpened;
    EXPECT_TRUE(isMarker(neverOpened.getRecord("", "PumpFamily")));
}

TEST_F(CDataMapperTest, ValuesArriveAsUserText) {
    {
        // The block closes the writer before the mapper reads; each execute outside a transaction
        // commits on its own.
        auto db = writer();
        db.execute("insert into Liquid (LiquidId, LiquidFamilyId, LiquidName) values (50, 1, 'X')");
        db.execute("insert into ViscosityCoord (ViscosityGraphId, XCoord, YCoord) "
                   "values (9, 0.5, 1234.5)");
    }
    auto liquid = mapper.getRecord("LiquidId=50", "Liquid");
    ASSERT_EQ(liquid->getNumberOfRows(), 1);
    // Liquid has 39 columns; column 3 was left out of the insert, so its NULL arrives as "".
    ASSERT_EQ(liquid->getNumberOfColumns(), 39);
    EXPECT_EQ(liquid->getElement(0, 2), "X");
    EXPECT_EQ(liquid->getElement(0, 3), ""); // NULL

    // With the separator set to a comma, 0.5 reads as "0,5" and 1234.5 as "1234,5", with no digit
    // grouping.
    SeparatorScope comma(',');
    auto point = mapper.getRecord("ViscosityGraphId=9", "ViscosityCoord");
    EXPECT_EQ(point->getElement(0, point->getColumnNumber("XCoord")), "0,5");
    EXPECT_EQ(point->getElement(0, point->getColumnNumber("YCoord")), "1234,5");

    // Whole numbers stored as real numbers carry no fraction: "-1", never "-1.0".
    auto belmo = mapper.getRecord("PumpName='BM-10'", "Pump");
    EXPECT_EQ(belmo->getElement(0, belmo->getColumnNumber("PressureHigh")), "-1");
    EXPECT_EQ(belmo->getElement(0, belmo->getColumnNumber("C9Coeff")), "1");
    EXPECT_EQ(belmo->getElement(0, belmo->getColumnNumber("C2Coeff")), "0,001");
}

// Here the join and its where clause travel in the table text with an empty condition. PumpFamily
// has two columns, so Pump's PumpFamilyId is column 3 after PumpId at 2.
TEST_F(CDataMapperTest, JoinsKeepDuplicateColumnsUnderTheirPlainNames) {
    auto pumps = mapper.getRecord("", "PumpFamily,Pump where Pump.PumpFamilyId="
                                      "PumpFamily.PumpFamilyId and PumpFamily.PumpFamilyId=3");
    ASSERT_EQ(pumps->getNumberOfRows(), 12);
    const auto names = fieldNames(*pumps);
    EXPECT_EQ(names[0], "PumpFamilyId");
    EXPECT_EQ(names[3], "PumpFamilyId");
    EXPECT_EQ(pumps->getColumnNumber("PumpId"), 2);
    for (int i = 0; i < pumps->getNumberOfRows(); ++i) {
        EXPECT_EQ(pumps->getElement(i, 1), "Belmo");
        EXPECT_EQ(pumps->getElement(i, 3), "3");
    }

    // Here the join condition travels in the condition and the table text is a plain list. The 39
    // elements carry ids 0 to 38 in order.
    auto elements = mapper.getRecord("PipeElement.PipeElementFamilyId=PipeElementFamily."
                                     "PipeElementFamilyId order by PipeElement.PipeElementId",
                                     "PipeElement,PipeElementFamily");
    ASSERT_EQ(elements->getNumberOfRows(), 39);
    const int id = elements->getColumnNumber("PipeElementId");
    for (int k = 0; k < 39; ++k) {
        EXPECT_EQ(elements->getElement(k, id), std::to_string(k));
    }
}

TEST_F(CDataMapperTest, LeftJoinShowsAFamilyWithoutLiquidsOnce) {
    // The left join gives 4 family columns followed by 39 liquid columns. A family with no liquids
    // appears once, with every liquid column "".
    const std::string tree =
        " LiquidFamily left join Liquid on LiquidFamily.LiquidFamilyId=Liquid.LiquidFamilyId";
    auto r = mapper.getRecord("", tree);
    ASSERT_EQ(r->getNumberOfColumns(), 4 + 39);
    int polymerRows = 0;
    for (int i = 0; i < r->getNumberOfRows(); ++i) {
        if (r->getElement(i, 1) == "Polymers and resins") {
            ++polymerRows;
            for (int c = 4; c < r->getNumberOfColumns(); ++c) {
                EXPECT_EQ(r->getElement(i, c), "") << r->getFieldName(c);
            }
        }
    }
    EXPECT_EQ(polymerRows, 1);

    // A deleted family takes its liquids out of the tree and out of the table.
    const int before = r->getNumberOfRows();
    ASSERT_TRUE(mapper.deleteRecord("LiquidFamily", "3"));
    // Family 3 holds two liquids, so the tree loses exactly those two rows.
    EXPECT_EQ(mapper.getRecord("", tree)->getNumberOfRows(), before - 2);
    EXPECT_TRUE(isMarker(mapper.getRecord("LiquidFamilyId=3", "Liquid")));
}

// Family 3 holds liquids 5 and 6; liquid 5 has graph 1 with 8 points.
TEST_F(CDataMapperTest, DeletesCascadeSoNoCalculationMeetsAnOrphan) {
    // Adds graph 2 under liquid 1 with two points, so the first delete has children to cascade.
    writer().executeScript(
        "insert into ViscosityGraph values (2, 1, 'Water graph', 'LAB-2026-014');"
        "insert into ViscosityCoord (ViscosityGraphId, XCoord, YCoord) "
        "values (2, 1, 1), (2, 10, 1)");
    // Each query selects rows whose parent is gone; the marker for all three, {true, true, true},
    // means no orphan anywhere.
    const auto orphans = [&] {
        const std::string graphs = "LiquidId not in (select LiquidId from Liquid)";
        const std::string points =
            "ViscosityGraphId not in (select ViscosityGraphId from ViscosityGraph)";
        const std::string liquids =
            "LiquidFamilyId not in (select LiquidFamilyId from LiquidFamily)";
        return std::vector<bool>{isMarker(mapper.getRecord(liquids, "Liquid")),
                                 isMarker(mapper.getRecord(graphs, "ViscosityGraph")),
                                 isMarker(mapper.getRecord(points, "ViscosityCoord"))};
    };
    const std::vector<bool> none{true, true, true};

    // Deleting graph 2 takes its 2 points with it, which leaves graph 1's 8.
    ASSERT_TRUE(mapper.deleteRecord("ViscosityGraph", "2"));
    EXPECT_TRUE(isMarker(mapper.getRecord("ViscosityGraphId=2", "ViscosityCoord")));
    EXPECT_EQ(rowCount("ViscosityCoord"), 8);
    EXPECT_EQ(orphans(), none);

    // Liquids go from 7 to 5, and graph 1 with its points goes with liquid 5, leaving both
    // viscosity tables empty.
    ASSERT_TRUE(mapper.deleteRecord("LiquidFamily", "3"));
    EXPECT_EQ(rowCount("Liquid"), 5);
    EXPECT_TRUE(isMarker(mapper.getRecord("", "ViscosityGraph")));
    EXPECT_TRUE(isMarker(mapper.getRecord("", "ViscosityCoord")));
    EXPECT_EQ(orphans(), none);
    EXPECT_EQ(rowCount("ClientReference"), 1); // references are shared, never cascaded

    // A writer's connection refuses a row that names a missing parent.
    EXPECT_THROW(SqliteConnection::openWriter(path).execute(
                     "insert into ViscosityCoord (ViscosityGraphId, XCoord, YCoord) "
                     "values (1, 1, 1)"),
                 SqliteError);
}

TEST_F(CDataMapperTest, DeleteRemovesTheRowOfTheWholeNumberKey) {
    struct Case {
        std::string key;
        bool result;
        int liquidsLeft;
    };
    // Keys convert under the user's separator, halves to even.
    SeparatorScope comma(',');
    const std::vector<Case> cases{
        {"7", true, 6},     // deleted
        {"7", true, 6},     // no such row any more: still true
        {"abc", false, 6},  // not a number: nothing sent
        {"", false, 6},     //
        {"2,5", true, 5},   // rounds to 2
        {"3,5", true, 4},   // rounds to 4
        {"1e10", false, 4}, // out of range
    };
    // Each case checks both the result and the count, so a false result that still deleted a row
    // would show here.
    for (const auto& c : cases) {
        EXPECT_EQ(mapper.deleteRecord("Liquid", c.key), c.result) << c.key;
        EXPECT_EQ(rowCount("Liquid"), c.liquidsLeft) << c.key;
    }
    // Liquids 2 and 4 are both gone, which confirms 2,5 rounded down to 2 and 3,5 rounded up to 4.
    EXPECT_TRUE(isMarker(mapper.getRecord("LiquidId=2 or LiquidId=4", "Liquid")));

    // The table text cannot smuggle in a second statement.
    EXPECT_FALSE(mapper.deleteRecord("Liquid where 1=1; delete from Pump --", "1"));
    EXPECT_EQ(rowCount("Pump"), 43);
    EXPECT_EQ(rowCount("Liquid"), 4);
    // An unknown table gives false, while a missing row in a known table gave true above.
    EXPECT_FALSE(mapper.deleteRecord("NoSuchTable", "1"));

    ASSERT_TRUE(mapper.closeDBConnection());
    // A closed gateway refuses the delete rather than reporting success.
    EXPECT_FALSE(mapper.deleteRecord("Liquid", "1"));
}

// The insert binds its value and commits in a transaction on another connection; the mapper's next
// read sees the row.
TEST_F(CDataMapperTest, ReadsSeeRowsThatAnotherConnectionCommitted) {
    {
        auto db = writer();
        SqliteTransaction t(db);
        SqliteStatement(db, "insert into LiquidFamily (LiquidFamilyName) values (?)")
            .bind(1, std::string("Glycols"))
            .run();
        t.commit();
    }
    EXPECT_EQ(mapper.getRecord("LiquidFamilyName='Glycols'", "LiquidFamily")->getNumberOfRows(), 1);
}

// A missing path produces one Critical message with no title, creates no file, and leaves the
// earlier connection in use.
TEST(CDataMapperOpen, MissingPathShowsOneMessageAndKeepsTheOpenConnection) {
    const auto good = makeTestDatabase(testDatabasePath("open.db"), true);
    const auto missing = testDatabasePath("missing.db");
    std::filesystem::remove(missing);
    CDataMapper mapper;
    ASSERT_TRUE(mapper.openDBConnection(good));

    MessageRecorder messages;
    EXPECT_FALSE(mapper.openDBConnection(missing));
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, "Database not found");
    EXPECT_EQ(messages.messages[0].icon, MessageIcon::Critical);
    EXPECT_EQ(messages.messages[0].title, "");
    EXPECT_FALSE(std::filesystem::exists(missing)); // never created
    // DbaseVersion still reads from the first database, so the failed open did not drop it.
    EXPECT_EQ(mapper.getRecord("", "DbaseVersion")->getNumberOfRows(), 1);

    // A folder is treated as a missing path too, with the same text.
    EXPECT_FALSE(mapper.openDBConnection(std::filesystem::path(good).parent_path().string()));
    EXPECT_EQ(messages.texts().back(), "Database not found");
}

// The text is longer than one byte, so the engine tries to read it and refuses it with its own
// message, not kDatabaseNotFound.
TEST(CDataMapperOpen, AFileThatIsNoDatabaseFailsAtOpenWithTheEngineMessage) {
    const auto good = makeTestDatabase(testDatabasePath("open2.db"), true);
    const auto text = testDatabasePath("notes.txt");
    std::ofstream(text) << "Not a database, but long enough to be read as one. 0123456789\n";
    CDataMapper mapper;
    ASSERT_TRUE(mapper.openDBConnection(good));
    MessageRecorder messages;
    EXPECT_FALSE(mapper.openDBConnection(text));
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"file is not a database"});
    EXPECT_EQ(messages.messages[0].icon, MessageIcon::Critical);
    // The refused file leaves the gateway closed.
    EXPECT_TRUE(isMarker(mapper.getRecord("", "DbaseVersion")));
}

// Reopening the same file and closing in any state all succeed, and none of them shows a message.
TEST(CDataMapperOpen, OpeningTwiceAndClosingAnyStateSucceed) {
    const auto good = makeTestDatabase(testDatabasePath("open3.db"), false);
    CDataMapper mapper;
    EXPECT_TRUE(mapper.closeDBConnection()); // never opened
    MessageRecorder messages;
    EXPECT_TRUE(mapper.openDBConnection(good));
    EXPECT_TRUE(mapper.openDBConnection(good));
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_TRUE(mapper.closeDBConnection());
    EXPECT_TRUE(mapper.closeDBConnection());
}

// Big gets 1500 rows from a recursive select; Wide has WideId plus C1 to C100, 101 columns in all.
TEST(CDataMapperLimits, LongAndWideAnswers) {
    const auto path = makeTestDatabase(testDatabasePath("limits.db"), false);
    {
        auto db = SqliteConnection::openExisting(path);
        db.execute("create table Big (BigId integer primary key, Label text)");
        db.execute("insert into Big (Label) with recursive n(v) as (select 1 union all "
                   "select v + 1 from n where v < 1500) select 'row ' || v from n");
        std::string wide = "create table Wide (WideId integer primary key";
        for (int c = 1; c <= 100; ++c) {
            wide += ", C" + std::to_string(c) + " integer";
        }
        db.execute(wide + ")");
        db.execute("insert into Wide (WideId, C100) values (1, 100)");
        db.execute("insert into Wide (WideId, C100) values (2, 200)");
    }
    CDataMapper mapper;
    ASSERT_TRUE(mapper.openDBConnection(path));
    // More than 1000 rows: the first 1000 are shown.
    auto big = mapper.getRecord("", "Big");
    ASSERT_EQ(big->getNumberOfRows(), 1000);
    EXPECT_EQ(big->getElement(999, 1), "row 1000");
    // Exactly 1000 matching rows are all shown; the cut applies only beyond that.
    EXPECT_EQ(mapper.getRecord("BigId <= 1000", "Big")->getNumberOfRows(), 1000);
    // More than 100 columns: the table refuses the column count, readers see no columns.
    auto wide = mapper.getRecord("", "Wide");
    // The rows are still counted (2) even though no columns are given.
    EXPECT_EQ(wide->getNumberOfRows(), 2);
    EXPECT_EQ(wide->getNumberOfColumns(), 0);
}

} // namespace
