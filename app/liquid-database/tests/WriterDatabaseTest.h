#pragma once
// The fixture of the writing dialogs' tests: a fresh copy of the sample database for each
// test, named after it, as the program-wide database path; saves do not pause.
#include "Declaration.h"
#include "LiquidDatabaseWriter.h"
#include "Sqlite.h"
#include "TestDatabase.h"

#include <gtest/gtest.h>

#include <string>

namespace vorn {

class WriterDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path = makeTestDatabase(
            testDatabasePath(std::string(info->test_suite_name()) + "." + info->name() + ".db"),
            true);
        sDBPath = path;
        setSavePause(std::chrono::milliseconds(0));
    }
    void TearDown() override { sDBPath.clear(); }

    // The rows of a table, counted on a connection of the test's own.
    int count(const std::string& table) const {
        SqliteConnection db = SqliteConnection::openExisting(path);
        SqliteStatement s(db, "select count(*) from " + table);
        s.step();
        return static_cast<int>(s.columnInt64(0));
    }

    std::string path;
};

} // namespace vorn
