#include "Application.h"
#include "BusyCursor.h"
#include "Hooks.h"
#include "Locale.h"
#include "Messages.h"
#include "NumberText.h"
#include "RuntimeError.h"
#include "Settings.h"
#include "TestHooks.h"
#include "Version.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <gtest/gtest.h>

namespace vorn {
namespace {

// The settings folder of this test program. The test runner is meant to set XDG_CONFIG_HOME;
// where it did not, the folder is set here, before the first settings access, so the user's
// own settings are never touched.
QString testConfigFolder() {
    if (qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME")) {
        const QString tmp = qEnvironmentVariable("VORN_TEST_TMP");
        if (!tmp.isEmpty()) {
            qputenv("XDG_CONFIG_HOME", (tmp + "/config").toLocal8Bit());
        }
    }
    return qEnvironmentVariable("XDG_CONFIG_HOME");
}

TEST(Settings, RoundTripInTheUsersIniFileAndThroughTheHook) {
    const QString config = testConfigFolder();
    ASSERT_FALSE(config.isEmpty()); // never the user's real settings
    QDir(config + "/VORN").removeRecursively();
    EXPECT_EQ(readSetting("TREL", "KAVO", "OFFICE", "0"), "0");
    saveSetting("TREL", "KAVO", "OFFICE", "3");
    saveSetting("VORN", "Measurement", "System", "2");
    EXPECT_EQ(readSetting("TREL", "KAVO", "OFFICE", "0"), "3");
    EXPECT_TRUE(QFile::exists(config + "/VORN/TREL.ini"));
    EXPECT_TRUE(QFile::exists(config + "/VORN/VORN.ini"));
    installSettingsHook();
    EXPECT_EQ(getSetting("VORN", "Measurement", "System", "0"), "2");
    EXPECT_EQ(getSetting("VORN", "Measurement", "Other", "x"), "x");
    setSettingHook({});
}

TEST(Messages, GoThroughTheHookWithTheProgramsTitle) {
    MessageRecorder recorder(MessageAnswer::No);
    showInformation("You must specify a family of pumps.");
    showCritical("Impossible", "Own title");
    EXPECT_FALSE(askYesNo("Confirm ?"));
    recorder.answerQuestionsWith(MessageAnswer::Yes);
    EXPECT_TRUE(askYesNo("Confirm ?"));
    ASSERT_EQ(recorder.messages.size(), 4u);
    EXPECT_EQ(recorder.messages[0].title, "VORN");
    EXPECT_EQ(recorder.messages[0].icon, MessageIcon::Information);
    EXPECT_EQ(recorder.messages[1].title, "Own title");
    EXPECT_EQ(recorder.messages[1].icon, MessageIcon::Critical);
    EXPECT_EQ(recorder.messages[2].buttons, MessageButtons::YesNo);
    EXPECT_EQ(recorder.messages[2].icon, MessageIcon::Question);
}

// A message quotes what the user typed or stored (a caption, a name): the box shows its
// characters as they stand, never as markup.
TEST(Messages, BoxesShowTheTextAsPlainText) {
    const MessageHook before = setMessageHook({});
    installMessageBoxes();
    const QString text = "Confirm deletion of graph <b>Honey</b> & \"x\" ?";
    QString shown;
    Qt::TextFormat format = Qt::AutoText;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        if (const auto* label = box->findChild<QLabel*>("qt_msgbox_label")) {
            shown = label->text();
            format = label->textFormat();
        }
        box->done(0);
    });
    showInformation(text);
    setMessageHook(before);
    EXPECT_EQ(shown, text);
    EXPECT_EQ(format, Qt::PlainText);
}

TEST(Application, ErrorsEscapingAHandlerAreShownAndTheLoopGoesOn) {
    MessageRecorder recorder;
    EXPECT_FALSE(runReportingErrors([]() -> bool { throw RuntimeError(errOverflow); }));
    EXPECT_TRUE(runReportingErrors([]() -> bool { throw std::runtime_error("boom"); }, true));
    EXPECT_TRUE(runReportingErrors([] { return true; }));
    ASSERT_EQ(recorder.messages.size(), 2u);
    EXPECT_EQ(recorder.messages[0].text, "Overflow");
    EXPECT_EQ(recorder.messages[0].icon, MessageIcon::Critical);
    EXPECT_EQ(recorder.messages[1].text, "boom");
}

TEST(Application, AnErrorThrownInASlotUnwindsThroughQtToTheCatcher) {
    MessageRecorder recorder;
    QPushButton button;
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] {
        ++clicks;
        throw RuntimeError(errInvalidCall);
    });
    runReportingErrors([&] {
        button.click();
        return true;
    });
    runReportingErrors([&] {
        button.click(); // the button still works after the first error
        return true;
    });
    EXPECT_EQ(clicks, 2);
    ASSERT_EQ(recorder.messages.size(), 2u);
    EXPECT_EQ(recorder.messages[1].text, "Invalid procedure call or argument");
}

TEST(Locale, SeparatorComesFromTheDefaultLocale) {
    const QLocale old;
    SeparatorScope keep('.');
    QLocale::setDefault(QLocale(QLocale::German));
    EXPECT_EQ(localeDecimalSeparator(), ',');
    applyLocale();
    EXPECT_EQ(decimalSeparator(), ',');
    EXPECT_EQ(numberToText(0.5), "0,5");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(localeDecimalSeparator(), '.');
    QLocale::setDefault(old);
}

TEST(Version, ComesFromTheBuild) {
    const VersionInfo v = versionInfo();
    EXPECT_GE(v.major, 1);
    EXPECT_GE(v.minor, 0);
    EXPECT_FALSE(v.description.isEmpty());
    EXPECT_EQ(applicationTitle(), "VORN");
}

TEST(BusyCursor, IsResetOnEveryExit) {
    {
        BusyCursor busy;
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    try {
        BusyCursor busy;
        throw RuntimeError(errOverflow);
    } catch (const RuntimeError&) {
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace
} // namespace vorn
