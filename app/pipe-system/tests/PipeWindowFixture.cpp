#include "PipeWindowFixture.h"

#include "Adapter.h"
#include "Controls.h"
#include "Declaration.h"
#include "Sqlite.h"
#include "TestDatabase.h"

#include <QTest>

namespace vorn::test {

void PipeWindowFixture::SetUp() {
    settings.set("VORN", "Measurement", "System", "1");
    iMeasurementSystem = 1;
    oCalculator = std::make_shared<CVornCalculator>();
    openWindow();
}

void PipeWindowFixture::TearDown() {
    // The pipe window goes before the main window whose twins it reads.
    window.reset();
    main.reset();
    oDataMapper.reset();
    oCalculator.reset();
    iMeasurementSystem = 0;
}

void PipeWindowFixture::openWindow(const std::string& extraSql) {
    window.reset();
    main.reset();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Naming the file after suite and test keeps each test off the others' databases.
    dbPath = makeTestDatabase(
        testDatabasePath(std::string(info->test_suite_name()) + "." + info->name() + ".db"), true);
    if (!extraSql.empty()) {
        // The extra SQL runs before the data mapper opens the file, so the new window loads the
        // changed rows.
        SqliteConnection::openExisting(dbPath).executeScript(extraSql);
    }
    oDataMapper = std::make_shared<CDataMapper>();
    ASSERT_TRUE(oDataMapper->openDBConnection(dbPath));
    // The main window is built after the data mapper, which fills its viscosity-graph list, and
    // before the pipe window, which reads it.
    buildMainWindow();
    window = std::make_unique<frmPipeSystem>();
    window->setWindowTitle("Inlet " + window->windowTitle());
    window->show();
    click("btnCreatePipeSystem");
    // Clearing here leaves only messages caused by the test itself.
    messages.messages.clear();
}

// What the pipe window reads of the main window and what its close command writes there.
void PipeWindowFixture::buildMainWindow() {
    main = std::make_unique<QWidget>();
    main->setObjectName("frmMain");
    makeTwin(main.get(), "txtLiquidFlowSI")->setText("0.01");
    makeTwin(main.get(), "txtLiquidDensitySI")->setText("1000");
    makeTwin(main.get(), "txtLiquidViscositySI")->setText("0.000001");
    radioNonNewtonianLiquid = new QRadioButton("Non Newtonian Liquid", main.get());
    radioNonNewtonianLiquid->setObjectName("radioNonNewtonianLiquid");
    cbNonNewtonianLiquid = new QComboBox(main.get());
    cbNonNewtonianLiquid->setObjectName("cbNonNewtonianLiquid");
    fillComboFromResultSet(cbNonNewtonianLiquid, oDataMapper->getRecord("", "ViscosityGraph"),
                           "ViscosityGraphName");
    cbInletDropPressure = new QComboBox(main.get());
    cbInletDropPressure->setObjectName("cbInletDropPressure");
    fillUnitCombo(cbInletDropPressure);
    setComboIndexQuietly(cbInletDropPressure, 1); // bar
    for (const char* name : {"txtInletDropPressureSI", "txtDynamicInletPressureSI"}) {
        QLineEdit* twin = makeTwin(main.get(), name);
        twin->setText("0");
        QObject::connect(twin, &QLineEdit::textChanged, [this] { ++mainWrites_; });
    }
    // Setting both twins to "0" fired textChanged, so the count restarts here.
    mainWrites_ = 0;
    main->show();
}

QLineEdit* PipeWindowFixture::mainTwin(const char* name) const {
    return control<QLineEdit>(main.get(), name);
}

void PipeWindowFixture::click(const char* button) const {
    auto* b = control<QPushButton>(window.get(), button);
    // As an ASSERT in a void helper, a failure returns only from this helper, and the click is
    // skipped.
    ASSERT_TRUE(b->isVisible()) << button;
    QTest::mouseClick(b, Qt::LeftButton);
}

void PipeWindowFixture::type(QLineEdit* box, const QString& text) {
    box->selectAll();
    // keyClicks of an empty text types nothing, so Backspace deletes the selection instead.
    if (text.isEmpty()) {
        QTest::keyClick(box, Qt::Key_Backspace);
    } else {
        QTest::keyClicks(box, text);
    }
}

void PipeWindowFixture::addPipe(const QString& length, const QString& diameter) const {
    click("btnAddPipe");
    type(window->txtPipeLength, length);
    type(window->txtPipeDiameterLength, diameter);
    click("btnAddPipeToSystem");
}

} // namespace vorn::test
