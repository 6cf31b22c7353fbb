/*
 * Tests writeFileWhole on files in a folder of each test's own. Replacing a file leaves only that
 * file there. A write cut short by a size limit raises a RuntimeError with kFileAccessError and
 * keeps the older contents with no temporary left beside it. A path below a plain file yields a
 * message that names the file and a real reason. SetUp clears and creates the folder before each
 * test and TearDown removes it after.
 */
#include "WholeFile.h"
#include "FileSizeLimit.h"
#include "RuntimeError.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace vorn {
namespace {

class WholeFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The folder is named after the running test, under VORN_TEST_TMP or else the system's
        // temporary folder, so no two tests share files.
        folder = QDir(qEnvironmentVariable("VORN_TEST_TMP", QDir::tempPath()))
                     .filePath(QString("whole-file-") + test->name());
        QDir(folder).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(folder));
        file = QDir(folder).filePath("report.docx");
    }
    void TearDown() override { QDir(folder).removeRecursively(); }

    QByteArray read() const {
        QFile f(file);
        // "(none)" stands for a file that could not be opened, so it never equals written bytes,
        // an empty write included.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
    }
    // The description of the failure of writing `bytes`, empty when it worked.
    std::string failureOf(const QString& name, const QByteArray& bytes) const {
        try {
            writeFileWhole(name, bytes);
        } catch (const RuntimeError& e) {
            // Every failure must carry the file-access number; any exception other than
            // RuntimeError escapes and fails the test.
            EXPECT_EQ(e.number(), kFileAccessError);
            return e.description();
        }
        return {};
    }

    QString folder;
    QString file;
};

TEST_F(WholeFileTest, WritesAndReplacesTheFile) {
    writeFileWhole(file, "older");
    writeFileWhole(file, QByteArray(200000, 'x'));
    EXPECT_EQ(read(), QByteArray(200000, 'x'));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"report.docx"});
}

TEST_F(WholeFileTest, AFullDiskSaysSoAndKeepsTheOlderFile) {
    writeFileWhole(file, "older");
    std::string reason;
    {
        // The limit holds only inside this block: 200000 bytes exceed the 65536 given, and the
        // reads below run after it ends.
        const test::FileSizeLimit nearlyFull(64 * 1024);
        reason = failureOf(file, QByteArray(200000, 'x'));
    }
    EXPECT_EQ(reason, "Cannot write \"" + file.toStdString() + "\": File too large");
    EXPECT_EQ(read(), "older");
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"report.docx"}) << "no temporary";
}

TEST_F(WholeFileTest, AFolderThatCannotHoldTheFileIsNamed) {
    writeFileWhole(file, "plain file");
    // The path runs through a plain file, so its folder cannot be made; the reason must name
    // below.docx and not be "Unknown error".
    const std::string reason = failureOf(file + "/below.docx", "x");
    EXPECT_NE(reason.find("below.docx\": "), std::string::npos) << reason;
    EXPECT_EQ(reason.find("Unknown error"), std::string::npos) << reason;
}

} // namespace
} // namespace vorn
