#include "LiquidDatabaseTestHost.h"

#include "Adapter.h"
#include "Controls.h"
#include "Declaration.h"
#include "LiquidDatabaseWriter.h"
#include "TestDatabase.h"
#include "ValueField.h"
#include "ViscosityGraphList.h"
#include "frmPipeSystem.h"

#include <QVBoxLayout>

namespace vorn::test {

namespace {

// A duty field is a value box starting at "0", a unit list filled by fillUnitCombo, and a twin box
// named "txt<name>SI" that also holds "0". The object names let SetUp find the unit list by name.
DutyField makeDutyField(QWidget* parent, const QString& name) {
    DutyField f{new QLineEdit("0", parent), new QComboBox(parent),
                makeTwin(parent, "txt" + name + "SI")};
    f.txt->setObjectName("txt" + name);
    f.cb->setObjectName("cb" + name);
    f.si->setText("0");
    fillUnitCombo(f.cb);
    return f;
}

} // namespace

// If the list has no such unit, the test fails and names the unit instead of selecting index -1.
void MainWindowHost::chooseUnit(QComboBox* cb, const QString& unit) {
    const int index = cb->findText(unit);
    ASSERT_GE(index, 0) << unit.toStdString();
    selectComboIndex(cb, index);
}

void MainWindowHost::SetUp() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The file name joins the suite and test names, so each test gets its own copy, e.g.
    // "LiquidDatabasePageTest.TreeListsFamiliesWithTheirLiquids.db".
    dbPath = makeTestDatabase(
        testDatabasePath(std::string(info->test_suite_name()) + "." + info->name() + ".db"), true);
    settings = std::make_unique<SettingsFake>();
    settings->set("VORN", "Measurement", "System", "1");
    messages = std::make_unique<MessageRecorder>();
    setSavePause(std::chrono::milliseconds(0));
    iMeasurementSystem = 1;
    oCalculator = std::make_shared<CVornCalculator>();
    sDBPath = dbPath;
    oDataMapper = std::make_shared<CDataMapper>();
    // The connection must be open before the pages are created, because fillLiquidsTree and
    // fillViscosityGraphList read through it.
    ASSERT_TRUE(oDataMapper->openDBConnection(sDBPath));

    window = std::make_unique<QWidget>();
    window->setObjectName("frmMain");
    auto* layout = new QVBoxLayout(window.get());
    liquidPage = new LiquidDatabasePage(window.get());
    pressurePage = new PressureLossPage(window.get());
    layout->addWidget(liquidPage);
    layout->addWidget(pressurePage);
    auto* duty = new QWidget(window.get());
    inputFlow = makeDutyField(duty, "InputFlow");
    inputDensity = makeDutyField(duty, "InputDensity");
    inputPressure = makeDutyField(duty, "InputPressure");

    // What the main window's start-up does for these tabs (Metric).
    const std::vector<std::pair<const char*, int>> defaults{{"cbLiquidFlow", 1},
                                                            {"cbLiquidDensity", 0},
                                                            {"cbLiquidViscosity", 5},
                                                            {"cbStaticHeadInletLength", 0},
                                                            {"cbStaticInletPressure", 1},
                                                            {"cbDynamicInletPressure", 1},
                                                            {"cbTotalInletPressure", 1},
                                                            {"cbStaticHeadOutletLength", 0},
                                                            {"cbStaticOutletPressure", 1},
                                                            {"cbDynamicOutletPressure", 1},
                                                            {"cbTotalOutletPressure", 1},
                                                            {"cbDifferentialPressure", 1},
                                                            {"cbInletDropPressure", 5},
                                                            {"cbOutletDropPressure", 1},
                                                            {"cbInputFlow", 1},
                                                            {"cbInputDensity", 0},
                                                            {"cbInputPressure", 1}};
    for (const auto& [name, index] : defaults) {
        auto* cb = window->findChild<QComboBox*>(name);
        ASSERT_NE(cb, nullptr) << name;
        // Only an empty list is filled here, so a list its page already filled keeps its entries.
        // The default index is selected in either case.
        if (cb->count() == 0) {
            fillUnitCombo(cb);
        }
        selectComboIndex(cb, index);
    }
    fillViscosityGraphList(pressurePage->cbNonNewtonianLiquid);
    pressurePage->radioNewtonianLiquid_Click();
    liquidPage->fillLiquidsTree();
    frmInletPipeSystem = new frmPipeSystem(window.get());
    frmInletPipeSystem->setWindowTitle("Inlet " + frmInletPipeSystem->windowTitle());
    frmOutletPipeSystem = new frmPipeSystem(window.get());
    frmOutletPipeSystem->setWindowTitle("Outlet " + frmOutletPipeSystem->windowTitle());
    window->show();
    // Clearing here leaves only the messages the test itself causes, so a test can check
    // messages[0] as its first message.
    messages->messages.clear();
}

void MainWindowHost::TearDown() {
    // The window goes first, so its pages are destroyed while the data mapper and the globals are
    // still set.
    window.reset();
    oDataMapper.reset();
    oCalculator.reset();
    sDBPath.clear();
    iMeasurementSystem = 0;
    messages.reset();
    settings.reset();
}

} // namespace vorn::test
