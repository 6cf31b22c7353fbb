// Start-up and shut-down of the program, which are the main window's load and unload.
#include "frmMain.h"

#include "Adapter.h"
#include "Controls.h"
#include "Declaration.h"
#include "Dialog.h"
#include "MeasurementSystem.h"
#include "Messages.h"
#include "PumpGrid.h"
#include "PumpSelectionPage.h"
#include "SkipErrors.h"
#include "Sqlite.h"
#include "UnusableDatabase.h"
#include "ValueField.h"
#include "Version.h"
#include "ViscosityGraphList.h"
#include "frmSplash.h"
#if __has_include("LiquidDatabasePage.h")
#include "LiquidDatabasePage.h"
#include "PressureLossPage.h"
#define VORN_HAVE_LIQUID_PAGES 1
#endif
#if __has_include("frmPipeSystem.h")
#include "frmPipeSystem.h"
#define VORN_HAVE_PIPE_SYSTEM 1
#endif

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QThread>

using namespace vorn;

namespace {

// Unit combos in the order they are filled from the calculator's catalogue.
constexpr const char* kUnitCombos[] = {"cbLiquidFlow",
                                       "cbLiquidViscosity",
                                       "cbLiquidDensity",
                                       "cbStaticHeadInletLength",
                                       "cbStaticInletPressure",
                                       "cbDynamicInletPressure",
                                       "cbTotalInletPressure",
                                       "cbStaticHeadOutletLength",
                                       "cbStaticOutletPressure",
                                       "cbDynamicOutletPressure",
                                       "cbTotalOutletPressure",
                                       "cbDifferentialPressure",
                                       "cbInletDropPressure",
                                       "cbOutletDropPressure",
                                       "cbInputFlow",
                                       "cbInputDensity",
                                       "cbInputDynamicViscosity",
                                       "cbInputPressure",
                                       "cbMaxTemperature",
                                       "cbMaxParticleLength"};

// The one place where the default unit of every combo is fixed: its list position in the
// Metric and in the US system. The inlet pressure drop starts in metres of liquid.
struct DefaultUnit {
    const char* combo;
    int metric;
    int us;
};
constexpr DefaultUnit kDefaultUnits[] = {{"cbLiquidFlow", 1, 5},
                                         {"cbLiquidDensity", 0, 2},
                                         {"cbLiquidViscosity", 5, 5},
                                         {"cbInletDropPressure", 5, 2},
                                         {"cbOutletDropPressure", 1, 2},
                                         {"cbStaticHeadInletLength", 0, 2},
                                         {"cbStaticInletPressure", 1, 2},
                                         {"cbDynamicInletPressure", 1, 2},
                                         {"cbTotalInletPressure", 1, 2},
                                         {"cbStaticHeadOutletLength", 0, 2},
                                         {"cbStaticOutletPressure", 1, 2},
                                         {"cbDynamicOutletPressure", 1, 2},
                                         {"cbTotalOutletPressure", 1, 2},
                                         {"cbDifferentialPressure", 1, 2},
                                         {"cbInputFlow", 1, 5},
                                         {"cbInputDensity", 0, 2},
                                         {"cbInputDynamicViscosity", 1, 1},
                                         {"cbInputPressure", 1, 2},
                                         {"cbMaxNphsrPressure", 0, 1},
                                         {"cbMaxVelocitySpeed", 0, 1},
                                         {"cbMaxTemperature", 0, 2},
                                         {"cbMaxParticleLength", 1, 4}};

constexpr const char* kLiquidsJoin =
    " LiquidFamily left join Liquid on LiquidFamily.LiquidFamilyId=Liquid.LiquidFamilyId";

// Ends the program's event loop when one runs. Without one (start-up, tests) there is nothing
// to leave, and asking anyway would make every later modal loop return at once.
void endEventLoop() {
    if (QThread::currentThread()->loopLevel() > 0) {
        QCoreApplication::exit(0);
    }
}

void setCaption(QWidget* window, const char* label, const QString& caption) {
    if (auto* lbl = window->findChild<QLabel*>(label)) {
        lbl->setText(caption);
    }
}

} // namespace

frmMain::StartUp frmMain::Form_Load() {
    try {
        iMeasurementSystem = readMeasurementSystem();
        if (!isMeasurementSystemChosen(iMeasurementSystem)) {
            Dialog dialog(this);
            runModal(dialog);
            showSettingShutdown();
            return StartUp::Ended;
        }
        oDataMapper = std::make_shared<CDataMapper>();
        oCalculator = std::make_shared<CVornCalculator>();
        sDBPath =
            options_.sDatabasePath.empty() ? databasePathInProgramFolder() : options_.sDatabasePath;
        if (const DatabaseFileFault fault = databaseFileFault(sDBPath);
            fault.kind != DatabaseFault::NoFault) {
            showCritical(unusableDatabaseMessage(sDBPath, fault));
            return StartUp::NoDatabase;
        }
        // The file may change between the check and the opening (another program takes
        // it): a refusal then is named as the check names what it finds.
        if (const auto refusal = oDataMapper->openQuietly(sDBPath)) {
            showCritical(databaseRefusalMessage(sDBPath, *refusal));
            return StartUp::NoDatabase;
        }
        setCaptionsForSystem();
        initializeMainForm();
#ifdef VORN_HAVE_LIQUID_PAGES
        liquidDatabase_->fillLiquidsTree();
#endif
        createPipeSystemWindows();
        fixSizeFromLayout();
        frmSplash splash(this, sDBPath);
        runModal(splash);
        return StartUp::Running;
    } catch (const std::exception& e) {
        showCritical(QString("Impossible to Initialize the VORN application. ") +
                     QString::fromStdString(e.what()));
        Form_QueryUnload();
        return StartUp::Failed;
    }
}

void frmMain::showSettingShutdown() {
    showInformation(kSettingShutdownMessage, kSettingShutdownTitle);
}

void frmMain::setCaptionsForSystem() {
    if (iMeasurementSystem == kMetric) {
        setCaption(this, "lblMaximumNpshr", "Max. NPSHr:");
        setCaption(this, "lblDensity", "Liquid's Density:");
    } else if (iMeasurementSystem == kUS) {
        setCaption(this, "lblMaximumNpshr", "Max. NIPR :");
        setCaption(this, "lblDensity", "Specific Gravity :");
    }
}

void frmMain::initializeMainForm() {
    const VersionInfo version = versionInfo();
    setWindowTitle(
        QString("VORN V.%1.%2.%3").arg(version.major).arg(version.minor).arg(version.revision));
    skipErrors([&] { control<QWidget>(this, "frameLiquidProperty")->setVisible(false); });
    for (const char* name : kUnitCombos) {
        skipErrors([&] { fillUnitCombo(control<QComboBox>(this, name)); });
    }
    selectDefaultUnits();
    fillListsFromDatabase();
    skipErrors([&] { setPumpListHeader(pumpSelection_->pumpList()); });
#ifdef VORN_HAVE_LIQUID_PAGES
    skipErrors([&] { pressureLoss_->radioNewtonianLiquid_Click(); });
#endif
}

void frmMain::selectDefaultUnits() {
    if (iMeasurementSystem != kMetric && iMeasurementSystem != kUS) {
        return;
    }
    const QString density =
        iMeasurementSystem == kMetric ? "Liquid's Density:" : "Specific Gravity:";
    setCaption(this, "lblDensity", density);
    setCaption(this, "lblInputDensity", density);
    // A selection runs the combo's click handling, so each field shows its twin in the
    // selected unit. A list too short for its position keeps no selection.
    for (const DefaultUnit& unit : kDefaultUnits) {
        skipErrors([&] {
            auto* combo = control<QComboBox>(this, unit.combo);
            const int index = iMeasurementSystem == kMetric ? unit.metric : unit.us;
            setStartUnit(combo, index);
            selectComboIndex(combo, index);
        });
    }
}

void frmMain::fillListsFromDatabase() {
    struct ListFill {
        const char* combo;
        const char* table;
        const char* field;
    };
    // The clearance classes follow the list's own entry "All".
    constexpr ListFill lists[] = {{"cbPumpFamily", "PumpFamily", "PumpFamilyName"},
                                  {"cbClearanceClass", "ClearanceClass", "ClearanceClassId"}};
    for (const ListFill& list : lists) {
        skipErrors([&] {
            fillComboFromResultSet(control<QComboBox>(this, list.combo),
                                   oDataMapper->getRecord("", list.table), list.field);
        });
    }
    skipErrors([&] { fillViscosityGraphList(control<QComboBox>(this, "cbNonNewtonianLiquid")); });
}

void frmMain::createPipeSystemWindows() {
#ifdef VORN_HAVE_PIPE_SYSTEM
    // Both load now, reading the pipe tables through the gateway of this moment, and stay
    // hidden until the pressure-loss calculator shows them.
    auto* inlet = new frmPipeSystem(this);
    inlet->setWindowTitle("Inlet " + inlet->windowTitle());
    frmInletPipeSystem = inlet;
    auto* outlet = new frmPipeSystem(this);
    outlet->setWindowTitle("Outlet " + outlet->windowTitle());
    frmOutletPipeSystem = outlet;
#endif
}

void frmMain::Form_Unload() {
    if (unloaded_) {
        return;
    }
    unloaded_ = true;
#ifdef VORN_HAVE_PIPE_SYSTEM
    delete frmInletPipeSystem.data();
    delete frmOutletPipeSystem.data();
#endif
    if (oDataMapper) {
        oDataMapper->closeDBConnection();
    }
    oDataMapper.reset();
    oCalculator.reset();
    endEventLoop();
}

void frmMain::mnuSettingsMeasurement_Click() {
    Dialog dialog(this);
    runModal(dialog);
    showSettingShutdown();
    // The shut-down does not run: the choice applies at the next start.
    endedAtOnce_ = true;
    endEventLoop();
}
