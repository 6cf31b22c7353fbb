#pragma once
// Database files for tests, built from the real schema and, when asked, the shipped rows
// (reference tables and the sample liquids).
#include <cstdint>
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

// Changes one byte of a database file: the first value of the first entry on the root page of
// index, so that the entry names no row of its table. Every page stays well formed; only a
// check that compares the index with its table finds the damage.
void spoilFirstIndexEntry(const std::string& path, const std::string& index);

// Changes the stored statement that made `name`, as a hand edit with "pragma writable_schema"
// does: `from` becomes `to`, and the engine checks nothing.
void rewriteStoredSchema(const std::string& path, const std::string& name, const std::string& from,
                         const std::string& to);

// Puts a database file into write-ahead-log mode; the log goes with the connection.
void useWriteAheadLog(const std::string& path);

// Sets one byte of a file.
void setFileByte(const std::string& path, std::int64_t offset, unsigned char value);

// Makes a file one that may only be read, for as long as the object lives. Its write bits go,
// and for root, whom no file mode stops, it is marked immutable, which binds root too: the
// engine then opens it for reading only, as it does a read-only file for any other user.
// made() is false where the file system cannot mark it.
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(std::string path);
    ~ReadOnlyFile();
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    bool made() const { return made_; }

private:
    bool setImmutable(bool on) const;
    std::string path_;
    bool immutable_ = false;
    bool made_ = false;
};

} // namespace vorn
