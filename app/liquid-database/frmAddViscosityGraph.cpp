#include "frmAddViscosityGraph.h"

#include "Adapter.h"
#include "Controls.h"
#include "Declaration.h"
#include "FlexGrid.h"
#include "FlexGridView.h"
#include "Hooks.h"
#include "KeyedTree.h"
#include "LiquidDatabaseDialogs.h"
#include "LiquidDatabaseWriter.h"
#include "MainWindowAccess.h"
#include "Messages.h"
#include "NumberText.h"
#include "OpenFileDialog.h"
#include "RuntimeError.h"
#include "ValueField.h"
#include "ViscosityGraph.h"
#include "ViscosityPointGrid.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace vorn {

namespace {

// A typed or imported number in the user's decimal separator, whichever separator it was
// written with.
QString withUserSeparator(const QString& text) {
    return QString::fromStdString(withDecimalSeparator(text.toStdString()));
}

// The announced points of a coordinate file, each read as a number and written in the
// user's decimal separator. A file without a count, or a point missing or not a number,
// throws the error the grid would have met.
std::vector<PointText> importedPoints(const CoordinateTexts& coords) {
    if (coords.empty()) {
        throw RuntimeError(errSubscript);
    }
    const auto number = [](const std::string& text) {
        const std::optional<double> value =
            textToNumber(withUserSeparator(QString::fromStdString(text)).toStdString());
        if (!value) {
            throw RuntimeError(errTypeMismatch);
        }
        return QString::fromStdString(numberToText(*value));
    };
    std::vector<PointText> points;
    for (size_t i = 0; i + 1 < coords.size(); ++i) {
        points.push_back({number(coords[i][0]), number(coords[i][1])});
    }
    return points;
}

void showMainControl(const char* name) {
    if (auto* w = mainControl<QWidget>(name)) {
        w->setVisible(true);
    }
}

} // namespace

frmAddViscosityGraph::frmAddViscosityGraph(QWidget* parent) : QDialog(parent) {
    setObjectName("frmAddViscosityGraph");
    setWindowTitle("Add Viscosity Graph");
    txtViscosityGraphName = new QLineEdit(this);
    txtViscosityGraphName->setObjectName("txtViscosityGraphName");
    txtViscosityGraphName->setMaxLength(50);
    // A name of 30 characters reads whole.
    txtViscosityGraphName->setMinimumWidth(30 *
                                           txtViscosityGraphName->fontMetrics().averageCharWidth());
    txtClientReference = new QLineEdit(this);
    txtClientReference->setObjectName("txtClientReference");
    txtClientReference->setMaxLength(20);
    MSFlexGridCoordinate = new FlexGridView(this, kShownPointRows + 1, 3, 1, 1);
    MSFlexGridCoordinate->setObjectName("MSFlexGridCoordinate");
    btnSave = new QPushButton("&Save Graph", this);
    btnSave->setObjectName("btnSave");
    btnGetCoordinateFromFile = new QPushButton("Get Coordinates", this);
    btnGetCoordinateFromFile->setObjectName("btnGetCoordinateFromFile");
    btnGetCoordinateFromFile->setToolTip("Get Coordinates From File");
    btnCancel = new QPushButton("&Cancel", this);
    btnCancel->setObjectName("btnCancel");

    auto* form = new QFormLayout;
    form->addRow("Viscosity Graph Name:", txtViscosityGraphName);
    form->addRow("Client reference:", txtClientReference);
    auto* left = new QVBoxLayout;
    left->addLayout(form);
    left->addWidget(MSFlexGridCoordinate);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(btnSave);
    buttons->addWidget(btnGetCoordinateFromFile);
    buttons->addWidget(btnCancel);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(buttons);

    connect(btnSave, &QPushButton::clicked, this, [this] { btnSave_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
    connect(btnGetCoordinateFromFile, &QPushButton::clicked, this,
            [this] { btnGetCoordinateFromFile_Click(); });
    connect(MSFlexGridCoordinate, &FlexGridView::keyDown, this,
            &frmAddViscosityGraph::MSFlexGridCoordinate_KeyDown);
    connect(MSFlexGridCoordinate, &FlexGridView::keyPress, this,
            &frmAddViscosityGraph::MSFlexGridCoordinate_KeyPress);

    // The liquid is the one selected in the main window's tree; a selection that is not a
    // liquid leaves the id at 0.
    if (auto* tree = mainControl<KeyedTree>("tvLiquid")) {
        const QString key = tree->selectedKey();
        if (!key.isEmpty()) {
            if (key.startsWith(kLiquidKeyPrefix)) {
                lLiquidId = key.mid(kLiquidKeyPrefix.size()).toInt();
            }
            setWindowTitle("Viscosity graph to liquid : " + tree->selectedText());
        }
    }
    FlexGrid* g = grid();
    g->setColWidth(0, 0);
    g->setTextMatrix(0, 1, "Shear Rate (1/s)");
    g->setTextMatrix(0, 2, "Visc. (mPa.s)");
    fitGridToItsHeaders();
    g->setRow(1);
    g->setCol(1);
}

// Columns of 1500 twips at least, wider where the default font needs it for the header;
// the view shows both columns and about 15 points without scrolling sideways.
void frmAddViscosityGraph::fitGridToItsHeaders() {
    FlexGrid* g = grid();
    FlexGridView* view = MSFlexGridCoordinate;
    const QFontMetrics metrics = view->fontMetrics();
    constexpr int kTwipsPerPixel = 15;
    constexpr int kPadding = 12; // px around a header's text
    int width = 2 * view->frameWidth() + view->verticalScrollBar()->sizeHint().width();
    for (int col = 1; col <= 2; ++col) {
        const int pixels = std::max(twipsToPixels(1500),
                                    metrics.horizontalAdvance(g->textMatrix(0, col)) + kPadding);
        g->setColWidth(col, pixels * kTwipsPerPixel);
        width += view->columnWidth(col);
    }
    constexpr int kVisibleRows = 16; // the header and 15 points
    view->setFixedWidth(width);
    view->setMinimumHeight(2 * view->frameWidth() + kVisibleRows * view->rowHeight(0));
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

FlexGrid* frmAddViscosityGraph::grid() const {
    return MSFlexGridCoordinate->grid();
}

void frmAddViscosityGraph::setLiquid(std::int32_t liquidId, const QString& liquidName) {
    lLiquidId = liquidId;
    setWindowTitle("Viscosity graph to liquid : " + liquidName);
}

void frmAddViscosityGraph::btnCancel_Click() {
    reject();
}

void frmAddViscosityGraph::btnGetCoordinateFromFile_Click() {
    const QString fileName = askOpenFileName(this, "DMU Files (*.dmu)");
    if (!fileName.isEmpty()) {
        importCoordinateFile(fileName);
    }
}

void frmAddViscosityGraph::setPoints(const std::vector<PointText>& points) {
    setGridPoints(*grid(), points);
}

void frmAddViscosityGraph::importCoordinateFile(const QString& fileName) {
    const QString failure = QStringLiteral("Impossible to read data from this file.\n");
    CoordinateTexts coords;
    readCoordinatesFile(coords, fileName.toStdString());
    // Rows 0..N-1 are the announced points; row N is the spare.
    const int count = static_cast<int>(coords.size()) - 1;
    if (count > kMaxPoints) {
        showExclamation(failure + QString("The file holds %1 points; a graph holds at most %2.")
                                      .arg(count)
                                      .arg(kMaxPoints));
        return;
    }
    try {
        // The file's points replace the grid's, all or none: a file that fails part-way
        // leaves the points the user had, and no save can store half a file.
        setGridPoints(*grid(), importedPoints(coords));
    } catch (const RuntimeError& e) {
        showExclamation(failure + QString::number(e.number()) + " : " +
                        QString::fromStdString(e.description()));
    }
}

void frmAddViscosityGraph::MSFlexGridCoordinate_KeyDown(int key, Qt::KeyboardModifiers modifiers) {
    FlexGrid* g = grid();
    // Ctrl+Tab moves when the keys go down: users (and xdotool) let go of Ctrl and Tab in
    // either order, so the release of Tab does not reliably carry Ctrl.
    if (key == Qt::Key_Tab && modifiers == Qt::ControlModifier) {
        moveToNextCell();
    } else if (key == Qt::Key_Delete) {
        g->setText({});
    } else if (key == Qt::Key_Backspace && !g->text().isEmpty()) {
        g->setText(g->text().chopped(1));
    }
}

void frmAddViscosityGraph::MSFlexGridCoordinate_KeyPress(const QString& text) {
    // Control characters (Backspace, the Tab of Ctrl+Tab, Enter, Escape) edit or move; they
    // are never typed into a cell.
    const bool control = std::any_of(text.begin(), text.end(),
                                     [](QChar c) { return c.category() == QChar::Other_Control; });
    if (text.isEmpty() || control) {
        return;
    }
    FlexGrid* g = grid();
    if (g->rowSel() == iEditRow && g->colSel() == iEditColumn) {
        g->setRow(iEditRow);
        g->setCol(iEditColumn);
        g->setText(g->text() + text);
    } else {
        iEditRow = g->rowSel();
        iEditColumn = g->colSel();
        g->setRow(iEditRow);
        g->setCol(iEditColumn);
        g->setText(text);
    }
}

// Column 1 moves to column 2 of the same point, column 2 to column 1 of the next point,
// scrolling so that the cell stays in view; after the last row the grid grows by a row.
void frmAddViscosityGraph::moveToNextCell() {
    FlexGrid* g = grid();
    if (g->col() == 1) {
        g->setCol(2);
        return;
    }
    const int next = g->row() + 1;
    if (next >= g->rows()) {
        if (next > kMaxPoints) {
            return; // the editor holds no more points
        }
        g->setRows(next + 1); // a further point row
    }
    g->setRow(next);
    g->setCol(1);
    if (next >= 15) {
        g->setTopRow(next - 13);
    }
}

void frmAddViscosityGraph::btnSave_Click() {
    if (txtViscosityGraphName->text().isEmpty()) {
        showInformation("Specify the name of the graph.");
        txtViscosityGraphName->setFocus();
        return;
    }
    if (txtClientReference->text().isEmpty()) {
        showInformation("Specify the Client reference.");
        txtClientReference->setFocus();
        return;
    }
    PointArray points;
    if (const std::optional<PointProblem> problem = readGridPoints(*grid(), points)) {
        showInformation(problem->message);
        grid()->setRow(problem->row);
        grid()->setCol(problem->col);
        MSFlexGridCoordinate->setFocus();
        return;
    }
    ViscosityGraphInput graph{lLiquidId, txtViscosityGraphName->text(), txtClientReference->text(),
                              sortAndMergePoints(points)};
    const SaveOutcome outcome = saveViscosityGraph(sDBPath, graph, [] {
        return showMessage("Graph's name already exists ! Want you to overwrite it?.",
                           MessageIcon::None, {}, MessageButtons::YesNo) == MessageAnswer::Yes;
    });
    if (settleSave(outcome, txtViscosityGraphName)) {
        refreshMainWindowGraphs();
        accept();
    }
}

// The graph list of the pressure-loss tab is refilled by the main window's timer; the
// liquid's own list is refilled here at once.
void frmAddViscosityGraph::refreshMainWindowGraphs() {
    enableMainTimer("tmRefreshGraphList");
    showInformation("Viscosity Graph has been successfully saved in VORN database.");
    ResultSetPtr graphs;
    if (oDataMapper) {
        graphs = oDataMapper->getRecord("LiquidId=" + std::to_string(lLiquidId), "ViscosityGraph");
    }
    showMainControl("labSelectViscoGraph");
    if (auto* list = mainControl<QComboBox>("cbViscosityGraph")) {
        clearCombo(list);
        fillComboFromResultSet(list, graphs, "ViscosityGraphName");
        list->setVisible(true);
    }
    for (const char* name : {"btnViscosityList", "btnTestViscoData", "btnModifyViscoData",
                             "btnDeleteViscosityGraph"}) {
        showMainControl(name);
    }
}

} // namespace vorn
