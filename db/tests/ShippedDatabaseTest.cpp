// The build's rule for the database beside the program: made from the shipped scripts when
// there is none, and never replaced once it is there, because it holds what the user stored.
// The rule runs in small builds of their own here, so the user's file in the programs'
// folder is never touched: one on copies of the scripts, which the tests change, and one
// on the database folder of this very build (its CMakeLists.txt, scripts and tool).
#include "CDataMapper.h"
#include "Sqlite.h"
#include "TestDatabase.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

using namespace vorn;
namespace fs = std::filesystem;

namespace {

struct Outcome {
    int status = -1;
    std::string output;
};

Outcome run(const std::string& command) {
    Outcome r;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen((command + " 2>&1").c_str(), "r"), ::pclose);
    if (!pipe) {
        return r;
    }
    char buffer[4096];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe.get())) {
        r.output.append(buffer, n);
    }
    r.status = ::pclose(pipe.release());
    return r;
}

std::string quoted(const fs::path& p) {
    return "'" + p.string() + "'";
}

class ShippedDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::remove_all(root);
        fs::create_directories(root / "scripts");
        fs::copy_file(schemaScriptPath(), schema);
        fs::copy_file(sampleDataScriptPath(), data);
        fs::create_directories(root / "project");
        std::ofstream(root / "project" / "CMakeLists.txt")
            << "cmake_minimum_required(VERSION 3.25)\nproject(rule NONE)\n"
            << "include(\"" VORN_SHIPPED_DATABASE_MODULE "\")\n"
            << "vorn_shipped_database(vorn_database DATABASE \"" << database.string()
            << "\" TOOL \"" VORN_MAKEDB "\" SCRIPTS \"" << schema.string() << "\" \""
            << data.string() << "\")\n";
        const Outcome configure = run(std::string(VORN_CMAKE_COMMAND) + " -S " +
                                      quoted(root / "project") + " -B " + quoted(root / "build"));
        ASSERT_EQ(configure.status, 0) << configure.output;
    }
    void TearDown() override { fs::remove_all(root); }

    Outcome build() const {
        return run(std::string(VORN_CMAKE_COMMAND) + " --build " + quoted(root / "build"));
    }
    int rows(const std::string& table, const std::string& condition = "") const {
        CDataMapper mapper;
        EXPECT_TRUE(mapper.openDBConnection(database.string()));
        return mapper.getRecord(condition, table)->getNumberOfRows();
    }

    const fs::path root = testDatabasePath("shipped-rule");
    const fs::path schema = root / "scripts" / "schema.sql";
    const fs::path data = root / "scripts" / "sample-data.sql";
    const fs::path database = root / "bin" / "vorn.db";
};

TEST_F(ShippedDatabaseTest, IsMadeWhenMissingAndKeptWithTheUsersRowsWhenTheScriptsChange) {
    Outcome first = build();
    ASSERT_EQ(first.status, 0) << first.output;
    ASSERT_TRUE(fs::exists(database)) << first.output;
    EXPECT_EQ(rows("PipeElement"), 39);
    EXPECT_FALSE(fs::exists(database.string() + ".new"));
    const int families = rows("LiquidFamily");

    {
        const SqliteConnection db = SqliteConnection::openWriter(database.string());
        SqliteStatement(db, "insert into LiquidFamily (LiquidFamilyName) values (?)")
            .bind(1, std::string_view("Mine"))
            .step();
    }
    // An update of the checkout brings new shipped scripts.
    std::ofstream(data, std::ios::app) << "\n-- a later shipped row set\n";
    const Outcome rebuild = build();
    ASSERT_EQ(rebuild.status, 0) << rebuild.output;
    EXPECT_EQ(rows("LiquidFamily", "LiquidFamilyName = 'Mine'"), 1);
    EXPECT_EQ(rows("LiquidFamily"), families + 1);
    // One line names the kept file and how to take the shipped one.
    EXPECT_NE(rebuild.output.find("Kept " + database.string() +
                                  " as it is (the shipped "
                                  "database scripts have changed since it was made); to take "
                                  "the new shipped database instead, move that file out of "
                                  "its folder and build again (the moved file keeps your "
                                  "data)."),
              std::string::npos)
        << rebuild.output;

    // Moved away by the user: the next build makes the shipped one again, without their row.
    fs::rename(database, database.string() + ".mine");
    const Outcome fresh = build();
    ASSERT_EQ(fresh.status, 0) << fresh.output;
    EXPECT_EQ(rows("LiquidFamily"), families);
    EXPECT_EQ(fresh.output.find("Kept "), std::string::npos) << fresh.output;
    // And an unchanged build says nothing of it.
    const Outcome again = build();
    EXPECT_EQ(again.output.find("Kept "), std::string::npos) << again.output;
}

TEST_F(ShippedDatabaseTest, ScriptsThatFailLeaveNoFileBehind) {
    std::ofstream(data, std::ios::app) << "\nthis is no statement;\n";
    const Outcome failed = build();
    EXPECT_NE(failed.status, 0) << failed.output;
    EXPECT_FALSE(fs::exists(database));
    EXPECT_FALSE(fs::exists(database.string() + ".new"));
}

// The database folder as this build has it, built into a folder of the test's own: its
// CMakeLists.txt and scripts as they are, so the database it makes or keeps is the test's,
// never the user's. Its programs are the ones this build made: add_executable takes the
// built tool as it is, libraries become empty targets and their compile settings go.
class RealDatabaseTargetTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::remove_all(root);
        fs::create_directories(database.parent_path());
        fs::create_directories(root / "project");
        std::ofstream(root / "project" / "CMakeLists.txt")
            << "cmake_minimum_required(VERSION 3.25)\nproject(real NONE)\n"
            << "function(add_executable name)\n"
            << "    _add_executable(${name} IMPORTED GLOBAL)\n"
            << "    set_property(TARGET ${name} PROPERTY IMPORTED_LOCATION \"" VORN_MAKEDB "\")\n"
            << "endfunction()\n"
            << "function(add_library name)\n"
            << "    if(\"${ARGV1}\" STREQUAL \"ALIAS\")\n"
            << "        _add_library(${ARGV})\n"
            << "    else()\n"
            << "        _add_library(${name} INTERFACE)\n"
            << "    endif()\n"
            << "endfunction()\n"
            << "foreach(command target_include_directories target_link_libraries "
               "target_compile_definitions set_target_properties)\n"
            << "    cmake_language(EVAL CODE \"function(${command})\\nendfunction()\")\n"
            << "endforeach()\n"
            << "add_subdirectory(\"" VORN_DATABASE_FOLDER "\" db)\n";
        const Outcome configure = run(std::string(VORN_CMAKE_COMMAND) + " -S " +
                                      quoted(root / "project") + " -B " + quoted(root / "build"));
        ASSERT_EQ(configure.status, 0) << configure.output;
    }
    void TearDown() override { fs::remove_all(root); }

    Outcome build() const {
        return run(std::string(VORN_CMAKE_COMMAND) + " --build " + quoted(root / "build") +
                   " --target vorn_database");
    }

    const fs::path root = testDatabasePath("real-target");
    const fs::path database = root / "build" / "bin" / "vorn.db";
};

TEST_F(RealDatabaseTargetTest, KeepsTheFileThatIsThereThoughTheScriptsAreNewer) {
    SqliteConnection::create(database.string()).execute("create table Mine (Note text)");
    // Last written long before the checkout's scripts, as after an update of the checkout.
    fs::last_write_time(database, fs::file_time_type::clock::now() - std::chrono::hours(24 * 3650));
    const std::string before = fileBytes(database);

    const Outcome outcome = build();
    ASSERT_EQ(outcome.status, 0) << outcome.output;
    EXPECT_EQ(fileBytes(database), before) << outcome.output;
    EXPECT_NE(outcome.output.find("Kept " + database.string() + " as it is"), std::string::npos)
        << outcome.output;
}

// What lies there and is no database is kept as well, and the build's line says what it is.
TEST_F(RealDatabaseTargetTest, KeepsAndNamesAFileThatIsNoDatabase) {
    struct Case {
        bool folder;
        std::string bytes;
        const char* reason;
    };
    const Case cases[] = {{false, "", "it is empty"},
                          {false, std::string(4096, '\x5a'), "it is not an SQLite database"},
                          {true, "", "it is a folder"}};
    for (const Case& c : cases) {
        fs::remove_all(database);
        if (c.folder) {
            fs::create_directory(database);
        } else {
            std::ofstream(database, std::ios::binary) << c.bytes;
        }
        const Outcome outcome = build();
        ASSERT_EQ(outcome.status, 0) << outcome.output;
        if (c.folder) {
            EXPECT_TRUE(fs::is_directory(database));
        } else {
            EXPECT_EQ(fileBytes(database), c.bytes) << c.reason;
        }
        EXPECT_NE(outcome.output.find("Kept " + database.string() +
                                      " as it is, but it is no database (" + c.reason +
                                      ") and VORN cannot use it; to take the shipped database "
                                      "instead, move it out of its folder and build again."),
                  std::string::npos)
            << outcome.output;
    }
}

// A file the build may not read (its rights) may be the user's whole database: the build keeps
// it, never puts a new one in its place, and its line advises nothing that removes it.
TEST(ShippedDatabaseStepTest, KeepsAFileItMayNotRead) {
    // Root reads any file, so then the step runs as a user without rights. That user must
    // reach the step and the scripts it hashes, which the checkout and the build may not let
    // it (a clone in a private temporary folder): they are copied into a folder of the
    // system's temporary folder, open to every user.
    const fs::path folder =
        fs::temp_directory_path() / ("vorn-unreadable-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::permissions(folder, fs::perms::all);
    const auto copied = [&](const fs::path& file) {
        const fs::path copy = folder / file.filename();
        fs::copy_file(file, copy, fs::copy_options::overwrite_existing);
        fs::permissions(copy,
                        fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
        return copy;
    };
    const fs::path step = copied(fs::path(VORN_DATABASE_FOLDER) / "ShippedDatabaseStep.cmake");
    const fs::path schema = copied(schemaScriptPath());
    const fs::path data = copied(sampleDataScriptPath());
    const fs::path database = folder / "vorn.db";
    makeTestDatabase(database.string(), true);
    SqliteConnection::openExisting(database.string())
        .execute("insert into LiquidFamily (LiquidFamilyName) values ('Mine')");
    const std::string before = fileBytes(database);
    fs::permissions(database, fs::perms::none);
    const std::string withoutRights =
        ::geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
    const Outcome outcome =
        run(withoutRights + VORN_CMAKE_COMMAND + " -DDATABASE=" + quoted(database) +
            " -DTOOL=" + quoted(VORN_MAKEDB) + " " +
            quoted(fs::path("-DSCRIPTS=" + schema.string() + "|" + data.string())) +
            " -DSTAMP=" + quoted(folder / "stamp") + " -P " + quoted(step));
    fs::permissions(database, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(outcome.status, 0) << outcome.output;
    EXPECT_TRUE(fileBytes(database) == before) << "replaced: " << outcome.output;
    EXPECT_NE(outcome.output.find("Kept " + database.string() +
                                  " as it is, but it cannot be read; check that you may read "
                                  "and write it. VORN cannot use it until then."),
              std::string::npos)
        << outcome.output;
    fs::remove_all(folder);
}

// A writer of the user's database (the program, or any tool) stopped by SIGKILL in the
// middle of a transaction that has already written into the file: its journal stays beside
// the file, holding the file's earlier pages.
void killWriterInTransaction(const fs::path& database) {
    int ready[2];
    int hold[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(hold), 0);
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        ::close(ready[0]);
        ::close(hold[1]);
        try {
            SqliteConnection db = SqliteConnection::openExisting(database.string());
            // A page cache this small makes the engine write changed pages into the file
            // before the commit, once their earlier contents are safe in the journal.
            db.execute("pragma cache_size = 2");
            SqliteTransaction transaction(db);
            const std::string text(500, 'u');
            SqliteStatement(db, "update LiquidFamily set GeneralInformation = ?")
                .bind(1, text)
                .run();
            SqliteStatement insert(db, "insert into LiquidFamily (LiquidFamilyName, "
                                       "GeneralInformation) values ('Unsaved', ?)");
            for (int i = 0; i < 300; ++i) {
                insert.bind(1, text).run();
                insert.reset();
            }
            const char written = 1;
            if (::write(ready[1], &written, 1) == 1) {
                char never;
                (void)!::read(hold[0], &never, 1); // ends only when the test has gone
            }
        } catch (...) {
        }
        ::_exit(1);
    }
    ::close(ready[1]);
    ::close(hold[0]);
    char written = 0;
    const bool underWay = ::read(ready[0], &written, 1) == 1;
    ::kill(writer, SIGKILL);
    int status = 0;
    ::waitpid(writer, &status, 0);
    ::close(ready[0]);
    ::close(hold[1]);
    ASSERT_TRUE(underWay) << "the writer failed before its transaction was under way";
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
}

std::int64_t count(const SqliteConnection& db, const std::string& sql) {
    SqliteStatement select(db, sql);
    return select.step() ? select.columnInt64(0) : -1;
}

// The line of the build that names a log it moved aside, and the name it took.
std::string movedAsideLine(const fs::path& log, const fs::path& kept, const char* suffix) {
    return "Moved " + log.string() + " to " + kept.string() +
           ": it lay beside no vorn.db, and may hold what the earlier vorn.db needs (its last "
           "saves, or what takes back a save stopped midway). To keep it, put it beside that "
           "file as that file's name followed by \"" +
           suffix + "\" before anything opens the file.";
}

std::int64_t familiesOf(const fs::path& database) {
    const SqliteConnection db = SqliteConnection::openExisting(database.string());
    return count(db, "select count(*) from LiquidFamily");
}

// The new database is whole and holds the shipped rows only.
void expectShipped(const fs::path& database, std::int64_t families) {
    try {
        const SqliteConnection db = SqliteConnection::openExisting(database.string());
        SqliteStatement check(db, "pragma integrity_check");
        ASSERT_TRUE(check.step());
        EXPECT_EQ(check.columnText(0), "ok");
        EXPECT_EQ(count(db, "select count(*) from LiquidFamily"), families);
        EXPECT_EQ(count(db, "select count(*) from PipeElement"), 39);
    } catch (const SqliteError& e) {
        FAIL() << "the new database cannot be read: " << e.what();
    }
}

// The journal of a writer stopped midway stays beside the file the user moves away, and the
// build makes the new file: the journal is no part of the new file, nor is it lost, since the
// moved file needs it to take the stopped save back.
TEST_F(RealDatabaseTargetTest, DatabaseMadeAfterAWriterWasKilledIsWhole) {
    const Outcome first = build();
    ASSERT_EQ(first.status, 0) << first.output;
    const std::int64_t shippedFamilies = familiesOf(database);
    {
        // The user's own families, stored before.
        SqliteConnection db = SqliteConnection::openExisting(database.string());
        SqliteTransaction transaction(db);
        SqliteStatement insert(db, "insert into LiquidFamily (LiquidFamilyName, "
                                   "GeneralInformation) values ('Mine', ?)");
        const std::string text(300, 'm');
        for (int i = 0; i < 40; ++i) {
            insert.bind(1, text).run();
            insert.reset();
        }
        transaction.commit();
    }
    killWriterInTransaction(database);
    const fs::path journal = database.string() + "-journal";
    ASSERT_TRUE(fs::exists(journal));
    const std::string journalBytes = fileBytes(journal);

    // The user moves the file away (the advice of a refusal) and builds.
    const fs::path moved = database.string() + ".mine";
    fs::rename(database, moved);
    const Outcome again = build();
    ASSERT_EQ(again.status, 0) << again.output;
    const fs::path kept = journal.string() + ".of-the-earlier-vorn.db";
    EXPECT_FALSE(fs::exists(journal));
    EXPECT_TRUE(fileBytes(kept) == journalBytes) << again.output;
    EXPECT_NE(again.output.find(movedAsideLine(journal, kept, "-journal")), std::string::npos)
        << again.output;
    expectShipped(database, shippedFamilies);

    // Put back beside the moved file, it takes the stopped save out of it.
    fs::rename(kept, moved.string() + "-journal");
    EXPECT_EQ(familiesOf(moved), shippedFamilies + 40);
}

// The write-ahead log of a file the user moved away holds its last saves: the build moves it
// aside under a name that does not take the place of one it moved before, and the moved file
// reads them again once the log is back beside it. An empty journal, which holds nothing, and
// the index of the log go.
TEST_F(RealDatabaseTargetTest, LogOfAMovedDatabaseIsKeptAsideWithItsSaves) {
    const Outcome first = build();
    ASSERT_EQ(first.status, 0) << first.output;
    const std::int64_t shippedFamilies = familiesOf(database);
    // VORN stopped after a save that is still in the log alone; the user moved the file away
    // without it.
    const fs::path moved = copyWithSaveInLog(database.string(), (root / "moved.db").string());
    const fs::path log = database.string() + "-wal";
    fs::rename(moved.string() + "-wal", log);
    std::ofstream(database.string() + "-shm") << "the index of the log";
    fs::remove(database);
    std::ofstream(database.string() + "-journal").flush();
    const fs::path earlier = log.string() + ".of-the-earlier-vorn.db";
    std::ofstream(earlier) << "moved aside by an earlier build";
    const std::string logBytes = fileBytes(log);
    ASSERT_GT(logBytes.size(), 0u);

    const Outcome again = build();
    ASSERT_EQ(again.status, 0) << again.output;
    const fs::path kept = earlier.string() + ".2";
    EXPECT_TRUE(fileBytes(kept) == logBytes) << again.output;
    EXPECT_EQ(fileBytes(earlier), "moved aside by an earlier build");
    EXPECT_NE(again.output.find(movedAsideLine(log, kept, "-wal")), std::string::npos)
        << again.output;
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        EXPECT_FALSE(fs::exists(database.string() + suffix)) << suffix;
    }
    EXPECT_EQ(again.output.find("-journal"), std::string::npos) << again.output;
    expectShipped(database, shippedFamilies);

    EXPECT_EQ(familiesOf(moved), shippedFamilies);
    fs::rename(kept, moved.string() + "-wal");
    EXPECT_EQ(familiesOf(moved), shippedFamilies + 1) << "the save in the log";
}

// A file kept beside its log, or its journal, is named with them in the build's line, to be
// moved together.
TEST_F(RealDatabaseTargetTest, KeptFileIsNamedWithTheLogsThatBelongToIt) {
    struct Case {
        std::string bytes;
        std::vector<const char*> logs;
        std::string advice;
    };
    const Case cases[] = {
        {"",
         {"-wal"},
         " as it is, but it is no database (it is empty) and VORN cannot use it; to take the "
         "shipped database instead, move it out of its folder together with the vorn.db-wal "
         "beside it, which belongs to it, and build again."},
        {std::string(4096, '\x5a'),
         {"-journal", "-wal"},
         " as it is, but it is no database (it is not an SQLite database) and VORN cannot use "
         "it; to take the shipped database instead, move it out of its folder together with the "
         "vorn.db-journal and vorn.db-wal beside it, which belong to it, and build again."}};
    for (const Case& c : cases) {
        std::ofstream(database, std::ios::binary | std::ios::trunc) << c.bytes;
        for (const char* suffix : c.logs) {
            std::ofstream(database.string() + suffix, std::ios::binary) << "saves";
        }
        const Outcome outcome = build();
        ASSERT_EQ(outcome.status, 0) << outcome.output;
        EXPECT_NE(outcome.output.find("Kept " + database.string() + c.advice), std::string::npos)
            << outcome.output;
        for (const char* suffix : c.logs) {
            EXPECT_EQ(fileBytes(database.string() + suffix), "saves");
        }
        EXPECT_EQ(fileBytes(database), c.bytes);
    }
    // A database of the user's, built before, with its log.
    fs::remove(database);
    for (const char* suffix : {"-journal", "-wal"}) {
        fs::remove(database.string() + suffix);
    }
    SqliteConnection::create(database.string()).execute("create table Mine (Note text)");
    std::ofstream(database.string() + "-wal", std::ios::binary) << "saves";
    const Outcome outcome = build();
    EXPECT_NE(outcome.output.find("Kept " + database.string() +
                                  " as it is (it is your database); to take the shipped "
                                  "database instead, move that file out of its folder together "
                                  "with the vorn.db-wal beside it, which belongs to it, and "
                                  "build again (the moved file keeps your data)."),
              std::string::npos)
        << outcome.output;
}

} // namespace
