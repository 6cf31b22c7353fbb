/*
 * Implements the gateway over one SqliteConnection. Opening replaces the connection, a read copies
 * the answer of a select into a new CResultSet, and deletion sends one keyed delete inside a
 * transaction. A read ends in the same marker table of -1 rows and -1 columns when the connection
 * is closed, the engine raises an error or the answer is empty. Callers therefore test the counts
 * instead of catching errors.
 */
#include "CDataMapper.h"

#include "Hooks.h"
#include "NumberText.h"
#include "Rounding.h"
#include "RuntimeError.h"

#include <optional>

namespace {

// Cells already copied stay in the table, but with both counts at -1 every read gives "".
ResultSetPtr markNoResult(const ResultSetPtr& result) {
    result->setNumberOfRows(-1);
    result->setNumberOfColumns(-1);
    return result;
}

// Copies the rows of a prepared select into the table. A table holds 1000 rows; a longer
// answer shows its first 1000 rows rather than reading as empty. More than 100 columns
// are refused by the table itself, which leaves its column count at 0.
std::int32_t copyRows(vorn::SqliteStatement& select, CResultSet& result) {
    const int columns = select.columnCount();
    // Set before the names. More than 100 columns is refused, leaving the count at 0, so the first
    // 100 columns are stored but hidden.
    result.setNumberOfColumns(columns);
    for (int j = 0; j < columns; ++j) {
        result.setFieldName(j, select.columnName(j));
    }
    std::int32_t rows = 0;
    // The bound is tested before step, so the 1001st row is never fetched.
    while (rows < CResultSet::kMaxRows && select.step()) {
        for (int j = 0; j < columns; ++j) {
            // columnUserText writes NULL as "" and numbers in the program's own text form.
            result.setElement(rows, j, select.columnUserText(j));
        }
        ++rows;
    }
    return rows;
}

// Any RuntimeError from textToLong becomes "no key".
std::optional<std::int32_t> keyOf(const std::string& text) {
    try {
        return vorn::textToLong(text);
    } catch (const vorn::RuntimeError&) {
        return std::nullopt;
    }
}

} // namespace

bool CDataMapper::openDBConnection(const std::string& sDBName) {
    // The engine's reason is shown with the Critical icon.
    if (const auto refusal = openQuietly(sDBName)) {
        vorn::showMessage(refusal->what(), vorn::MessageIcon::Critical);
        return false;
    }
    return true;
}

std::optional<vorn::SqliteError> CDataMapper::openQuietly(const std::string& sDBName) {
    // A missing file leaves the current connection as it was.
    if (!vorn::isDatabaseFile(sDBName)) {
        return vorn::databaseNotFound();
    }
    // The old connection is closed first, so a failed open leaves no connection at all.
    oConnection.close();
    try {
        oConnection = vorn::SqliteConnection::openWriter(sDBName);
        return std::nullopt;
    } catch (const vorn::SqliteError& e) {
        return e;
    }
}

bool CDataMapper::closeDBConnection() {
    oConnection.close();
    return true;
}

ResultSetPtr CDataMapper::getRecord(const std::string& sCondition, const std::string& sTable) {
    auto result = std::make_shared<CResultSet>();
    if (!oConnection.isOpen()) {
        return markNoResult(result);
    }
    // sTable and sCondition are joined into the SQL text unchanged.
    std::string sql = "select * from " + sTable;
    if (!sCondition.empty()) {
        sql += " where " + sCondition;
    }
    try {
        vorn::SqliteStatement select(oConnection, sql);
        const std::int32_t rows = copyRows(select, *result);
        // An answer with named columns but no rows still returns the marker.
        if (rows == 0) {
            return markNoResult(result);
        }
        result->setNumberOfRows(rows);
        return result;
    } catch (const vorn::SqliteError&) {
        return markNoResult(result);
    }
}

bool CDataMapper::deleteRecord(const std::string& sTable, const std::string& sPrimaryKey) {
    if (!oConnection.isOpen()) {
        return false;
    }
    // A key that is not a whole number returns false and sends nothing.
    const auto key = keyOf(sPrimaryKey);
    if (!key) {
        return false; // nothing sent
    }
    // The key is rewritten from the parsed number, so only its digits reach the SQL.
    const std::string sql =
        "delete from " + sTable + " where " + sTable + "Id=" + vorn::integerToText(*key);
    try {
        // If execute throws, commit never runs and the transaction's destructor rolls back.
        vorn::SqliteTransaction transaction(oConnection);
        oConnection.execute(sql);
        transaction.commit();
        // True even when no row had that key.
        return true;
    } catch (const vorn::SqliteError&) {
        return false;
    }
}
