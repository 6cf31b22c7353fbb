/*
 * Builds the liquid database page: a tree of families and liquids beside a panel that shows either
 * a family frame or a liquid frame. A node chosen in the tree is read from the database, and its
 * fields are written into the panel's labels. Writing the hidden Newtonian label runs
 * lblLiquidInfo_Change, which picks the viscosity-type option and hides or rebuilds the graph
 * list. shownFamilyId_, shownLiquidId_ and shownLiquidName_ record what the panel shows, and the
 * graph commands and property sheets read them. The constructor builds the frames before wiring
 * the buttons, because the builders create the button pointers it connects.
 */
#include "LiquidDatabasePage.h"

#include "Adapter.h"
#include "Controls.h"
#include "Declaration.h"
#include "KeyedTree.h"
#include "LiquidDatabaseBrowser.h"
#include "MainWindowAccess.h"
#include "Messages.h"
#include "ModalDisplay.h"
#include "NameComboBox.h"
#include "RuntimeError.h"
#include "TextLabel.h"
#include "frmAddLiquid.h"
#include "frmAddLiquidFamily.h"
#include "frmLiquidFamilyProperty.h"
#include "frmLiquidProperty.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

using namespace vorn;

namespace {

// A left join, so a family with no liquids still yields a row and appears in the tree.
// fillLiquidsTree passes this as the table, with an empty condition.
constexpr const char* kTreeTable =
    " LiquidFamily left join Liquid on LiquidFamily.LiquidFamilyId=Liquid.LiquidFamilyId";

// Parallel arrays: caption i sits beside the label that is filled from field i.
constexpr std::array<const char*, 3> kFamilyCaptions{
    "Liquid Family's Name:", "General Information:", "Literature Ref.:"};
constexpr std::array<const char*, 3> kFamilyFields{"LiquidFamilyName", "GeneralInformation",
                                                   "LiteratureRef"};
// Caption 5 is empty because the caption label for the Newtonian flag is hidden.
constexpr std::array<const char*, 7> kLiquidCaptions{
    "English Name:",   "Chemical Formula:", "Density:", "Vapour Pressure:", "pH Value:", "",
    "Viscosity Coeff:"};
constexpr std::array<const char*, 7> kLiquidFields{
    "LiquidName", "ChemicalFormula", "Density",  "VapourPressure",
    "PhValue",    "IsNewtonian",     "Viscosity"};
// Indices into the liquid arrays. Index 5 is IsNewtonian. Index 6 is Viscosity, the last entry,
// whose labels sit in the viscosity frame rather than the liquid grid.
constexpr int kIsNewtonian = 5;
constexpr int kViscosityCoeff = 6;

QPushButton* makeButton(QWidget* parent, const char* name, const char* caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

// A caption label and a value label, named after their array and index ("lblLiquidInfo_5").
// The value is a stored text: shown as stored, and wrapped within the panel however long.
void makeLabelPair(QWidget* parent, QGridLayout* grid, int row, const QString& arrayName, int index,
                   const char* caption, QLabel*& captionLabel, QLabel*& valueLabel) {
    captionLabel = new QLabel(caption, parent);
    captionLabel->setObjectName(QString("%1Label_%2").arg(arrayName).arg(index));
    valueLabel = new TextLabel(parent);
    valueLabel->setObjectName(QString("%1_%2").arg(arrayName).arg(index));
    // The caption stays beside the first line of a value of several lines; the values take
    // the room the captions leave. A value taller than the room it gets (a long family note)
    // starts at the top, so that its beginning is what shows.
    valueLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(captionLabel, row, 0, Qt::AlignTop);
    grid->addWidget(valueLabel, row, 1);
    grid->setColumnStretch(1, 1);
}

// With no data mapper the result is an empty pointer, which is passed on to the fill and label
// functions as it is.
ResultSetPtr readTable(const std::string& condition, const std::string& table) {
    return oDataMapper ? oDataMapper->getRecord(condition, table) : ResultSetPtr{};
}

} // namespace

LiquidDatabasePage::LiquidDatabasePage(QWidget* parent) : QWidget(parent) {
    setObjectName("LiquidDatabasePage");
    tvLiquid = new KeyedTree(this);
    tvLiquid->setObjectName("tvLiquid");
    auto* panel = new QVBoxLayout;
    // The builders set the button and label pointers, so they must run before the button table
    // below reads them.
    panel->addWidget(buildFamilyFrame());
    panel->addWidget(buildLiquidFrame());
    panel->addStretch();
    auto* layout = new QHBoxLayout(this);
    // The tree gets stretch 1 and the panel stretch 2, so the panel takes two thirds of any spare
    // width.
    layout->addWidget(tvLiquid, 1);
    layout->addLayout(panel, 2);

    manager = new QMenu("Manage Elements", this);
    manager->setObjectName("manager");
    addelement = manager->addAction("Add a new element");
    addelement->setObjectName("addelement");
    deleteelement = manager->addAction("Delete this element");
    deleteelement->setObjectName("deleteelement");

    tmRefreshGUI = new QTimer(this);
    tmRefreshGUI->setObjectName("tmRefreshGUI");
    tmRefreshGraphList = new QTimer(this);
    tmRefreshGraphList->setObjectName("tmRefreshGraphList");
    // Each timer fires once per start, after kRefreshIntervalMs. Its handler also stops it.
    for (QTimer* t : {tmRefreshGUI, tmRefreshGraphList}) {
        t->setInterval(kRefreshIntervalMs);
        t->setSingleShot(true);
    }
    // The family frame starts visible but empty; the liquid frame appears only once a liquid is
    // shown.
    frameLiquidProperty->setVisible(false);

    // A node chosen by the keys shows in the panel as a clicked one does: the panel, its
    // buttons and the popup menu speak of the same node.
    connect(tvLiquid, &KeyedTree::nodeChosen, this, &LiquidDatabasePage::tvLiquid_NodeClick);
    connect(tvLiquid, &KeyedTree::mouseDown, this, &LiquidDatabasePage::tvLiquid_MouseDown);
    connect(addelement, &QAction::triggered, this, [this] { addelement_Click(); });
    connect(deleteelement, &QAction::triggered, this, [this] { deleteelement_Click(); });
    connect(tmRefreshGUI, &QTimer::timeout, this, [this] { tmRefreshGUI_Timer(); });
    connect(tmRefreshGraphList, &QTimer::timeout, this, [this] { tmRefreshGraphList_Timer(); });
    const std::array<std::pair<QPushButton*, void (LiquidDatabasePage::*)()>, 7> buttons{{
        {btnMoreInfo, &LiquidDatabasePage::btnMoreInfo_Click},
        {btnMoreFamilyInfo, &LiquidDatabasePage::btnMoreFamilyInfo_Click},
        {btnAddViscosityGraph, &LiquidDatabasePage::btnAddViscosityGraph_Click},
        {btnModifyViscoData, &LiquidDatabasePage::btnModifyViscoData_Click},
        {btnDeleteViscosityGraph, &LiquidDatabasePage::btnDeleteViscosityGraph_Click},
        {btnTestViscoData, &LiquidDatabasePage::btnTestViscoData_Click},
        {btnViscosityList, &LiquidDatabasePage::btnViscosityList_Click},
    }};
    for (const auto& [button, handler] : buttons) {
        // The member pointer is copied into each lambda, so each button keeps its own handler
        // after the loop ends.
        connect(button, &QPushButton::clicked, this, [this, h = handler] { (this->*h)(); });
    }
}

QGroupBox* LiquidDatabasePage::buildFamilyFrame() {
    frameLiquidFamilyProperty = new QGroupBox("Liquid Family's properties", this);
    frameLiquidFamilyProperty->setObjectName("frameLiquidFamilyProperty");
    auto* grid = new QGridLayout(frameLiquidFamilyProperty);
    // Rows 0 to 2 hold the three family label pairs. The button goes in row 3, under the values.
    for (int i = 0; i < 3; ++i) {
        makeLabelPair(frameLiquidFamilyProperty, grid, i, "lblLiquidFamilyInfo", i,
                      kFamilyCaptions[static_cast<size_t>(i)],
                      lblLiquidFamilyInfoLabel[static_cast<size_t>(i)],
                      lblLiquidFamilyInfo[static_cast<size_t>(i)]);
    }
    btnMoreFamilyInfo = makeButton(frameLiquidFamilyProperty, "btnMoreFamilyInfo",
                                   "More information on this family");
    grid->addWidget(btnMoreFamilyInfo, 3, 1, Qt::AlignRight);
    return frameLiquidFamilyProperty;
}

QGroupBox* LiquidDatabasePage::buildLiquidFrame() {
    frameLiquidProperty = new QGroupBox("Liquid Properties", this);
    frameLiquidProperty->setObjectName("frameLiquidProperty");
    auto* grid = new QGridLayout(frameLiquidProperty);
    // Only indices 0 to 5 go in this grid. Index 6 is built inside the viscosity frame, which
    // takes row 6 across both columns.
    for (int i = 0; i < kViscosityCoeff; ++i) {
        makeLabelPair(frameLiquidProperty, grid, i, "lblLiquidInfo", i,
                      kLiquidCaptions[static_cast<size_t>(i)],
                      lblLiquidInfoLabel[static_cast<size_t>(i)],
                      lblLiquidInfo[static_cast<size_t>(i)]);
    }
    // The Newtonian flag is kept in a label that is never shown; its changes drive the
    // viscosity-type display.
    lblLiquidInfoLabel[kIsNewtonian]->setVisible(false);
    lblLiquidInfo[kIsNewtonian]->setVisible(false);
    grid->addWidget(buildViscosityFrame(frameLiquidProperty), kViscosityCoeff, 0, 1, 2);
    btnMoreInfo = makeButton(frameLiquidProperty, "btnMoreInfo", "More information on this liquid");
    grid->addWidget(btnMoreInfo, kViscosityCoeff + 1, 1, Qt::AlignRight);
    return frameLiquidProperty;
}

QGroupBox* LiquidDatabasePage::buildViscosityFrame(QWidget* parent) {
    frameViscosityType = new QGroupBox("Viscosity Type", parent);
    frameViscosityType->setObjectName("frameViscosityType");
    auto* grid = new QGridLayout(frameViscosityType);
    // The options only indicate the type; the user cannot change them.
    radioNewtonian = new QRadioButton("Newtonian Liquid", frameViscosityType);
    radioNewtonian->setObjectName("radioNewtonian");
    radioNonNewtonian = new QRadioButton("Non Newtonian Liquid", frameViscosityType);
    radioNonNewtonian->setObjectName("radioNonNewtonian");
    for (QRadioButton* option : {radioNewtonian, radioNonNewtonian}) {
        option->setEnabled(false);
    }
    grid->addWidget(radioNewtonian, 0, 0);
    grid->addWidget(radioNonNewtonian, 0, 1);
    // Row 1 of the viscosity frame holds the coefficient pair, under the two options.
    makeLabelPair(frameViscosityType, grid, 1, "lblLiquidInfo", kViscosityCoeff,
                  kLiquidCaptions[kViscosityCoeff], lblLiquidInfoLabel[kViscosityCoeff],
                  lblLiquidInfo[kViscosityCoeff]);
    labSelectViscoGraph = new QLabel("Select a Viscosity Graph :", frameViscosityType);
    labSelectViscoGraph->setObjectName("labSelectViscoGraph");
    cbViscosityGraph = new NameComboBox(16, frameViscosityType);
    cbViscosityGraph->setObjectName("cbViscosityGraph");
    cbViscosityGraph->setToolTip(
        "A non Newtonian liquid is a liquid whose viscosity is function of shear rate");
    grid->addWidget(labSelectViscoGraph, 2, 0);
    grid->addWidget(cbViscosityGraph, 2, 1);
    btnViscosityList = makeButton(frameViscosityType, "btnViscosityList", "Show Viscosity Graph");
    btnTestViscoData = makeButton(frameViscosityType, "btnTestViscoData", "Test Viscosity Graph");
    btnModifyViscoData =
        makeButton(frameViscosityType, "btnModifyViscoData", "Modify Viscosity Graph");
    btnAddViscosityGraph =
        makeButton(frameViscosityType, "btnAddViscosityGraph", "Add Viscosity Graph");
    btnDeleteViscosityGraph =
        makeButton(frameViscosityType, "btnDeleteViscosityGraph", "Delete Viscosity Graph");
    auto* buttons = new QGridLayout;
    const std::array<QPushButton*, 5> all{btnViscosityList, btnTestViscoData, btnModifyViscoData,
                                          btnAddViscosityGraph, btnDeleteViscosityGraph};
    // Three buttons per row: index i goes to row i/3, column i%3. So Add (3) lands at row 1,
    // column 0, and Delete (4) at row 1, column 1.
    for (size_t i = 0; i < all.size(); ++i) {
        buttons->addWidget(all[i], static_cast<int>(i / 3), static_cast<int>(i % 3));
    }
    grid->addLayout(buttons, 3, 0, 1, 2);
    return frameViscosityType;
}

bool LiquidDatabasePage::fillLiquidsTree() {
    // The refilled tree shows the node chosen before as chosen again, and the panel keeps
    // what it showed: a refill is no choice of the user's.
    const QString chosen = tvLiquid->selectedKey();
    // Returns fillTreeView's result. When the node chosen before no longer exists after the
    // refill, nothing is selected again.
    const bool filled = fillTreeView(tvLiquid, readTable("", kTreeTable), "Liquids List",
                                     "LiquidFamilyName", "LiquidName");
    if (QTreeWidgetItem* node = tvLiquid->node(chosen)) {
        tvLiquid->selectKey(chosen);
        tvLiquid->scrollToItem(node); // opens its family
    }
    return filled;
}

// --- tree and panel ------------------------------------------------------------------------

void LiquidDatabasePage::tvLiquid_NodeClick(const QString& key) {
    // Only family and liquid nodes change the panel; the root and any other key are ignored.
    const NodeKind kind = nodeKind(key);
    if (kind != NodeKind::Family && kind != NodeKind::Liquid) {
        return;
    }
    const std::optional<std::int32_t> id = nodeId(key);
    // A key without a readable id, or a missing data mapper, is reported and leaves the panel as
    // it was.
    if (!id || !oDataMapper) {
        showCritical("Impossible to retrieve data in VORN database");
        return;
    }
    if (kind == NodeKind::Family) {
        showFamily(*id);
    } else {
        QTreeWidgetItem* node = tvLiquid->node(key);
        // The liquid name is taken from the node's text, and is empty if the node is gone.
        showLiquid(*id, node != nullptr ? node->text(0) : QString());
    }
}

void LiquidDatabasePage::showFamily(std::int32_t id) {
    // The row is kept in selectedElementResultSet_, replacing whatever row was shown before.
    selectedElementResultSet_ = readTable("LiquidFamilyId=" + std::to_string(id), "LiquidFamily");
    shownFamilyId_ = id;
    frameLiquidFamilyProperty->setVisible(true);
    // Showing a family hides the liquid frame. The id and name of the shown liquid are left as
    // they were.
    frameLiquidProperty->setVisible(false);
    for (size_t i = 0; i < lblLiquidFamilyInfo.size(); ++i) {
        setLabelFromRecord(lblLiquidFamilyInfo[i], selectedElementResultSet_, kFamilyFields[i], 0);
    }
}

void LiquidDatabasePage::showLiquid(std::int32_t id, const QString& name) {
    selectedElementResultSet_ = readTable("LiquidId=" + std::to_string(id), "Liquid");
    shownLiquidId_ = id;
    shownLiquidName_ = name;
    frameLiquidFamilyProperty->setVisible(false);
    frameLiquidProperty->setVisible(true);
    // The graph list is hidden before the labels are written. Only a non-Newtonian liquid with a
    // named graph brings it back, through rebuildGraphList.
    cbViscosityGraph->setVisible(false);
    // Fields are written in array order, so the Newtonian flag (5) is set before the viscosity
    // coefficient (6).
    for (size_t i = 0; i < lblLiquidInfo.size(); ++i) {
        setLiquidLabel(static_cast<int>(i), selectedElementResultSet_, kLiquidFields[i]);
    }
}

// Writing a liquid label first empties it; each change of the Newtonian label's text runs
// the viscosity-type display, the emptying included.
void LiquidDatabasePage::setLiquidLabel(int index, const ResultSetPtr& rs, const char* field) {
    QLabel* label = lblLiquidInfo[static_cast<size_t>(index)];
    // The change handler runs on the clear only when the label held text. For example, going from
    // True to False: the clear hides the viscosity frame, then writing False shows it again as
    // non-Newtonian. An empty new value runs only the clear.
    if (!label->text().isEmpty()) {
        label->clear();
        lblLiquidInfo_Change(index);
    }
    setLabelFromRecord(label, rs, field, 0);
    if (!label->text().isEmpty()) {
        lblLiquidInfo_Change(index);
    }
}

void LiquidDatabasePage::emptyFamilyLabels() {
    for (QLabel* label : lblLiquidFamilyInfo) {
        // Each label is written from an empty result set, with no field named.
        setLabelFromRecord(label, ResultSetPtr{}, "", 0);
    }
    // With the id reset, the family property sheet reports that no family is shown.
    shownFamilyId_.reset();
}

void LiquidDatabasePage::emptyLiquidLabels() {
    for (size_t i = 0; i < lblLiquidInfo.size(); ++i) {
        // Going through setLiquidLabel clears the Newtonian flag as well, which hides the
        // viscosity frame.
        setLiquidLabel(static_cast<int>(i), ResultSetPtr{}, "");
    }
    // With the id reset, the graph commands and the liquid property sheet refuse to act.
    shownLiquidId_.reset();
    shownLiquidName_.clear();
}

void LiquidDatabasePage::tvLiquid_MouseDown(int button, const QPoint& position) {
    // Only button value 2 opens the menu. It opens at the press position, mapped from viewport
    // coordinates to global coordinates.
    if (button == 2) {
        manager->popup(tvLiquid->viewport()->mapToGlobal(position));
    }
}

// Selecting an option runs its click handling, also when it was selected already.
void LiquidDatabasePage::selectOption(QRadioButton* option) {
    // setChecked alone would not run the handlers when the option was already checked, so they are
    // called directly here.
    option->setChecked(true);
    if (option == radioNewtonian) {
        radioNewtonian_Click();
    } else {
        radioNonNewtonian_Click();
    }
}

void LiquidDatabasePage::lblLiquidInfo_Change(int index) {
    if (index != kIsNewtonian) {
        return;
    }
    // The comparison ignores case, so both True and TRUE mean Newtonian. Any other text, including
    // empty text, hides the whole viscosity frame.
    const QString v = lblLiquidInfo[kIsNewtonian]->text().toLower();
    if (v == QLatin1String("true")) {
        selectOption(radioNewtonian);
        frameViscosityType->setVisible(true);
        labSelectViscoGraph->setVisible(false);
        // All graph controls end up hidden: the Newtonian option hides Add, and this call hides
        // the rest.
        setGraphControlsVisible(false);
    } else if (v == QLatin1String("false")) {
        selectOption(radioNonNewtonian);
        frameViscosityType->setVisible(true);
        if (shownLiquidId_) {
            // The list is rebuilt after the option is applied. That way, the show and delete
            // buttons the option revealed are hidden again when the liquid has no named graph.
            rebuildGraphList(*shownLiquidId_);
        }
    } else {
        frameViscosityType->setVisible(false);
    }
}

void LiquidDatabasePage::setGraphControlsVisible(bool visible) {
    // Add is not in this set. It follows the viscosity option alone, so a non-Newtonian liquid
    // without graphs can still be given one.
    for (QWidget* w :
         std::initializer_list<QWidget*>{cbViscosityGraph, btnViscosityList, btnTestViscoData,
                                         btnModifyViscoData, btnDeleteViscosityGraph}) {
        w->setVisible(visible);
    }
}

// The liquid's graph list, as after a click on a shear-dependent liquid: shown and refilled
// when the liquid has a named graph, hidden otherwise. No graph is chosen afterwards.
void LiquidDatabasePage::rebuildGraphList(std::int32_t liquidId) {
    const ResultSetPtr graphs = readTable("LiquidId=" + std::to_string(liquidId), "ViscosityGraph");
    // The list counts as present when column 2 of the first row is non-empty.
    const bool named = graphs && !graphs->getElement(0, 2).empty();
    labSelectViscoGraph->setVisible(named);
    if (named) {
        // The combo is cleared before filling so that no items from the previous liquid remain.
        // When nothing is named, the old items stay in the combo but hidden.
        clearCombo(cbViscosityGraph);
        fillComboFromResultSet(cbViscosityGraph, graphs, "ViscosityGraphName");
    }
    setGraphControlsVisible(named);
}

void LiquidDatabasePage::radioNewtonian_Click() {
    if (!radioNewtonian->isChecked()) {
        return;
    }
    // Hides the show, add and delete buttons and empties the list; a Newtonian liquid shows its
    // viscosity coefficient instead.
    for (QWidget* w : std::initializer_list<QWidget*>{btnViscosityList, btnAddViscosityGraph,
                                                      btnDeleteViscosityGraph}) {
        w->setVisible(false);
    }
    clearCombo(cbViscosityGraph);
    cbViscosityGraph->setVisible(false);
    // The checked option is enabled and the other one disabled, so the option that applies is the
    // one drawn as active.
    radioNonNewtonian->setEnabled(false);
    radioNewtonian->setEnabled(true);
    lblLiquidInfoLabel[kViscosityCoeff]->setVisible(true);
    lblLiquidInfo[kViscosityCoeff]->setVisible(true);
}

void LiquidDatabasePage::radioNonNewtonian_Click() {
    if (!radioNonNewtonian->isChecked()) {
        return;
    }
    // The combo and the test and modify buttons are not shown here; rebuildGraphList decides those
    // from the stored graphs.
    for (QWidget* w : std::initializer_list<QWidget*>{btnViscosityList, btnAddViscosityGraph,
                                                      btnDeleteViscosityGraph}) {
        w->setVisible(true);
    }
    radioNonNewtonian->setEnabled(true);
    radioNewtonian->setEnabled(false);
    // The coefficient row is hidden while the non-Newtonian option applies.
    lblLiquidInfoLabel[kViscosityCoeff]->setVisible(false);
    lblLiquidInfo[kViscosityCoeff]->setVisible(false);
}
