#include "UnusableDatabase.h"

#include <QStringList>

#include <filesystem>

namespace vorn {

namespace {

// The files beside a database that belong to it and may hold what it holds: a write-ahead
// log of saves not yet in the file, and the journal that takes a stopped save back. An
// empty one holds nothing.
QStringList logsBeside(const std::string& path) {
    const std::string name = std::filesystem::path(path).filename().string();
    QStringList logs;
    for (const char* suffix : {"-journal", "-wal"}) {
        std::error_code ec;
        if (const auto size = std::filesystem::file_size(path + suffix, ec); !ec && size > 0) {
            logs << QString::fromStdString(name + suffix);
        }
    }
    return logs;
}

} // namespace

QString unusableDatabaseMessage(const std::string& path, const DatabaseFileFault& fault) {
    const QString head =
        QString("VORN cannot use %1 as its database: %2. ")
            .arg(QString::fromStdString(path), QString::fromStdString(fault.reason));
    if (fault.kind == DatabaseFault::Unavailable) {
        return head + "Close any other program that uses it, check that you may read and "
                      "write it, and start VORN again.";
    }
    // Moved without its log, the file would lack the saves the log holds.
    const QStringList logs = logsBeside(path);
    const QString together =
        logs.isEmpty() ? QString()
                       : QString(" together with the %1 beside it, which %2 to it,")
                             .arg(logs.join(" and "), logs.size() == 1 ? "belongs" : "belong");
    return head + QString("To take the shipped database, move it out of its folder%1 and build "
                          "again; the moved file keeps what it still holds.")
                      .arg(together);
}

QString databaseRefusalMessage(const std::string& path, const SqliteError& refusal) {
    if (isDatabaseNotFound(refusal)) {
        return QString(kDatabaseNotFound);
    }
    return unusableDatabaseMessage(path, faultOfRefusal(refusal));
}

} // namespace vorn
