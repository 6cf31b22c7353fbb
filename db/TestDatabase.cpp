/*
 * Makes, damages and copies database files for tests. The byte-level helpers find the root page of
 * a table or index through sqlite_master and the page size, then read or overwrite single bytes
 * with plain file streams. WritesRecorder puts an authorizer on each connection opened after it
 * through an auto-extension, and the authorizer fills a single file-scope pointer, so one recorder
 * at a time. ReadOnlyFile drops write bits and, for root, sets the immutable flag, undoing both
 * when destroyed. The save helpers leave a journal or write-ahead log beside copied files.
 */
#include "TestDatabase.h"

#include "DatabaseBuilder.h"
#include "Sqlite.h"

#include <sqlite3.h>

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
    // An empty VORN_TEST_TMP counts as unset and falls back to vorn-tests in the system's
    // temporary folder.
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
        // The connection lives only in this block, so it is closed before the file is read raw
        // below.
        const SqliteConnection db = SqliteConnection::openExisting(path);
        SqliteStatement root(db, "select rootpage from sqlite_master where name = ?");
        root.bind(1, name);
        if (!root.step()) {
            throw std::runtime_error("no table or index " + name + " in " + path);
        }
        // rootpage counts from 1, hence the (page - 1) below.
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
    // The two bytes are a big-endian offset from the page start: page 3, page size 4096 and bytes
    // 0x0f 0xc8 give 8192 + 4040 = 12232.
    return start + offset[0] * 256 + offset[1];
}

unsigned char fileByte(const std::string& path, std::int64_t offset) {
    std::ifstream file(path, std::ios::binary);
    file.seekg(offset);
    // Past the end get() returns EOF, which the cast turns into 0xff.
    return static_cast<unsigned char>(file.get());
}

} // namespace

void setFileByte(const std::string& path, std::int64_t offset, unsigned char value) {
    // Opening with in and out keeps the file from being truncated; a missing file is not created,
    // and the put then does nothing.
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
    // The byte at cell is the entry's length, the one after it the header's size.
    const unsigned char headerSize = fileByte(path, cell + 1);
    // A byte of 0x80 or more means a longer varint, which would move every offset below.
    if (fileByte(path, cell) >= 0x80 || headerSize >= 0x80) {
        throw std::runtime_error("the first entry of " + index + " is not a small one");
    }
    // The header size counts its own byte, so the first value starts headerSize bytes after cell +
    // 1: a header size of 3 puts it at cell + 4.
    const std::int64_t value = cell + 1 + headerSize;
    // Flipping one bit changes the value while the entry's lengths and types stay as they are.
    setFileByte(path, value, fileByte(path, value) ^ 0x40);
}

void rewriteStoredSchema(const std::string& path, const std::string& name, const std::string& from,
                         const std::string& to) {
    SqliteConnection db = SqliteConnection::openExisting(path);
    // Without writable_schema the engine refuses updates to sqlite_master.
    db.execute("pragma writable_schema = on");
    SqliteStatement(db, "update sqlite_master set sql = replace(sql, ?, ?) where name = ?")
        .bind(1, from)
        .bind(2, to)
        .bind(3, name)
        .run();
}

namespace {

// Set by the WritesRecorder constructor and cleared by its destructor, so a second recorder would
// take it over.
WritesRecorder* recorder = nullptr;

// Maps the action code to a word and records writes to tables whose names do not start with
// sqlite_; it always returns SQLITE_OK, so it never denies a statement.
int recordWrite(void*, int action, const char* table, const char*, const char*, const char*) {
    const char* name = action == SQLITE_INSERT   ? "insert"
                       : action == SQLITE_UPDATE ? "update"
                       : action == SQLITE_DELETE ? "delete"
                                                 : nullptr;
    if (name != nullptr && recorder != nullptr && table != nullptr &&
        std::string_view(table).substr(0, 7) != "sqlite_") {
        recorder->record({name, table});
    }
    return SQLITE_OK;
}

// Runs for every connection opened while a recorder lives.
int watchConnection(sqlite3* db, const char**, const sqlite3_api_routines*) {
    sqlite3_set_authorizer(db, recordWrite, nullptr);
    return SQLITE_OK;
}

} // namespace

WritesRecorder::WritesRecorder() {
    recorder = this;
    // Auto-extensions run only on connections opened from now on.
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(watchConnection));
}

WritesRecorder::~WritesRecorder() {
    // Connections still open keep the authorizer; the null check in recordWrite makes it record
    // nothing once recorder is cleared.
    sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(watchConnection));
    recorder = nullptr;
}

ReadOnlyFile::ReadOnlyFile(std::string path)
    : path_(std::move(path)), folder_(std::filesystem::is_directory(path_)) {
    ::chmod(path_.c_str(), folder_ ? 0555 : 0444);
    // Only root tries the immutable flag; made_ is then true for any other user, and for root only
    // when the flag took.
    immutable_ = ::geteuid() == 0 && setImmutable(true);
    made_ = ::geteuid() != 0 || immutable_;
}

ReadOnlyFile::~ReadOnlyFile() {
    if (immutable_) {
        setImmutable(false);
    }
    ::chmod(path_.c_str(), folder_ ? 0755 : 0644);
}

bool ReadOnlyFile::setImmutable(bool on) const {
    // A read-only descriptor suffices for the flag ioctls; where the file system lacks them the
    // ioctl fails and the result is false.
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

void copyStoppedMidSave(const std::string& path, const std::vector<std::string>& copies) {
    SqliteConnection writer = SqliteConnection::openExisting(path);
    writer.execute("pragma cache_size = 1"); // pages reach the file before the commit
    SqliteTransaction save(writer);
    SqliteStatement insert(writer, "insert into LiquidFamily (LiquidFamilyName) values (?)");
    // Two thousand rows under a one-page cache push changed pages into the file while the
    // transaction is still open.
    for (int i = 0; i < 2000; ++i) {
        insert.bind(1, "Family " + std::to_string(i)).run();
        insert.reset();
    }
    constexpr auto replace = std::filesystem::copy_options::overwrite_existing;
    // The copies are taken while save is still uncommitted, so each pairs the half-changed file
    // with its journal.
    for (const std::string& copy : copies) {
        std::filesystem::copy_file(path, copy, replace);
        std::filesystem::copy_file(path + "-journal", copy + "-journal", replace);
    }
}

std::string copyWithSaveInLog(const std::string& source, const std::string& path,
                              const std::function<void(const std::string&)>& change) {
    const std::string writing = path + ".writing";
    constexpr auto replace = std::filesystem::copy_options::overwrite_existing;
    // The work happens on a side file, so source is never touched.
    std::filesystem::copy_file(source, writing, replace);
    useWriteAheadLog(writing);
    if (change) {
        change(writing);
    }
    {
        // Copied while writer is still open: closing the last connection would checkpoint the log
        // into the file and remove it.
        const SqliteConnection writer = SqliteConnection::openExisting(writing);
        SqliteStatement(writer, "insert into LiquidFamily (LiquidFamilyName) values ('In the log')")
            .run();
        std::filesystem::copy_file(writing, path, replace);
        std::filesystem::copy_file(writing + "-wal", path + "-wal", replace);
    }
    std::filesystem::remove(writing);
    return path;
}

void useWriteAheadLog(const std::string& path) {
    SqliteConnection db = SqliteConnection::openExisting(path);
    // The wal journal mode is stored in the file, so it outlasts this connection.
    db.execute("pragma journal_mode = wal");
}

} // namespace vorn
