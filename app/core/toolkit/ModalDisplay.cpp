/*
 * Keeps one process-wide dialog hook; showModal hands each dialog to it when set, and otherwise
 * runs the dialog's exec.
 */
#include "ModalDisplay.h"

#include <QDialog>

namespace vorn {

namespace {
ModalHook& hook() {
    static ModalHook h;
    return h;
}
} // namespace

ModalHook setModalHook(ModalHook newHook) {
    ModalHook previous = std::move(hook());
    hook() = std::move(newHook);
    return previous;
}

int showModal(QDialog& dialog) {
    if (hook()) {
        return hook()(dialog);
    }
    return dialog.exec();
}

} // namespace vorn
