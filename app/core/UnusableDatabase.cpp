#include "UnusableDatabase.h"

namespace vorn {

QString unusableDatabaseMessage(const std::string& path, const DatabaseFileFault& fault) {
    const QString head =
        QString("VORN cannot use %1 as its database: %2. ")
            .arg(QString::fromStdString(path), QString::fromStdString(fault.reason));
    if (fault.kind == DatabaseFault::Unavailable) {
        return head + "Close any other program that uses it, check that you may read and "
                      "write it, and start VORN again.";
    }
    return head + "To take the shipped database, move it out of its folder and build again; "
                  "the moved file keeps what it still holds.";
}

QString databaseRefusalMessage(const std::string& path, const SqliteError& refusal) {
    if (isDatabaseNotFound(refusal)) {
        return QString(kDatabaseNotFound);
    }
    return unusableDatabaseMessage(path, faultOfRefusal(refusal));
}

} // namespace vorn
