// The pipe-system window on the two screen sizes the program is made for, side by side:
// opened low on either screen and grown to ten result rows, it moves up just as far as
// needed to lie whole on its screen, and every row, value and caption can be read.
#include "LayoutCheck.h"
#include "PipeWindowFixture.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

namespace vorn::test {
namespace {

class PipeWindowScreenTest : public PipeWindowFixture {};

TEST_F(PipeWindowScreenTest, TenResultRowsStayOnEitherScreen) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    ASSERT_EQ(screens.size(), 2) << "the test runs on the screens of TwoScreens.json";
    for (QScreen* screen : screens) {
        SCOPED_TRACE(screen->name().toStdString());
        openWindow();
        const QRect available = screen->availableGeometry();
        const QPoint opened(available.left() + 100, available.bottom() - 350);
        window->move(opened);
        for (int i = 0; i < 10; ++i) {
            addPipe("1", "50");
        }
        click("btnComputePressureDrop");
        QTest::qWait(0);

        const QRect frame = window->frameGeometry();
        EXPECT_GT(frame.height(), 700); // ten rows really are shown
        EXPECT_TRUE(window->results[9].txtLambda->isVisible());
        EXPECT_TRUE(available.contains(frame))
            << frame.top() << ".." << frame.bottom() << " on " << available.bottom();
        EXPECT_EQ(frame.bottom(), available.bottom()); // moved up no further than needed
        EXPECT_EQ(frame.left(), opened.x());           // and not sideways

        LayoutLimits limits;
        limits.maxHeight = available.height();
        const auto problems = layoutProblems(window.get(), limits);
        EXPECT_TRUE(problems.empty()) << joined(problems);
    }
}

} // namespace
} // namespace vorn::test
