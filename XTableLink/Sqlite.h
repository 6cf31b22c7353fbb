#pragma once
// A thin RAII layer over the SQLite C API. Every handle is released on every path: a
// connection closes when its object goes, a statement is finalized when its object goes,
// and a transaction that was not committed is rolled back. Failures throw SqliteError
// carrying the engine's own message, so callers decide in one place what the user sees.
// Values that come from a user are always bound, never spliced into statement text.
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace vorn {

// The text shown when a database path names no file.
inline constexpr const char* kDatabaseNotFound = "Database not found";

class SqliteError : public std::runtime_error {
public:
    explicit SqliteError(const std::string& message, int code = 1)
        : std::runtime_error(message), code_(code) {}
    int code() const noexcept { return code_; }

private:
    int code_;
};

// True when the path names an existing plain file (a directory is not a database).
bool isDatabaseFile(const std::string& path);
// The refusal of a path that names no file: kDatabaseNotFound, as the engine's "cannot open".
SqliteError databaseNotFound();
// True for that refusal, which names nothing of a file: there is none.
bool isDatabaseNotFound(const SqliteError& refusal);

// A table the program's saves write: they insert into it, and delete from it when `deleted`.
struct WrittenTable {
    const char* name;
    bool deleted;
};
// Every table the program's saves write, with the saves the check at start compiles for each.
std::span<const WrittenTable> writtenTables();

// What keeps the program from using the file at a database path.
enum class DatabaseFault {
    // A database the program can use, or nothing there (the opener's kDatabaseNotFound).
    NoFault,
    // What lies there is no database, or a damaged one: its content is the cause.
    NoDatabase,
    // The system refuses the file now (another program holds it, its rights, the disk): the
    // file itself may be whole.
    Unavailable,
};

struct DatabaseFileFault {
    DatabaseFault kind = DatabaseFault::NoFault;
    std::string reason; // in the engine's words where the engine found it
};

// Why what lies at path is no database the program can use. The check sees the file as the
// program will: it reads the schema as a connection that may write (the engine skips CHECK
// constraints on one that may only read), compiles the saves the program sends to the tables
// it writes (a trigger of one of them that names a table the file lacks fails only there) and
// runs the engine's full check, indexes against their tables and rows against their CHECK
// constraints included. A folder, a file of no more than one byte (which the engine would read
// as an empty database, deleting a write-ahead log beside it), a file the engine cannot read as
// a database, a database without a single table, a schema the engine refuses and a damaged
// file (the first finding of the engine's check) are NoDatabase; a file another program holds
// past the busy timeout, or one the system will not let the program read, is Unavailable with
// the engine's reason. A file another connection has open, or one the program may only read,
// passes as it does at the gateway's opening. The check changes nothing and leaves beside the
// file no more than the gateway's opening would: on a file nothing else has open and the
// program may write, nothing new whatever it decides; a log already there stays as it is.
// Only a journal left by a writer stopped mid-save is played back first and removed, as the
// gateway's opening does; in a folder the program may not write, where the engine can remove
// nothing, its header is cleared where it lies, and the file then opens with every committed
// save.
DatabaseFileFault databaseFileFault(const std::string& path);

// What the engine's refusal of a file says of it: an answer about access (busy, locked,
// rights, the disk, the system's memory) is Unavailable, since the file may be whole; any
// other answer (not a database, damaged, a format or schema the engine does not support) is
// NoDatabase. The reason is the engine's message.
DatabaseFileFault faultOfRefusal(const SqliteError& refusal);

class SqliteConnection {
public:
    SqliteConnection() = default; // closed

    // Opens an existing database file for reading and writing. A missing path fails with
    // kDatabaseNotFound and is never created; a file that is not a database fails here,
    // with the engine's message, rather than at the first read.
    static SqliteConnection openExisting(const std::string& path);
    // The same, for the program's writers (the gateway, whose deletes must cascade, and the
    // add dialogs): foreign keys are enforced, so deleting a row deletes the rows that hang
    // from it and no new row can name a parent that does not exist. Plain openExisting
    // leaves them unchecked, as scripts and test set-ups need.
    static SqliteConnection openWriter(const std::string& path);
    // Opens an existing database file to look at it as openWriter's connection would, writing
    // nothing and never folding a write-ahead log that was there into the file. Where it may,
    // it holds the file alone, keeping the index of a log in memory, so it makes nothing beside
    // the file; a file another connection has open, or one the program may only read, it opens
    // as openWriter does, sharing the log's index in its "-shm" file as the engine must. A
    // journal of a stopped save is played back and removed, as openWriter's opening does.
    static SqliteConnection openInspector(const std::string& path);
    // Creates (or opens) a database file; used to build database files from scripts.
    static SqliteConnection create(const std::string& path);

    bool isOpen() const { return db_ != nullptr; }
    sqlite3* handle() const { return db_.get(); }
    void close() { db_.reset(); }

    // Runs one statement that returns no rows to the caller.
    void execute(std::string_view sql);
    // Runs a whole script of trusted statements (schema and shipped data).
    void executeScript(const std::string& sql);

    std::int64_t lastInsertRowId() const;
    std::string errorMessage() const;

private:
    struct Closer {
        void operator()(sqlite3* db) const;
    };
    static SqliteConnection openWith(const std::string& path, int flags);
    // Reads the schema now rather than at the first statement.
    void readSchema();
    std::unique_ptr<sqlite3, Closer> db_;
};

// One prepared statement. A text holding more than one statement is refused, so nothing
// is ever half-run.
class SqliteStatement {
public:
    SqliteStatement(const SqliteConnection& connection, std::string_view sql);

    // Parameters count from 1.
    SqliteStatement& bind(int index, std::string_view text);
    SqliteStatement& bind(int index, double value);
    SqliteStatement& bind(int index, std::int64_t value);
    SqliteStatement& bind(int index, int value) { return bind(index, std::int64_t{value}); }
    SqliteStatement& bindNull(int index);

    // Advances to the next row: true when a row is ready, false at the end.
    bool step();
    // Steps to the end; for statements that return no rows.
    void run();
    // Back to the start with the bindings kept, for running the statement again.
    void reset();

    // Columns count from 0.
    int columnCount() const;
    std::string columnName(int column) const;
    bool isNull(int column) const;
    std::string columnText(int column) const;
    double columnDouble(int column) const;
    std::int64_t columnInt64(int column) const;
    // The value as the user reads it: whole numbers as plain digits, real numbers as
    // locale number text (at most 15 significant digits), text as stored, NULL as "".
    std::string columnUserText(int column) const;

private:
    void check(int rc) const;
    struct Finalizer {
        void operator()(sqlite3_stmt* s) const;
    };
    sqlite3* db_;
    std::unique_ptr<sqlite3_stmt, Finalizer> stmt_;
};

// Begins a transaction; rolls it back when the object goes without commit().
class SqliteTransaction {
public:
    explicit SqliteTransaction(SqliteConnection& connection);
    ~SqliteTransaction();
    SqliteTransaction(const SqliteTransaction&) = delete;
    SqliteTransaction& operator=(const SqliteTransaction&) = delete;

    void commit();

private:
    SqliteConnection& connection_;
    bool open_ = true;
};

} // namespace vorn
