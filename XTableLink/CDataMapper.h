#pragma once
// The database gateway: one connection to the database file, reads of any table or join
// into a new result table, and deletion of one row by its key. Success is reported as a
// Boolean; a read that gives nothing returns the marker table (-1 rows, -1 columns) and
// never a null pointer. The only message it shows is the failure of openDBConnection.
#include "CResultSet.h"
#include "Sqlite.h"

#include <memory>
#include <optional>
#include <string>

class CDataMapper {
public:
    // Opens (or reopens) the connection on an existing database file; never creates one.
    bool openDBConnection(const std::string& sDBName);
    // openDBConnection without its message: the engine's refusal (kDatabaseNotFound for a
    // missing file), or nothing when the connection is open. Start-up names the file with the
    // refusal and the advice of its kind rather than the bare reason, as the splash does.
    std::optional<vorn::SqliteError> openQuietly(const std::string& sDBName);
    bool closeDBConnection();
    // Sends "select * from " + sTable, then " where " + sCondition when the condition is
    // not empty. Both texts come from the program, never from a user.
    ResultSetPtr getRecord(const std::string& sCondition, const std::string& sTable);
    // Deletes the row of sTable whose key column (sTable + "Id") equals the whole number
    // in sPrimaryKey, inside a transaction. A key that matches no row is still true.
    bool deleteRecord(const std::string& sTable, const std::string& sPrimaryKey);

private:
    vorn::SqliteConnection oConnection;
};

using DataMapperPtr = std::shared_ptr<CDataMapper>;
