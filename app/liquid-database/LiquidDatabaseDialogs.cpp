/*
 * Helpers the add dialogs run around a save. settleSave turns an outcome into closing or staying
 * open. pauseAfterCommit builds the callback that runs after a commit. finishAddDialogSave shows
 * the message, starts the main refresh timer and accepts the dialog.
 */
#include "LiquidDatabaseDialogs.h"

#include "LiquidDatabaseWriter.h"
#include "MainWindowAccess.h"
#include "Messages.h"

#include <QCoreApplication>
#include <QDialog>
#include <QTimer>

namespace vorn {

void enableMainTimer(const char* timerName) {
    if (auto* timer = mainControl<QTimer>(timerName)) {
        timer->start();
    }
}

// Only Saved returns true. nameBox is used only for Duplicate and Declined, so it may be null only
// when neither can arrive.
bool settleSave(SaveOutcome outcome, QWidget* nameBox) {
    switch (outcome) {
    case SaveOutcome::Saved:
        return true;
    case SaveOutcome::Duplicate:
    case SaveOutcome::Declined:
        nameBox->setFocus();
        break;
    case SaveOutcome::TransactionFailed:
    case SaveOutcome::NoConnection:
        break;
    }
    return false;
}

std::function<void()> pauseAfterCommit(PendingEvents events) {
    // The lambda copies events, so the callback outlives this call; AfterMessage only sleeps here.
    return [events] {
        if (events == PendingEvents::AroundPause) {
            QCoreApplication::processEvents();
        }
        pauseAfterSave();
        if (events == PendingEvents::AroundPause) {
            QCoreApplication::processEvents();
        }
    };
}

void finishAddDialogSave(QDialog& dialog, const QString& successMessage, PendingEvents events) {
    showInformation(successMessage);
    if (events == PendingEvents::AfterMessage) {
        QCoreApplication::processEvents();
    }
    // The timer starts before accept(); when the main window lacks it, the lookup gives null and
    // nothing starts.
    enableMainTimer("tmRefreshGUI");
    dialog.accept();
}

} // namespace vorn
