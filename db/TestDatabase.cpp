#include "TestDatabase.h"

#include "DatabaseBuilder.h"
#include "Sqlite.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <unistd.h>

namespace vorn {

std::string schemaScriptPath() {
    return VORN_SCHEMA_SQL;
}
std::string sampleDataScriptPath() {
    return VORN_SAMPLE_DATA_SQL;
}

std::string testDatabasePath(const std::string& name) {
    const char* tmp = std::getenv("VORN_TEST_TMP");
    const std::filesystem::path folder =
        (tmp != nullptr && *tmp != '\0') ? std::filesystem::path(tmp)
                                         : std::filesystem::temp_directory_path() / "vorn-tests";
    std::filesystem::create_directories(folder);
    // ctest runs each test in a process of its own, many at once: the process id keeps
    // their files apart.
    return (folder / (std::to_string(::getpid()) + "-" + name)).string();
}

std::string makeTestDatabase(const std::string& path, bool withSampleData) {
    std::vector<std::string> scripts{schemaScriptPath()};
    if (withSampleData) {
        scripts.push_back(sampleDataScriptPath());
    }
    buildDatabase(path, scripts);
    return path;
}

std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void spoilFirstRow(const std::string& path, const std::string& table) {
    std::int64_t page = 0;
    std::int64_t pageSize = 0;
    {
        const SqliteConnection db = SqliteConnection::openExisting(path);
        SqliteStatement root(db, "select rootpage from sqlite_master where name = ?");
        root.bind(1, table);
        if (!root.step()) {
            throw std::runtime_error("no table " + table + " in " + path);
        }
        page = root.columnInt64(0);
        SqliteStatement size(db, "pragma page_size");
        size.step();
        pageSize = size.columnInt64(0);
    }
    // A table's leaf page: an 8-byte header, then the offsets of its rows, two bytes each.
    const std::int64_t start = (page - 1) * pageSize;
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekg(start + 8);
    unsigned char offset[2] = {};
    file.read(reinterpret_cast<char*>(offset), 2);
    file.seekp(start + offset[0] * 256 + offset[1]);
    file.put(static_cast<char>(0xff)); // the row's length, as a number too long for its page
}

} // namespace vorn
