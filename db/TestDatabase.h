#pragma once
// Database files for tests, built from the real schema and, when asked, the shipped rows
// (reference tables and the sample liquids).
#include <compare>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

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

// Copies of the database file at path as a writer stopped in the middle of a save leaves it
// (one that adds 2000 families): each copy half-changed, with the journal that takes the save
// back beside it. The file at path stays as last saved.
void copyStoppedMidSave(const std::string& path, const std::vector<std::string>& copies);

// A copy at path of the database file at source, in write-ahead-log mode, with beside it a log
// that holds a save the copy does not hold yet (a family "In the log"), as a program stopped
// after the save leaves them; without the log's index. `change` runs on the file before the
// save. Returns path.
std::string copyWithSaveInLog(const std::string& source, const std::string& path,
                              const std::function<void(const std::string&)>& change = {});

// Puts a database file into write-ahead-log mode; the log goes with the connection.
void useWriteAheadLog(const std::string& path);

// Sets one byte of a file.
void setFileByte(const std::string& path, std::int64_t offset, unsigned char value);

// The writes that the connections of this process prepare while the object lives (one object
// at a time), as the engine's authorizer names them: "insert", "update" or "delete", and the
// table, a foreign key's cascade included. The engine's own tables ("sqlite_sequence") are
// left out. Connections opened before the object are not watched.
class WritesRecorder {
public:
    struct Write {
        std::string action;
        std::string table;
        auto operator<=>(const Write&) const = default;
    };
    WritesRecorder();
    ~WritesRecorder();
    WritesRecorder(const WritesRecorder&) = delete;
    WritesRecorder& operator=(const WritesRecorder&) = delete;

    const std::set<Write>& writes() const { return writes_; }
    void record(Write write) { writes_.insert(std::move(write)); }

private:
    std::set<Write> writes_;
};

// Makes a file one that may only be read, for as long as the object lives. Its write bits go,
// and for root, whom no file mode stops, it is marked immutable, which binds root too: the
// engine then opens it for reading only, as it does a read-only file for any other user. A
// folder made so takes no new file and gives none up, while the files in it keep their own
// rights. made() is false where the file system cannot mark it.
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
    bool folder_ = false;
    bool immutable_ = false;
    bool made_ = false;
};

} // namespace vorn
