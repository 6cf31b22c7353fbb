#include "TestDatabase.h"

#include "DatabaseBuilder.h"
#include "Sqlite.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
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

namespace {

// Where the first entry of the root page of table or index begins in the file.
std::int64_t firstCellOffset(const std::string& path, const std::string& name) {
    std::int64_t page = 0;
    std::int64_t pageSize = 0;
    {
        const SqliteConnection db = SqliteConnection::openExisting(path);
        SqliteStatement root(db, "select rootpage from sqlite_master where name = ?");
        root.bind(1, name);
        if (!root.step()) {
            throw std::runtime_error("no table or index " + name + " in " + path);
        }
        page = root.columnInt64(0);
        SqliteStatement size(db, "pragma page_size");
        size.step();
        pageSize = size.columnInt64(0);
    }
    // A leaf page: an 8-byte header, then the offsets of its entries, two bytes each.
    const std::int64_t start = (page - 1) * pageSize;
    std::ifstream file(path, std::ios::binary);
    file.seekg(start + 8);
    unsigned char offset[2] = {};
    file.read(reinterpret_cast<char*>(offset), 2);
    return start + offset[0] * 256 + offset[1];
}

unsigned char fileByte(const std::string& path, std::int64_t offset) {
    std::ifstream file(path, std::ios::binary);
    file.seekg(offset);
    return static_cast<unsigned char>(file.get());
}

} // namespace

void setFileByte(const std::string& path, std::int64_t offset, unsigned char value) {
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(offset);
    file.put(static_cast<char>(value));
}

void spoilFirstRow(const std::string& path, const std::string& table) {
    // The row's length, as a number too long for its page.
    setFileByte(path, firstCellOffset(path, table), 0xff);
}

void spoilFirstIndexEntry(const std::string& path, const std::string& index) {
    // An entry of a small index: its length and the length of its header in one byte each,
    // the types of its values, then the values; the first is the indexed column's.
    const std::int64_t cell = firstCellOffset(path, index);
    const unsigned char headerSize = fileByte(path, cell + 1);
    if (fileByte(path, cell) >= 0x80 || headerSize >= 0x80) {
        throw std::runtime_error("the first entry of " + index + " is not a small one");
    }
    const std::int64_t value = cell + 1 + headerSize;
    setFileByte(path, value, fileByte(path, value) ^ 0x40);
}

void rewriteStoredSchema(const std::string& path, const std::string& name, const std::string& from,
                         const std::string& to) {
    SqliteConnection db = SqliteConnection::openExisting(path);
    db.execute("pragma writable_schema = on");
    SqliteStatement(db, "update sqlite_master set sql = replace(sql, ?, ?) where name = ?")
        .bind(1, from)
        .bind(2, to)
        .bind(3, name)
        .run();
}

ReadOnlyFile::ReadOnlyFile(std::string path) : path_(std::move(path)) {
    ::chmod(path_.c_str(), 0444);
    immutable_ = ::geteuid() == 0 && setImmutable(true);
    made_ = ::geteuid() != 0 || immutable_;
}

ReadOnlyFile::~ReadOnlyFile() {
    if (immutable_) {
        setImmutable(false);
    }
    ::chmod(path_.c_str(), 0644);
}

bool ReadOnlyFile::setImmutable(bool on) const {
    const int fd = ::open(path_.c_str(), O_RDONLY);
    if (fd < 0) {
        return false;
    }
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

void useWriteAheadLog(const std::string& path) {
    SqliteConnection db = SqliteConnection::openExisting(path);
    db.execute("pragma journal_mode = wal");
}

} // namespace vorn
