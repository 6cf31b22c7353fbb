#include "LiquidDatabaseWriter.h"

#include "BusyCursor.h"
#include "Messages.h"
#include "Sqlite.h"

#include <QThread>

#include <optional>

namespace vorn {

namespace {

std::chrono::milliseconds& pauseLength() {
    static std::chrono::milliseconds pause{2000};
    return pause;
}

// The connection's own failure is shown first (critical), then the dialogs' notice.
std::optional<SqliteConnection> openWritingConnection(const std::string& dbPath) {
    try {
        return SqliteConnection::openExisting(dbPath);
    } catch (const std::exception& e) {
        showCritical(QString::fromStdString(e.what()));
        showInformation(kUnableToConnectMessage);
        return std::nullopt;
    }
}

QString columnText(const SqliteStatement& s, int column) {
    return QString::fromStdString(s.columnText(column));
}

// Names of the table's columns in table order.
QStringList columnNames(const SqliteConnection& db, const QString& table) {
    SqliteStatement s(db, ("select * from " + table + " limit 0").toStdString());
    QStringList names;
    for (int c = 0; c < s.columnCount(); ++c) {
        names << QString::fromStdString(s.columnName(c));
    }
    return names;
}

// Adds one row whose columns 1, 2, ... receive `values` (bound); returns the new key.
std::int64_t insertByPosition(SqliteConnection& db, const QString& table,
                              const QStringList& values) {
    const QStringList names = columnNames(db, table);
    if (values.size() + 1 > names.size()) {
        throw SqliteError("More values than columns in " + table.toStdString());
    }
    QStringList columns;
    QStringList marks;
    for (qsizetype i = 0; i < values.size(); ++i) {
        columns << names.at(i + 1);
        marks << QStringLiteral("?");
    }
    SqliteStatement insert(db, ("insert into " + table + " (" + columns.join(',') + ") values (" +
                                marks.join(',') + ")")
                                   .toStdString());
    for (qsizetype i = 0; i < values.size(); ++i) {
        insert.bind(static_cast<int>(i + 1), values.at(i).toStdString());
    }
    insert.run();
    return db.lastInsertRowId();
}

bool sameNameIgnoringCase(const QString& a, const QString& b) {
    return a.toLower() == b.toLower();
}

void reportTransactionFailure() {
    showCritical(kTransactionFailedMessage);
}

} // namespace

std::chrono::milliseconds savePause() {
    return pauseLength();
}
void setSavePause(std::chrono::milliseconds pause) {
    pauseLength() = pause;
}
void pauseAfterSave() {
    if (pauseLength().count() > 0) {
        QThread::msleep(static_cast<unsigned long>(pauseLength().count()));
    }
}

SaveOutcome addNamedRow(const std::string& dbPath, const QString& table, int nameColumn,
                        const QString& name, const QStringList& values,
                        const QString& duplicateMessage) {
    std::optional<SqliteConnection> db = openWritingConnection(dbPath);
    if (!db) {
        return SaveOutcome::NoConnection;
    }
    BusyCursor busy;
    try {
        SqliteTransaction transaction(*db);
        SqliteStatement rows(*db, ("select * from " + table).toStdString());
        while (rows.step()) {
            if (!rows.isNull(nameColumn) &&
                sameNameIgnoringCase(columnText(rows, nameColumn), name)) {
                showInformation(duplicateMessage);
                return SaveOutcome::Duplicate; // the transaction rolls back
            }
        }
        insertByPosition(*db, table, values);
        transaction.commit();
    } catch (const std::exception&) {
        reportTransactionFailure();
        return SaveOutcome::TransactionFailed;
    }
    return SaveOutcome::Saved;
}

namespace {

void addClientReferenceWhenNew(SqliteConnection& db, const QString& reference) {
    SqliteStatement rows(db, "select * from ClientReference");
    while (rows.step()) {
        if (sameNameIgnoringCase(columnText(rows, 0), reference)) {
            return;
        }
    }
    SqliteStatement insert(db, "insert into ClientReference (ClientReferenceId) values (?)");
    insert.bind(1, reference.toStdString());
    insert.run();
}

// The id of the last graph row named exactly `name`, or nullopt.
std::optional<std::int32_t> graphIdByExactName(SqliteConnection& db, const QString& name) {
    std::optional<std::int32_t> id;
    SqliteStatement rows(db, "select * from ViscosityGraph");
    while (rows.step()) {
        if (!rows.isNull(2) && columnText(rows, 2) == name) {
            id = static_cast<std::int32_t>(rows.columnInt64(0));
        }
    }
    return id;
}

void replacePoints(SqliteConnection& db, std::int32_t graphId,
                   const CVornCalculator::PointArray& points) {
    const QStringList names = columnNames(db, QStringLiteral("Viscositycoord"));
    SqliteStatement remove(
        db, ("delete from Viscositycoord where " + names.at(1) + " = ?").toStdString());
    remove.bind(1, std::int64_t{graphId});
    remove.run();
    SqliteStatement insert(db, ("insert into Viscositycoord (" + names.at(1) + "," + names.at(2) +
                                "," + names.at(3) + ") values (?,?,?)")
                                   .toStdString());
    // The last row of a point array is the spare.
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        insert.reset();
        insert.bind(1, std::int64_t{graphId});
        insert.bind(2, points[i][0]);
        insert.bind(3, points[i][1]);
        insert.run();
    }
}

} // namespace

SaveOutcome saveViscosityGraph(const std::string& dbPath, const ViscosityGraphInput& graph,
                               const OverwriteQuestion& askOverwrite) {
    std::optional<SqliteConnection> db = openWritingConnection(dbPath);
    if (!db) {
        return SaveOutcome::NoConnection;
    }
    try {
        SqliteTransaction transaction(*db);
        addClientReferenceWhenNew(*db, graph.sClientReference);

        bool nameFound = false;
        {
            SqliteStatement rows(*db, "select * from ViscosityGraph");
            while (rows.step()) {
                if (!rows.isNull(2) && sameNameIgnoringCase(columnText(rows, 2), graph.sName)) {
                    nameFound = true;
                    if (!askOverwrite()) {
                        return SaveOutcome::Declined; // the transaction rolls back
                    }
                }
            }
        }
        if (!nameFound) {
            insertByPosition(
                *db, QStringLiteral("ViscosityGraph"),
                {QString::number(graph.lLiquidId), graph.sName, graph.sClientReference});
        }
        const std::optional<std::int32_t> graphId = graphIdByExactName(*db, graph.sName);
        if (!graphId) {
            reportTransactionFailure();
            return SaveOutcome::TransactionFailed;
        }
        replacePoints(*db, *graphId, graph.points);
        transaction.commit();
    } catch (const std::exception&) {
        reportTransactionFailure();
        return SaveOutcome::TransactionFailed;
    }
    return SaveOutcome::Saved;
}

} // namespace vorn
