#include "TestDatabase.h"

#include "DatabaseBuilder.h"

#include <cstdlib>
#include <filesystem>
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

} // namespace vorn
