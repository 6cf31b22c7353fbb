#include "ScreenPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace vorn {

namespace {

// The start of a span of `length` inside [low, high]: as close to `start` as the span
// allows, and at `low` when it does not fit at all.
int keptStart(int start, int length, int low, int high) {
    return std::max(low, std::min(start, high - length + 1));
}

} // namespace

QPoint keptInside(const QRect& frame, const QRect& available) {
    return {keptStart(frame.left(), frame.width(), available.left(), available.right()),
            keptStart(frame.top(), frame.height(), available.top(), available.bottom())};
}

void keepOnScreen(QWidget* window) {
    if (window == nullptr || !window->isVisible()) {
        return;
    }
    const QRect frame = window->frameGeometry();
    QScreen* screen = QGuiApplication::screenAt(QPoint(frame.center().x(), frame.top()));
    if (screen == nullptr) {
        screen = window->screen();
    }
    if (screen == nullptr) {
        return;
    }
    const QPoint place = keptInside(frame, screen->availableGeometry());
    if (place != frame.topLeft()) {
        window->move(place); // a window's position is that of its frame
    }
}

} // namespace vorn
