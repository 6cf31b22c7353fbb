/*
 * Pushes the wait cursor on construction and pops it on destruction; Qt stacks override cursors.
 */
#include "BusyCursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace vorn {

BusyCursor::BusyCursor() {
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

BusyCursor::~BusyCursor() {
    QGuiApplication::restoreOverrideCursor();
}

} // namespace vorn
