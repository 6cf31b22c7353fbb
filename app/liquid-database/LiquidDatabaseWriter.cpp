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
        return SqliteConnection::openWriter(dbPath);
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
                        const QString& duplicateMessage, const std::function<void()>& afterCommit) {
    std::optional<SqliteConnection> db = openWritingConnection(dbPath);
    if (!db) {
        return SaveOutcome::NoConnection;
    }
    // The busy pointer stays on until the pause after the commit is over.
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
    db.reset();
    if (afterCommit) {
        afterCommit();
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

// The graph of this liquid that carries the name, ignoring case, whose points the user
// agreed to replace; nullopt when the liquid has no graph of that name. Graphs of other
// liquids may carry the same name: they are never touched.
struct GraphOfLiquid {
    bool declined = false;
    std::optional<std::int32_t> id;
};

GraphOfLiquid findGraphOfLiquid(SqliteConnection& db, const ViscosityGraphInput& graph,
                                const OverwriteQuestion& askOverwrite) {
    GraphOfLiquid found;
    SqliteStatement rows(db, "select * from ViscosityGraph where LiquidId = ?");
    rows.bind(1, std::int64_t{graph.lLiquidId});
    while (rows.step()) {
        if (rows.isNull(2) || !sameNameIgnoringCase(columnText(rows, 2), graph.sName)) {
            continue;
        }
        if (!askOverwrite()) {
            found.declined = true;
            return found;
        }
        // Should the liquid hold the name more than once, the last such row wins.
        found.id = static_cast<std::int32_t>(rows.columnInt64(0));
    }
    return found;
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
        const GraphOfLiquid existing = findGraphOfLiquid(*db, graph, askOverwrite);
        if (existing.declined) {
            return SaveOutcome::Declined; // the transaction rolls back
        }
        // A new graph keeps the id the database gave its row (ids stay below 32768, the
        // file refuses more).
        const std::int32_t graphId =
            existing.id
                ? *existing.id
                : static_cast<std::int32_t>(insertByPosition(
                      *db, QStringLiteral("ViscosityGraph"),
                      {QString::number(graph.lLiquidId), graph.sName, graph.sClientReference}));
        replacePoints(*db, graphId, graph.points);
        transaction.commit();
    } catch (const std::exception&) {
        reportTransactionFailure();
        return SaveOutcome::TransactionFailed;
    }
    return SaveOutcome::Saved;
}

} // namespace vorn
