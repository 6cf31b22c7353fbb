#pragma once
// What the add dialogs share: switching on the main window's refresh timers after a save,
// and the end of a save (pause, message, refresh, close) that the two add dialogs run.
#include "LiquidDatabaseWriter.h"

#include <QString>

#include <functional>

class QDialog;
class QWidget;

namespace vorn {

// Switches on the main window's timer of this name (when the main window is there).
void enableMainTimer(const char* timerName);

// What a save's outcome does to its dialog: a taken or kept name puts the focus back on
// the name box; every outcome but a committed save leaves the dialog open with what the
// user typed, a refused write included. True when the save was committed.
bool settleSave(SaveOutcome outcome, QWidget* nameBox);

// When the window gets to handle the events that came in while it saved: the family dialog
// lets them run around its pause, the liquid dialog once after its message.
enum class PendingEvents { AroundPause, AfterMessage };

// The pause after a committed save, while the busy pointer still shows (handed to
// addNamedRow).
std::function<void()> pauseAfterCommit(PendingEvents events);

// After a committed save of an add dialog and its pause: the success message, the tree
// refresh of the main window, then the dialog closes.
void finishAddDialogSave(QDialog& dialog, const QString& successMessage, PendingEvents events);

} // namespace vorn
