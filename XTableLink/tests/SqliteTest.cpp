#include "Sqlite.h"
#include "TestDatabase.h"
#include "TestHooks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace vorn;

namespace {

class SqliteTest : public ::testing::Test {
protected:
    void SetUp() override {
        path = testDatabasePath("sqlite.db");
        makeTestDatabase(path, false);
        db = SqliteConnection::openExisting(path);
    }

    std::int64_t count(const std::string& table) {
        SqliteStatement s(db, "select count(*) from " + table);
        s.step();
        return s.columnInt64(0);
    }

    std::string path;
    SqliteConnection db;
};

TEST_F(SqliteTest, OpenExistingNeverCreatesAndRefusesWhatIsNoDatabase) {
    const auto missing = testDatabasePath("no-such.db");
    std::filesystem::remove(missing);
    try {
        SqliteConnection::openExisting(missing);
        FAIL();
    } catch (const SqliteError& e) {
        EXPECT_STREQ(e.what(), "Database not found");
    }
    EXPECT_FALSE(std::filesystem::exists(missing));

    const auto folder = testDatabasePath("folder.db");
    std::filesystem::create_directories(folder);
    EXPECT_THROW(SqliteConnection::openExisting(folder), SqliteError);

    const auto text = testDatabasePath("text.db");
    std::ofstream(text) << "this is a text file, long enough to hold a database header...\n";
    try {
        SqliteConnection::openExisting(text);
        FAIL();
    } catch (const SqliteError& e) {
        EXPECT_STREQ(e.what(), "file is not a database");
    }
}

TEST_F(SqliteTest, ATextOfTwoStatementsIsRefusedBeforeAnythingRuns) {
    const std::string insert = "insert into ClientReference values ('A')";
    EXPECT_THROW(SqliteStatement(db, insert + "; insert into ClientReference values ('B')"),
                 SqliteError);
    EXPECT_EQ(count("ClientReference"), 0);
    // Trailing separators, blanks and comments are one statement.
    SqliteStatement(db, insert + " ; ;\n -- done").run();
    EXPECT_EQ(count("ClientReference"), 1);
    EXPECT_THROW(SqliteStatement(db, "  ;  "), SqliteError);
}

TEST_F(SqliteTest, TransactionRollsBackUnlessCommitted) {
    {
        SqliteTransaction t(db);
        db.execute("insert into ClientReference values ('lost')");
    }
    EXPECT_EQ(count("ClientReference"), 0);
    {
        SqliteTransaction t(db);
        db.execute("insert into ClientReference values ('kept')");
        t.commit();
    }
    EXPECT_EQ(count("ClientReference"), 1);
    // A failing statement inside the transaction takes everything of it back.
    try {
        SqliteTransaction t(db);
        db.execute("insert into ClientReference values ('second')");
        db.execute("insert into ClientReference values ('kept')"); // duplicate key
        t.commit();
    } catch (const SqliteError&) {
    }
    EXPECT_EQ(count("ClientReference"), 1);
}

TEST_F(SqliteTest, BoundValuesAreStoredVerbatim) {
    const std::string name = "O'Brien\"; drop table Liquid; --";
    SqliteStatement(db, "insert into LiquidFamily (LiquidFamilyName, GeneralInformation, "
                        "LiteratureRef) values (?, ?, ?)")
        .bind(1, name)
        .bind(2, 0.5)
        .bindNull(3)
        .run();
    const auto id = db.lastInsertRowId();
    SqliteStatement read(db, "select * from LiquidFamily where LiquidFamilyId = ?");
    read.bind(1, id);
    ASSERT_TRUE(read.step());
    EXPECT_EQ(read.columnText(1), name);
    EXPECT_TRUE(read.isNull(3));
    EXPECT_FALSE(read.step());
    EXPECT_EQ(count("Liquid"), 0);
}

TEST_F(SqliteTest, UserTextOfEachKindOfValue) {
    SeparatorScope comma(',');
    SqliteStatement s(db, "select 42, -1.0, 0.5, 0.1 + 0.2, 1e-5, 'a.b', null, 12345678901234567");
    ASSERT_TRUE(s.step());
    const std::vector<std::string> expected{"42",    "-1",  "0,5", "0,3",
                                            "1E-05", "a.b", "",    "12345678901234567"};
    for (int c = 0; c < s.columnCount(); ++c) {
        EXPECT_EQ(s.columnUserText(c), expected[c]) << "column " << c;
    }
}

TEST_F(SqliteTest, UserKeysAreNeverReused) {
    for (const char* table : {"LiquidFamily", "Liquid", "ViscosityGraph", "ViscosityCoord"}) {
        const std::string t = table;
        db.execute("insert into " + t + " default values");
        const auto first = db.lastInsertRowId();
        db.execute("delete from " + t + " where " + t + "Id = " + std::to_string(first));
        db.execute("insert into " + t + " default values");
        EXPECT_GT(db.lastInsertRowId(), first) << t;
    }
}

TEST_F(SqliteTest, TextLimitsAndGraphIdsAreEnforcedByTheFile) {
    EXPECT_THROW(db.execute("insert into LiquidFamily (LiquidFamilyName) values ('" +
                            std::string(51, 'x') + "')"),
                 SqliteError);
    db.execute("insert into LiquidFamily (LiquidFamilyName) values ('" + std::string(50, 'x') +
               "')");
    db.execute("insert into ViscosityGraph (ViscosityGraphId) values (32767)");
    EXPECT_THROW(db.execute("insert into ViscosityGraph (LiquidId) values (1)"), SqliteError);
}

// The check at start only reads: a file the engine may only read passes, and a damaged one
// is named without a change to it. A file a stopped save left half-written is checked as
// any opening would find it, with the save's journal played back.
TEST(DatabaseFileFaultTest, ChecksWithoutWritingAndPlaysBackAStoppedSave) {
    const std::string sound = makeTestDatabase(testDatabasePath("check.db"), true);
    const std::string readOnly = testDatabasePath("check-read-only.db");
    std::filesystem::copy_file(sound, readOnly);
    {
        std::fstream header(readOnly, std::ios::in | std::ios::out | std::ios::binary);
        header.seekp(18); // the write version: a newer writer made the file
        header.put(3);
    }
    const std::string damaged = testDatabasePath("check-damaged.db");
    std::filesystem::copy_file(sound, damaged);
    spoilFirstRow(damaged, "LiquidFamily");

    const std::string stopped = testDatabasePath("check-stopped.db");
    {
        SqliteConnection writer = SqliteConnection::openExisting(sound);
        writer.execute("pragma cache_size = 1"); // pages reach the file before the commit
        SqliteTransaction save(writer);
        SqliteStatement insert(writer, "insert into LiquidFamily (LiquidFamilyName) values (?)");
        for (int i = 0; i < 2000; ++i) {
            insert.bind(1, "Family " + std::to_string(i)).run();
            insert.reset();
        }
        // What the writer leaves when it is stopped here: the file half-changed and the
        // journal that takes it back.
        std::filesystem::copy_file(sound, stopped);
        std::filesystem::copy_file(sound + "-journal", stopped + "-journal");
    }

    struct Case {
        std::string path;
        DatabaseFault kind;
        std::string reason;
    };
    const Case cases[] = {
        {sound, DatabaseFault::NoFault, ""},
        {readOnly, DatabaseFault::NoFault, ""},
        {damaged, DatabaseFault::NoDatabase, "On tree page 2 cell 0: Extends off end of page"},
        {stopped, DatabaseFault::NoFault, ""}};
    for (const Case& c : cases) {
        const std::string before = fileBytes(c.path);
        const DatabaseFileFault fault = databaseFileFault(c.path);
        EXPECT_EQ(fault.kind, c.kind) << c.path;
        EXPECT_EQ(fault.reason, c.reason) << c.path;
        EXPECT_FALSE(std::filesystem::exists(c.path + "-journal")) << c.path;
        if (c.path != stopped) {
            EXPECT_TRUE(fileBytes(c.path) == before) << c.path << " changed";
        }
    }
    const SqliteConnection played = SqliteConnection::openReader(stopped);
    SqliteStatement families(played, "select count(*) from LiquidFamily");
    ASSERT_TRUE(families.step());
    EXPECT_EQ(families.columnInt64(0), 5) << "as last saved";
}

} // namespace
