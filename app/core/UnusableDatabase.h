#pragma once
// How the program names a database file it cannot use, at the start-up's check and at every
// opening of the gateway: the file, the engine's reason and the advice of its kind.
#include "Sqlite.h"

#include <QString>

#include <string>

namespace vorn {

// Only a file that is itself of no use (no database, a damaged one, a format or schema the
// engine refuses) gets the way to the shipped database, by moving the file aside, never
// deleting it: a damaged file may still hold much of the user's data. A write-ahead log or a
// journal beside it that holds anything is named with it, to be moved together: the file's
// last saves may be in the log alone. A file the system keeps from the program now may be
// whole, so its message advises nothing but closing the other program or the rights.
QString unusableDatabaseMessage(const std::string& path, const DatabaseFileFault& fault);

// The message of a refusal at an opening of the database file: "Database not found" when the
// path names no file, else what the refusal says of the file, worded as above.
QString databaseRefusalMessage(const std::string& path, const SqliteError& refusal);

} // namespace vorn
