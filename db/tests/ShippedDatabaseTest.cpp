// The build's rule for the database beside the program: made from the shipped scripts when
// there is none, and never replaced once it is there, because it holds what the user stored.
// The rule runs in a small build of its own here, on copies of the scripts, so the user's
// file in the programs' folder is never touched.
#include "CDataMapper.h"
#include "Sqlite.h"
#include "TestDatabase.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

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
                                  "the new shipped database instead, remove that file and "
                                  "build again."),
              std::string::npos)
        << rebuild.output;

    // Removed by the user: the next build makes the shipped one again, without their row.
    fs::remove(database);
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

} // namespace
