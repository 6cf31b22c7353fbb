// The configurator's report button and the report window: texts, date, offices, modes.
#include "FlexGrid.h"
#include "PumpGrid.h"
#include "ReportFixture.h"
#include "Settings.h"
#include "frmPumpReport.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

using namespace vorn;
using namespace vorn::test;

namespace {

// Each test drives a configurator through the fixture's helpers; showReport stores a handler under
// the key "frmPumpReport" in inModal, and that handler receives the open report dialog, so the
// test copies the dialog's controls before the window closes.
class ReportWindowTest : public ReportFixture {
protected:
    // The four texts and the date of the report window that "Show Report" opens.
    struct Shown {
        // Copied as plain strings from the dialog's controls, so they stay valid after the report
        // window is destroyed.
        QString model, parameters, constraints, results, date;
        // Stays nullptr when no report window opened, which lets a test tell "never shown" apart
        // from "shown with empty texts".
        frmPumpConfigurator* configurator = nullptr;
    };
    // The lambda captures `shown` by reference and fills it only if a report dialog actually opens
    // during the click; otherwise every text stays empty and configurator stays null.
    Shown showReport(frmPumpConfigurator& frm) {
        Shown shown;
        inModal["frmPumpReport"] = [&](QDialog& dialog) {
            auto& report = static_cast<frmPumpReport&>(dialog);
            shown = {report.lblPumpModel->text(),
                     report.txtInputParameter->toPlainText(),
                     report.txtInputConstraint->toPlainText(),
                     report.txtPumpResult->toPlainText(),
                     report.txtDate->text(),
                     report.frmPumpConf.data()};
        };
        click(frm.btnShowReport);
        return shown;
    }
    // Writes row 1 of the pump list, in the column whose header is `header`, so the report picks
    // up the edited value.
    void setCell(frmPumpConfigurator& frm, const char* header, const QString& text) {
        FlexGrid* grid = frm.pumpList();
        grid->setTextMatrix(1, findGridColumn(grid, header), text);
    }
};

} // namespace

TEST_F(ReportWindowTest, MetricReportShowsTheDutyLimitsAndCutResults) {
    const auto frm = openConfigurator("1");
    ASSERT_TRUE(frm);
    // The grid holds 30.9 and -3.7, and the report shows "RPM: 30" and "Torque: -3": the values
    // are cut toward zero, not rounded (rounding would give 31 and -4).
    setCell(*frm, "RPM", "30.9");
    setCell(*frm, "Torque", "-3.7");
    type("txtMaxNpshrPressure", "3");
    type("txtSlipCorrectionFactor", "1.05");
    // The day-first date takes the separator of the user's short date.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const Shown shown = showReport(*frm);
    // The default locale is restored right after the report is built, so no later test sees the
    // German one.
    QLocale::setDefault(before);
    // Exactly one modal opened, and it was the report, not a message box.
    EXPECT_EQ(modals, std::vector<std::string>{"frmPumpReport"});
    // The report keeps a pointer back to the configurator that opened it.
    EXPECT_EQ(shown.configurator, frm.get());
    EXPECT_EQ(shown.model, "AV-2000\r\n");
    EXPECT_EQ(shown.parameters, "Liquid Flow: 10 m3/h\nDifferential Pressure: 5 bar\n"
                                "Max. Temperature: 20 °C\nViscosity: 1 mPas\n"
                                "Liquid's Density: 1000 kg/m3\n");
    EXPECT_EQ(shown.constraints, "Max. NPSH Pressure: 3 m\nSlip Corr. Factor: 1.05\n");
    EXPECT_EQ(shown.results, "RPM: 30 rev./min\nShaft Power: 5.18 kW\nTorque: -3 Nm\n"
                             "Efficiency: 26.8 %\nNPSHr: 1.2 m\nShear Rate: 2515 /s\n");
    // The German short date uses dots, so the expected text is day.month.year with dots.
    EXPECT_EQ(shown.date, QDate::currentDate().toString("dd.MM.yyyy"));
    EXPECT_TRUE(messageTexts().empty());

    // Every click opens a window of its own.
    click(frm->btnShowReport);
    // The second click adds a second entry to modals instead of reusing the first window.
    EXPECT_EQ(modals.size(), 2U);
}

TEST_F(ReportWindowTest, UsReportHasItsOwnLabelsAndDate) {
    const auto frm = openConfigurator("2");
    ASSERT_TRUE(frm);
    const Shown shown = showReport(*frm);
    // The model label is the pump-list cell at row 1, column 2, followed by CRLF, as in the metric
    // case.
    EXPECT_EQ(shown.model, frm->pumpList()->textMatrix(1, 2) + "\r\n");
    EXPECT_TRUE(shown.parameters.startsWith("Capacity: ")) << shown.parameters.toStdString();
    EXPECT_TRUE(shown.parameters.contains("\nSpecific Gravity: "));
    EXPECT_TRUE(shown.results.startsWith("Shaft speed: "));
    EXPECT_TRUE(shown.results.contains(" HP\n") && shown.results.contains(" ft lb\n") &&
                shown.results.contains("\nNIPR: ") && shown.results.contains(" PSIa\n"));
    // No limit is typed in this test, so the constraint box is empty.
    EXPECT_EQ(shown.constraints, "");
    // Month first with dashes; this test sets no locale.
    EXPECT_EQ(shown.date, QDate::currentDate().toString("MM-dd-yyyy"));
}

TEST_F(ReportWindowTest, ALimitThatIsNoNumberOpensNoReport) {
    const auto frm = openConfigurator("1");
    ASSERT_TRUE(frm);
    // A slip factor that is not a number stops the report before any window opens.
    type("txtSlipCorrectionFactor", "abc");
    click(frm->btnShowReport);
    EXPECT_TRUE(modals.empty());
    ASSERT_EQ(messages.messages.size(), 1U);
    EXPECT_EQ(messages.messages[0].text, "Cannot display report. Type mismatch");
    EXPECT_EQ(messages.messages[0].icon, MessageIcon::Information);
}

TEST_F(ReportWindowTest, StoredOfficeIndexOutsideTheListShowsTheFirstOffice) {
    ASSERT_EQ(start("1"), ::frmMain::StartUp::Running);
    struct Case {
        const char* stored;
        int shown;
    };
    // The sample database has three offices.
    const Case cases[] = {{"5", 0}, {"2", 2}, {"-1", 0}, {"1.5", 2}, {"abc", 0}, {"99999", 0}};
    for (const Case& c : cases) {
        saveSetting("TREL", "KAVO", "OFFICE", c.stored);
        frmPumpReport report;
        ASSERT_EQ(report.cbTessaroOffice->count(), 3);
        EXPECT_EQ(report.cbTessaroOffice->currentIndex(), c.shown) << c.stored;
        // The shown index is written back over the stored text, so a bad value is repaired at
        // once.
        EXPECT_EQ(readSetting("TREL", "KAVO", "OFFICE"), QString::number(c.shown)) << c.stored;
        // The office id is the index plus one; for example, index 2 gives id 3.
        EXPECT_EQ(report.selectedOfficeId(), c.shown + 1) << c.stored;
    }

    // The user's choice is stored at once.
    frmPumpReport report;
    // The window is shown so the combo box can receive the key press.
    report.show();
    // The last case stored "99999", which reset the setting to index 0, so Down moves the
    // selection to index 1.
    QTest::keyClick(report.cbTessaroOffice, Qt::Key_Down);
    EXPECT_EQ(report.cbTessaroOffice->currentIndex(), 1);
    EXPECT_EQ(readSetting("TREL", "KAVO", "OFFICE"), "1");
}

TEST_F(ReportWindowTest, ReportModeFollowsTheProgramFolder) {
    const std::pair<const char*, int> cases[] = {
        {"M:\\VORN", 2}, {"m:/vorn", 2}, {"\\\\server\\M\\VORN", 1}, {"/opt/vorn", 1}, {"", 1}};
    for (const auto& [folder, mode] : cases) {
        EXPECT_EQ(frmPumpReport::reportModeOfFolder(folder), mode) << folder;
    }
    ASSERT_EQ(start("1"), ::frmMain::StartUp::Running);
    frmPumpReport report;
    EXPECT_EQ(report.iReportMode(), 1);
    EXPECT_FALSE(report.btnPrint->isHidden());
    // Mode 2 renames the export button and hides Print.
    report.applyReportMode(2);
    EXPECT_EQ(report.iReportMode(), 2);
    EXPECT_EQ(report.BtnExportWord->text(), "Generate report");
    EXPECT_TRUE(report.btnPrint->isHidden());
}

TEST_F(ReportWindowTest, WindowsFitTheScreenAndShowTheirTextsWhole) {
    const auto frm = openConfigurator("1");
    ASSERT_TRUE(frm);
    type("txtMaxNpshrPressure", "3");
    type("txtMaxVelocitySpeed", "2.5");
    type("txtMaxParticleLength", "0.4");
    type("txtSlipCorrectionFactor", "1.05");
    QSize reportSize;
    QSize chartsSize;
    std::vector<std::string> scrolling;
    std::vector<std::string> logos;
    inModal["frmPumpReport"] = [&](QDialog& dialog) {
        auto& report = static_cast<frmPumpReport&>(dialog);
        // Pending events are run so the layout and the scrollbar ranges settle before sizes are
        // read.
        QApplication::processEvents();
        reportSize = report.size();
        // The logo beside the office and the second one under the pump model.
        for (const char* name : {"Picture1", "Image1"}) {
            const auto* logo = report.findChild<QLabel*>(name);
            if (logo && logo->isVisible() && !logo->pixmap().isNull()) {
                logos.push_back(name);
            }
        }
        for (QPlainTextEdit* box :
             {report.txtInputParameter, report.txtInputConstraint, report.txtPumpResult}) {
            // A scrollbar range above zero means the text does not fit in its box.
            if (box->verticalScrollBar()->maximum() > 0 ||
                box->horizontalScrollBar()->maximum() > 0) {
                scrolling.push_back(box->objectName().toStdString());
            }
        }
        // Show Graph is clicked from inside the report's handler, so the charts dialog opens on
        // top of it, and its own handler records its size.
        click(report.btnShowGraph);
    };
    inModal["frmGraphReport"] = [&](QDialog& dialog) { chartsSize = dialog.size(); };
    click(frm->btnShowReport);
    // gtest streams the message only when the check fails, so front() is reached only when
    // scrolling is not empty.
    EXPECT_TRUE(scrolling.empty()) << scrolling.front();
    EXPECT_EQ(logos, (std::vector<std::string>{"Picture1", "Image1"}));
    // Both windows need a real width and must fit within 1280 × 900.
    for (const QSize& size : {reportSize, chartsSize}) {
        EXPECT_GT(size.width(), 0);
        EXPECT_LE(size.width(), 1280);
        EXPECT_LE(size.height(), 900);
    }
}
