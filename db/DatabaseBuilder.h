#pragma once
// Builds a database file from SQL scripts: the schema, then the shipped rows.
#include <string>
#include <vector>

namespace vorn {

// Replaces the file at path by a new database holding what the scripts create, run in
// order inside one transaction. On failure no file is left behind and SqliteError (or
// std::runtime_error for an unreadable script) is thrown.
void buildDatabase(const std::string& path, const std::vector<std::string>& scriptFiles);

} // namespace vorn
