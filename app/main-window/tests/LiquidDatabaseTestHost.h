#pragma once
// A stand-in main window for the tests of the liquid-database and pressure-loss tabs: a
// top-level widget named "frmMain" holding both tabs and the duty fields of the
// pump-selection tab that they write, on a fresh copy of the sample database, with a Metric
// calculator, the default units selected and messages recorded.
#include "LiquidDatabasePage.h"
#include "PressureLossPage.h"
#include "TestHooks.h"

#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <gtest/gtest.h>

#include <memory>
#include <string>

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace vorn::test {

struct DutyField {
    QLineEdit* txt;
    QComboBox* cb;
    QLineEdit* si;
};

class MainWindowHost : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Texts of the recorded messages, in order.
    std::vector<std::string> texts() const { return messages->texts(); }
    // Selects a unit by its name as the user would.
    static void chooseUnit(QComboBox* cb, const QString& unit);

    std::string dbPath;
    std::unique_ptr<SettingsFake> settings;
    std::unique_ptr<MessageRecorder> messages;
    std::unique_ptr<QWidget> window;
    LiquidDatabasePage* liquidPage = nullptr;
    PressureLossPage* pressurePage = nullptr;
    DutyField inputFlow{}, inputDensity{}, inputPressure{};
};

} // namespace vorn::test
