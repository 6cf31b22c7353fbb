// A listed pump handed to the configurator, and the sizing link of the magnetic-drive
// families.
#include "MainWindowFixture.h"
#include "frmPumpConfigurator.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QTimer>

#include <optional>

using namespace vorn;
using namespace vorn::test;
using StartUp = ::frmMain::StartUp;

namespace {

// The desktop's opener stood in for by a script first on PATH, for as long as it lives: it
// writes down each argument it is given, one a line, and ends with `exitStatus`, as xdg-open
// ends with 3 when the desktop has no program for an address. No status: no opener on PATH
// at all.
class StandInOpener {
public:
    explicit StandInOpener(std::optional<int> exitStatus) : path_(qgetenv("PATH")) {
        const QString name =
            QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name());
        dir_ = QDir(qEnvironmentVariable("VORN_TEST_TMP", QDir::tempPath())).filePath(name);
        QDir(dir_).removeRecursively();
        QDir().mkpath(dir_);
        log_ = QDir(dir_).filePath("opened.txt");
        if (exitStatus) {
            QFile script(QDir(dir_).filePath("xdg-open"));
            EXPECT_TRUE(script.open(QIODevice::WriteOnly));
            script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" >> '%1'\nexit %2\n")
                             .arg(log_)
                             .arg(*exitStatus)
                             .toUtf8());
            script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            qputenv("PATH", dir_.toUtf8() + ":" + path_);
        } else {
            qputenv("PATH", dir_.toUtf8());
        }
    }
    ~StandInOpener() { qputenv("PATH", path_); }
    StandInOpener(const StandInOpener&) = delete;
    StandInOpener& operator=(const StandInOpener&) = delete;

    QStringList opened() const {
        QFile file(log_);
        return file.open(QIODevice::ReadOnly)
                   ? QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts)
                   : QStringList();
    }

private:
    QByteArray path_;
    QString dir_;
    QString log_;
};

class HandOffTest : public MainWindowFixture {
protected:
    // flowUnit: a flow unit other than the default, chosen before the search (a unit change
    // re-shows the value and so empties the list).
    void searchMetric(const char* system = "1", int flowUnit = -1) {
        ASSERT_EQ(start(system), StartUp::Running);
        if (QString(system) == "2") {
            type("txtInputFlow", "44");
            type("txtInputPressure", "72");
            type("txtInputDynamicViscosity", "1");
            type("txtInputDensity", "62.4");
            type("txtMaxTemperature", "68");
        } else {
            typeMetricDuty();
        }
        if (flowUnit >= 0) {
            selectComboIndex(find<QComboBox>("cbInputFlow"), flowUnit);
        }
        chooseFamily("Arvik");
        page()->btnSearchPump_Click();
        ASSERT_GE(list()->rows(), 3);
    }
    // A click starts the desktop's opener; the window waits for nothing.
    void clickSizingPictureAndLetTheOpenerEnd() {
        QTest::mouseClick(find<QLabel>("imgZEMSizing"), Qt::LeftButton);
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return page()->findChildren<QProcess*>().isEmpty(); }, 10000));
    }
};

} // namespace

TEST_F(HandOffTest, ConfiguratorReceivesRecordRowDutyAndUnits) {
    for (const char* system : {"1", "2"}) {
        SCOPED_TRACE(system);
        searchMetric(system, 0); // another flow unit than the default: the choice travels
        list()->setRow(2);
        const auto frm = page()->preparePumpConfigurator();
        ASSERT_TRUE(frm);
        EXPECT_TRUE(frm->isLoaded());
        EXPECT_EQ(frm->caption(), list()->textMatrix(2, 2));
        EXPECT_EQ(gridRows(frm->pumpList()), GridRows{gridRows(list())[1]});
        EXPECT_EQ(frm->txtChangeRPM->text(), list()->textMatrix(2, 4));
        EXPECT_FALSE(frm->isBlinking());
        ASSERT_EQ(frm->result()->getNumberOfRows(), 1);
        EXPECT_EQ(QString::fromStdString(
                      frm->result()->getElement(0, frm->result()->getColumnNumber("PumpId"))),
                  list()->textMatrix(2, 1));
        for (const char* twin : {"txtInputFlowSI", "txtInputPressureSI", "txtMaxTemperatureSI",
                                 "txtInputDynamicViscositySI", "txtInputDensitySI"}) {
            EXPECT_EQ(frm->findChild<QLineEdit*>(twin)->text(), box(twin)->text()) << twin;
        }
        EXPECT_EQ(frm->txtInitialFlowSI->text(), box("txtInputFlowSI")->text());
        for (const char* unit : {"cbInputFlow", "cbInputDensity", "cbInputDynamicViscosity",
                                 "cbInputPressure", "cbMaxTemperature"}) {
            EXPECT_EQ(frm->findChild<QComboBox*>(unit)->currentText(),
                      find<QComboBox>(unit)->currentText())
                << unit;
        }
        // The value boxes show the duty as the main window does, in the units it chose.
        EXPECT_EQ(frm->txtInputFlow->text(), box("txtInputFlow")->text());
        EXPECT_EQ(frm->txtInputPressure->text(), box("txtInputPressure")->text());
        window->close();
    }
}

TEST_F(HandOffTest, RowsWithoutAPumpOpenNothing) {
    searchMetric();
    list()->setRowSel(0); // the header row
    EXPECT_FALSE(page()->preparePumpConfigurator());
    page()->cbClearanceClass_Click(); // empties the list
    EXPECT_FALSE(page()->preparePumpConfigurator());
}

TEST_F(HandOffTest, ClickShowsTheConfiguratorModally) {
    searchMetric();
    QStringList captions;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            captions << modal->windowTitle();
            modal->close();
        }
    });
    closer.start(10);
    list()->click(1, 2);
    list()->click(2, 2);
    EXPECT_EQ(captions, (QStringList{list()->textMatrix(1, 2), list()->textMatrix(2, 2)}));
    EXPECT_EQ(list()->rows() - 1, static_cast<int>(gridRows(list()).size()));
}

TEST_F(HandOffTest, SizingPictureFollowsTheFamilyAndOpensTheWorkbook) {
    ASSERT_EQ(start("1"), StartUp::Running);
    auto* picture = find<QLabel>("imgZEMSizing");
    EXPECT_TRUE(picture->isHidden());
    for (const auto& [family, shown] : std::vector<std::pair<QString, bool>>{
             {"Arvik ZEM", true}, {"Arvik", false}, {"Arvik ZEM", true}, {"Belmo", false}}) {
        chooseFamily(family);
        page()->cbPumpFamily_LostFocus();
        EXPECT_EQ(!picture->isHidden(), shown) << family.toStdString();
    }

    chooseFamily("Arvik ZEM");
    page()->cbPumpFamily_LostFocus();
    SettingsFake settings; // no address stored: the documented default
    {
        // The desktop has a program for the address: it opens the workbook, nothing is said.
        const StandInOpener opener(0);
        clickSizingPictureAndLetTheOpenerEnd();
        settings.set("VORN", "Links", "ZEMSizing", "https://example.invalid/other.xlsx");
        clickSizingPictureAndLetTheOpenerEnd();
        EXPECT_EQ(opener.opened(), QStringList({"https://example.invalid/zem-sizing.xlsx",
                                                "https://example.invalid/other.xlsx"}));
        EXPECT_TRUE(messages.messages.empty());
    }

    // An opener that finds no program for the address, and no opener at all, are told with
    // the address and the setting, once per click.
    for (const std::optional<int> status : {std::optional<int>(3), std::optional<int>()}) {
        SCOPED_TRACE(status.value_or(-1));
        messages.messages.clear();
        const StandInOpener opener(status);
        clickSizingPictureAndLetTheOpenerEnd();
        EXPECT_EQ(opener.opened().size(), status ? 1 : 0);
        ASSERT_EQ(messageTexts().size(), 1U);
        EXPECT_NE(messageTexts()[0].find("https://example.invalid/other.xlsx"), std::string::npos);
        EXPECT_NE(messageTexts()[0].find("\"ZEMSizing\" of section \"Links\""), std::string::npos);
        EXPECT_EQ(messages.messages[0].icon, MessageIcon::Information);
    }
}

TEST_F(HandOffTest, TheSizingSettingReachesTheOpenerAsAnAddressOrAPath) {
    ASSERT_EQ(start("1"), StartUp::Running);
    chooseFamily("Arvik ZEM");
    page()->cbPumpFamily_LostFocus();
    SettingsFake settings;
    const QString folder = QDir(qEnvironmentVariable("VORN_TEST_TMP", QDir::tempPath())).path();
    const QString workbook = folder + QString::fromUtf8("/My Sizing \u00e9t\u00e9.xlsx");
    // An address goes as it stands, escapes included; a path goes as a path, absolute, so that
    // a setting beginning with "-" is never an option of the opener.
    const std::vector<std::pair<QString, QString>> cases = {
        {workbook, workbook},
        {"https://example.invalid/My%20Sizing.xlsx", "https://example.invalid/My%20Sizing.xlsx"},
        {"file:///home/u/My%20Sizing.xlsx", "file:///home/u/My%20Sizing.xlsx"},
        {"My Sizing.xlsx", QDir::current().absoluteFilePath("My Sizing.xlsx")},
        {"-h", QDir::current().absoluteFilePath("-h")},
        {"--help", QDir::current().absoluteFilePath("--help")},
        // Qt's mark of its own resources is a path's first character like any other.
        {":/Sizing.xlsx", QDir::currentPath() + "/:/Sizing.xlsx"},
        {":Sizing.xlsx", QDir::currentPath() + "/:Sizing.xlsx"},
    };
    {
        const StandInOpener opener(0);
        QStringList expected;
        for (const auto& [setting, argument] : cases) {
            settings.set("VORN", "Links", "ZEMSizing", setting.toStdString());
            clickSizingPictureAndLetTheOpenerEnd();
            expected << argument;
            // One argument a click, exactly as the opener got it.
            EXPECT_EQ(opener.opened().join('\n').toStdString(), expected.join('\n').toStdString());
            EXPECT_FALSE(opener.opened().last().startsWith('-'));
        }
        EXPECT_TRUE(messages.messages.empty());
    }

    // A path the desktop has no program for is named in the message as the setting holds it.
    const StandInOpener refusing(3);
    settings.set("VORN", "Links", "ZEMSizing", workbook.toStdString());
    clickSizingPictureAndLetTheOpenerEnd();
    ASSERT_EQ(messageTexts().size(), 1U);
    EXPECT_NE(QString::fromStdString(messageTexts()[0]).indexOf(workbook), -1);
}

// The address as the user wrote it in the settings file, a comma included, reaches the opener
// as one argument, and a refusal names it so.
TEST_F(HandOffTest, ASizingPathWithACommaReachesTheOpenerWhole) {
    const QString workbook = QDir(qEnvironmentVariable("VORN_TEST_TMP", QDir::tempPath()))
                                 .filePath("Sizing 2,5 bar, v2.xlsx");
    QFile file(settingsFileName("VORN"));
    QDir().mkpath(QFileInfo(file).path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("[Links]\nZEMSizing=" + workbook.toUtf8() + "\n");
    file.close();
    ASSERT_EQ(start("1"), StartUp::Running); // stores the measurement system beside it
    chooseFamily("Arvik ZEM");
    page()->cbPumpFamily_LostFocus();
    {
        const StandInOpener opener(0);
        clickSizingPictureAndLetTheOpenerEnd();
        EXPECT_EQ(opener.opened(), QStringList{workbook});
        EXPECT_TRUE(messages.messages.empty());
    }
    const StandInOpener refusing(3);
    clickSizingPictureAndLetTheOpenerEnd();
    ASSERT_EQ(messageTexts().size(), 1U);
    EXPECT_NE(QString::fromStdString(messageTexts()[0]).indexOf(":\n" + workbook + "\n"), -1);
}

// A setting that holds no address starts nothing: the click says so and names the setting.
TEST_F(HandOffTest, AnEmptySizingSettingStartsNothing) {
    ASSERT_EQ(start("1"), StartUp::Running);
    chooseFamily("Arvik ZEM");
    page()->cbPumpFamily_LostFocus();
    SettingsFake settings;
    const StandInOpener opener(0);
    for (const char* setting : {"", "   "}) {
        SCOPED_TRACE(setting);
        messages.messages.clear();
        settings.set("VORN", "Links", "ZEMSizing", setting);
        QTest::mouseClick(find<QLabel>("imgZEMSizing"), Qt::LeftButton);
        EXPECT_TRUE(page()->findChildren<QProcess*>().isEmpty());
        ASSERT_EQ(messageTexts().size(), 1U);
        EXPECT_EQ(messageTexts()[0],
                  "No address is set for the ZEM sizing workbook.\n\nThe address is the "
                  "setting \"ZEMSizing\" of section \"Links\" in the file\n" +
                      settingsFileName("VORN").toStdString());
        EXPECT_EQ(messages.messages[0].icon, MessageIcon::Information);
    }
    EXPECT_TRUE(opener.opened().isEmpty());
}
