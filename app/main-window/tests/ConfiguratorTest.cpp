// The configurator, report and report-charts windows as far as the hand-off fills them.
#include "LineChart.h"
#include "MainWindowFixture.h"
#include "PumpGrid.h"
#include "TypedTexts.h"
#include "ValueField.h"
#include "frmGraphReport.h"
#include "frmPumpConfigurator.h"
#include "frmPumpReport.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace vorn;
using namespace vorn::test;

namespace {

class ConfiguratorTest : public MainWindowFixture {
protected:
    // Starts the main window with the given measurement-system setting, types the metric duty,
    // searches the "Arvik" family and prepares the configurator for the first pump row; the
    // messages gathered so far are cleared so each test compares only its own, and callers assert
    // the result is non-null.
    std::unique_ptr<frmPumpConfigurator> opened(const char* system) {
        EXPECT_EQ(start(system), ::frmMain::StartUp::Running);
        typeMetricDuty();
        chooseFamily("Arvik");
        page()->btnSearchPump_Click();
        // Row 0 holds the column captions (see the "Pump Type" check below), so row 1 is the first
        // listed pump.
        list()->setRow(1);
        auto frm = page()->preparePumpConfigurator();
        messages.messages.clear();
        return frm;
    }
};

} // namespace

TEST_F(ConfiguratorTest, SpeedBoxChecksAndBlinks) {
    const auto frm = opened("1");
    ASSERT_TRUE(frm);
    const QString listed = frm->txtChangeRPM->text();
    EXPECT_FALSE(frm->isBlinking());

    // Appending a digit makes the speed differ from the listed one, which starts the blinking.
    frm->txtChangeRPM->setText(listed + "1");
    EXPECT_TRUE(frm->isBlinking());
    const QString before = frm->btnNewRPM->styleSheet();
    // Each timer tick switches the button's style, so two ticks bring back the first one.
    frm->tmChangeRPM_Timer();
    EXPECT_NE(frm->btnNewRPM->styleSheet(), before);
    frm->tmChangeRPM_Timer();
    EXPECT_EQ(frm->btnNewRPM->styleSheet(), before);

    frm->txtChangeRPM->setText("12a");
    EXPECT_EQ(frm->txtChangeRPM->text(), "");
    // Up on the box emptied by the refused "12a" steps to 1 without a message.
    frm->txtChangeRPM_KeyDown(Qt::Key_Up);
    EXPECT_EQ(frm->txtChangeRPM->text(), "1");
    frm->txtChangeRPM->setText("0");
    // Down from 0 is refused as not positive and empties the box; the two messages checked below
    // come in this order, one per refusal.
    frm->txtChangeRPM_KeyDown(Qt::Key_Down);
    EXPECT_EQ(frm->txtChangeRPM->text(), "");
    EXPECT_EQ(messageTexts(), (std::vector<std::string>{"The value you entered is not a number !",
                                                        "The value you entered is not positive!"}));
}

// The speed box refuses a text that reads as no number when it is typed, as it refuses a
// letter: with the message and an emptied box. "Update Results" then asks for a speed and
// re-rates nothing.
TEST_F(ConfiguratorTest, SpeedBoxRefusesWhatIsNoNumber) {
    const auto frm = opened("1");
    ASSERT_TRUE(frm);
    // Shown and active, so the focus check after the click can hold.
    frm->show();
    QApplication::setActiveWindow(frm.get());
    // The grid rows and the flow twin are taken beforehand to prove the click re-rates nothing.
    const GridRows row = gridRows(frm->pumpList());
    const QString flow = frm->txtInputFlowSI->text();
    for (const QString& text : notANumberTexts()) {
        SCOPED_TRACE(text.toStdString());
        messages.messages.clear();
        enterText(frm->txtChangeRPM, text, messages);
        EXPECT_EQ(messageTexts(),
                  std::vector<std::string>{"The value you entered is not a number !"});
        EXPECT_EQ(frm->txtChangeRPM->text(), "");
        messages.messages.clear();
        // With the box empty the click only asks for a speed and puts the focus back into the box.
        QTest::mouseClick(frm->btnNewRPM, Qt::LeftButton);
        EXPECT_EQ(messageTexts(),
                  std::vector<std::string>{"Please enter a value in the RPM textbox."});
        EXPECT_EQ(QApplication::focusWidget(), frm->txtChangeRPM);
        EXPECT_EQ(gridRows(frm->pumpList()), row);
        EXPECT_EQ(frm->txtInputFlowSI->text(), flow);
    }
}

// With the setting "2" the captions expected here use the NIPR and specific-gravity terms.
TEST_F(ConfiguratorTest, LoadFillsListsAndCaptionsBySystem) {
    auto frm = opened("2");
    ASSERT_TRUE(frm);
    EXPECT_EQ(frm->frameChangeRPM->title(), "Change shaft speed ");
    EXPECT_EQ(frm->lblInputDensity->text(), "Specific gravity:");
    EXPECT_EQ(frm->btnGraphQn->text(), "Qeff(n)");
    EXPECT_EQ(frm->btnGraphPn->text(), "Pshaft(n)");
    EXPECT_EQ(frm->btnGraphNpshn->text(), "NIPR(n)");
    // One entry per ViscosityGraph row, and none selected at first.
    EXPECT_EQ(frm->cbViscosityGraph->count(),
              oDataMapper->getRecord("", "ViscosityGraph")->getNumberOfRows());
    EXPECT_EQ(frm->cbViscosityGraph->currentIndex(), -1);
    // The temperature unit list has as many entries as the main window's.
    EXPECT_EQ(frm->cbMaxTemperature->count(), find<QComboBox>("cbMaxTemperature")->count());
    EXPECT_EQ(frm->pumpList()->textMatrix(0, 2), "Pump Type");
    // A unit chosen in the configurator shows the twin again; the twin stays.
    const QString twin = frm->txtInputFlowSI->text();
    // Index 0 is the unit the twin is kept in, so the box shows the twin's own number as
    // unitValueText formats it; value_or(-1) makes an unreadable twin fail the comparison.
    selectComboIndex(frm->cbInputFlow, 0);
    EXPECT_EQ(frm->txtInputFlowSI->text(), twin);
    const double flow = textToNumber(twin.toStdString()).value_or(-1);
    EXPECT_EQ(frm->txtInputFlow->text(), QString::fromStdString(unitValueText(flow)));
}

TEST_F(ConfiguratorTest, ReportAndChartsWindows) {
    ASSERT_EQ(start("1"), ::frmMain::StartUp::Running);
    // Office position 99 lies beyond any list, so the report must fall back and store the new
    // position.
    saveSetting("TREL", "KAVO", "OFFICE", "99");
    frmPumpReport report;
    setPumpReportTexts(&report, "AV-100\r\n", "Liquid Flow: 10 m3/h\r\n", "", "RPM: 300\r\n");
    EXPECT_EQ(report.lblPumpModel->text(), "AV-100\r\n");
    // The plain-text boxes turn the trailing "\r\n" into "\n", while the model label keeps the
    // text exactly as given.
    EXPECT_EQ(report.txtInputParameter->toPlainText(), "Liquid Flow: 10 m3/h\n");
    EXPECT_EQ(report.txtPumpResult->toPlainText(), "RPM: 300\n");
    // The date is filled as a ten-character text.
    EXPECT_EQ(report.txtDate->text().size(), 10);
    const int offices = oDataMapper->getRecord("", "TessaroOffice")->getNumberOfRows();
    EXPECT_EQ(report.cbTessaroOffice->count(), offices);
    if (offices > 0) {
        // A stored position beyond the list falls back to the first office, and is stored.
        EXPECT_EQ(report.cbTessaroOffice->currentIndex(), 0);
        EXPECT_EQ(readSetting("TREL", "KAVO", "OFFICE"), "0");
    }
    EXPECT_EQ(report.iReportMode(), 1);
    EXPECT_EQ(report.BtnExportWord->text(), "Save Report as    'MS Word' doc");

    frmGraphReport charts;
    EXPECT_EQ(charts.windowTitle(), "Graph Report");
    // All three charts are present under these names and each draws two-dimensional lines.
    for (const char* name : {"MSChart1", "MSChart2", "MSChart3"}) {
        auto* chart = charts.findChild<LineChart*>(name);
        ASSERT_NE(chart, nullptr) << name;
        EXPECT_EQ(chart->chartType(), LineChart::kChartType2dLine);
    }
}
