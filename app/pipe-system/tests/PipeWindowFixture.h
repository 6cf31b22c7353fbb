#pragma once
// A pipe-system window on a fresh copy of the sample database, under a stand-in main window
// that holds the liquid's twins and the inlet side's result twins, with messages recorded.
// The user's actions go through real mouse and key events.
#include "frmPipeSystem.h"

#include "CDataMapper.h"
#include "TestHooks.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace vorn::test {

class PipeWindowFixture : public ::testing::Test {
public: // the table-driven tests reach the helpers from their case lambdas
    void SetUp() override;
    void TearDown() override;

    // Builds the database (the sample rows, then `extraSql`) and a new inlet window over it.
    void openWindow(const std::string& extraSql = {});

    // A control of the stand-in main window.
    QLineEdit* mainTwin(const char* name) const;
    // Clicks a button of the pipe window; only a shown button can be clicked.
    void click(const char* button) const;
    // Replaces the text of a box by typing, as the user does after selecting it.
    static void type(QLineEdit* box, const QString& text);
    // "Add Pipe To System", the length (m) and diameter (mm) typed, then "Add Pipe".
    void addPipe(const QString& length, const QString& diameter) const;
    // How many times the main window's inlet drop and dynamic twins were written.
    int mainWrites() const { return mainWrites_; }
    void resetMainWrites() { mainWrites_ = 0; }

    SettingsFake settings;
    MessageRecorder messages;
    SeparatorScope point{'.'};
    std::string dbPath;
    std::unique_ptr<QWidget> main;
    QRadioButton* radioNonNewtonianLiquid = nullptr;
    QComboBox* cbNonNewtonianLiquid = nullptr;
    QComboBox* cbInletDropPressure = nullptr;
    std::unique_ptr<frmPipeSystem> window;

private:
    void buildMainWindow();
    int mainWrites_ = 0;
};

} // namespace vorn::test
