/*
 * Keeps one process-wide open-file hook; askOpenFileName asks it when set, else a QFileDialog with
 * no caption or start folder.
 */
#include "OpenFileDialog.h"

#include <QFileDialog>

#include <utility>

namespace vorn {

namespace {
OpenFileHook& hook() {
    static OpenFileHook h;
    return h;
}
} // namespace

OpenFileHook setOpenFileHook(OpenFileHook newHook) {
    return std::exchange(hook(), std::move(newHook));
}

QString askOpenFileName(QWidget* parent, const QString& filter) {
    if (hook()) {
        return hook()(filter);
    }
    return QFileDialog::getOpenFileName(parent, {}, {}, filter);
}

} // namespace vorn
