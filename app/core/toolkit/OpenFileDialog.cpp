#include "OpenFileDialog.h"

#include <QFileDialog>

namespace vorn {

namespace {
OpenFileHook& hook() {
    static OpenFileHook h;
    return h;
}
} // namespace

OpenFileHook setOpenFileHook(OpenFileHook newHook) {
    OpenFileHook previous = std::move(hook());
    hook() = std::move(newHook);
    return previous;
}

QString askOpenFileName(QWidget* parent, const QString& filter) {
    if (hook()) {
        return hook()(filter);
    }
    return QFileDialog::getOpenFileName(parent, {}, {}, filter);
}

} // namespace vorn
