#pragma once
// Database files for tests, built from the real schema and, when asked, the shipped rows
// (reference tables and the sample liquids).
#include <string>

namespace vorn {

std::string schemaScriptPath();
std::string sampleDataScriptPath();

// A path for a test database file named name, inside the test program's temporary folder
// (VORN_TEST_TMP, else the system's temporary folder), private to this process; the
// folder is created.
std::string testDatabasePath(const std::string& name);

// Builds a fresh database file at path (replacing any file there) and returns the path.
// Throws when the scripts fail.
std::string makeTestDatabase(const std::string& path, bool withSampleData);

// The bytes of a file; "" when it cannot be read.
std::string fileBytes(const std::string& path);

// Changes one byte of a database file: the first byte of the first row on the root page of
// table, so that the row claims more bytes than its page holds. The file's first page, which
// names the tables, stays whole.
void spoilFirstRow(const std::string& path, const std::string& table);

} // namespace vorn
