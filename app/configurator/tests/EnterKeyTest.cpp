// Enter in the configurator, the curve window, the report window and the report charts
// window: no button of theirs is a default button, so Enter in a box presses nothing.
#include "LineChart.h"
#include "PrinterDevice.h"
#include "PumpGrid.h"
#include "ReportExportFiles.h"
#include "ReportFixture.h"
#include "frmGraph.h"
#include "frmGraphReport.h"
#include "frmPumpReport.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace vorn;
using namespace vorn::test;

namespace {

class EnterKeyTest : public ReportFixture {
protected:
    // Every button of the window that a key could press for the user.
    static void expectNoDefaultButton(QWidget& window) {
        for (const QPushButton* button : window.findChildren<QPushButton*>()) {
            EXPECT_FALSE(button->isDefault()) << button->objectName().toStdString();
            EXPECT_FALSE(button->autoDefault()) << button->objectName().toStdString();
        }
    }
    static void pressEnter(QWidget* box) {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClick(box, Qt::Key_Enter); // the keypad's
    }

    // Any print or save dialog that Enter would reach.
    int printersAsked = 0;
    int savesAsked = 0;
    PrinterFactoryScope printers{[this](QWidget*) {
        ++printersAsked;
        return std::unique_ptr<QPagedPaintDevice>();
    }};
    SaveFileHookScope saves{[this](const SaveFileRequest&) {
        ++savesAsked;
        return std::optional<QString>();
    }};
};

} // namespace

TEST_F(EnterKeyTest, EnterInTheSpeedBoxPressesNothing) {
    const auto frm = openConfigurator("1");
    ASSERT_TRUE(frm);
    QApplication::setActiveWindow(frm.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(frm.get()));
    const QString speed = frm->pumpList()->textMatrix(1, kSpeedColumn);
    QTest::mouseClick(frm->txtChangeRPM, Qt::LeftButton);
    QTest::keyClicks(frm->txtChangeRPM, "45");
    pressEnter(frm->txtChangeRPM);
    pressEnter(frm->cbViscosityGraph);
    EXPECT_TRUE(modals.empty()) << modals.front(); // no curve window, no report
    EXPECT_TRUE(messageTexts().empty());
    EXPECT_TRUE(frm->isBlinking()) << "the typed speed still waits for Update Results";
    EXPECT_EQ(frm->pumpList()->textMatrix(1, kSpeedColumn), speed);
    EXPECT_TRUE(frm->isVisible());
    expectNoDefaultButton(*frm);
}

TEST_F(EnterKeyTest, EnterInTheReportAndItsWindowsPressesNothing) {
    const auto frm = openConfigurator("1");
    ASSERT_TRUE(frm);
    inModal["frmPumpReport"] = [&](QDialog& dialog) {
        auto& report = static_cast<frmPumpReport&>(dialog);
        QTest::keyClicks(report.txtReportReference, "REF-1");
        pressEnter(report.txtReportReference);
        pressEnter(report.cbTessaroOffice);
        EXPECT_TRUE(report.isVisible());
        expectNoDefaultButton(report);
        click(report.btnShowGraph); // the charts window, then a curve window
    };
    inModal["frmGraphReport"] = [&](QDialog& dialog) {
        QTest::keyClick(&dialog, Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible());
        expectNoDefaultButton(dialog);
    };
    click(frm->btnShowReport);
    inModal["vorn::frmGraph"] = [&](QDialog& dialog) {
        auto& graph = static_cast<frmGraph&>(dialog);
        pressEnter(graph.MSChart1);
        EXPECT_TRUE(graph.isVisible());
        expectNoDefaultButton(graph);
    };
    click(frm->btnGraphPn);
    EXPECT_EQ(modals,
              (std::vector<std::string>{"frmPumpReport", "frmGraphReport", "vorn::frmGraph"}));
    EXPECT_EQ(savesAsked, 0);
    EXPECT_EQ(printersAsked, 0);
    EXPECT_TRUE(messageTexts().empty());
}
