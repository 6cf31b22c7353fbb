#include "Sqlite.h"

#include "NumberText.h"

#include <sqlite3.h>

#include <filesystem>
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

namespace {

// The first line of the engine's check of every page: "" when it finds the file sound. The
// answer may open with the name of the database it looked at ("*** in database main ***"),
// which says nothing of what is wrong.
std::string firstDamageFound(const SqliteConnection& db) {
    SqliteStatement check(db, "pragma quick_check");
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

DatabaseFileFault contentFault(const std::string& path) {
    const SqliteConnection db = SqliteConnection::openReader(path);
    SqliteStatement tables(db, "select count(*) from sqlite_master where type = 'table'");
    if (tables.step() && tables.columnInt64(0) == 0) {
        return {DatabaseFault::NoDatabase, "it holds no tables"};
    }
    if (std::string damage = firstDamageFound(db); !damage.empty()) {
        return {DatabaseFault::NoDatabase, std::move(damage)};
    }
    return {};
}

// Only what the engine found in the file's bytes makes it no database. Any other refusal
// (busy, locked, rights, the disk, memory) says nothing of the file, which may be whole.
DatabaseFault faultOfEngineCode(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? DatabaseFault::NoDatabase
                                                                 : DatabaseFault::Unavailable;
}

} // namespace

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
    try {
        try {
            return contentFault(path);
        } catch (const SqliteError& e) {
            if (e.code() != SQLITE_READONLY_ROLLBACK) {
                throw;
            }
            // A writer stopped in the middle of a save left its journal, which a reader may
            // not play back. Any opening for writing does, restoring the file as last saved;
            // the check then reads that file.
            SqliteConnection::openExisting(path);
            return contentFault(path);
        }
    } catch (const SqliteError& e) {
        return {faultOfEngineCode(e.code()), e.what()};
    }
}

void SqliteConnection::Closer::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}

SqliteConnection SqliteConnection::openWith(const std::string& path, int flags) {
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
    return openFile(path, SQLITE_OPEN_READWRITE);
}

SqliteConnection SqliteConnection::openReader(const std::string& path) {
    return openFile(path, SQLITE_OPEN_READONLY);
}

SqliteConnection SqliteConnection::openFile(const std::string& path, int flags) {
    if (!isDatabaseFile(path)) {
        throw SqliteError(kDatabaseNotFound, SQLITE_CANTOPEN);
    }
    SqliteConnection c = openWith(path, flags);
    // The engine reads the file lazily; touch it now so a file that is not a database
    // fails at open with the engine's message.
    SqliteStatement probe(c, "select count(*) from sqlite_master");
    probe.run();
    return c;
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
