#pragma once
// Keeps a control disabled for as long as it lives, so a second click cannot start a second
// run of what the first one is doing (a print, an export). Every exit enables it again, also
// when the control's window went away meanwhile.
#include <QPointer>
#include <QWidget>

namespace vorn {

class DisabledWhile {
public:
    explicit DisabledWhile(QWidget* widget) : widget_(widget) {
        if (widget_) {
            widget_->setEnabled(false);
        }
    }
    ~DisabledWhile() {
        if (widget_) {
            widget_->setEnabled(true);
        }
    }
    DisabledWhile(const DisabledWhile&) = delete;
    DisabledWhile& operator=(const DisabledWhile&) = delete;

private:
    QPointer<QWidget> widget_;
};

} // namespace vorn
