// Start-up in each measurement system, its failure paths and the menu commands that end
// the program.
#include "DatabaseBuilder.h"
#include "Dialog.h"
#include "MainWindowFixture.h"
#include "Sqlite.h"
#include "Version.h"
#include "frmAbout.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>

#include <filesystem>
#include <fstream>
#include <map>

using namespace vorn;
using namespace vorn::test;
using StartUp = ::frmMain::StartUp;

namespace {

class StartUpTest : public MainWindowFixture {
protected:
    QString unit(const char* combo) const { return find<QComboBox>(combo)->currentText(); }
    QString caption(const char* label) const { return find<QLabel>(label)->text(); }
};

} // namespace

TEST_F(StartUpTest, MetricStartFillsListsAndSelectsMetricUnits) {
    ASSERT_EQ(start("1"), StartUp::Running);
    const VersionInfo v = versionInfo();
    EXPECT_EQ(window->windowTitle(),
              QString("VORN V.%1.%2.%3").arg(v.major).arg(v.minor).arg(v.revision));
    EXPECT_EQ(window->tabMain()->currentIndex(), 3);
    EXPECT_EQ(window->tabMain()->tabText(3), "&Pump Selection");
    EXPECT_EQ(window->tabMain()->tabText(1), "&Unit Converter");
    EXPECT_NE(window->findChild<QWidget*>("QV_XConverter1"), nullptr);
    EXPECT_EQ(caption("lblMaximumNpshr"), "Max. NPSHr:");
    EXPECT_EQ(caption("lblInputDensity"), "Liquid's Density:");
    const std::pair<const char*, const char*> units[] = {
        {"cbInputFlow", "m3/h"},          {"cbInputDensity", "kg/m3"},
        {"cbInputPressure", "bar"},       {"cbInputDynamicViscosity", "mPas"},
        {"cbMaxTemperature", "°C"},       {"cbMaxParticleLength", "mm"},
        {"cbMaxNphsrPressure", "m"},      {"cbMaxVelocitySpeed", "m/s"},
        {"cbLiquidFlow", "m3/h"},         {"cbLiquidViscosity", "mPas"},
        {"cbInletDropPressure", "m"},     {"cbOutletDropPressure", "bar"},
        {"cbStaticHeadInletLength", "m"}, {"cbDifferentialPressure", "bar"}};
    for (const auto& [combo, text] : units) {
        EXPECT_EQ(unit(combo), QString::fromUtf8(text)) << combo;
    }
    auto* family = find<QComboBox>("cbPumpFamily");
    EXPECT_EQ(family->count(), 4);
    EXPECT_EQ(family->currentIndex(), -1);
    auto* clearance = find<QComboBox>("cbClearanceClass");
    ASSERT_GE(clearance->count(), 2);
    EXPECT_EQ(clearance->itemText(0), "All");
    EXPECT_EQ(clearance->currentIndex(), -1);
    EXPECT_EQ(list()->rows(), 1);
    EXPECT_EQ(list()->textMatrix(0, 1), "PumpId");
    EXPECT_EQ(list()->colWidth(1), 0);
    // The splash ran modally and left its gateway as the shared one, open on the same file.
    EXPECT_EQ(modalShown, std::vector<std::string>{"vorn::frmSplash"});
    ASSERT_TRUE(oDataMapper);
    EXPECT_EQ(oDataMapper->getRecord("", "PumpFamily")->getNumberOfRows(), 4);
    EXPECT_TRUE(messageTexts().empty());
}

TEST_F(StartUpTest, UsStartSelectsUsUnitsAndCaptions) {
    ASSERT_EQ(start("2"), StartUp::Running);
    EXPECT_EQ(caption("lblMaximumNpshr"), "Max. NIPR :");
    EXPECT_EQ(caption("lblInputDensity"), "Specific Gravity:");
    const std::pair<const char*, const char*> units[] = {
        {"cbInputFlow", "USgal/min"},      {"cbInputDensity", "lb/ft3"},
        {"cbInputPressure", "PSI"},        {"cbInputDynamicViscosity", "Cps"},
        {"cbMaxTemperature", "°F"},        {"cbMaxParticleLength", "µ in"},
        {"cbMaxNphsrPressure", "PSIa"},    {"cbMaxVelocitySpeed", "ft/s"},
        {"cbLiquidFlow", "USgal/min"},     {"cbInletDropPressure", "PSI"},
        {"cbStaticHeadOutletLength", "ft"}};
    for (const auto& [combo, text] : units) {
        EXPECT_EQ(unit(combo), QString::fromUtf8(text)) << combo;
    }
}

TEST_F(StartUpTest, MissingTableLeavesItsListEmpty) {
    const std::string drop = testDatabasePath("drop-clearance.sql");
    std::ofstream(drop) << "DROP TABLE ClearanceClass;\n";
    const std::string path = testDatabasePath("no-clearance.db");
    buildDatabase(path, {schemaScriptPath(), sampleDataScriptPath(), drop});
    ASSERT_EQ(start("1", path), StartUp::Running);
    auto* clearance = find<QComboBox>("cbClearanceClass");
    ASSERT_EQ(clearance->count(), 1);
    EXPECT_EQ(clearance->itemText(0), "All");
    EXPECT_EQ(find<QComboBox>("cbPumpFamily")->count(), 4);
}

TEST_F(StartUpTest, NoChosenSystemShowsTheDialogAndEnds) {
    for (const char* stored : {"0", "3"}) {
        modalShown.clear();
        messages.messages.clear();
        EXPECT_EQ(start(stored), StartUp::Ended) << stored;
        EXPECT_EQ(modalShown, std::vector<std::string>{"vorn::Dialog"}) << stored;
        ASSERT_EQ(messages.messages.size(), 1u) << stored;
        EXPECT_EQ(messages.messages[0].text, "Program shutdown for setting activation!");
        EXPECT_EQ(messages.messages[0].title, "Warning");
        EXPECT_EQ(messages.messages[0].icon, MessageIcon::Information);
        EXPECT_FALSE(oDataMapper) << "no gateway before a system is chosen";
        EXPECT_FALSE(oCalculator);
    }
}

// The first start stores the choice and the next reads it: also when the settings file ends in
// a hand-written line that opens a double quote it never closes, which takes whatever follows
// it into its value.
TEST_F(StartUpTest, ChoiceOfTheFirstStartAppliesAtTheNext) {
    onModal = [](QDialog& dialog) {
        if (auto* choice = qobject_cast<Dialog*>(&dialog)) {
            choice->optSytem[1]->setChecked(true);
            choice->OKButton_Click();
        }
    };
    const QString file = settingsFileName("VORN");
    QDir().mkpath(QFileInfo(file).path());
    for (const char* handWritten : {"", "[Links]\nZEMSizing=\"/home/u/My Sizing.xlsx"}) {
        SCOPED_TRACE(handWritten);
        QFile settings(file);
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly | QIODevice::Truncate));
        settings.write(handWritten);
        settings.close();
        modalShown.clear();
        ASSERT_EQ(startAsStored(), StartUp::Ended);
        EXPECT_EQ(modalShown, std::vector<std::string>{"vorn::Dialog"});
        EXPECT_EQ(readSetting("VORN", "Measurement", "System").toStdString(), "2");
        modalShown.clear();
        EXPECT_EQ(startAsStored(), StartUp::Running);
        EXPECT_EQ(iMeasurementSystem, 2);
        EXPECT_EQ(modalShown, std::vector<std::string>{"vorn::frmSplash"}) << "no second dialog";
    }
}

TEST_F(StartUpTest, MissingDatabaseEndsAfterTheGatewaysMessage) {
    EXPECT_EQ(start("1", dbPath + ".missing"), StartUp::NoDatabase);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, "Database not found");
    EXPECT_EQ(messages.messages[0].icon, MessageIcon::Critical);
    EXPECT_EQ(modalShown, std::vector<std::string>{}); // no splash
    EXPECT_FALSE(std::filesystem::exists(dbPath + ".missing"));
}

// Whatever lies where the database should be and is no database, or one the program cannot
// use (damaged anywhere in its pages or its indexes, a stored schema a writer refuses, a format
// the engine does not read): the start names it with the engine's first finding, tells the way
// to the shipped database and what that way costs, and ends as it does without one; the file
// stays as it is, and the check leaves nothing beside it, in write-ahead-log mode too.
TEST_F(StartUpTest, FileThatIsNoDatabaseIsNamedAndLeftAsItIs) {
    const std::string whole = fileBytes(dbPath);
    const auto changedCopy = [&](const char* name, const auto& change) {
        const std::string copy = testDatabasePath(name);
        std::filesystem::copy_file(dbPath, copy);
        change(copy);
        return fileBytes(copy);
    };
    struct Case {
        const char* file;
        bool folder;
        std::string bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"empty.db", false, "", "it is empty"},
        {"noise.db", false, std::string(4096, '\x5a'), "file is not a database"},
        {"cut-short.db", false, whole.substr(0, whole.size() / 2),
         "database disk image is malformed"},
        // 114 000 of the shipped 114 688 bytes: only the last page is cut.
        {"cut-in-last-page.db", false, whole.substr(0, whole.size() - 688),
         "Fragmentation of 652 bytes reported as 0 on page 28"},
        {"changed-byte.db", false,
         changedCopy("changed-byte-source.db",
                     [](const std::string& p) { spoilFirstRow(p, "LiquidFamily"); }),
         "On tree page 2 cell 0: Extends off end of page"},
        // Milk chocolate's graph is then found by no read through the index.
        {"index.db", false,
         changedCopy(
             "index-source.db",
             [](const std::string& p) { spoilFirstIndexEntry(p, "ViscosityGraphByLiquid"); }),
         "row 1 missing from index ViscosityGraphByLiquid"},
        {"index-logged.db", false,
         changedCopy("index-logged-source.db",
                     [](const std::string& p) {
                         useWriteAheadLog(p);
                         spoilFirstIndexEntry(p, "ViscosityGraphByLiquid");
                     }),
         "row 1 missing from index ViscosityGraphByLiquid"},
        {"no-column.db", false,
         changedCopy("no-column-source.db",
                     [](const std::string& p) {
                         rewriteStoredSchema(p, "LiquidFamily", "length(LiquidFamilyName)",
                                             "length(LiquidFamilyNamX)");
                     }),
         "malformed database schema (LiquidFamily) - no such column: LiquidFamilyNamX"},
        {"no-function.db", false,
         changedCopy("no-function-source.db",
                     [](const std::string& p) {
                         rewriteStoredSchema(p, "Liquid", "length(CASNumber)",
                                             "char_length(CASNumber)");
                     }),
         "unknown function: char_length()"},
        {"format.db", false,
         changedCopy("format-source.db", [](const std::string& p) { setFileByte(p, 47, 0xdc); }),
         "unsupported file format"},
        {"folder.db", true, "", "it is a folder"}};
    for (const Case& c : cases) {
        const std::string path = testDatabasePath(c.file);
        if (c.folder) {
            std::filesystem::create_directory(path);
        } else {
            std::ofstream(path, std::ios::binary) << c.bytes;
        }
        messages.messages.clear();
        modalShown.clear();
        EXPECT_EQ(start("1", path), StartUp::NoDatabase) << c.file;
        EXPECT_EQ(messageTexts(),
                  std::vector<std::string>{"VORN cannot use " + path +
                                           " as its database: " + c.reason +
                                           ". To take the shipped database, move it out of its "
                                           "folder and build again; the moved file keeps what it "
                                           "still holds."})
            << c.file;
        ASSERT_FALSE(messages.messages.empty());
        EXPECT_EQ(messages.messages[0].icon, MessageIcon::Critical);
        EXPECT_TRUE(modalShown.empty()) << c.file << ": no splash";
        if (c.folder) {
            EXPECT_TRUE(std::filesystem::is_directory(path));
        } else {
            EXPECT_TRUE(fileBytes(path) == c.bytes) << c.file << " changed";
            for (const char* beside : {"-journal", "-wal", "-shm"}) {
                EXPECT_FALSE(std::filesystem::exists(path + beside)) << c.file << beside;
            }
        }
    }
}

// A refused file beside which a write-ahead log holds its last saves, or a journal lies, is
// named with them, so that they are moved together and the moved file keeps what it holds; an
// empty one holds nothing and is not named. The check leaves every one of them as it was.
TEST_F(StartUpTest, RefusedFileIsNamedWithTheLogsBesideIt) {
    const std::string emptyLogged = copyWithSaveInLog(dbPath, testDatabasePath("empty-logged.db"));
    std::ofstream(emptyLogged, std::ios::binary | std::ios::trunc).flush();
    std::ofstream(emptyLogged + "-journal", std::ios::binary).flush();
    const std::string damagedLogged =
        copyWithSaveInLog(dbPath, testDatabasePath("damaged-logged.db"), [](const std::string& p) {
            spoilFirstIndexEntry(p, "ViscosityGraphByLiquid");
        });
    const std::string noise = testDatabasePath("noise-logged.db");
    std::ofstream(noise, std::ios::binary) << std::string(4096, '\x5a');
    // A journal whose header is cleared, as one kept between saves is.
    std::ofstream(noise + "-journal", std::ios::binary) << std::string(512, '\0');
    std::ofstream(noise + "-wal", std::ios::binary) << std::string(100, '\x5a');
    struct Case {
        std::string path;
        std::string reason;
        std::vector<std::string> named; // the logs named with it
    };
    const Case cases[] = {
        {emptyLogged, "it is empty", {"-wal"}},
        {damagedLogged, "row 1 missing from index ViscosityGraphByLiquid", {"-wal"}},
        {noise, "file is not a database", {"-journal", "-wal"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::map<std::string, std::string> before;
        for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
            if (std::filesystem::exists(c.path + suffix)) {
                before[suffix] = fileBytes(c.path + suffix);
            }
        }
        messages.messages.clear();
        EXPECT_EQ(start("1", c.path), StartUp::NoDatabase);
        const std::string name = std::filesystem::path(c.path).filename().string();
        std::string named;
        for (const std::string& suffix : c.named) {
            named += (named.empty() ? "" : " and ") + name + suffix;
        }
        EXPECT_EQ(messageTexts(),
                  std::vector<std::string>{
                      "VORN cannot use " + c.path + " as its database: " + c.reason +
                      ". To take the shipped database, move it out of its folder together with "
                      "the " +
                      named + " beside it, which " + (c.named.size() == 1 ? "belongs" : "belong") +
                      " to it, and build again; the moved file keeps what it still holds."});
        for (const auto& [suffix, bytes] : before) {
            EXPECT_TRUE(fileBytes(c.path + suffix) == bytes) << suffix << " changed";
        }
        EXPECT_FALSE(std::filesystem::exists(c.path + "-shm"));
    }
}

// A file that another program holds past the busy timeout may be whole: the start names it and
// the reason, advises nothing that removes it and ends as it does without a database. Once the
// other program lets go, the same file starts.
TEST_F(StartUpTest, FileHeldByAnotherProgramIsNamedWithoutTheRemovalAdvice) {
    const std::string before = fileBytes(dbPath);
    {
        SqliteConnection other = SqliteConnection::openExisting(dbPath);
        other.execute("begin exclusive");
        EXPECT_EQ(start("1"), StartUp::NoDatabase);
        other.execute("rollback");
    }
    EXPECT_EQ(messageTexts(),
              std::vector<std::string>{"VORN cannot use " + dbPath +
                                       " as its database: database is locked. Close any other "
                                       "program that uses it, check that you may read and write "
                                       "it, and start VORN again."});
    ASSERT_FALSE(messages.messages.empty());
    EXPECT_EQ(messages.messages[0].icon, MessageIcon::Critical);
    EXPECT_TRUE(modalShown.empty()) << "no splash";
    EXPECT_TRUE(fileBytes(dbPath) == before) << "changed";
    EXPECT_FALSE(std::filesystem::exists(dbPath + "-journal"));

    window->close();
    messages.messages.clear();
    EXPECT_EQ(start("1"), StartUp::Running);
    EXPECT_TRUE(messages.messages.empty());
}

// A database in write-ahead-log mode starts while another connection has it open, as two VORN
// start side by side on it, and a database VORN may only read starts whatever its mode.
TEST_F(StartUpTest, LoggedDatabaseStartsSharedOrReadOnly) {
    const std::string path = testDatabasePath("logged.db");
    std::filesystem::copy_file(dbPath, path, std::filesystem::copy_options::overwrite_existing);
    useWriteAheadLog(path);
    {
        const SqliteConnection other = SqliteConnection::openExisting(path);
        EXPECT_EQ(start("1", path), StartUp::Running);
        EXPECT_TRUE(messageTexts().empty());
        window->close();
    }
    const ReadOnlyFile readOnly(path);
    if (!readOnly.made()) {
        GTEST_SKIP() << "the file system cannot keep root from writing a file";
    }
    EXPECT_EQ(start("1", path), StartUp::Running);
    EXPECT_TRUE(messageTexts().empty());
    EXPECT_EQ(oDataMapper->getRecord("", "PumpFamily")->getNumberOfRows(), 4);
}

// In a folder VORN may not write, the engine can make and remove nothing beside the file. A
// journal that a stopped save left beside a file VORN may write is played back by the check,
// which can only clear its header where it lies: the file starts with every committed save,
// where an opening alone fails there. A write-ahead-log file with its log but without the
// log's index is refused, with the advice to check the rights: the engine cannot make the
// index there. Nothing beside either file is lost.
TEST_F(StartUpTest, FolderVornMayNotWrite) {
    const std::string folder = testDatabasePath("read-only-folder");
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string stopped = folder + "/stopped.db";
    const std::string twin = folder + "/stopped-twin.db";
    copyStoppedMidSave(dbPath, {stopped, twin});
    const std::string logged = copyWithSaveInLog(dbPath, folder + "/logged.db");
    const std::string log = fileBytes(logged + "-wal");
    const ReadOnlyFile readOnly(folder);
    if (!readOnly.made()) {
        GTEST_SKIP() << "the file system cannot keep root from writing into a folder";
    }

    try {
        SqliteConnection::openWriter(twin);
        ADD_FAILURE() << "an opening alone played the journal back";
    } catch (const SqliteError& e) {
        EXPECT_STREQ(e.what(), "disk I/O error");
    }
    ASSERT_EQ(start("1", stopped), StartUp::Running);
    EXPECT_TRUE(messageTexts().empty());
    EXPECT_EQ(oDataMapper->getRecord("", "LiquidFamily")->getNumberOfRows(), 5) << "as last saved";
    const std::string journal = fileBytes(stopped + "-journal");
    EXPECT_TRUE(!journal.empty() && journal.find_first_not_of('\0', 0) >= 28)
        << "the journal's header is cleared where it lies";
    window->close();

    messages.messages.clear();
    EXPECT_EQ(start("1", logged), StartUp::NoDatabase);
    EXPECT_EQ(messageTexts(),
              std::vector<std::string>{"VORN cannot use " + logged +
                                       " as its database: unable to open database file. Close "
                                       "any other program that uses it, check that you may read "
                                       "and write it, and start VORN again."});
    EXPECT_TRUE(fileBytes(logged + "-wal") == log) << "the log changed";
    EXPECT_FALSE(std::filesystem::exists(logged + "-shm"));
}

TEST_F(StartUpTest, UnreadableSettingTakesTheFailurePath) {
    EXPECT_EQ(start("Metric"), StartUp::Failed);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text,
              "Impossible to Initialize the VORN application. Type mismatch");
    EXPECT_EQ(messages.messages[0].icon, MessageIcon::Critical);
    EXPECT_FALSE(oDataMapper);
}

TEST_F(StartUpTest, MetricUsCommandEndsWithoutTheShutDown) {
    ASSERT_EQ(start("1"), StartUp::Running);
    modalShown.clear();
    window->mnuSettingsMeasurement_Click();
    EXPECT_EQ(modalShown, std::vector<std::string>{"vorn::Dialog"});
    EXPECT_EQ(messageTexts(), std::vector<std::string>{"Program shutdown for setting activation!"});
    EXPECT_TRUE(window->endedAtOnce());
    EXPECT_EQ(readSetting("VORN", "Measurement", "System"), "1"); // closed without OK
    EXPECT_TRUE(oDataMapper) << "the shut-down did not run";
}

TEST_F(StartUpTest, ClosingRunsTheShutDown) {
    ASSERT_EQ(start("1"), StartUp::Running);
    window->about_Click();
    ASSERT_NE(frmAbout::instance(), nullptr);
    window->exit_Click();
    EXPECT_TRUE(frmAbout::instance() == nullptr || !frmAbout::instance()->isVisible());
    EXPECT_FALSE(oDataMapper);
    EXPECT_FALSE(oCalculator);
}
