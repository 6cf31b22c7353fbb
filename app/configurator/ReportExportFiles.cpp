/*
 * Keeps the two hooks in function-local statics. The Save dialog and the document opening go
 * through a hook when one is set, and otherwise through Qt's file dialog and desktop services.
 * Also finds the runtime folder for the mode 2 document and the desktop folder.
 */
#include "ReportExportFiles.h"

#include "ModalDisplay.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>
#include <QUrl>

namespace vorn {

namespace {

SaveFileHook& saveFileHook() {
    static SaveFileHook hook;
    return hook;
}

OpenDocumentHook& openDocumentHook() {
    static OpenDocumentHook hook;
    return hook;
}

// Moves the old hook out before storing the new one, so the caller gets back exactly what was
// installed and can restore it later.
template <class Hook> Hook replace(Hook& slot, Hook hook) {
    Hook previous = std::move(slot);
    slot = std::move(hook);
    return previous;
}

} // namespace

SaveFileHook setSaveFileHook(SaveFileHook hook) {
    return replace(saveFileHook(), std::move(hook));
}

OpenDocumentHook setOpenDocumentHook(OpenDocumentHook hook) {
    return replace(openDocumentHook(), std::move(hook));
}

std::optional<QString> askSaveFileName(QWidget* parent, const SaveFileRequest& request) {
    if (saveFileHook()) {
        return saveFileHook()(request);
    }
    QFileDialog dialog(parent, request.title, request.folder);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(request.defaultSuffix);
    dialog.setNameFilters({QStringLiteral("Word documents (*.%1)").arg(request.defaultSuffix),
                           QStringLiteral("All files (*)")});
    dialog.selectFile(request.suggestedName);
    // The dialog's own question before overwriting stays on (it is never switched off).
    if (showModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    // When several names are selected, only the first one is used.
    return dialog.selectedFiles().constFirst();
}

void openDocument(const QString& path) {
    if (openDocumentHook()) {
        openDocumentHook()(path);
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

QString temporaryReportPath() {
    // Qt makes the runtime folder when the session has none, private to the user.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) {
        return {}; // no private folder: the save fails and says so
    }
    // The name is fixed, so every mode 2 export aims at the same path.
    return QDir(folder).filePath(QStringLiteral("vornReport.docx"));
}

QString desktopFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

} // namespace vorn
