// The configurator driven as a user drives it: mouse and keys on the speed box, the update
// buttons, the window's size and readability.
#include "ConfiguratorFixture.h"
#include "FlexGridView.h"
#include "LineChart.h"
#include "PumpGrid.h"
#include "Sqlite.h"

#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace vorn;
using namespace vorn::test;

namespace {

class ConfiguratorWindowTest : public ConfiguratorFixture {
protected:
    // The configurator of the slowest listed pump, shown and active as after the click.
    std::unique_ptr<frmPumpConfigurator> shown(const char* system = "1") {
        auto frm = opened(system);
        if (frm) {
            frm->show();
            QApplication::setActiveWindow(frm.get());
            EXPECT_TRUE(QTest::qWaitForWindowActive(frm.get()));
        }
        return frm;
    }
    static QString cell(frmPumpConfigurator& frm, int column) {
        return frm.pumpList()->textMatrix(1, column);
    }
};

} // namespace

TEST_F(ConfiguratorWindowTest, ClickIntoTheSpeedBoxThenTypeReplacesTheSpeed) {
    const auto frm = shown();
    ASSERT_TRUE(frm);
    const QString listed = frm->txtChangeRPM->text();
    ASSERT_FALSE(listed.isEmpty());
    EXPECT_FALSE(frm->isBlinking());
    QTest::mouseClick(frm->txtChangeRPM, Qt::LeftButton);
    EXPECT_EQ(frm->txtChangeRPM->selectedText(), listed);
    QTest::keyClicks(frm->txtChangeRPM, "10");
    EXPECT_EQ(frm->txtChangeRPM->text(), "10");
    EXPECT_TRUE(frm->isBlinking());

    // Typing goes on without holding the first blink back: once the blink timer has run a
    // while, a keystroke does not start it anew (a new start would count a whole second again,
    // give or take the 5 % of a coarse timer).
    QTRY_VERIFY(frm->tmChangeRPM->remainingTime() < 900);
    QTest::keyClick(frm->txtChangeRPM, Qt::Key_0);
    EXPECT_EQ(frm->txtChangeRPM->text(), "100");
    EXPECT_LT(frm->tmChangeRPM->remainingTime(), 900);

    // The arrow keys step the speed.
    QTest::keyClick(frm->txtChangeRPM, Qt::Key_Up);
    EXPECT_EQ(frm->txtChangeRPM->text(), "101");
    QTest::keyClick(frm->txtChangeRPM, Qt::Key_Down);
    EXPECT_EQ(frm->txtChangeRPM->text(), "100");
    EXPECT_TRUE(messageTexts().empty());
}

TEST_F(ConfiguratorWindowTest, UpdateResultsStopsTheBlinkingAndReratesTheRow) {
    const auto frm = shown();
    ASSERT_TRUE(frm);
    const QString name = cell(*frm, 2);
    const QString flow = frm->txtInputFlowSI->text();
    const QString face = frm->btnNewRPM->styleSheet();
    QTest::mouseClick(frm->txtChangeRPM, Qt::LeftButton);
    QTest::keyClicks(frm->txtChangeRPM, "40");
    frm->tmChangeRPM_Timer(); // the button shows the light orange
    ASSERT_NE(frm->btnNewRPM->styleSheet(), face);

    // The warning about the new flow is read with the new flow on screen.
    const QString shownFlow = frm->txtInputFlow->text();
    std::vector<std::string> said;
    QString flowWhileWarned;
    const MessageHook recorder = setMessageHook([&](const MessageRequest& request) {
        said.push_back(request.text);
        flowWhileWarned = frm->txtInputFlow->text();
        return MessageAnswer::Ok;
    });
    QTest::mouseClick(frm->btnNewRPM, Qt::LeftButton);
    setMessageHook(recorder);
    EXPECT_FALSE(frm->isBlinking());
    EXPECT_EQ(frm->btnNewRPM->styleSheet(), face);
    EXPECT_EQ(frm->pumpList()->rows(), 2);
    EXPECT_EQ(cell(*frm, 2), name);
    EXPECT_EQ(cell(*frm, kSpeedColumn), "40");
    EXPECT_NE(frm->txtInputFlowSI->text(), flow);
    EXPECT_EQ(frm->txtInitialFlowSI->text(), flow);
    // 40 rev/min instead of 30 moves the flow by a third.
    EXPECT_EQ(said, std::vector<std::string>{
                        "Capacity has changed over 10% from initial flow. Take care of "
                        "the differential pressure that could have also changed."});
    EXPECT_NE(frm->txtInputFlow->text(), shownFlow);
    EXPECT_EQ(flowWhileWarned, frm->txtInputFlow->text());

    // An emptied speed box is refused, after the blinking has stopped all the same.
    messages.messages.clear();
    QTest::mouseClick(frm->txtChangeRPM, Qt::LeftButton);
    QTest::keyClick(frm->txtChangeRPM, Qt::Key_Delete);
    EXPECT_TRUE(frm->isBlinking());
    QTest::mouseClick(frm->btnNewRPM, Qt::LeftButton);
    EXPECT_FALSE(frm->isBlinking());
    EXPECT_EQ(messageTexts(), std::vector<std::string>{"Please enter a value in the RPM textbox."});
    EXPECT_EQ(cell(*frm, kSpeedColumn), "40");
}

TEST_F(ConfiguratorWindowTest, UpdateResultsAtTheViscosityOfAGraph) {
    const auto frm = shown();
    ASSERT_TRUE(frm);
    QTest::mouseClick(frm->btnComputeNewViscosity, Qt::LeftButton);
    EXPECT_EQ(messageTexts(), std::vector<std::string>{"Please specify a viscosity graph."});
    EXPECT_TRUE(frm->cbViscosityGraph->hasFocus());

    // The chocolate's line, extended to the row's shear rate, falls below zero: the
    // re-rating stops and says why; the viscosity and the row stay.
    messages.messages.clear();
    const QString speedBox = frm->txtChangeRPM->text();
    const QString viscosity = frm->txtInputDynamicViscositySI->text();
    const QString speed = cell(*frm, kSpeedColumn);
    const int shearRateColumn = findGridColumn(frm->pumpList(), "Shear Rate");
    selectComboIndex(frm->cbViscosityGraph, 0);
    QTest::mouseClick(frm->btnComputeNewViscosity, Qt::LeftButton);
    EXPECT_EQ(messageTexts(),
              std::vector<std::string>{
                  "The viscosity graph gives no usable viscosity at the pump's shear rate of " +
                  cell(*frm, shearRateColumn).toStdString() +
                  " 1/s: its points run from 1 to 200 1/s. Stop calculation."});
    EXPECT_EQ(frm->txtInputDynamicViscositySI->text(), viscosity);
    EXPECT_EQ(cell(*frm, kSpeedColumn), speed);

    // Within the graph's points the re-rating goes through: at 200 1/s, 2680 mPa s.
    messages.messages.clear();
    frm->pumpList()->setTextMatrix(1, shearRateColumn, "200");
    QTest::mouseClick(frm->btnComputeNewViscosity, Qt::LeftButton);
    EXPECT_TRUE(messageTexts().empty());
    EXPECT_EQ(frm->txtInputDynamicViscositySI->text(), "2.68");
    EXPECT_NE(cell(*frm, kSpeedColumn), speed);
    EXPECT_EQ(frm->txtChangeRPM->text(), speedBox);
    EXPECT_FALSE(frm->isBlinking());

    // A graph of more points than a graph may hold (only another program can store one) is
    // refused whole, not read in part.
    messages.messages.clear();
    const QString rerated = frm->txtInputDynamicViscositySI->text();
    const QString reratedSpeed = cell(*frm, kSpeedColumn);
    SqliteConnection::openExisting(dbPath).execute(
        "INSERT INTO ViscosityCoord (ViscosityGraphId, XCoord, YCoord) "
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000) "
        "SELECT " +
        std::to_string(comboItemData(frm->cbViscosityGraph, 0)) + ", 1000 + i, 2000 FROM n");
    QTest::mouseClick(frm->btnComputeNewViscosity, Qt::LeftButton);
    EXPECT_EQ(messageTexts(), std::vector<std::string>{
                                  "This graph holds more than 999 points, more than the editor "
                                  "can show. The results are not updated from it."});
    EXPECT_EQ(frm->txtInputDynamicViscositySI->text(), rerated);
    EXPECT_EQ(cell(*frm, kSpeedColumn), reratedSpeed);
}

// A graph stored by another program may hold a point no calculation can use; at 200 1/s
// its line would still give 2680 mPa s, but the graph is refused whole.
TEST_F(ConfiguratorWindowTest, UpdateResultsRefusesAGraphHoldingAnUnusablePoint) {
    const auto frm = shown();
    ASSERT_TRUE(frm);
    selectComboIndex(frm->cbViscosityGraph, 0);
    const std::string graph = std::to_string(comboItemData(frm->cbViscosityGraph, 0));
    frm->pumpList()->setTextMatrix(1, findGridColumn(frm->pumpList(), "Shear Rate"), "200");
    const QString viscosity = frm->txtInputDynamicViscositySI->text();
    const QString speed = cell(*frm, kSpeedColumn);
    const std::vector<std::pair<std::string, std::string>> cases{
        {"10, 0", "a viscosity that is not above 0 Pa s"}, // beside (10, 5830)
        {"-5, 30000", "a shear rate that is not above 0 1/s"},
    };
    for (const auto& [point, fault] : cases) {
        SCOPED_TRACE(point);
        auto db = SqliteConnection::openExisting(dbPath);
        db.execute("DELETE FROM ViscosityCoord WHERE ViscosityGraphId = " + graph +
                   " AND (XCoord <= 0 OR YCoord <= 0)");
        db.execute("INSERT INTO ViscosityCoord (ViscosityGraphId, XCoord, YCoord) VALUES (" +
                   graph + ", " + point + ")");
        messages.messages.clear();
        QTest::mouseClick(frm->btnComputeNewViscosity, Qt::LeftButton);
        EXPECT_EQ(messageTexts(), std::vector<std::string>{
                                      "The viscosity graph gives no usable viscosity: it holds " +
                                      fault + ". Stop calculation."});
        EXPECT_EQ(frm->txtInputDynamicViscositySI->text(), viscosity);
        EXPECT_EQ(cell(*frm, kSpeedColumn), speed);
    }
}

TEST_F(ConfiguratorWindowTest, ShowReportWearsTheActiveBorderColour) {
    // The application's own palette, as a user has it: the report button is darker than the
    // face every other button wears.
    const auto frm = shown();
    ASSERT_TRUE(frm);
    const QPalette palette = QApplication::palette();
    const QColor face = frm->btnGraphQn->palette().color(QPalette::Active, QPalette::Button);
    const QColor report = frm->btnShowReport->palette().color(QPalette::Active, QPalette::Button);
    EXPECT_EQ(face, palette.color(QPalette::Active, QPalette::Button));
    EXPECT_EQ(frm->btnComputeNewViscosity->palette().color(QPalette::Active, QPalette::Button),
              face);
    EXPECT_EQ(report, palette.color(QPalette::Active, QPalette::Mid));
    EXPECT_LT(report.lightness(), face.lightness())
        << report.name().toStdString() << " on " << face.name().toStdString();
}

TEST_F(ConfiguratorWindowTest, FixedSizeWithEveryHeaderAndValueReadable) {
    for (const char* system : {"1", "2"}) {
        auto frm = shown(system);
        ASSERT_TRUE(frm);
        EXPECT_FALSE(frm->windowFlags() & Qt::WindowMaximizeButtonHint);
        EXPECT_EQ(frm->minimumSize(), frm->maximumSize());
        EXPECT_LE(frm->height(), 900);
        const QFontMetrics metrics(frm->font());
        const FlexGrid* grid = frm->pumpList();
        for (int c = 1; c < grid->cols(); ++c) {
            if (frm->MSFlexGridPumpList->isColumnHidden(c)) {
                continue;
            }
            for (int r = 0; r < grid->rows(); ++r) {
                EXPECT_GE(frm->MSFlexGridPumpList->columnWidth(c),
                          metrics.horizontalAdvance(grid->textMatrix(r, c)))
                    << system << " " << grid->textMatrix(r, c).toStdString();
            }
        }
        // A flow of eight digits shows whole in its box.
        EXPECT_GE(frm->txtInputFlow->width(), metrics.horizontalAdvance("14.41398") + 8);
        for (auto* frame : frm->findChildren<QGroupBox*>()) {
            EXPECT_GE(frame->width(), metrics.horizontalAdvance(frame->title())) << system;
        }
        frm.reset(); // before the main window, its parent
        window.reset();
    }
}

TEST(ConfiguratorWithoutSharedObjects, LoadsAndRefusesWithAMessage) {
    MessageRecorder messages;
    oDataMapper.reset();
    oCalculator.reset();
    const std::uint8_t system = iMeasurementSystem;
    iMeasurementSystem = 1;
    frmPumpConfigurator frm;
    frm.setCaption("AV-TEST");
    EXPECT_EQ(frm.cbViscosityGraph->count(), 0);
    frm.txtChangeRPM->setText("100");
    frm.btnNewRPM_Click();
    LineChart chart;
    frm.computeGraphNPSHn(&chart);
    iMeasurementSystem = system;
    EXPECT_EQ(messages.texts(),
              (std::vector<std::string>{
                  "The results cannot be updated: the calculator is not available.",
                  "Error Occured. Object variable or With block variable not set"}));
    EXPECT_EQ(chart.rowCount(), 0);
}
