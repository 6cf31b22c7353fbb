// The commands on the viscosity graphs of the liquid the panel shows: add, modify, delete,
// test and show as a chart.
#include "LiquidDatabasePage.h"

#include "Adapter.h"
#include "Controls.h"
#include "Declaration.h"
#include "LineChart.h"
#include "LiquidDatabaseBrowser.h"
#include "Messages.h"
#include "ModalDisplay.h"
#include "NumberText.h"
#include "ViscosityGraph.h"
#include "frmAddViscosityGraph.h"
#include "frmGraph.h"

#include <QComboBox>
#include <QLineEdit>

#include <cmath>
#include <limits>

using namespace vorn;

namespace {

// Reads the ViscosityGraph row with the given id. With no data mapper the result is an empty
// pointer, which the callers below treat as no row.
ResultSetPtr readGraph(int graphId) {
    return oDataMapper ? oDataMapper->getRecord("ViscosityGraphId=" + std::to_string(graphId),
                                                "ViscosityGraph")
                       : ResultSetPtr{};
}

// A null result set and one with zero rows both count as no data, so callers need only one check
// for both.
bool hasRows(const ResultSetPtr& rs) {
    return rs && rs->getNumberOfRows() > 0;
}

// A graph id read from a stored cell: a whole number that fits, else nothing (a cast of a
// larger double would be undefined).
std::optional<int> wholeGraphId(const std::string& cell) {
    const std::optional<double> v = textToNumber(cell);
    // A NaN fails the floor comparison too, because it equals nothing. For example, 12.0 gives 12;
    // 12.5 fails the floor check; 3e10 is above the int maximum, so it gives nothing.
    if (!v || *v != std::floor(*v) || *v < std::numeric_limits<int>::min() ||
        *v > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(*v);
}

// A stored number as the user reads it.
QString localeText(const std::string& stored) {
    const std::optional<double> v = textToNumber(stored);
    // Text that does not read as a number is shown unchanged rather than dropped.
    return v ? QString::fromStdString(numberToText(*v)) : QString::fromStdString(stored);
}

} // namespace

// Guard for each graph command. shownLiquidId_ is set when a liquid is shown and reset when the
// liquid labels are emptied, so a command after the liquid is deleted is refused here.
bool LiquidDatabasePage::requireShownLiquid() const {
    if (!shownLiquidId_) {
        showInformation(kNoLiquidShownMessage);
        return false;
    }
    return true;
}

// An empty combo text is taken to mean no graph is chosen. The caller's message says which command
// needed one.
bool LiquidDatabasePage::requireChosenGraph(const char* message) const {
    if (cbViscosityGraph->currentText().isEmpty()) {
        showInformation(message);
        return false;
    }
    return true;
}

// The graph id comes from the data stored with the current combo item, not from its displayed
// name.
int LiquidDatabasePage::chosenGraphId() const {
    return comboItemData(cbViscosityGraph, cbViscosityGraph->currentIndex());
}

// The editor opens with no points, only the liquid's id and name, so whatever it saves starts from
// an empty graph.
void LiquidDatabasePage::btnAddViscosityGraph_Click() {
    if (!requireShownLiquid()) {
        return;
    }
    frmAddViscosityGraph editor(this);
    editor.setLiquid(*shownLiquidId_, shownLiquidName_);
    showModal(editor);
}

void LiquidDatabasePage::btnModifyViscoData_Click() {
    if (!requireShownLiquid() ||
        !requireChosenGraph("Specify the viscosity graph to edit in the viscosity graphs list")) {
        return;
    }
    const int graphId = chosenGraphId();
    // Stored points in ascending shear rate. The editor shows every one of them, so that
    // saving the graph again drops none; a graph longer than the editor holds is refused.
    const ResultSetPtr points = readStoredGraphPoints(graphId);
    // With no rows, or no result set at all, the loop below runs zero times and the editor opens
    // empty.
    const int count = hasRows(points) ? points->getNumberOfRows() : 0;
    // This check runs before any point is copied. With a null result set it is skipped, and the
    // empty editor still opens.
    if (points && graphIsCut(*points)) {
        showInformation(tooManyPointsMessage("It cannot be modified here."));
        return;
    }
    std::vector<PointText> texts;
    // Columns 2 and 3 of each point row become one editor point, written in the user's number
    // format.
    for (int i = 0; i < count; ++i) {
        texts.push_back(
            {localeText(points->getElement(i, 2)), localeText(points->getElement(i, 3))});
    }
    frmAddViscosityGraph editor(this);
    editor.setLiquid(*shownLiquidId_, shownLiquidName_);
    editor.setPoints(texts);
    const ResultSetPtr graph = readGraph(graphId);
    // Column 3 of the graph row fills the client reference; with no data mapper the field stays
    // empty.
    editor.txtClientReference->setText(graph ? QString::fromStdString(graph->getElement(0, 3))
                                             : QString());
    editor.txtViscosityGraphName->setText(cbViscosityGraph->currentText());
    showModal(editor);
}

void LiquidDatabasePage::btnDeleteViscosityGraph_Click() {
    if (!requireShownLiquid() ||
        !requireChosenGraph("Specify the viscosity graph to delete in the viscosity graphs list")) {
        return;
    }
    if (askYesNo("Confirm deletion of graph " + cbViscosityGraph->currentText(),
                 "Delete Viscosity Graph")) {
        // The position is taken before the delete, so the same item can be removed from the list
        // afterwards.
        const int index = cbViscosityGraph->currentIndex();
        if (oDataMapper &&
            oDataMapper->deleteRecord("ViscosityGraph", std::to_string(chosenGraphId()))) {
            cbViscosityGraph->removeItem(index);
            // The pressure-loss tab's list is refilled so that it no longer offers the deleted
            // graph.
            refillPressureLossGraphs();
        } else {
            showCritical(kDeleteFailedMessage);
        }
    }
    // This runs after a yes or a no, and after a failed delete, so the list is read back from the
    // database each time and no graph stays chosen.
    rebuildGraphList(*shownLiquidId_);
}

void LiquidDatabasePage::btnTestViscoData_Click() {
    if (!requireShownLiquid() ||
        !requireChosenGraph("Specify the viscosity data to test in the viscosity graphs list")) {
        return;
    }
    // The list was filled from the liquid's graphs in stored order, so the chosen position
    // names the row.
    const ResultSetPtr graphs =
        oDataMapper ? oDataMapper->getRecord("LiquidId=" + std::to_string(*shownLiquidId_),
                                             "ViscosityGraph")
                    : ResultSetPtr{};
    // Column 0 of the chosen row holds the graph id. A cell that is not a whole number within int
    // range yields no id.
    const std::optional<int> graphId =
        graphs ? wholeGraphId(graphs->getElement(cbViscosityGraph->currentIndex(), 0))
               : std::nullopt;
    const ResultSetPtr points = graphId ? readStoredGraphPoints(*graphId) : ResultSetPtr{};
    // No data mapper, no id and no points all end in the NoData case.
    switch (points ? testViscosityGraph(*points) : GraphTest::NoData) {
    case GraphTest::NoData:
        showExclamation("This graph contains no data.");
        break;
    case GraphTest::Unstable:
        showExclamation("Viscosity graph leads to instable measurement. Wrong data input.");
        break;
    case GraphTest::Correct:
        showInformation("All the data of this liquid seem correct.");
        break;
    case GraphTest::TooManyPoints:
        showInformation(tooManyPointsMessage("It cannot be tested."));
        break;
    }
}

void LiquidDatabasePage::btnViscosityList_Click() {
    if (!requireShownLiquid() ||
        !requireChosenGraph("Specify the viscosity graph to show in the viscosity graphs list")) {
        return;
    }
    const int graphId = chosenGraphId();
    const ResultSetPtr points = readStoredGraphPoints(graphId);
    // Empty or missing points are reported first, because the cut check needs a result set to work
    // on.
    if (!hasRows(points)) {
        showExclamation("This graph contains no data.");
        return;
    }
    if (graphIsCut(*points)) {
        showInformation(tooManyPointsMessage("It cannot be shown."));
        return;
    }
    const ResultSetPtr graph = readGraph(graphId);
    // The reference column is looked up by name. Without a graph row it is -1, and the title then
    // ends with an empty reference.
    const std::int32_t referenceColumn = graph ? graph->getColumnNumber("ClientReferenceId") : -1;
    const QString reference = referenceColumn >= 0
                                  ? QString::fromStdString(graph->getElement(0, referenceColumn))
                                  : QString();
    frmGraph chart(this);
    // XCoord values are plotted against YCoord values, with the axes labelled 1/s and cP.
    fillChartFromResultSet(chart.MSChart1, points, "XCoord", "YCoord", "1/s", "cP");
    chart.setWindowTitle("Viscosity Graph of " + cbViscosityGraph->currentText() +
                         ". Client's reference: " + reference);
    chart.MSChart1->setLegendText(cbViscosityGraph->currentText());
    chart.displayRegressionLine(true);
    showModal(chart);
}
