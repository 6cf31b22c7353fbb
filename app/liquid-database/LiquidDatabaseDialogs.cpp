#include "LiquidDatabaseDialogs.h"

#include "LiquidDatabaseWriter.h"
#include "MainWindowAccess.h"
#include "Messages.h"

#include <QDialog>
#include <QTimer>

namespace vorn {

void enableMainTimer(const char* timerName) {
    if (auto* timer = mainControl<QTimer>(timerName)) {
        timer->start();
    }
}

bool settleSave(QDialog& dialog, SaveOutcome outcome, QWidget* nameBox) {
    switch (outcome) {
    case SaveOutcome::Saved:
        return true;
    case SaveOutcome::Duplicate:
    case SaveOutcome::Declined:
        nameBox->setFocus();
        break;
    case SaveOutcome::TransactionFailed:
        dialog.reject();
        break;
    case SaveOutcome::NoConnection:
        break;
    }
    return false;
}

void finishAddDialogSave(QDialog& dialog, const QString& successMessage) {
    pauseAfterSave();
    showInformation(successMessage);
    enableMainTimer("tmRefreshGUI");
    dialog.accept();
}

} // namespace vorn
