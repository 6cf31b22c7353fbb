#include "SelectAllOnFocus.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace vorn {

namespace {

// The focus arrives before the press that caused it reaches the box, so the selection made
// on the focus would be undone by that press placing the caret. The press is kept from the
// box instead: no timer, and nothing left for a later event to undo.
class SelectAllFilter : public QObject {
public:
    explicit SelectAllFilter(QLineEdit* box) : QObject(box), box_(box) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != box_) {
            return false;
        }
        switch (event->type()) {
        case QEvent::FocusIn:
            box_->selectAll();
            pressGaveFocus_ = static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason;
            return false;
        case QEvent::FocusOut:
            pressGaveFocus_ = false;
            return false;
        case QEvent::MouseButtonPress:
            // Only the left button places the caret; the right one opens the box's menu.
            if (pressGaveFocus_ && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                pressGaveFocus_ = false;
                return true;
            }
            pressGaveFocus_ = false;
            return false;
        default:
            return false;
        }
    }

private:
    QLineEdit* box_;
    bool pressGaveFocus_ = false;
};

} // namespace

void selectAllOnFocus(QLineEdit* box) {
    box->installEventFilter(new SelectAllFilter(box));
}

} // namespace vorn
