#pragma once
// What the add dialogs share: switching on the main window's refresh timers after a save,
// and the end of a save (pause, message, refresh, close) that the two add dialogs run.
#include "LiquidDatabaseWriter.h"

#include <QString>

class QDialog;
class QWidget;

namespace vorn {

// Switches on the main window's timer of this name (when the main window is there).
void enableMainTimer(const char* timerName);

// What a save's outcome does to its dialog: a taken or kept name puts the focus back on
// the name box, a failed transaction closes the dialog, the others leave it open. True when
// the save was committed.
bool settleSave(QDialog& dialog, SaveOutcome outcome, QWidget* nameBox);

// When the window gets to handle the events that came in while it saved: the family dialog
// lets them run around its pause, the liquid dialog once after its message.
enum class PendingEvents { AroundPause, AfterMessage };

// After a committed save of an add dialog: the pause, the success message, the tree
// refresh of the main window, then the dialog closes.
void finishAddDialogSave(QDialog& dialog, const QString& successMessage, PendingEvents events);

} // namespace vorn
