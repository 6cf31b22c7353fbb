// The pipe-system window on the shipped pipe tables: the pipe list, the element rules and
// the result rows.
#include "frmPipeSystem.h"
#include "CDataMapper.h"
#include "Controls.h"
#include "Declaration.h"
#include "NumberText.h"
#include "TestDatabase.h"
#include "TestHooks.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace vorn {
namespace {

class frmPipeSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        settings.set("VORN", "Measurement", "System", "1");
        iMeasurementSystem = 1;
        oCalculator = std::make_shared<CVornCalculator>();
        oDataMapper = std::make_shared<CDataMapper>();
        ASSERT_TRUE(oDataMapper->openDBConnection(
            makeTestDatabase(testDatabasePath("pipe-window.db"), true)));
        // The main window's liquid twins that the calculation reads.
        main = std::make_unique<QWidget>();
        main->setObjectName("frmMain");
        makeTwin(main.get(), "txtLiquidFlowSI")->setText("0.01");
        makeTwin(main.get(), "txtLiquidDensitySI")->setText("1000");
        makeTwin(main.get(), "txtLiquidViscositySI")->setText("0.000001");
        main->show();
        window = std::make_unique<frmPipeSystem>();
        window->setWindowTitle("Inlet " + window->windowTitle());
        window->btnCreatePipeSystem_Click();
        messages.messages.clear();
    }
    void TearDown() override {
        window.reset();
        main.reset();
        oDataMapper.reset();
        oCalculator.reset();
        iMeasurementSystem = 0;
    }
    // Adds a pipe of this length (m) and diameter (mm).
    void addPipe(const QString& length, const QString& diameter) {
        window->btnAddPipe_Click();
        window->txtPipeLength->setText(length);
        window->txtPipeDiameterLength->setText(diameter);
        window->btnAddPipeToSystem_Click();
    }
    SettingsFake settings;
    MessageRecorder messages;
    SeparatorScope point{'.'};
    std::unique_ptr<QWidget> main;
    std::unique_ptr<frmPipeSystem> window;
};

TEST_F(frmPipeSystemTest, WindowLoadsTheShippedLists) {
    EXPECT_EQ(window->windowTitle(), "Inlet Pipe System");
    EXPECT_GT(window->cbPipeMaterial->count(), 0);
    EXPECT_EQ(window->cbPipeMaterial->currentIndex(), 0);
    EXPECT_EQ(window->cbPipeElementFamily->count(), 8);
    EXPECT_FALSE(window->lblPipeElement[38]->text().isEmpty());
    EXPECT_EQ(window->cbPipeLength->currentText(), "m");
    EXPECT_EQ(window->cbPipeDiameterLength->currentText(), "mm");
}

TEST_F(frmPipeSystemTest, AZeroPipeIsRefusedByItsLength) {
    window->btnAddPipe_Click();
    window->btnAddPipeToSystem_Click();
    EXPECT_EQ(messages.texts(),
              std::vector<std::string>{"Cannot add pipe to system. Reason: The pipe length must be "
                                       "a positive value !"});
    EXPECT_EQ(window->pipes().pipeCount, 0);
}

TEST_F(frmPipeSystemTest, DeletingAPipeRenumbersTheLaterOnes) {
    addPipe("10", "100");
    addPipe("20", "80");
    addPipe("30", "50");
    ASSERT_EQ(window->pipes().pipeCount, 3);
    window->btnDeletePipe_Click();
    selectComboIndex(window->cbDeletePipe, 1);
    EXPECT_EQ(messages.messages.back().text, "Confirm deletion of pipe n°1");
    EXPECT_EQ(window->pipes().pipeCount, 2);
    EXPECT_DOUBLE_EQ(window->pipes().pipeLengths[1], 30);
    EXPECT_DOUBLE_EQ(window->pipes().pipeDiameters[1], 0.05);
    EXPECT_EQ(window->cbConsultPipe->count(), 2);
    EXPECT_EQ(window->cbConsultPipe->itemText(1), "Pipe n°1");
}

TEST_F(frmPipeSystemTest, AStarterOrTransitionIsOneElementOfOne) {
    window->btnAddPipe_Click();
    EXPECT_TRUE(window->txtElementQuantity[33]->isEnabled());
    EXPECT_FALSE(window->txtElementQuantity[36]->isEnabled());
    window->txtElementQuantity[32]->setText("1");
    window->txtElementQuantity[33]->setText("3");
    for (int i = 32; i <= 38; ++i) {
        EXPECT_EQ(window->txtElementQuantity[static_cast<size_t>(i)]->text(), i == 33 ? "1" : "0");
    }
    window->txtElementQuantity[5]->setText("abc");
    window->txtPipeLength->setText("10");
    window->txtPipeDiameterLength->setText("100");
    window->btnAddPipeToSystem_Click();
    EXPECT_EQ(messages.texts().back(), "Cannot add pipe to system. Reason: some quantities "
                                       "entered are not positive number");
    window->txtElementQuantity[5]->setText("2");
    window->btnAddPipeToSystem_Click();
    ASSERT_EQ(window->pipes().pipeCount, 1);
    EXPECT_EQ(window->pipes().elementQuantities[0][33], 1);
    EXPECT_EQ(window->pipes().elementQuantities[0][5], 2);
    // The next pipe takes transitions, not starters.
    EXPECT_FALSE(window->txtElementQuantity[33]->isEnabled());
    EXPECT_TRUE(window->txtElementQuantity[36]->isEnabled());
}

TEST_F(frmPipeSystemTest, TheTenthPipeReachesTheLimit) {
    for (int i = 0; i < 10; ++i) {
        addPipe("1", "50");
    }
    EXPECT_EQ(window->pipes().pipeCount, 10);
    EXPECT_EQ(messages.texts().back(),
              "Cannot add another pipe. Limit of pipes per system has been reached !");
    EXPECT_EQ(messages.messages.back().icon, MessageIcon::Critical);
}

TEST_F(frmPipeSystemTest, ResultRowsShowEachPipe) {
    addPipe("10", "100");
    addPipe("5", "50");
    window->btnComputePressureDrop_Click();
    EXPECT_TRUE(window->frameResult->isVisibleTo(window.get()));
    const auto& row1 = window->results[1];
    EXPECT_EQ(row1.txtPipeNumber->text(), "Pipe n°1");
    // 0.01 m3/s in a 50 mm pipe: 5.0929581789 m/s
    EXPECT_EQ(row1.txtVelocity->text(), "5.0929581789");
    EXPECT_EQ(row1.txtEquivalentPipeLength->text(), "5");
    EXPECT_DOUBLE_EQ(window->totalPressureDrop(),
                     window->lastResult().pressureDrop[0] + window->lastResult().pressureDrop[1]);
    selectComboIndex(row1.cbVelocity, 1);
    EXPECT_EQ(row1.txtVelocity->text().toStdString(), numberToText(5.0929581789 * 3.28084));
    EXPECT_EQ(window->results[2].txtPipeNumber->text(), "");
    EXPECT_TRUE(row1.txtPressure->isVisibleTo(window.get()));
    EXPECT_FALSE(window->results[2].txtPressure->isVisibleTo(window.get()));
}

} // namespace
} // namespace vorn
