#include "Sqlite.h"

#include "NumberText.h"

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace vorn {

namespace {
// Wait this long for another connection (an add dialog) to finish its write.
constexpr int kBusyTimeoutMs = 5000;

bool onlyBlanks(const char* text) {
    for (; text != nullptr && *text != '\0'; ++text) {
        const char c = *text;
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != ';') {
            return false;
        }
    }
    return true;
}
} // namespace

bool isDatabaseFile(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

SqliteError databaseNotFound() {
    return SqliteError(kDatabaseNotFound, SQLITE_CANTOPEN);
}

bool isDatabaseNotFound(const SqliteError& refusal) {
    return refusal.code() == SQLITE_CANTOPEN &&
           std::string_view(refusal.what()) == kDatabaseNotFound;
}

std::span<const WrittenTable> writtenTables() {
    // The add dialogs insert into these tables, and the deletes of the liquids tree and the
    // graph editor's replacing of points delete from them (a family's liquids, graphs and
    // points go with it through the foreign keys).
    static constexpr WrittenTable kWrittenTables[] = {{"LiquidFamily", true},
                                                      {"Liquid", true},
                                                      {"ViscosityGraph", true},
                                                      {"ViscosityCoord", true},
                                                      {"ClientReference", false}};
    return kWrittenTables;
}

namespace {

// The first line of the engine's full check: "" when it finds the file sound. The answer
// may open with the name of the database it looked at ("*** in database main ***"), which
// says nothing of what is wrong. One finding is all the check names, so the engine stops
// at the first.
std::string firstDamageFound(const SqliteConnection& db) {
    SqliteStatement check(db, "pragma integrity_check(1)");
    while (check.step()) {
        std::istringstream lines(check.columnText(0));
        for (std::string line; std::getline(lines, line);) {
            if (line == "ok") {
                return {};
            }
            if (!line.empty() && !line.starts_with("*** in database")) {
                return line;
            }
        }
    }
    return {};
}

// Compiles, without running, an insert into and a delete from each table the program writes
// that the file holds, as its saves would: the engine compiles a table's triggers, and the
// deletes its foreign keys cascade to, only then, and its full check never looks at them. A
// table the program never writes stops none of its saves, whatever its triggers name.
void compileSaves(const SqliteConnection& db) {
    SqliteStatement held(db, "select 1 from sqlite_master where type = 'table' and "
                             "name = ? collate nocase");
    for (const WrittenTable& table : writtenTables()) {
        held.reset();
        if (!held.bind(1, table.name).step()) {
            continue; // only the saves into it fail, each saying so
        }
        const std::string name = table.name;
        SqliteStatement(db, "insert into " + name + " default values");
        if (table.deleted) {
            SqliteStatement(db, "delete from " + name + " where rowid = ?");
        }
    }
}

DatabaseFileFault contentFault(const std::string& path) {
    const SqliteConnection db = SqliteConnection::openInspector(path);
    SqliteStatement tables(db, "select count(*) from sqlite_master where type = 'table'");
    if (tables.step() && tables.columnInt64(0) == 0) {
        return {DatabaseFault::NoDatabase, "it holds no tables"};
    }
    compileSaves(db);
    if (std::string damage = firstDamageFound(db); !damage.empty()) {
        return {DatabaseFault::NoDatabase, std::move(damage)};
    }
    return {};
}

} // namespace

DatabaseFileFault faultOfRefusal(const SqliteError& refusal) {
    switch (refusal.code() & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_PERM:
    case SQLITE_AUTH:
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_NOMEM:
    case SQLITE_NOLFS:
    case SQLITE_PROTOCOL:
        return {DatabaseFault::Unavailable, refusal.what()};
    default:
        return {DatabaseFault::NoDatabase, refusal.what()};
    }
}

DatabaseFileFault databaseFileFault(const std::string& path) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (path.empty() || !std::filesystem::exists(status)) {
        return {};
    }
    if (std::filesystem::is_directory(status)) {
        return {DatabaseFault::NoDatabase, "it is a folder"};
    }
    if (!std::filesystem::is_regular_file(status)) {
        return {DatabaseFault::NoDatabase, "it is not a file"};
    }
    // The engine reads a file of one byte or none as an empty database and deletes a log
    // beside it as stale, though the log may hold the user's last saves: no connection may
    // see such a file.
    if (const auto size = std::filesystem::file_size(path, ec); !ec && size <= 1) {
        return {DatabaseFault::NoDatabase,
                size == 0 ? "it is empty" : "it is too short to be a database"};
    }
    try {
        return contentFault(path);
    } catch (const SqliteError& e) {
        return faultOfRefusal(e);
    }
}

void SqliteConnection::Closer::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}

SqliteConnection SqliteConnection::openWith(const std::string& path, int flags) {
    if ((flags & SQLITE_OPEN_CREATE) == 0 && !isDatabaseFile(path)) {
        throw databaseNotFound();
    }
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
    SqliteConnection c;
    c.db_.reset(raw); // a failed open still hands over a handle to release
    if (rc != SQLITE_OK) {
        throw SqliteError(raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(rc), rc);
    }
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    return c;
}

SqliteConnection SqliteConnection::openExisting(const std::string& path) {
    SqliteConnection c = openWith(path, SQLITE_OPEN_READWRITE);
    c.readSchema();
    return c;
}

namespace {

// True when the file at path begins with a byte other than 0: a journal whose header the
// engine has not cleared, which the next opening plays back when no save holds it.
bool startsWithData(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    char first = 0;
    return file.get(first) && first != 0;
}

// The journal of a stopped save that the connection played back. Holding the file alone, the
// engine only clears the journal's header (it keeps the file for its next save) and removes it
// at closing, but not while it reads a write-ahead log: the journal would stay, where the
// program's own opening removes it. The file is held alone, in write-ahead-log mode from its
// first read, so no other connection can be writing a journal of its own. A folder the program
// may not write keeps it, cleared, as the engine cannot remove it there either.
void removePlayedBackJournal(const SqliteConnection& c, const std::string& journal) noexcept {
    try {
        SqliteStatement mode(c, "pragma journal_mode");
        if (mode.step() && mode.columnText(0) == "wal" && !startsWithData(journal)) {
            std::error_code ignored;
            std::filesystem::remove(journal, ignored);
        }
    } catch (...) {
        // The journal stays, cleared: it holds nothing the file needs.
    }
}

} // namespace

SqliteConnection SqliteConnection::openInspector(const std::string& path) {
    std::error_code ec;
    // A log already there may hold the user's last saves: closing folds it into the file and
    // removes it unless told not to. A log the connection made itself is empty and goes with
    // it, as SQLite removes it only once no other connection uses the file.
    const bool logThere = std::filesystem::exists(path + "-wal", ec);
    const std::string journal = path + "-journal";
    const bool stoppedSave = startsWithData(journal);
    const auto open = [&] {
        SqliteConnection c = openWith(path, SQLITE_OPEN_READWRITE);
        if (logThere) {
            sqlite3_db_config(c.handle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        }
        c.execute("pragma foreign_keys = on");
        return c;
    };
    SqliteConnection c = open();
    // Held alone from the first read, the file keeps the index of a log in memory, not in a
    // "-shm" file. That lock needs a file the program may write and that no other connection
    // has open, in write-ahead-log mode not even an idle one: it is taken at once or not at
    // all, and without it the file is read as the gateway reads it.
    if (sqlite3_db_readonly(c.handle(), "main") == 0) {
        sqlite3_busy_timeout(c.handle(), 0);
        c.execute("pragma locking_mode = exclusive");
        try {
            c.readSchema();
            sqlite3_busy_timeout(c.handle(), kBusyTimeoutMs);
            if (stoppedSave) {
                removePlayedBackJournal(c, journal);
            }
            return c;
        } catch (const SqliteError& e) {
            if ((e.code() & 0xff) != SQLITE_BUSY) {
                if (stoppedSave) { // played back before the engine found what it refuses
                    removePlayedBackJournal(c, journal);
                }
                throw;
            }
        }
        c = open();
    }
    c.readSchema();
    return c;
}

void SqliteConnection::readSchema() {
    // The engine reads the file lazily; touch it now so a file that is not a database
    // fails at open with the engine's message.
    SqliteStatement probe(*this, "select count(*) from sqlite_master");
    probe.run();
}

SqliteConnection SqliteConnection::openWriter(const std::string& path) {
    SqliteConnection c = openExisting(path);
    // The engine checks foreign keys only on a connection that asks for it, and ignores the
    // request inside a transaction: read the setting back so a writer never runs unchecked.
    c.execute("pragma foreign_keys = on");
    SqliteStatement check(c, "pragma foreign_keys");
    if (!check.step() || check.columnInt64(0) != 1) {
        throw SqliteError("foreign keys cannot be enforced on " + path, SQLITE_MISUSE);
    }
    return c;
}

SqliteConnection SqliteConnection::create(const std::string& path) {
    return openWith(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

void SqliteConnection::execute(std::string_view sql) {
    SqliteStatement(*this, sql).run();
}

void SqliteConnection::executeScript(const std::string& sql) {
    if (!isOpen()) {
        throw SqliteError("database is not open", SQLITE_MISUSE);
    }
    char* message = nullptr;
    const int rc = sqlite3_exec(db_.get(), sql.c_str(), nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        std::string text = message != nullptr ? message : sqlite3_errstr(rc);
        sqlite3_free(message);
        throw SqliteError(text, rc);
    }
}

std::int64_t SqliteConnection::lastInsertRowId() const {
    return isOpen() ? sqlite3_last_insert_rowid(db_.get()) : 0;
}

std::string SqliteConnection::errorMessage() const {
    return isOpen() ? sqlite3_errmsg(db_.get()) : std::string{};
}

void SqliteStatement::Finalizer::operator()(sqlite3_stmt* s) const {
    sqlite3_finalize(s);
}

SqliteStatement::SqliteStatement(const SqliteConnection& connection, std::string_view sql)
    : db_(connection.handle()) {
    if (db_ == nullptr) {
        throw SqliteError("database is not open", SQLITE_MISUSE);
    }
    sqlite3_stmt* raw = nullptr;
    const char* tail = nullptr;
    check(sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &raw, &tail));
    stmt_.reset(raw);
    if (raw == nullptr) {
        throw SqliteError("the statement text is empty", SQLITE_MISUSE);
    }
    const char* end = sql.data() + sql.size();
    const std::string rest(tail, end);
    if (!onlyBlanks(rest.c_str())) {
        // Whatever follows must compile to nothing (comments); a second statement is
        // refused before anything runs.
        sqlite3_stmt* second = nullptr;
        const int rc = sqlite3_prepare_v2(db_, rest.c_str(), -1, &second, nullptr);
        sqlite3_finalize(second);
        if (rc != SQLITE_OK || second != nullptr) {
            throw SqliteError("the statement text holds more than one statement", SQLITE_MISUSE);
        }
    }
}

void SqliteStatement::check(int rc) const {
    if (rc != SQLITE_OK) {
        throw SqliteError(sqlite3_errmsg(db_), rc);
    }
}

SqliteStatement& SqliteStatement::bind(int index, std::string_view text) {
    check(sqlite3_bind_text(stmt_.get(), index, text.data(), static_cast<int>(text.size()),
                            SQLITE_TRANSIENT));
    return *this;
}

SqliteStatement& SqliteStatement::bind(int index, double value) {
    check(sqlite3_bind_double(stmt_.get(), index, value));
    return *this;
}

SqliteStatement& SqliteStatement::bind(int index, std::int64_t value) {
    check(sqlite3_bind_int64(stmt_.get(), index, value));
    return *this;
}

SqliteStatement& SqliteStatement::bindNull(int index) {
    check(sqlite3_bind_null(stmt_.get(), index));
    return *this;
}

bool SqliteStatement::step() {
    const int rc = sqlite3_step(stmt_.get());
    if (rc == SQLITE_ROW) {
        return true;
    }
    if (rc == SQLITE_DONE) {
        return false;
    }
    throw SqliteError(sqlite3_errmsg(db_), rc);
}

void SqliteStatement::run() {
    while (step()) {
    }
}

void SqliteStatement::reset() {
    sqlite3_reset(stmt_.get());
}

int SqliteStatement::columnCount() const {
    return sqlite3_column_count(stmt_.get());
}

std::string SqliteStatement::columnName(int column) const {
    const char* name = sqlite3_column_name(stmt_.get(), column);
    return name != nullptr ? name : std::string{};
}

bool SqliteStatement::isNull(int column) const {
    return sqlite3_column_type(stmt_.get(), column) == SQLITE_NULL;
}

std::string SqliteStatement::columnText(int column) const {
    const auto* text = sqlite3_column_text(stmt_.get(), column);
    if (text == nullptr) {
        return {};
    }
    return std::string(reinterpret_cast<const char*>(text),
                       static_cast<std::size_t>(sqlite3_column_bytes(stmt_.get(), column)));
}

double SqliteStatement::columnDouble(int column) const {
    return sqlite3_column_double(stmt_.get(), column);
}

std::int64_t SqliteStatement::columnInt64(int column) const {
    return sqlite3_column_int64(stmt_.get(), column);
}

std::string SqliteStatement::columnUserText(int column) const {
    switch (sqlite3_column_type(stmt_.get(), column)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return integerToText(columnInt64(column));
    case SQLITE_FLOAT:
        return numberToText(columnDouble(column));
    default: // text, and the bytes of a blob
        return columnText(column);
    }
}

SqliteTransaction::SqliteTransaction(SqliteConnection& connection) : connection_(connection) {
    connection_.execute("begin");
}

SqliteTransaction::~SqliteTransaction() {
    // A failed statement may already have ended the transaction (autocommit is back on).
    if (open_ && connection_.isOpen() && sqlite3_get_autocommit(connection_.handle()) == 0) {
        sqlite3_exec(connection_.handle(), "rollback", nullptr, nullptr, nullptr);
    }
}

void SqliteTransaction::commit() {
    connection_.execute("commit");
    open_ = false;
}

} // namespace vorn
