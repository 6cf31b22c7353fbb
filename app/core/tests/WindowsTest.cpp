/*
 * Tests the core's small windows and the helpers behind them: how the measurement system is read
 * and chosen, how the choice dialog stores it, the splash window's version texts and its ways of
 * closing, the about box, and a layout check over all three windows. The fixture isolates settings
 * before each test and resets the global iMeasurementSystem after it. The splash tests reset the
 * shared globals oDataMapper and sDBPath before they end, so later tests do not start with them
 * set.
 */
#include "CoreTestSupport.h"
#include "Dialog.h"
#include "LayoutCheck.h"
#include "MeasurementSystem.h"
#include "RuntimeError.h"
#include "Settings.h"
#include "Version.h"
#include "frmAbout.h"
#include "frmSplash.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

using namespace vorn;

namespace {

// Reads the stored text directly, so a test checks what was saved and not only the in-memory
// iMeasurementSystem.
QString storedSystem() {
    return readSetting("VORN", "Measurement", "System", "<none>");
}

class MeasurementDialog : public ::testing::Test {
protected:
    void SetUp() override { test::isolateSettings(); }
    // Tests set the global to 2 or 3, and a later dialog would otherwise preselect from that
    // value.
    void TearDown() override { iMeasurementSystem = 0; }
};

} // namespace

TEST(MeasurementSetting, ReadingAndChoosing) {
    // Stored texts from 0 to 255 are accepted, the range of the std::uint8_t the loop below uses.
    EXPECT_EQ(measurementSystemOf("2"), 2);
    EXPECT_EQ(measurementSystemOf("0"), 0);
    EXPECT_EQ(measurementSystemOf("255"), 255);
    try {
        measurementSystemOf("abc");
        FAIL();
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), errTypeMismatch);
    }
    try {
        measurementSystemOf("256");
        FAIL();
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), errOverflow);
    }
    // Only 1 and 2 count as a choice; 0 and every value from 3 to 255 leave the system unchosen.
    for (int system = 0; system < 256; ++system) {
        EXPECT_EQ(isMeasurementSystemChosen(static_cast<std::uint8_t>(system)),
                  system == 1 || system == 2);
    }
}

// With 0 stored, nothing is chosen yet: the dialog preselects Metric, and OK stores "1".
TEST_F(MeasurementDialog, FirstChoiceStoresMetric) {
    saveSetting("VORN", "Measurement", "System", "0");
    EXPECT_EQ(readMeasurementSystem(), 0);
    Dialog dialog;
    EXPECT_EQ(dialog.windowTitle(), "Metric/US");
    EXPECT_TRUE(dialog.optSytem[0]->isChecked());
    EXPECT_EQ(dialog.optSytem[0]->text(), "Metric");
    EXPECT_EQ(dialog.optSytem[1]->text(), "US");
    dialog.OKButton_Click();
    EXPECT_EQ(storedSystem(), "1");
    EXPECT_EQ(readMeasurementSystem(), 1);
}

// Cancel must store nothing, even after the user switched the option from US to Metric.
TEST_F(MeasurementDialog, UsRunPreselectsUsAndCancelStoresNothing) {
    saveSetting("VORN", "Measurement", "System", "2");
    iMeasurementSystem = 2;
    {
        Dialog dialog;
        EXPECT_TRUE(dialog.optSytem[1]->isChecked());
        dialog.optSytem[0]->setChecked(true);
        dialog.CancelButton_Click();
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
    EXPECT_EQ(storedSystem(), "2");
    // A new dialog preselects again from iMeasurementSystem (still 2), so OK writes "2" unchanged.
    Dialog again;
    again.OKButton_Click();
    EXPECT_EQ(storedSystem(), "2");
    // A value outside 1 and 2, such as 3, falls back to preselecting Metric.
    iMeasurementSystem = 3;
    Dialog other;
    EXPECT_TRUE(other.optSytem[0]->isChecked());
}

// Only the dialog's buttons close it or store a value; neither key does either.
TEST_F(MeasurementDialog, EnterAndEscapeDoNothing) {
    saveSetting("VORN", "Measurement", "System", "1");
    Dialog dialog;
    dialog.show();
    dialog.optSytem[1]->setChecked(true);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(storedSystem(), "1");
    // Shown modally, the dialog returns when a button closes it.
    QTimer::singleShot(0, &dialog, [&dialog] { dialog.OKButton->click(); });
    dialog.exec();
    EXPECT_EQ(storedSystem(), "2");
}

TEST(SplashTexts, VersionLines) {
    const VersionInfo v = versionInfo();
    EXPECT_EQ(programVersionText(), QString("PRG Version: %1.%2.%3 (%4)")
                                        .arg(v.major)
                                        .arg(v.minor)
                                        .arg(v.revision)
                                        .arg(v.description));
    EXPECT_EQ(databaseVersionText("1.4"), "MDB Version: 1.4");
    // An empty database version reads as a database that needs an update.
    EXPECT_EQ(databaseVersionText(""), "MDB Version: NEEDS UPDATE !");
}

// A failed opening of a missing database must leave the mapper already in use in place, yet still
// record the path it was given.
TEST(Splash, FailedSecondOpeningKeepsTheSharedGateway) {
    MessageRecorder messages;
    auto first = std::make_shared<CDataMapper>();
    oDataMapper = first;
    {
        frmSplash splash(nullptr, "/nonexistent/folder/vorn.db");
        EXPECT_EQ(oDataMapper, first);
        EXPECT_EQ(sDBPath, "/nonexistent/folder/vorn.db");
        EXPECT_EQ(splash.lbl_MDB_Version->text(), "MDB Version: NEEDS UPDATE !");
        EXPECT_EQ(splash.lbl_PRG_Version->text(), programVersionText());
        EXPECT_EQ(splash.lblGeneralInfo->text(), kGeneralInformation);
        // Unless something closes it first, the splash waits 5000 ms on its running timer.
        EXPECT_EQ(splash.Timer1->interval(), 5000);
        EXPECT_TRUE(splash.Timer1->isActive());
    }
    EXPECT_FALSE(messages.messages.empty()); // the gateway told why
    // Globals are cleared so later tests start without a mapper or path.
    oDataMapper.reset();
    sDBPath.clear();
}

// A key press made inside exec closes the splash and stops its timer.
TEST(Splash, KeyOrFrameClickClosesBeforeTheTimer) {
    MessageRecorder messages;
    frmSplash splash(nullptr, "/nonexistent/vorn.db");
    QTimer::singleShot(0, &splash, [&splash] { QTest::keyClick(&splash, Qt::Key_A); });
    splash.exec();
    EXPECT_FALSE(splash.isVisible());
    EXPECT_FALSE(splash.Timer1->isActive());

    frmSplash clicked(nullptr, "/nonexistent/vorn.db");
    clicked.show();
    // A click on a label does nothing; one on the background picture closes the window.
    QTest::mouseClick(clicked.lbl_MDB_Version, Qt::LeftButton);
    EXPECT_TRUE(clicked.isVisible());
    // The y value comes from the window's height, so the click falls 3 pixels above its bottom
    // edge.
    QTest::mouseClick(clicked.Frame1, Qt::LeftButton, {}, QPoint(3, clicked.height() - 3));
    EXPECT_FALSE(clicked.isVisible());
    oDataMapper.reset();
}

TEST(About, CaptionVersionAndClosing) {
    // showInstance returns the single open box; a second call returns the same one.
    frmAbout* about = frmAbout::showInstance();
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(frmAbout::showInstance(), about); // an open box only comes to the front
    EXPECT_FALSE(about->isModal());
    EXPECT_EQ(about->windowTitle(), "About " + applicationTitle());
    const VersionInfo v = versionInfo();
    EXPECT_EQ(about->lblVersion->text(),
              QString("Version %1.%2.%3").arg(v.major).arg(v.minor).arg(v.revision));
    EXPECT_EQ(about->lblTitle->text(), "VORN Application");
    EXPECT_EQ(about->cmdOK->text(), "&OK");
    // A QPointer turns null once the box is deleted. Sending DeferredDelete events runs the
    // deletion the key scheduled, so the check sees the box gone.
    QPointer<frmAbout> guard(about);
    QTest::keyClick(about, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());

    // Return closes the box as Escape does.
    QPointer<frmAbout> second(frmAbout::showInstance());
    QTest::keyClick(second, Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(second.isNull());
}

// The small windows of the core show every text whole at the default font.
TEST(CoreWindows, EveryTextCanBeRead) {
    MessageRecorder messages;
    Dialog dialog;
    frmSplash splash(nullptr, "/nonexistent/vorn.db");
    // Stopped so the splash cannot close itself while its layout is checked.
    splash.Timer1->stop();
    frmAbout about;
    for (QDialog* window : std::initializer_list<QDialog*>{&dialog, &splash, &about}) {
        // Names the window's class in any failure message.
        SCOPED_TRACE(window->metaObject()->className());
        window->show();
        const auto problems = test::layoutProblems(window);
        EXPECT_TRUE(problems.empty()) << test::joined(problems);
        window->hide();
    }
    oDataMapper.reset();
}
