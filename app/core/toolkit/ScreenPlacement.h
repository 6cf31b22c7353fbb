#pragma once
// Keeping a window on its screen. A window that grows (the pipe-system window with its
// result rows) grows downward from where it stands; without a move its lower part, and the
// last rows with it, could lie below the screen's edge where nobody can read them.
#include <QPoint>
#include <QRect>

class QWidget;

namespace vorn {

// Where a window whose frame (title bar and borders included) is `frame` must stand to lie
// whole inside `available`: moved up or left just as far as needed, or down and right when
// it sticks out above or left. A frame larger than the area keeps its title bar in view: it
// stands at the area's top (left) edge.
QPoint keptInside(const QRect& frame, const QRect& available);

// Moves a shown window into the available area (without the panels) of the screen that
// holds its title bar; a hidden window or one already inside stays where it is.
void keepOnScreen(QWidget* window);

} // namespace vorn
