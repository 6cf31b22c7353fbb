/*
 * Builds a fresh database by reading each script whole and running the scripts in order inside one
 * transaction on a newly created file, and deletes that file again if any step throws.
 */
#include "DatabaseBuilder.h"

#include "Sqlite.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace vorn {

namespace {
std::string readScript(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + file);
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
} // namespace

void buildDatabase(const std::string& path, const std::vector<std::string>& scriptFiles) {
    // Any earlier file at path goes first, so the new database never starts from old contents.
    std::filesystem::remove(path);
    try {
        SqliteConnection db = SqliteConnection::create(path);
        SqliteTransaction transaction(db);
        for (const auto& file : scriptFiles) {
            db.executeScript(readScript(file));
        }
        transaction.commit();
    } catch (...) {
        std::error_code ignored;
        // The error_code form keeps a failed removal from throwing over the error being rethrown.
        std::filesystem::remove(path, ignored);
        throw;
    }
}

} // namespace vorn
