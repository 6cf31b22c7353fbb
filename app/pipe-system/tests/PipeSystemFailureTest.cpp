// Calculations that cannot give a pressure drop: the window says why, once, and the main
// window keeps the drop it had, not marked as newly computed; a usable liquid delivers.
#include "PipeWindowFixture.h"

#include "Controls.h"
#include "Declaration.h"
#include "NumberText.h"

#include <QGroupBox>

#include <functional>

namespace vorn::test {
namespace {

// The sample database holds graph 1 (milk chocolate); these add a graph without points
// and one whose shear stress falls (10 Pa s at 1/s, then 0.5 Pa s at 10/s).
constexpr const char* kMoreGraphs =
    "INSERT INTO ViscosityGraph (ViscosityGraphId, LiquidId, ViscosityGraphName, "
    "ClientReferenceId) VALUES (2, 5, 'No points', ''), (3, 5, 'Falling stress', '');"
    "INSERT INTO ViscosityCoord (ViscosityCoordId, ViscosityGraphId, XCoord, YCoord) VALUES "
    "(100, 3, 1, 10000), (101, 3, 10, 500);";

class PipeSystemFailureTest : public PipeWindowFixture {
public: // the table-driven tests reach the helpers from their case lambdas
    void chooseGraph(const QString& name) const {
        radioNonNewtonianLiquid->setChecked(true);
        cbNonNewtonianLiquid->setCurrentIndex(cbNonNewtonianLiquid->findText(name));
    }
    // Two pipes, and the drop of an earlier calculation in the main window.
    void prepareSystem() {
        addPipe("10", "100");
        addPipe("5", "50");
        mainTwin("txtInletDropPressureSI")->setText("1234");
        mainTwin("txtDynamicInletPressureSI")->setText("56");
        resetMainWrites();
        messages.messages.clear();
    }
};

struct FailureCase {
    const char* name;
    std::string extraSql;
    std::function<void(PipeSystemFailureTest&)> arrange;
    std::string message;
    MessageIcon icon;
};

TEST_F(PipeSystemFailureTest, AFailedCalculationDeliversNothing) {
    const std::vector<FailureCase> cases{
        {"Newtonian viscosity 0",
         {},
         [](PipeSystemFailureTest& t) { t.mainTwin("txtLiquidViscositySI")->setText("0"); },
         "Cannot compute the pressure drop. Reason: the liquid's viscosity must be a positive "
         "value !",
         MessageIcon::Information},
        {"density 0",
         {},
         [](PipeSystemFailureTest& t) { t.mainTwin("txtLiquidDensitySI")->setText("0"); },
         "Cannot compute the pressure drop. Reason: the liquid's density must be a positive "
         "value !",
         MessageIcon::Information},
        {"graph without points", kMoreGraphs,
         [](PipeSystemFailureTest& t) { t.chooseGraph("No points"); },
         "Can't find coordinates for specified graph !", MessageIcon::Critical},
        {"no graph chosen",
         {},
         [](PipeSystemFailureTest& t) {
             t.chooseGraph("");
             ASSERT_EQ(t.cbNonNewtonianLiquid->currentIndex(), -1);
         },
         "Can't find coordinates for specified graph !",
         MessageIcon::Critical},
        {"graph of 1000 points",
         "INSERT INTO ViscosityGraph (ViscosityGraphId, LiquidId, ViscosityGraphName, "
         "ClientReferenceId) VALUES (4, 5, 'Long graph', '');"
         "INSERT INTO ViscosityCoord (ViscosityGraphId, XCoord, YCoord) WITH RECURSIVE n(i) AS "
         "(SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000) SELECT 4, i, 100 FROM n;",
         [](PipeSystemFailureTest& t) { t.chooseGraph("Long graph"); },
         "This graph holds more than 999 points, more than the editor can show. No pressure "
         "drop is computed from it.",
         MessageIcon::Information},
        {"falling shear stress", kMoreGraphs,
         [](PipeSystemFailureTest& t) { t.chooseGraph("Falling stress"); },
         "Viscosity graph leads to instable measurement. Stop Calculation.",
         MessageIcon::Information},
        {"a viscosity 0 once in Pa s",
         "INSERT INTO ViscosityGraph (ViscosityGraphId, LiquidId, ViscosityGraphName, "
         "ClientReferenceId) VALUES (5, 5, 'Vanishing', '');"
         "INSERT INTO ViscosityCoord (ViscosityGraphId, XCoord, YCoord) VALUES "
         "(5, 1, 1e-321), (5, 10, 500), (5, 100, 300);",
         [](PipeSystemFailureTest& t) { t.chooseGraph("Vanishing"); },
         "Cannot compute the pressure drop. Reason: the viscosity graph holds a viscosity that "
         "is not above 0 Pa s !",
         MessageIcon::Information},
        // Graphs another program stored: the mean of the points at 10 1/s, 25 mPa s, and the
        // shear stress that rises with the shear rate would pass; each stored point is judged.
        {"a viscosity 0 among points of equal shear rate",
         "INSERT INTO ViscosityGraph (ViscosityGraphId, LiquidId, ViscosityGraphName, "
         "ClientReferenceId) VALUES (6, 5, 'Hidden zero', '');"
         "INSERT INTO ViscosityCoord (ViscosityGraphId, XCoord, YCoord) VALUES "
         "(6, 1, 100), (6, 10, 50), (6, 10, 0), (6, 100, 20);",
         [](PipeSystemFailureTest& t) { t.chooseGraph("Hidden zero"); },
         "Cannot compute the pressure drop. Reason: the viscosity graph holds a viscosity that "
         "is not above 0 Pa s !",
         MessageIcon::Information},
        {"a negative shear rate",
         "INSERT INTO ViscosityGraph (ViscosityGraphId, LiquidId, ViscosityGraphName, "
         "ClientReferenceId) VALUES (7, 5, 'Negative rate', '');"
         "INSERT INTO ViscosityCoord (ViscosityGraphId, XCoord, YCoord) VALUES "
         "(7, -5, 100), (7, 1, 100), (7, 10, 50), (7, 100, 20);",
         [](PipeSystemFailureTest& t) { t.chooseGraph("Negative rate"); },
         "Cannot compute the pressure drop. Reason: the viscosity graph holds a shear rate that "
         "is not above 0 1/s !",
         MessageIcon::Information},
        {"roughness column missing",
         "ALTER TABLE PipeMaterial RENAME COLUMN PipeMaterialRoughnessCoeff TO Roughness;",
         [](PipeSystemFailureTest&) {},
         "Cannot compute the pressure drop. Reason: the column PipeMaterialRoughnessCoeff is "
         "missing from the pipe tables of the database !",
         MessageIcon::Critical},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        openWindow(c.extraSql);
        prepareSystem();
        c.arrange(*this);

        click("btnComputePressureDrop");
        EXPECT_EQ(messages.texts(), std::vector<std::string>{c.message});
        EXPECT_TRUE(!messages.messages.empty() && messages.messages[0].icon == c.icon);
        EXPECT_FALSE(window->frameResult->isVisible());
        EXPECT_EQ(window->results[0].txtPressureSI->text(), "");

        click("btnClose");
        EXPECT_EQ(messages.texts(), (std::vector<std::string>{c.message, c.message}));
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(mainWrites(), 0);
        EXPECT_EQ(mainTwin("txtInletDropPressureSI")->text(), "1234");
        EXPECT_EQ(mainTwin("txtDynamicInletPressureSI")->text(), "56");
        EXPECT_EQ(cbInletDropPressure->currentText(), "bar");
    }
}

// The same road with a usable liquid writes "0", then the total, shows it as a liquid
// column and hands over the dynamic pressure of the last pipe.
TEST_F(PipeSystemFailureTest, AUsableLiquidDeliversTheDrop) {
    for (const bool shearDependent : {false, true}) {
        SCOPED_TRACE(shearDependent ? "shear-dependent" : "Newtonian");
        openWindow();
        prepareSystem();
        if (shearDependent) {
            chooseGraph("Milk chocolate at 40 °C");
        }
        click("btnClose");
        EXPECT_TRUE(messages.messages.empty());
        const double total = window->totalPressureDrop();
        EXPECT_GT(total, 0);
        EXPECT_EQ(mainWrites(), 3); // "0", the total, the dynamic pressure
        EXPECT_EQ(mainTwin("txtInletDropPressureSI")->text().toStdString(), numberToText(total));
        EXPECT_EQ(cbInletDropPressure->currentText(), "m");
        const double v = window->lastResult().velocity[1];
        EXPECT_EQ(mainTwin("txtDynamicInletPressureSI")->text().toStdString(),
                  numberToText(oCalculator->computeDynamicPressure(1000, v)));
    }
}

} // namespace
} // namespace vorn::test
