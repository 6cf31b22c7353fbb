#pragma once
// Shared set-up of the core tests: a calculator built for a chosen measurement system and
// put in the shared state for the test's lifetime, and small result-table builders.
#include "CResultSet.h"
#include "Declaration.h"
#include "TestHooks.h"

#include <QDir>
#include <QSettings>
#include <QString>
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

// Readable failures for texts of the windows.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace vorn::test {

// ctest runs the tests of one program in parallel, all with the same settings folder; each
// test that stores settings takes a folder of its own below the program's temp folder.
inline void isolateSettings() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const QString dir =
        QDir(qEnvironmentVariable("VORN_TEST_TMP", QDir::tempPath()))
            .filePath(QString("settings/%1.%2").arg(info->test_suite_name(), info->name()));
    QDir(dir).removeRecursively();
    QDir().mkpath(dir);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir);
}

// A table with the given field names and rows of cells.
inline ResultSetPtr makeTable(std::initializer_list<std::string> fields,
                              std::initializer_list<std::vector<std::string>> rows) {
    auto rs = std::make_shared<CResultSet>();
    rs->setNumberOfColumns(static_cast<int>(fields.size()));
    rs->setNumberOfRows(static_cast<int>(rows.size()));
    int c = 0;
    for (const auto& f : fields) {
        rs->setFieldName(c++, f);
    }
    int r = 0;
    for (const auto& row : rows) {
        for (int k = 0; k < static_cast<int>(row.size()); ++k) {
            rs->setElement(r, k, row[static_cast<std::size_t>(k)]);
        }
        ++r;
    }
    return rs;
}

// The answer of a query that gave nothing.
inline ResultSetPtr emptyAnswer() {
    auto rs = std::make_shared<CResultSet>();
    rs->setNumberOfRows(-1);
    rs->setNumberOfColumns(-1);
    return rs;
}

// A fixture whose shared calculator is a Metric one; messages are recorded.
class WithCalculator : public ::testing::Test {
protected:
    void SetUp() override {
        settings.set("VORN", "Measurement", "System", "1");
        oCalculator = std::make_shared<CVornCalculator>();
        iMeasurementSystem = 1;
    }
    void TearDown() override {
        oCalculator.reset();
        iMeasurementSystem = 0;
    }
    SettingsFake settings;
    MessageRecorder messages;
};

} // namespace vorn::test
