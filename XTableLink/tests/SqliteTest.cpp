#include "Sqlite.h"
#include "TestDatabase.h"
#include "TestHooks.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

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

// The files that lie beside a database file, with their bytes.
std::map<std::string, std::string> sideFiles(const std::string& path) {
    std::map<std::string, std::string> files;
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        if (std::filesystem::exists(path + suffix)) {
            files[suffix] = fileBytes(path + suffix);
        }
    }
    return files;
}

// The check at start changes nothing and leaves beside the file what was there: a file the
// engine may only read passes, a damaged one is named, a write-ahead log of the user's saves
// stays as it is, also beside a file too short to be a database. It sees the file as the
// program's writers will: a damaged index, a stored schema a writer refuses, a row its table's
// CHECK refuses, a trigger that would stop a save and a format the engine does not read are
// named with the engine's reason; what no save of the program's meets (a trigger of a table it
// never writes, a virtual table of a module the engine lacks) is no fault. A file a stopped
// save left half-written is checked as any opening would find it, with the save's journal
// played back.
TEST(DatabaseFileFaultTest, ChecksWithoutWritingAndPlaysBackAStoppedSave) {
    const std::string sound = makeTestDatabase(testDatabasePath("check.db"), true);
    const auto copyOfSound = [&](const std::string& name, const auto& change) {
        const std::string copy = testDatabasePath(name);
        std::filesystem::remove(copy);
        std::filesystem::copy_file(sound, copy);
        change(copy);
        return copy;
    };
    // The write version: a newer writer made the file.
    const std::string readOnly =
        copyOfSound("check-read-only.db", [](const std::string& p) { setFileByte(p, 18, 3); });
    const std::string damaged = copyOfSound(
        "check-damaged.db", [](const std::string& p) { spoilFirstRow(p, "LiquidFamily"); });
    const std::string index = copyOfSound("check-index.db", [](const std::string& p) {
        spoilFirstIndexEntry(p, "ViscosityGraphByLiquid");
    });
    const std::string noColumn = copyOfSound("check-no-column.db", [](const std::string& p) {
        rewriteStoredSchema(p, "LiquidFamily", "length(LiquidFamilyName)",
                            "length(LiquidFamilyNamX)");
    });
    const std::string noFunction = copyOfSound("check-no-function.db", [](const std::string& p) {
        rewriteStoredSchema(p, "LiquidFamily", "length(LiquidFamilyName)",
                            "char_length(LiquidFamilyName)");
    });
    const std::string longName = copyOfSound("check-long-name.db", [](const std::string& p) {
        SqliteConnection db = SqliteConnection::openExisting(p);
        db.execute("pragma ignore_check_constraints = on");
        db.execute("insert into LiquidFamily (LiquidFamilyName) values ('" + std::string(51, 'x') +
                   "')");
    });
    const auto withSchema = [&](const std::string& name, const std::string& sql) {
        return copyOfSound(name, [&](const std::string& p) {
            SqliteConnection::openExisting(p).executeScript(sql);
        });
    };
    const std::string savedTrigger = withSchema(
        "check-save-trigger.db", "create trigger Kept after insert on LiquidFamily begin "
                                 "insert into Gone values (new.LiquidFamilyId); end;");
    // Deleting a family deletes its liquids.
    const std::string deleteTrigger =
        withSchema("check-delete-trigger.db",
                   "create trigger Kept after delete on Liquid begin delete from Gone; end;");
    const std::string otherTrigger =
        withSchema("check-other-trigger.db",
                   "create table Notes (Text); create trigger Kept after insert on Notes begin "
                   "insert into Gone values (new.Text); end;");
    const std::string otherModule = withSchema(
        "check-other-module.db",
        "pragma writable_schema = on; insert into sqlite_master values ('table', 'Notes', "
        "'Notes', 0, 'create virtual table Notes using nomodule(Text)');");
    // The schema format: one the engine does not read.
    const std::string format =
        copyOfSound("check-format.db", [](const std::string& p) { setFileByte(p, 47, 0xdc); });
    const std::string logged = copyOfSound("check-wal.db", useWriteAheadLog);
    const std::string loggedDamaged = copyOfSound("check-wal-damaged.db", [](const std::string& p) {
        useWriteAheadLog(p);
        spoilFirstIndexEntry(p, "ViscosityGraphByLiquid");
    });
    // A log that holds a save the file does not hold yet, and its index, as a program that
    // stopped after the save leaves them.
    const std::string logHeld = testDatabasePath("check-wal-held.db");
    {
        const std::string writing = copyOfSound("check-wal-writing.db", useWriteAheadLog);
        SqliteConnection writer = SqliteConnection::openExisting(writing);
        writer.execute("insert into LiquidFamily (LiquidFamilyName) values ('In the log')");
        for (const char* suffix : {"", "-wal", "-shm"}) {
            std::filesystem::remove(logHeld + suffix);
            std::filesystem::copy_file(writing + suffix, logHeld + suffix);
        }
    }

    // The engine reads a file of one byte or none as empty and deletes a log beside it.
    const auto tooShort = [&](const std::string& name, const std::string& bytes) {
        const std::string path = testDatabasePath(name);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        std::filesystem::remove(path + "-wal");
        std::filesystem::copy_file(logHeld + "-wal", path + "-wal");
        return path;
    };
    const std::string emptyLogged = tooShort("check-empty-logged.db", "");
    const std::string byteLogged = tooShort("check-byte-logged.db", "S");

    const std::string stopped = testDatabasePath("check-stopped.db");
    // The same with a write-ahead log beside it that holds a save made on the file as last
    // saved: the engine plays the journal back before it reads the log.
    const std::string stoppedLogged = testDatabasePath("check-stopped-logged.db");
    const std::string logSource =
        copyWithSaveInLog(sound, testDatabasePath("check-stopped-logged-source.db"));
    std::filesystem::rename(logSource + "-wal", stoppedLogged + "-wal");
    copyStoppedMidSave(sound, {stopped, stoppedLogged});

    struct Case {
        std::string path;
        DatabaseFault kind;
        std::string reason;
    };
    const Case cases[] = {
        {sound, DatabaseFault::NoFault, ""},
        {readOnly, DatabaseFault::NoFault, ""},
        {damaged, DatabaseFault::NoDatabase, "On tree page 2 cell 0: Extends off end of page"},
        {index, DatabaseFault::NoDatabase, "row 1 missing from index ViscosityGraphByLiquid"},
        {noColumn, DatabaseFault::NoDatabase,
         "malformed database schema (LiquidFamily) - no such column: LiquidFamilyNamX"},
        {noFunction, DatabaseFault::NoDatabase, "unknown function: char_length()"},
        {longName, DatabaseFault::NoDatabase, "CHECK constraint failed in LiquidFamily"},
        {savedTrigger, DatabaseFault::NoDatabase, "no such table: main.Gone"},
        {deleteTrigger, DatabaseFault::NoDatabase, "no such table: main.Gone"},
        {otherTrigger, DatabaseFault::NoFault, ""},
        {otherModule, DatabaseFault::NoFault, ""},
        {format, DatabaseFault::NoDatabase, "unsupported file format"},
        {logged, DatabaseFault::NoFault, ""},
        {loggedDamaged, DatabaseFault::NoDatabase,
         "row 1 missing from index ViscosityGraphByLiquid"},
        {logHeld, DatabaseFault::NoFault, ""},
        {emptyLogged, DatabaseFault::NoDatabase, "it is empty"},
        {byteLogged, DatabaseFault::NoDatabase, "it is too short to be a database"},
        {stopped, DatabaseFault::NoFault, ""},
        {stoppedLogged, DatabaseFault::NoFault, ""}};
    for (const Case& c : cases) {
        const std::string before = fileBytes(c.path);
        auto besideBefore = sideFiles(c.path);
        const DatabaseFileFault fault = databaseFileFault(c.path);
        EXPECT_EQ(fault.kind, c.kind) << c.path;
        EXPECT_EQ(fault.reason, c.reason) << c.path;
        if (c.path != stopped && c.path != stoppedLogged) {
            EXPECT_TRUE(fileBytes(c.path) == before) << c.path << " changed";
        } else { // as any opening leaves it: the journal played back and gone
            besideBefore.erase("-journal");
        }
        EXPECT_TRUE(sideFiles(c.path) == besideBefore) << c.path << ": a file beside it";
    }
    const auto count = [](const std::string& path) {
        const SqliteConnection played = SqliteConnection::openExisting(path);
        SqliteStatement families(played, "select count(*) from LiquidFamily");
        return families.step() ? families.columnInt64(0) : -1;
    };
    EXPECT_EQ(count(stopped), 5) << "as last saved";
    EXPECT_EQ(count(logHeld), 6) << "the save in the log";
    EXPECT_EQ(count(stoppedLogged), 6) << "as last saved, with the save in the log";
}

// The names of the files that lie beside a database file.
std::set<std::string> sideFileNames(const std::string& path) {
    std::set<std::string> names;
    for (const auto& [suffix, bytes] : sideFiles(path)) {
        names.insert(suffix);
    }
    return names;
}

// A copy of the sound database whose header names a rollback journal, with a log beside it
// that holds a save the file does not hold yet, as a program in write-ahead-log mode that
// stopped after the save leaves it; or, unlogged, a copy in write-ahead-log mode alone.
std::string logModeCopy(const std::string& sound, const std::string& name, bool logged) {
    const std::string writing = testDatabasePath("writing-" + name);
    const std::string copy = testDatabasePath(name);
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::filesystem::remove(writing + suffix);
        std::filesystem::remove(copy + suffix);
    }
    std::filesystem::copy_file(sound, writing);
    useWriteAheadLog(writing);
    if (!logged) {
        std::filesystem::rename(writing, copy);
        return copy;
    }
    SqliteConnection writer = SqliteConnection::openExisting(writing);
    writer.execute("insert into LiquidFamily (LiquidFamilyName) values ('In the log')");
    for (const char* suffix : {"", "-wal"}) {
        std::filesystem::copy_file(writing + suffix, copy + suffix);
    }
    setFileByte(copy, 18, 1);
    setFileByte(copy, 19, 1);
    return copy;
}

// A file another connection has open, even an idle one, or one the program may only read, is
// checked as the gateway opens it: it passes at once, damage is still named, a log stays as it
// was, and the check leaves beside the file nothing the gateway's own opening would not leave.
TEST(DatabaseFileFaultTest, FileSharedOrReadOnlyIsCheckedAsTheGatewayOpensIt) {
    const std::string sound = makeTestDatabase(testDatabasePath("shared.db"), true);
    struct Case {
        const char* name;
        bool logged;
        bool damaged;
        DatabaseFault kind;
        std::string reason;
    };
    const Case cases[] = {{"sound.db", false, false, DatabaseFault::NoFault, ""},
                          {"damaged.db", false, true, DatabaseFault::NoDatabase,
                           "row 1 missing from index ViscosityGraphByLiquid"},
                          {"logged.db", true, false, DatabaseFault::NoFault, ""}};
    const auto copy = [&](const std::string& name, const Case& c) {
        const std::string path = logModeCopy(sound, name + c.name, c.logged);
        if (c.damaged) {
            spoilFirstIndexEntry(path, "ViscosityGraphByLiquid");
        }
        return path;
    };
    // Only the cases of a file the program may only read need the file system to keep root from
    // writing a file; the others run wherever it cannot.
    bool readOnlyMade = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            const std::string path = copy("held-", c);
            const SqliteConnection other = SqliteConnection::openExisting(path);
            const auto before = sideFiles(path);
            const DatabaseFileFault fault = databaseFileFault(path);
            EXPECT_EQ(fault.kind, c.kind);
            EXPECT_EQ(fault.reason, c.reason);
            EXPECT_EQ(sideFileNames(path), std::set<std::string>({"-shm", "-wal"}));
            EXPECT_TRUE(fileBytes(path + "-wal") == before.at("-wal")) << "the log changed";
        }
        {
            const std::string path = copy("read-only-", c);
            const std::string twin = copy("read-only-twin-", c);
            const ReadOnlyFile readOnly(path);
            const ReadOnlyFile twinReadOnly(twin);
            if (!readOnly.made() || !twinReadOnly.made()) {
                readOnlyMade = false;
                continue;
            }
            const std::string log = fileBytes(path + "-wal");
            const DatabaseFileFault fault = databaseFileFault(path);
            EXPECT_EQ(fault.kind, c.kind);
            EXPECT_EQ(fault.reason, c.reason);
            EXPECT_TRUE(fileBytes(path + "-wal") == log) << "the log changed";
            SqliteConnection::openWriter(twin).close();
            const auto left = sideFileNames(path);
            const auto gatewayLeft = sideFileNames(twin);
            EXPECT_FALSE(gatewayLeft.empty()) << "the engine could write the file";
            EXPECT_TRUE(
                std::includes(gatewayLeft.begin(), gatewayLeft.end(), left.begin(), left.end()));
        }
    }
    if (!readOnlyMade) {
        GTEST_SKIP() << "the file system cannot keep root from writing a file: the cases of a "
                        "file the program may only read did not run";
    }
}

// The engine's answers about access say nothing of the file, which may be whole; any other
// refusal says the file itself is of no use.
TEST(DatabaseFileFaultTest, EachRefusalHasTheKindOfItsCause) {
    const std::pair<int, DatabaseFault> cases[] = {
        {SQLITE_BUSY, DatabaseFault::Unavailable},
        {SQLITE_LOCKED, DatabaseFault::Unavailable},
        {SQLITE_PERM, DatabaseFault::Unavailable},
        {SQLITE_READONLY_ROLLBACK, DatabaseFault::Unavailable},
        {SQLITE_IOERR_READ, DatabaseFault::Unavailable},
        {SQLITE_CANTOPEN, DatabaseFault::Unavailable},
        {SQLITE_FULL, DatabaseFault::Unavailable},
        {SQLITE_NOTADB, DatabaseFault::NoDatabase},
        {SQLITE_CORRUPT, DatabaseFault::NoDatabase},
        {SQLITE_ERROR, DatabaseFault::NoDatabase}, // "unsupported file format"
        {SQLITE_FORMAT, DatabaseFault::NoDatabase}};
    for (const auto& [code, kind] : cases) {
        const DatabaseFileFault fault = faultOfRefusal(SqliteError("the reason", code));
        EXPECT_EQ(fault.kind, kind) << code;
        EXPECT_EQ(fault.reason, "the reason") << code;
    }
}

} // namespace
