// The pressure-drop commands of the pipe-system window and its result rows.
#include "frmPipeSystem.h"

#include "Controls.h"
#include "Declaration.h"
#include "MainWindowAccess.h"
#include "Messages.h"
#include "NumberBox.h"
#include "NumberText.h"
#include "SkipErrors.h"
#include "ValueField.h"
#include "ViscosityGraph.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

namespace vorn {

namespace {

QString numberText(double v) {
    return QString::fromStdString(numberToText(v));
}

double mainTwin(const char* name) {
    const auto* box = mainControl<QLineEdit>(name);
    return box != nullptr ? twinValue(box) : 0.0;
}

void setMainTwin(const char* name, const QString& text) {
    if (auto* box = mainControl<QLineEdit>(name)) {
        box->setText(text);
    }
}

} // namespace

// The liquid as the main window's pressure-loss tab describes it at this moment; a failed
// calculation is told to the user and gives nothing, so no caller can take it for a result.
std::optional<PipeSystemResult> frmPipeSystem::calculate() {
    PipeLiquid liquid;
    liquid.flow = mainTwin("txtLiquidFlowSI");
    liquid.density = mainTwin("txtLiquidDensitySI");
    liquid.kinematicViscosity = mainTwin("txtLiquidViscositySI");
    const auto* shearDependent = mainControl<QRadioButton>("radioNonNewtonianLiquid");
    liquid.nonNewtonian = shearDependent != nullptr && shearDependent->isChecked();
    if (liquid.nonNewtonian) {
        const auto* graphs = mainControl<QComboBox>("cbNonNewtonianLiquid");
        ResultSetPtr coords;
        if (graphs != nullptr && graphs->currentIndex() >= 0 && oDataMapper) {
            const int graphId = comboItemData(graphs, graphs->currentIndex());
            coords = readStoredGraphPoints(graphId);
        }
        const CalculationGraph graph =
            coords ? graphPointsForCalculation(*coords) : CalculationGraph{};
        liquid.graph = graph.points;
        liquid.graphFault = graph.fault;
        liquid.graphCut = coords && graphIsCut(*coords);
    }
    if (!oCalculator) {
        return std::nullopt;
    }
    const CResultSet empty;
    PipeSystemResult r = computePipeSystem(*oCalculator, rsPipeMaterial ? *rsPipeMaterial : empty,
                                           rsPipeElement ? *rsPipeElement : empty, pipes_, liquid);
    if (!r.succeeded()) {
        if (const auto notice = failureNotice(r)) {
            const QString text = QString::fromStdString(notice->text);
            notice->icon == MessageIcon::Critical ? showCritical(text) : showInformation(text);
        }
        return std::nullopt;
    }
    totalPressureDrop_ = r.totalPressureDrop;
    lastResult_ = r;
    return r;
}

void frmPipeSystem::clearResults() {
    for (ResultRow& row : results) {
        for (QLineEdit* box : {row.txtPipeNumber, row.txtEquivalentPipeLengthSI, row.txtPressureSI,
                               row.txtVelocity, row.txtReynold, row.txtLambda}) {
            box->clear();
        }
    }
}

// A row shows its SI values in the units chosen beside them; an empty value empties the box.
void frmPipeSystem::showResultRow(int k) {
    const ResultRow& row = results[static_cast<size_t>(k)];
    showResult(row.txtEquivalentPipeLength, row.cbEquivalentPipeLength,
               row.txtEquivalentPipeLengthSI, 0);
    // Metres of liquid column need the liquid's density.
    showResult(row.txtPressure, row.cbPressure, row.txtPressureSI, mainTwin("txtLiquidDensitySI"));
}

void frmPipeSystem::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    for (int k = 0; k < kResultRows; ++k) {
        showResultRow(k);
    }
}

void frmPipeSystem::cbPressure_Click(int k) {
    if (k < 0 || k >= kResultRows) {
        return;
    }
    // Metres of liquid column need the liquid's density.
    const ResultRow& row = results[static_cast<size_t>(k)];
    showResultInChosenUnit(row.txtPressure, row.cbPressure, row.txtPressureSI,
                           mainTwin("txtLiquidDensitySI"),
                           mainControl<QLineEdit>("txtLiquidDensity"));
}

namespace {
// The velocity in the row's unit: entry 0 m/s, entry 1 ft/s; no entry writes nothing.
void showVelocity(QLineEdit* box, const QComboBox* unit, double metresPerSecond) {
    switch (unit->currentIndex()) {
    case 0:
        box->setText(numberText(metresPerSecond));
        break;
    case 1:
        box->setText(numberText(metresPerSecond * 3.28084));
        break;
    default:
        break;
    }
}
} // namespace

void frmPipeSystem::cbVelocity_Click(int k) {
    if (k < 0 || k >= kResultRows || !oCalculator) {
        return;
    }
    ResultRow& row = results[static_cast<size_t>(k)];
    const double v = oCalculator->computeSpeed(mainTwin("txtLiquidFlowSI"),
                                               pipes_.pipeDiameters[static_cast<size_t>(k)]);
    showVelocity(row.txtVelocity, row.cbVelocity, v);
}

void frmPipeSystem::btnComputePressureDrop_Click() {
    if (pipes_.pipeCount == 0) {
        return;
    }
    const std::optional<PipeSystemResult> r = calculate();
    clearResults();
    if (!r) {
        showResultRows(0);
        return;
    }
    for (int i = 0; i < pipes_.pipeCount && i < kResultRows; ++i) {
        ResultRow& row = results[static_cast<size_t>(i)];
        const auto p = static_cast<size_t>(i);
        row.txtPipeNumber->setText(QString("Pipe n°%1").arg(i));
        row.txtEquivalentPipeLengthSI->setText(numberText(r->equivalentLength[p]));
        row.txtPressureSI->setText(numberText(r->pressureDrop[p]));
        showVelocity(row.txtVelocity, row.cbVelocity, r->velocity[p]);
        row.txtReynold->setText(numberText(r->reynold[p]));
        row.txtLambda->setText(numberText(r->lambda[p]));
    }
    showResultRows(pipes_.pipeCount);
}

// The side is told by the caption, which the main window prefixes with "Inlet " or
// "Outlet ". Each write runs the main window's handling of the twin at once.
void frmPipeSystem::btnClose_Click() {
    const bool inlet = windowTitle().contains(QLatin1String("Inlet"));
    const char* dropTwin = inlet ? "txtInletDropPressureSI" : "txtOutletDropPressureSI";
    const char* dynamicTwin = inlet ? "txtDynamicInletPressureSI" : "txtDynamicOutletPressureSI";
    if (pipes_.pipeCount > 0) {
        // A calculation that failed leaves the main window's drop as it was: not computed.
        const std::optional<PipeSystemResult> r = calculate();
        if (!r) {
            hide();
            return;
        }
        // "0" first, so that the total arrives as a change even when it equals the last one.
        setMainTwin(dropTwin, QStringLiteral("0"));
        setMainTwin(dropTwin, numberText(r->totalPressureDrop));
        if (inlet) {
            if (auto* unit = mainControl<QComboBox>("cbInletDropPressure");
                unit && unit->count() > 0) {
                skipErrors([&] { selectComboIndex(unit, unit->count() - 1); });
            }
        }
        const size_t pipe = inlet ? static_cast<size_t>(pipes_.pipeCount - 1) : 0;
        const double velocity = pipe < r->velocity.size() ? r->velocity[pipe] : 0.0;
        const double density = mainTwin("txtLiquidDensitySI");
        setMainTwin(
            dynamicTwin,
            numberText(oCalculator ? oCalculator->computeDynamicPressure(density, velocity) : 0.0));
    } else {
        setMainTwin(dropTwin, QStringLiteral("0"));
        setMainTwin(dynamicTwin, QStringLiteral("0"));
    }
    hide();
}

} // namespace vorn
