#pragma once
// A started main window on a fresh copy of the sample database, settings in the test's
// temporary folder, messages recorded, modal windows answered at once.
#include "CDataMapper.h"
#include "Controls.h"
#include "DatabaseBuilder.h"
#include "Declaration.h"
#include "FlexGrid.h"
#include "NumberText.h"
#include "PumpModelFormulas.h"
#include "PumpSelectionPage.h"
#include "Settings.h"
#include "TestDatabase.h"
#include "TestHooks.h"
#include "frmMain.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vorn::test {

using GridRows = std::vector<std::vector<QString>>;

// Rows 1.. of a pump list, columns 1..11.
inline GridRows gridRows(const FlexGrid* grid) {
    GridRows rows;
    for (int r = 1; r < grid->rows(); ++r) {
        std::vector<QString> row;
        for (int c = 1; c < grid->cols(); ++c) {
            row.push_back(grid->textMatrix(r, c));
        }
        rows.push_back(row);
    }
    return rows;
}

// The sample database plus a family of its own holding one copy of the sample pump 5, and
// the rows of `moreSql`.
inline std::string databaseWithOnePumpFamily(const std::string& file, int familyId,
                                             const std::string& family, int pumpId,
                                             const std::string& pump,
                                             const std::string& moreSql = {}) {
    const std::string extra = testDatabasePath(file + ".sql");
    std::ofstream(extra) << "INSERT INTO PumpFamily (PumpFamilyId, PumpFamilyName) VALUES ("
                         << familyId << ", '" << family << "');\n"
                         << "INSERT INTO Pump SELECT " << pumpId << ", " << familyId << ", '"
                         << pump
                         << "', ClearanceClass, MaxRotationalSpeed, Displacement, RotorDiameter, "
                            "InletDiameter, Clearance, MaxTorque, MaxParticleSize, "
                            "HydrodynamicLubricationCoeff, C1Coeff, C2Coeff, C3Coeff, C4Coeff, "
                            "C5Coeff, C6Coeff, C7Coeff, C8Coeff, C9Coeff, C10Coeff, PressureHigh, "
                            "PressureLow, TemperatureHigh, TemperatureLow FROM Pump "
                            "WHERE PumpId = 5;\n"
                         << moreSql;
    const std::string path = testDatabasePath(file);
    buildDatabase(path, {schemaScriptPath(), sampleDataScriptPath(), extra});
    return path;
}

class MainWindowFixture : public ::testing::Test {
public: // the table-driven tests reach the helpers from their case lambdas
    void SetUp() override {
        // ctest runs the tests of this program side by side: each process gets a settings
        // folder of its own, so one test's measurement system is not another's.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           QString::fromStdString(testDatabasePath("settings")));
        installSettingsHook();
        oDataMapper.reset();
        oCalculator.reset();
        iMeasurementSystem = 0;
        dbPath = makeTestDatabase(testDatabasePath("main.db"), true);
    }
    void TearDown() override {
        if (window) {
            window->close();
            window.reset();
        }
    }

    ::frmMain::StartUp start(const QString& system, const std::string& path = {}) {
        saveSetting("VORN", "Measurement", "System", system);
        return startAsStored(path);
    }
    // A start with the settings as they are stored.
    ::frmMain::StartUp startAsStored(const std::string& path = {}) {
        if (window) {
            window->close();
        }
        window = std::make_unique<::frmMain>();
        window->setOptions({path.empty() ? dbPath : path, [this](QDialog& dialog) {
                                modalShown.push_back(dialog.metaObject()->className());
                                if (onModal) {
                                    onModal(dialog);
                                }
                                return 0;
                            }});
        return window->Form_Load();
    }

    template <class T> T* find(const char* name) const { return control<T>(window.get(), name); }
    QLineEdit* box(const char* name) const { return find<QLineEdit>(name); }
    void type(const char* name, const QString& text) const { box(name)->setText(text); }
    double twin(const char* name) const {
        return textToNumber(box(name)->text().toStdString()).value_or(-1);
    }
    PumpSelectionPage* page() const { return window->pumpSelectionPage(); }
    FlexGrid* list() const { return page()->pumpList(); }
    void chooseFamily(const QString& family) const {
        auto* cb = find<QComboBox>("cbPumpFamily");
        selectComboIndex(cb, cb->findText(family));
    }
    // The duty of the main road, typed in the default Metric units.
    void typeMetricDuty() const {
        type("txtInputFlow", "10");
        type("txtInputPressure", "5");
        type("txtInputDynamicViscosity", "1");
        type("txtInputDensity", "1000");
        type("txtMaxTemperature", "20");
    }
    std::vector<std::string> messageTexts() const { return messages.texts(); }
    // The user picks the last unit of a list with the End key: the messages that come, and
    // the unit the list shows while each is read.
    struct UnitChoice {
        std::vector<std::string> said;
        QString unitWhileShown;
    };
    static UnitChoice chooseLastUnit(QComboBox* combo) {
        UnitChoice choice;
        const MessageHook recorder = setMessageHook([&](const MessageRequest& request) {
            choice.said.push_back(request.text);
            choice.unitWhileShown = combo->currentText();
            return MessageAnswer::Ok;
        });
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_End);
        setMessageHook(recorder);
        return choice;
    }
    // Shown and active, so clicks and keys reach the controls as the user's would.
    void showActive() const {
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    SeparatorScope separator{'.'};
    MessageRecorder messages;
    std::string dbPath;
    std::unique_ptr<::frmMain> window;
    std::vector<std::string> modalShown;
    // What the user does in a modal window before it closes; nothing by default.
    std::function<void(QDialog&)> onModal;
};

} // namespace vorn::test
