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
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <gtest/gtest.h>

namespace vorn {
namespace {

// The settings folder of this test process. ctest runs the tests of this program side by
// side, each in a process of its own: the process id keeps their settings files apart. The
// folder lies below the test runner's temporary folder, so the user's own settings are never
// touched; without one there is no folder and the tests stop.
QString testConfigFolder() {
    QString base = qEnvironmentVariable("VORN_TEST_TMP");
    if (base.isEmpty()) {
        base = qEnvironmentVariable("XDG_CONFIG_HOME");
    }
    if (base.isEmpty()) {
        return {};
    }
    const QString folder =
        QString("%1/settings-%2").arg(base).arg(QCoreApplication::applicationPid());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
    return folder;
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

// Writes the settings file of VORN by hand. Each write gets a modification time of its own,
// as an edit by hand would: QSettings reads a file again only when its size or time changed.
QString writeVornSettings(const QByteArray& bytes) {
    static int edits = 0;
    const QString file = settingsFileName("VORN");
    QDir().mkpath(QFileInfo(file).path());
    QFile out(file);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(bytes);
    out.close();
    EXPECT_TRUE(out.open(QIODevice::ReadWrite));
    out.setFileTime(QDateTime::currentDateTimeUtc().addSecs(++edits),
                    QFileDevice::FileModificationTime);
    return file;
}

QByteArray fileBytes(const QString& file) {
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// A text reaches the program as the user wrote it in the file, a comma included: QSettings
// would hand over a list, or an object for a leading "@", and the program an empty text. A
// text without a comma reads as QSettings reads it, as it did before.
TEST(Settings, TextsWrittenByHandReadAsWritten) {
    ASSERT_FALSE(testConfigFolder().isEmpty()); // never the user's real settings
    const std::pair<const char*, const char*> cases[] = {
        {"ZEMSizing=/home/u/Sizing, v2.xlsx", "/home/u/Sizing, v2.xlsx"},
        {"ZEMSizing=a,b", "a,b"},
        {"ZEMSizing=,", ","},
        {"ZEMSizing = \t /home/u/a , b.xlsx \t ", "/home/u/a , b.xlsx"},
        {"ZEMSizing=/home/u/a,b.xlsx ; the workbook", "/home/u/a,b.xlsx"},
        {"ZEMSizing=\"/home/u/a\", b.xlsx", "\"/home/u/a\", b.xlsx"},
        {"ZEMSizing=C:\\\\Sizing\\\\a, b.xlsx", "C:\\\\Sizing\\\\a, b.xlsx"},
        {"ZEMSizing=/home/u/\xc3\xa9t\xc3\xa9, v2.xlsx", "/home/u/\xc3\xa9t\xc3\xa9, v2.xlsx"},
        {"ZEMSizing=@Sizing, v2.xlsx", "@Sizing, v2.xlsx"},
        {"ZEMSizing=@Rect(1 2 3 4)", "@Rect(1 2 3 4)"},
        {"ZEMSizing=@String(Sizing.xlsx)", "@String(Sizing.xlsx)"},
        // No comma outside quotes: as QSettings reads it.
        {"ZEMSizing=\"/home/u/Sizing, v2.xlsx\"", "/home/u/Sizing, v2.xlsx"},
        {"ZEMSizing=  /home/u/Sizing v2.xlsx  ", "/home/u/Sizing v2.xlsx"},
        {"ZEMSizing=\" /home/u/a.xlsx \"", " /home/u/a.xlsx "},
        {"ZEMSizing=C:\\\\Sizing\\\\a.xlsx", "C:\\Sizing\\a.xlsx"},
        {"ZEMSizing=\"say \\\"hi\\\"\"", "say \"hi\""},
        {"ZEMSizing=/home/u/a;b.xlsx", "/home/u/a"},
        {"ZEMSizing=@@Sizing.xlsx", "@Sizing.xlsx"},
        {"ZEMSizing=", ""},
    };
    for (const auto& [line, text] : cases) {
        SCOPED_TRACE(line);
        writeVornSettings(QByteArray("[Measurement]\nSystem=1\n\n[Links]\n") + line +
                          "\nOther=x, y\n");
        EXPECT_EQ(readSetting("VORN", "Links", "ZEMSizing", "none").toStdString(), text);
        EXPECT_EQ(readSetting("VORN", "Measurement", "System", "0"), "1");
    }
    writeVornSettings("[Links]\nZEMSizing=a, b\nZEMSizing=c, d\n[Links]\nOther=1\n");
    EXPECT_EQ(readSetting("VORN", "Links", "ZEMSizing"), "c, d"); // the last line counts
    EXPECT_EQ(readSetting("VORN", "Links", "Missing", "none"), "none");
}

// What the program stores reads back as stored, in a new file (as earlier versions wrote it)
// and beside lines written by hand, which keep every byte: the blanks around a comma,
// comments, line ends.
TEST(Settings, StoringATextKeepsEveryOtherLineAsWritten) {
    ASSERT_FALSE(testConfigFolder().isEmpty());
    const QString file = settingsFileName("VORN");
    for (const char* text : {"1", "2", "0", "a, b", " x ", "\"q\"", "C:\\dir", "@x", "x;y", ""}) {
        SCOPED_TRACE(text);
        QFile::remove(file);
        saveSetting("VORN", "Measurement", "System", text);
        EXPECT_EQ(readSetting("VORN", "Measurement", "System", "none"), text);
        writeVornSettings("[Links]\nZEMSizing=a,b\n");
        saveSetting("VORN", "Measurement", "System", text);
        EXPECT_EQ(readSetting("VORN", "Measurement", "System", "none"), text);
        EXPECT_EQ(readSetting("VORN", "Links", "ZEMSizing"), "a,b");
    }

    const QByteArray handWritten = "; written by hand\n[Links]\r\nZEMSizing = /home/u/a,b.xlsx ; "
                                   "the workbook\r\n\r\n[Measurement]\nSystem=3 ; asks again\n";
    writeVornSettings(handWritten);
    saveSetting("VORN", "Measurement", "System", "2");
    QByteArray expected = handWritten;
    expected.replace("System=3", "System=2");
    EXPECT_EQ(fileBytes(file), expected);
    // A key the file lacks goes at the end of its section, or into a section of its own.
    saveSetting("VORN", "Links", "Other", "x");
    expected.replace("workbook\r\n", "workbook\r\nOther=x\r\n");
    EXPECT_EQ(fileBytes(file), expected);
    saveSetting("VORN", "Sizing", "Name", "a, b");
    expected += "\n[Sizing]\nName=\"a, b\"\n";
    EXPECT_EQ(fileBytes(file), expected);
    EXPECT_EQ(readSetting("VORN", "Links", "ZEMSizing"), "/home/u/a,b.xlsx");
    EXPECT_EQ(readSetting("VORN", "Measurement", "System"), "2");
    EXPECT_EQ(readSetting("VORN", "Links", "Other"), "x");
    EXPECT_EQ(readSetting("VORN", "Sizing", "Name"), "a, b");
}

// The setting as the next run of the program reads it, in a process of its own.
QString readInANewProcess(const QString& folder, const QString& section, const QString& key) {
    QProcess reader;
    reader.start(QCoreApplication::applicationDirPath() + "/settings_reader",
                 {folder, "VORN", section, key});
    EXPECT_TRUE(reader.waitForFinished()) << reader.errorString().toStdString();
    return QString::fromUtf8(reader.readAllStandardOutput());
}

// A file whose last line opens a double quote it never closes takes the rest of the file into
// that value, so a line stored after it would never be read. What VORN stores reads back, in
// the next run too; every other key keeps its value and the user's lines their bytes; and a
// second store of the same value leaves the file as it is.
TEST(Settings, AValueStoredAfterALineThatOpensAQuoteReadsBack) {
    const QString config = testConfigFolder();
    ASSERT_FALSE(config.isEmpty());
    const char* cases[] = {
        "[Links]\nZEMSizing=\"/home/u/My Sizing.xlsx",
        "[Links]\nZEMSizing=\"/home/u/My Sizing.xlsx\n",
        "; by hand\r\n[Measurement]\r\nOther=1\r\nZEMSizing=\"/home/u/My Sizing.xlsx\r\n",
        "Top=a, b\n[Links]\nZEMSizing=\"/home/u/a, b.xlsx",
        // A backslash at the end carries the line on to the next.
        "[Measurement]\nZEMSizing=/home/u/a.xlsx\\",
        "[Measurement]\nSystem=\"3",
    };
    for (const char* handWritten : cases) {
        SCOPED_TRACE(handWritten);
        const QString file = writeVornSettings(handWritten);
        const QStringList keys = {"Links/ZEMSizing", "Measurement/Other", "Measurement/ZEMSizing",
                                  "General/Top"};
        const auto values = [&] {
            std::vector<std::string> read;
            for (const QString& key : keys) {
                read.push_back(readSetting("VORN", key.section('/', 0, 0), key.section('/', 1), "-")
                                   .toStdString());
            }
            return read;
        };
        const std::vector<std::string> before = values();
        saveSetting("VORN", "Measurement", "System", "1");
        EXPECT_EQ(readSetting("VORN", "Measurement", "System").toStdString(), "1");
        EXPECT_EQ(readInANewProcess(config, "Measurement", "System").toStdString(), "1");
        EXPECT_EQ(values(), before);
        const QByteArray stored = fileBytes(file);
        for (const QByteArray& line : QByteArray(handWritten).split('\n')) {
            if (!line.startsWith("System=")) {
                EXPECT_TRUE(stored.contains(line)) << stored.toStdString();
            }
        }
        saveSetting("VORN", "Measurement", "System", "1");
        EXPECT_EQ(fileBytes(file), stored);
    }
}

// A hand-written file as the first start leaves it: the measurement system stored in it is
// `stored` and reads back in the next run, as does the key of `section` written by hand
// ("(none)": absent); a second store of the same value leaves the file as it is.
void expectSystemStoredAs(const QString& config, const QByteArray& handWritten,
                          const std::string& stored, const QString& section, const QString& key,
                          const std::string& value) {
    const QString file = writeVornSettings(handWritten);
    EXPECT_EQ(readSetting("VORN", section, key, "(none)").toStdString(), value);
    saveSetting("VORN", "Measurement", "System", "1");
    EXPECT_EQ(fileBytes(file).toStdString(), stored);
    EXPECT_EQ(readInANewProcess(config, "Measurement", "System").toStdString(), "1");
    EXPECT_EQ(readInANewProcess(config, section, key).toStdString(), value);
    saveSetting("VORN", "Measurement", "System", "1");
    EXPECT_EQ(fileBytes(file).toStdString(), stored);
    EXPECT_EQ(readSetting("VORN", "Measurement", "System").toStdString(), "1");
}

// A file the INI rules call malformed (it begins with a byte-order mark, as some editors save,
// has a line without "=", or a "[" never closed) is read all the same: the mark is skipped, so
// is the line, and the "[" names its section by the rest of its line. Storing a setting in it
// changes only that line, and the value reads back in the next run.
TEST(Settings, AFileTheIniRulesCallMalformedKeepsItsLines) {
    const QString config = testConfigFolder();
    ASSERT_FALSE(config.isEmpty());
    struct Case {
        const char* handWritten;
        const char* stored;
        const char* section; // of a key written by hand, and its value ("(none)": absent)
        const char* key;
        const char* value;
    };
    const Case cases[] = {
        {"\xef\xbb\xbf; saved by an editor\r\n[Measurement]\r\nSystem=0 ; asks again\r\n"
         "chosen at the plant\r\n[Links]\r\nZEMSizing=/home/u/a, b.xlsx\r\n",
         "\xef\xbb\xbf; saved by an editor\r\n[Measurement]\r\nSystem=1 ; asks again\r\n"
         "chosen at the plant\r\n[Links]\r\nZEMSizing=/home/u/a, b.xlsx\r\n",
         "Links", "ZEMSizing", "/home/u/a, b.xlsx"},
        {"\xef\xbb\xbf; by hand\n[Links]\nZEMSizing=/home/u/a.xlsx\n",
         "\xef\xbb\xbf; by hand\n[Links]\nZEMSizing=/home/u/a.xlsx\n\n[Measurement]\nSystem=1\n",
         "Links", "ZEMSizing", "/home/u/a.xlsx"},
        {"\xef\xbb\xbf", "\xef\xbb\xbf[Measurement]\nSystem=1\n", "Links", "ZEMSizing", "(none)"},
        {"[Measurement]\nkept for later\nOther=x\n",
         "[Measurement]\nkept for later\nOther=x\nSystem=1\n", "Measurement", "Other", "x"},
        {"[Links\nZEMSizing=/home/u/a.xlsx\n",
         "[Links\nZEMSizing=/home/u/a.xlsx\n\n[Measurement]\nSystem=1\n", "Links", "ZEMSizing",
         "/home/u/a.xlsx"},
        {"[Measurement ; by hand\nOther=2\n", "[Measurement ; by hand\nOther=2\nSystem=1\n",
         "Measurement", "Other", "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handWritten);
        expectSystemStoredAs(config, c.handWritten, c.stored, c.section, c.key, c.value);
    }
}

// A setting the file lacks gets a line of its own at the end of its section: after its last
// line, which may be a comment or a line the INI rules skip, never between the header and the
// lines written below it.
TEST(Settings, AMissingSettingEndsItsSectionAfterItsComments) {
    const QString config = testConfigFolder();
    ASSERT_FALSE(config.isEmpty());
    struct Case {
        const char* handWritten;
        const char* stored;
        const char* other; // the value of Measurement/Other written by hand
    };
    const Case cases[] = {
        {"[Measurement]\n; chosen at the plant\n[Links]\nZEMSizing=/home/u/a.xlsx\n",
         "[Measurement]\n; chosen at the plant\nSystem=1\n[Links]\nZEMSizing=/home/u/a.xlsx\n",
         "(none)"},
        {"[Measurement]\r\nOther=2\r\n; ask the plant first\r\n\r\n[Links]\r\n",
         "[Measurement]\r\nOther=2\r\n; ask the plant first\r\nSystem=1\r\n\r\n[Links]\r\n", "2"},
        {"[Measurement]\nkept for later", "[Measurement]\nkept for later\nSystem=1", "(none)"},
        {"[Measurement]\nOther=3\n; a comment never opens a quote \"\n",
         "[Measurement]\nOther=3\n; a comment never opens a quote \"\nSystem=1\n", "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handWritten);
        expectSystemStoredAs(config, c.handWritten, c.stored, "Measurement", "Other", c.other);
    }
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
