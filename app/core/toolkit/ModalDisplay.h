#pragma once
// Modal display of the program's windows that open over the main window. The program runs
// each window's own event loop; tests install a hook that looks at (or answers) the window
// and returns at once, so no test waits on a modal window.
#include "HookScope.h"

#include <functional>

class QDialog;

namespace vorn {

// Returns the dialog's result code (QDialog::Accepted / Rejected).
using ModalHook = std::function<int(QDialog&)>;

// Installs a hook; an empty function restores QDialog::exec. Returns the former hook.
ModalHook setModalHook(ModalHook hook);

int showModal(QDialog& dialog);

// Installs a hook for one scope.
using ModalHookScope = HookScope<ModalHook, &setModalHook>;

} // namespace vorn
