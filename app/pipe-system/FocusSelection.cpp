#include "FocusSelection.h"

#include <QEvent>
#include <QLineEdit>
#include <QTimer>

namespace vorn {

namespace {

class SelectAllOnFocus : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) {
            if (auto* box = qobject_cast<QLineEdit*>(watched)) {
                // After the click that gave the focus has placed the caret.
                QTimer::singleShot(0, box, [box] { box->setSelection(0, box->text().size()); });
            }
        }
        return false;
    }
};

} // namespace

void selectWholeTextOnFocus(QLineEdit* box) {
    box->installEventFilter(new SelectAllOnFocus(box));
}

} // namespace vorn
