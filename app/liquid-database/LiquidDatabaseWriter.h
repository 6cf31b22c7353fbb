#pragma once
// The writes of the add dialogs: each save opens a short connection of its own on the
// database file, does all its work in one transaction and closes the connection again, so
// either the whole row (or graph) is stored or nothing is. Every value is bound; nothing
// the user typed becomes statement text.
//
// The functions talk to the user only through the message service, with the dialogs' own
// texts; the dialogs decide from the outcome whether they stay open.
#include "CVornCalculator.h"

#include <QString>
#include <QStringList>

#include <chrono>
#include <cstdint>
#include <functional>

namespace vorn {

inline constexpr const char* kUnableToConnectMessage = "Unable to connect to VORN database !";
inline constexpr const char* kTransactionFailedMessage =
    "An error occured during transaction ! Check out database !";

enum class SaveOutcome {
    Saved,            // committed
    NoConnection,     // the file could not be opened; nothing written, dialog stays
    Duplicate,        // the name exists; nothing written, dialog stays
    Declined,         // the user refused to overwrite; nothing written, dialog stays
    TransactionFailed // the database refused a step (a read-only or locked file, a value
                      // it does not take): rolled back and reported; the dialog stays
                      // open with everything the user typed, so nothing is lost
};

// One row added to `table` when no row's column `nameColumn` equals `name` ignoring case
// (nothing trimmed). `values` go to columns 1, 2, ... in table order; column 0 is the key
// the database assigns. `duplicateMessage` is shown (information icon) for a taken name.
// The busy pointer shows from the open connection until `afterCommit` (the pause after a
// committed save, run once the connection is closed) has returned.
SaveOutcome addNamedRow(const std::string& dbPath, const QString& table, int nameColumn,
                        const QString& name, const QStringList& values,
                        const QString& duplicateMessage,
                        const std::function<void()>& afterCommit = {});

// A viscosity graph as the editor saves it: points in mPa s, already sorted and merged.
struct ViscosityGraphInput {
    std::int32_t lLiquidId = 0;
    QString sName;
    QString sClientReference;
    CVornCalculator::PointArray points; // rows 0..n-1 are points, row n is the spare
};

// Asked once per graph of the same liquid whose name equals the typed one ignoring case:
// true to overwrite its points.
using OverwriteQuestion = std::function<bool()>;

// Stores the graph: the client reference when new, then a new graph row for the liquid
// unless the liquid already has a graph of that name (ignoring case), whose points are then
// replaced once the user agreed; its stored name, liquid and reference stay. A graph name
// is unique per liquid: another liquid's graph of the same name is never asked about nor
// touched.
SaveOutcome saveViscosityGraph(const std::string& dbPath, const ViscosityGraphInput& graph,
                               const OverwriteQuestion& askOverwrite);

// The pause between a committed save and its success message; the liquids tree is
// refreshed by a timer after it. Tests shorten it.
std::chrono::milliseconds savePause();
void setSavePause(std::chrono::milliseconds pause);
void pauseAfterSave();

} // namespace vorn
