// Where a grown window must stand to lie whole on its screen.
#include "ScreenPlacement.h"

#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QPoint& p, std::ostream* os) {
    *os << "(" << p.x() << ", " << p.y() << ")";
}

namespace vorn {
namespace {

struct PlacementCase {
    const char* name;
    QRect frame;
    QRect available;
    QPoint expected;
};

TEST(ScreenPlacement, AWindowIsMovedJustAsFarAsItsScreenNeeds) {
    // A window about the size of the pipe-system window with ten result rows.
    const QSize pipeWindow(1040, 800);
    const QRect tall(0, 0, 1280, 1024);
    const QRect shortScreen(0, 0, 1280, 900);
    const PlacementCase cases[] = {
        {"inside already", QRect(QPoint(100, 100), pipeWindow), tall, {100, 100}},
        {"bottom below a 1024 screen", QRect(QPoint(100, 400), pipeWindow), tall, {100, 224}},
        {"bottom below a 900 screen", QRect(QPoint(100, 400), pipeWindow), shortScreen, {100, 100}},
        {"second screen to the right",
         QRect(QPoint(1380, 300), pipeWindow),
         QRect(1280, 0, 1280, 900),
         {1380, 100}},
        {"panel along the top", QRect(QPoint(0, 0), pipeWindow), QRect(0, 32, 1280, 868), {0, 32}},
        {"right edge beyond the screen", QRect(1000, 10, 400, 300), tall, {880, 10}},
        {"left of the screen", QRect(-50, 10, 400, 300), tall, {0, 10}},
        // Taller or wider than the area: the title bar and the left edge stay in view.
        {"taller than the screen", QRect(50, 200, 400, 1000), shortScreen, {50, 0}},
        {"wider than the screen", QRect(300, 10, 1400, 300), tall, {0, 10}},
    };
    for (const PlacementCase& c : cases) {
        EXPECT_EQ(keptInside(c.frame, c.available), c.expected) << c.name;
        const QRect placed(c.expected, c.frame.size());
        if (c.frame.width() <= c.available.width() && c.frame.height() <= c.available.height()) {
            EXPECT_TRUE(c.available.contains(placed)) << c.name;
        }
    }
}

} // namespace
} // namespace vorn
