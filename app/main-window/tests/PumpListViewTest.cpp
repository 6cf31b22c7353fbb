// The pump list as the user meets it on the screen: what the view shows after a search, and
// what a click on it opens.
#include "FlexGridView.h"
#include "MainWindowFixture.h"
#include "ModalDisplay.h"
#include "ViewClicks.h"

#include <QHeaderView>
#include <QPushButton>

using namespace vorn;
using namespace vorn::test;
using StartUp = ::frmMain::StartUp;

namespace {

class PumpListViewTest : public MainWindowFixture {
protected:
    void startWithSolo() {
        ASSERT_EQ(start("1", databaseWithOnePumpFamily("solo.db", 60, "Solo", 601, "SO-1")),
                  StartUp::Running);
        showActive();
        typeMetricDuty();
    }
    FlexGridView* view() const { return find<FlexGridView>("MSFlexGridPumpList"); }
    void clickSearch(const char* family) const {
        chooseFamily(family);
        auto* button = find<QPushButton>("btnSearchPump");
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }
    // The header row stays in sight above the rows: it is clicked in the view's header.
    void clickHeader(int col) const {
        QHeaderView* header = view()->horizontalHeader();
        ASSERT_TRUE(header->isVisible());
        const QPoint at(header->sectionViewportPosition(col) + header->sectionSize(col) / 2,
                        header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    }
    void clickCell(int row, int col) const {
        const QRect cell = view()->visualRect(list()->index(row, col));
        ASSERT_TRUE(cell.isValid()) << row << "," << col;
        clickShownPart(view(), cell);
    }
    // The rows and columns the view itself knows of, and which of them it shows.
    void expectViewShowsTheGrid() const {
        EXPECT_EQ(view()->verticalHeader()->count(), list()->rows());
        EXPECT_EQ(view()->horizontalHeader()->count(), list()->cols());
        for (int c = 0; c < list()->cols(); ++c) {
            EXPECT_EQ(view()->isColumnHidden(c), list()->colWidth(c) == 0) << c;
        }
        if (list()->rows() > 1) {
            const QRect first = view()->visualRect(list()->index(1, 2));
            EXPECT_TRUE(view()->viewport()->rect().contains(first)) << "the first pump";
        }
    }
};

} // namespace

TEST_F(PumpListViewTest, ASingleFoundPumpIsShownAndOpens) {
    startWithSolo();
    clickSearch("Solo");
    ASSERT_EQ(list()->rows(), 2);
    EXPECT_EQ(list()->textMatrix(1, 2), "SO-1");
    expectViewShowsTheGrid();

    std::vector<QString> opened;
    ModalHookScope modal([&](QDialog& dialog) {
        opened.push_back(dialog.metaObject()->className() + QString(":") + dialog.windowTitle());
        return 0;
    });
    clickCell(1, 2);
    EXPECT_EQ(opened, std::vector<QString>{"frmPumpConfigurator:SO-1"});
    EXPECT_TRUE(messageTexts().empty());
}

// Each search leaves the view as the grid is: the lubrication column follows the family that
// was searched last, and the row count follows the list, whether it grows or shrinks.
TEST_F(PumpListViewTest, EverySearchEndsInAViewOfTheWholeList) {
    startWithSolo();
    for (const char* family : {"Arvik", "Belmo", "Solo", "Arvik", "Solo"}) {
        SCOPED_TRACE(family);
        clickSearch(family);
        ASSERT_GT(list()->rows(), 1);
        expectViewShowsTheGrid();
    }
    EXPECT_FALSE(view()->isColumnHidden(11)); // Solo's pump has a lubrication verdict
    clickSearch("Belmo");
    EXPECT_TRUE(view()->isColumnHidden(11));
}

TEST_F(PumpListViewTest, AClickOnTheHeaderRowOpensNothing) {
    startWithSolo();
    clickSearch("Arvik");
    ASSERT_GE(list()->rows(), 3);
    int shown = 0;
    ModalHookScope modal([&](QDialog&) {
        ++shown;
        return 0;
    });
    // After the search the cursor sits on the last row; the header is still no pump.
    for (int col : {2, 4, 10}) {
        clickHeader(col);
    }
    EXPECT_EQ(shown, 0);
    clickCell(2, 4);
    EXPECT_EQ(shown, 1);
    clickHeader(2);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(list()->mouseRow(), 0);
}
