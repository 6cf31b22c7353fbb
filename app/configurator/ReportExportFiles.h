#pragma once
// Where the report document goes: the Save dialog of mode 1, the user's own temporary
// folder of mode 2 and the desktop's program that opens the document there. The dialog and
// the opening are hooks, so a test answers the dialog itself and opens nothing.
#include "HookScope.h"

#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace vorn {

struct SaveFileRequest {
    QString title;
    QString defaultSuffix; // added to a name typed without one
    QString folder;        // where the dialog opens
    QString suggestedName;
};

// The chosen file, or std::nullopt when the user cancels. The dialog asks before it lets
// the user overwrite a file.
using SaveFileHook = std::function<std::optional<QString>(const SaveFileRequest&)>;
using OpenDocumentHook = std::function<void(const QString& path)>;

// Install a hook; an empty function restores the dialog, or the desktop's opening. Each
// returns the former hook.
SaveFileHook setSaveFileHook(SaveFileHook hook);
OpenDocumentHook setOpenDocumentHook(OpenDocumentHook hook);

std::optional<QString> askSaveFileName(QWidget* parent, const SaveFileRequest& request);
// Opens the document with the desktop's program for its type; whether that succeeds is the
// desktop's business and is not reported.
void openDocument(const QString& path);

// The document of mode 2: "vornReport.docx" in the user's own runtime folder, which no
// other user can read or plant a file in.
QString temporaryReportPath();
// The user's desktop folder, where the Save dialog opens.
QString desktopFolder();

// Installs a hook for one scope.
using SaveFileHookScope = HookScope<SaveFileHook, &setSaveFileHook>;
using OpenDocumentHookScope = HookScope<OpenDocumentHook, &setOpenDocumentHook>;

} // namespace vorn
