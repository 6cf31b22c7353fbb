#pragma once
// The open-file dialog of an import. A hook can stand in for the dialog, so a test chooses
// the file itself and no test waits on a modal window.
#include "HookScope.h"

#include <QString>

#include <functional>

class QWidget;

namespace vorn {

// Gets the file filter ("DMU Files (*.dmu)"); gives the chosen file, or an empty text when
// the user cancels.
using OpenFileHook = std::function<QString(const QString& filter)>;

// Installs a hook; an empty function restores the dialog. Returns the former hook.
OpenFileHook setOpenFileHook(OpenFileHook hook);

// Asks for an existing file of the kind `filter` names; empty when the user cancels.
QString askOpenFileName(QWidget* parent, const QString& filter);

// Installs a hook for one scope.
using OpenFileHookScope = HookScope<OpenFileHook, &setOpenFileHook>;

} // namespace vorn
