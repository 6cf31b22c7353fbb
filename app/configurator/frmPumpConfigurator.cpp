#include "frmPumpConfigurator.h"

#include "Adapter.h"
#include "Controls.h"
#include "Declaration.h"
#include "FlexGrid.h"
#include "FlexGridView.h"
#include "Messages.h"
#include "NameComboBox.h"
#include "NumberBox.h"
#include "NumberText.h"
#include "PumpGrid.h"
#include "SelectAllOnFocus.h"
#include "ValueField.h"
#include "ViscosityGraphList.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

using namespace vorn;

namespace {

QPushButton* addButton(QLayout* layout, const QString& name, const QString& caption,
                       const QString& toolTip = {}) {
    auto* button = new QPushButton(caption);
    button->setObjectName(name);
    button->setToolTip(toolTip);
    layout->addWidget(button);
    return button;
}

QGroupBox* frame(const QString& name, const QString& caption) {
    auto* box = new QGroupBox(caption);
    box->setObjectName(name);
    return box;
}

} // namespace

frmPumpConfigurator::frmPumpConfigurator(QWidget* parent) : QDialog(parent) {
    setObjectName("frmPumpConfigurator");
    setWindowTitle("Pump form");
    // A fixed window: the layout decides its size from the font, and it has no maximise box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    MSFlexGridPumpList = new FlexGridView(this, 2, 12, 1, 1);
    MSFlexGridPumpList->setObjectName("MSFlexGridPumpList");
    fitPumpListToContents();

    QGroupBox* changeRpm = nullptr;
    QGroupBox* viscosity = nullptr;
    QGroupBox* report = nullptr;
    QGroupBox* graph = buildButtonFrames(&changeRpm, &viscosity, &report);
    auto* right = new QGridLayout;
    right->addWidget(graph, 0, 0);
    right->addWidget(changeRpm, 0, 1);
    right->addWidget(viscosity, 1, 0);
    right->addWidget(report, 1, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(buildInputFrame());
    bottom->addLayout(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(MSFlexGridPumpList);
    layout->addLayout(bottom);

    tmChangeRPM = new QTimer(this);
    tmChangeRPM->setObjectName("tmChangeRPM");
    tmChangeRPM->setInterval(1000);
    connect(tmChangeRPM, &QTimer::timeout, this, &frmPumpConfigurator::tmChangeRPM_Timer);

    const std::pair<QPushButton*, void (frmPumpConfigurator::*)()> buttons[] = {
        {btnNewRPM, &frmPumpConfigurator::btnNewRPM_Click},
        {btnComputeNewViscosity, &frmPumpConfigurator::btnComputeNewViscosity_Click},
        {btnGraphQn, &frmPumpConfigurator::btnGraphQn_Click},
        {btnGraphPn, &frmPumpConfigurator::btnGraphPn_Click},
        {btnGraphNpshn, &frmPumpConfigurator::btnGraphNpshn_Click},
        {btnShowReport, &frmPumpConfigurator::btnShowReport_Click}};
    for (const auto& [button, handler] : buttons) {
        connect(button, &QPushButton::clicked, this, handler);
    }
    // Enter in the speed box must not open a curve at the old speed.
    clearDefaultButtons(this);
}

// The one-row grid shows every header with its unit and every value whole: each shown column
// is at least as wide as its texts, and the grid as large as its two rows, with no scrolling.
void frmPumpConfigurator::fitPumpListToContents() {
    FlexGridView* view = MSFlexGridPumpList;
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    // The view sets its widths from the grid's twips first; these run after it.
    auto fit = [view] {
        const FlexGrid* grid = view->grid();
        const QAbstractItemView* items = view; // where the content measure is public
        for (int c = 0; c < grid->cols(); ++c) {
            if (grid->colWidth(c) > 0) {
                view->setColumnWidth(
                    c, std::max(view->columnWidth(c), items->sizeHintForColumn(c) + 4));
            }
        }
        view->setFixedHeight(view->contentHeight());
    };
    connect(view->grid(), &FlexGrid::colWidthChanged, this, fit);
    connect(view->grid(), &QAbstractItemModel::modelReset, this, fit);
    connect(view->grid(), &QAbstractItemModel::dataChanged, this, fit);
}

QGroupBox* frmPumpConfigurator::buildInputFrame() {
    QGroupBox* box = frame("frameInput", "Parameters");
    auto* grid = new QGridLayout(box);
    auto addRow = [&](int row, const char* label, const char* caption, const QString& field,
                      QLineEdit** txt, QComboBox** cb, QLineEdit** twin) {
        auto* lbl = new QLabel(caption);
        lbl->setObjectName(label);
        *txt = new QLineEdit("0");
        (*txt)->setObjectName("txt" + field);
        lbl->setBuddy(*txt);       // the caption a refusal names the box by
        (*txt)->setEnabled(false); // shown values only; the twins are the values of record
        // Disabled only against typing: the value reads as clearly as any other.
        QPalette shown = (*txt)->palette();
        shown.setColor(QPalette::Disabled, QPalette::Text,
                       shown.color(QPalette::Active, QPalette::Text));
        (*txt)->setPalette(shown);
        *cb = new QComboBox;
        (*cb)->setObjectName("cb" + field);
        *twin = makeTwin(box, "txt" + field + "SI");
        (*twin)->setText("0");
        grid->addWidget(lbl, row, 0);
        grid->addWidget(*txt, row, 1);
        grid->addWidget(*cb, row, 2);
        return lbl;
    };
    addRow(0, "lblInputFlow", "Liquid's Capacity:", "InputFlow", &txtInputFlow, &cbInputFlow,
           &txtInputFlowSI);
    addRow(1, "lblInputPressure", "Differential Pressure:", "InputPressure", &txtInputPressure,
           &cbInputPressure, &txtInputPressureSI);
    addRow(2, "lblMaxTemperature", "Max Temperature:", "MaxTemperature", &txtMaxTemperature,
           &cbMaxTemperature, &txtMaxTemperatureSI);
    addRow(3, "lblInputViscosity", "Liquid's viscosity:", "InputDynamicViscosity",
           &txtInputDynamicViscosity, &cbInputDynamicViscosity, &txtInputDynamicViscositySI);
    lblInputDensity = addRow(4, "lblInputDensity", "Liquid's density:", "InputDensity",
                             &txtInputDensity, &cbInputDensity, &txtInputDensitySI);
    txtInitialFlowSI = makeTwin(box, "txtInitialFlowSI");
    txtInitialFlowSI->setText("0");
    txtInitialFlowSI->setEnabled(false);

    const std::pair<QComboBox*, void (frmPumpConfigurator::*)()> clicks[] = {
        {cbInputFlow, &frmPumpConfigurator::cbInputFlow_Click},
        {cbInputPressure, &frmPumpConfigurator::cbInputPressure_Click},
        {cbMaxTemperature, &frmPumpConfigurator::cbMaxTemperature_Click},
        {cbInputDynamicViscosity, &frmPumpConfigurator::cbInputDynamicViscosity_Click},
        {cbInputDensity, &frmPumpConfigurator::cbInputDensity_Click}};
    for (const auto& [combo, handler] : clicks) {
        connect(combo, &QComboBox::activated, this, handler);
    }
    const std::pair<QLineEdit*, void (frmPumpConfigurator::*)()> twins[] = {
        {txtInputFlowSI, &frmPumpConfigurator::txtInputFlowSI_Change},
        {txtInputPressureSI, &frmPumpConfigurator::txtInputPressureSI_Change},
        {txtMaxTemperatureSI, &frmPumpConfigurator::txtMaxTemperatureSI_Change},
        {txtInputDynamicViscositySI, &frmPumpConfigurator::txtInputDynamicViscositySI_Change},
        {txtInputDensitySI, &frmPumpConfigurator::txtInputDensitySI_Change}};
    for (const auto& [twin, handler] : twins) {
        connect(twin, &QLineEdit::textChanged, this, handler);
    }
    return box;
}

QGroupBox* frmPumpConfigurator::buildButtonFrames(QGroupBox** changeRpm, QGroupBox** viscosity,
                                                  QGroupBox** report) {
    QGroupBox* graph = frame("frameGraph", "Graphics");
    auto* graphLayout = new QHBoxLayout(graph);
    btnGraphQn = addButton(graphLayout, "btnGraphQn", "Qeff(p)",
                           "Displays effective capacity of pump, in function of differential "
                           "pressure, for a given RPM");
    btnGraphPn = addButton(graphLayout, "btnGraphPn", "Pshaft(n)",
                           "Displays the shaft power, in function of RPM, for a given "
                           "differential pressure");
    btnGraphNpshn =
        addButton(graphLayout, "btnGraphNpshn", "NPSH(n)", "Displays the NPSH, in function of RPM");

    frameChangeRPM = frame("frameChangeRPM", "Change RPM");
    auto* rpmLayout = new QVBoxLayout(frameChangeRPM);
    txtChangeRPM = new QLineEdit("0");
    txtChangeRPM->setObjectName("txtChangeRPM");
    setBoxCaption(txtChangeRPM, frameChangeRPM); // it has no label of its own
    txtChangeRPM->installEventFilter(this);
    // A click into the box selects the speed too, as the keyboard's focus does.
    selectAllOnFocus(txtChangeRPM);
    rpmLayout->addWidget(txtChangeRPM);
    btnNewRPM = addButton(rpmLayout, "btnNewRPM", "Update Results",
                          "Calculates the new capacity, power, efficiency and so on, for this "
                          "new RPM, at constant differential pressure and viscosity");
    connect(txtChangeRPM, &QLineEdit::textChanged, this, &frmPumpConfigurator::txtChangeRPM_Change);

    QGroupBox* visc = frame("frameFindApparentViscosity", "Non Newtonian liquid");
    auto* viscLayout = new QHBoxLayout(visc);
    cbViscosityGraph = new NameComboBox(16);
    cbViscosityGraph->setObjectName("cbViscosityGraph");
    cbViscosityGraph->setToolTip("Viscosity graph to use, in order to retrieve the viscosity "
                                 "value, given the shear rate");
    viscLayout->addWidget(cbViscosityGraph, 1);
    btnComputeNewViscosity = addButton(
        viscLayout, "btnComputeNewViscosity", "Update Results",
        "Thanks to the calculated shear rate for this flow and differential pressure, retrieve "
        "the viscosity value from a viscosity graph, then recalculates the whole things "
        "(power, efficiency...)");

    QGroupBox* rep = frame("frameReport", "Report");
    auto* repLayout = new QVBoxLayout(rep);
    btnShowReport = addButton(repLayout, "btnShowReport", "Show Report");
    // The report button wears the grey of an active window's border, darker than the button
    // face, so it stands apart from the work buttons. The palette's frame shade (Mid) is that
    // grey; the window colour would be the same as the face in the usual palettes.
    QPalette border = btnShowReport->palette();
    border.setColor(QPalette::Button, border.color(QPalette::Active, QPalette::Mid));
    btnShowReport->setPalette(border);

    *changeRpm = frameChangeRPM;
    *viscosity = visc;
    *report = rep;
    return graph;
}

ResultSetPtr frmPumpConfigurator::result() {
    if (!result_) {
        result_ = std::make_shared<CResultSet>();
    }
    return result_;
}

void frmPumpConfigurator::setResult(ResultSetPtr res) {
    result_ = std::move(res);
}

void frmPumpConfigurator::setCaption(const QString& caption) {
    Form_Load();
    setWindowTitle(caption);
}

FlexGrid* frmPumpConfigurator::pumpList() const {
    return MSFlexGridPumpList->grid();
}

void frmPumpConfigurator::Form_Load() {
    if (loaded_) {
        return;
    }
    loaded_ = true;
    // Each step stands alone: a failing one leaves its list empty and the load goes on.
    try {
        if (oDataMapper) {
            fillViscosityGraphList(cbViscosityGraph);
        }
    } catch (const std::exception&) {
    }
    for (QComboBox* combo : {cbInputFlow, cbInputDensity, cbInputDynamicViscosity, cbInputPressure,
                             cbMaxTemperature}) {
        fillUnitCombo(combo);
    }
    if (iMeasurementSystem == 1) {
        frameChangeRPM->setTitle("Change RPM");
        lblInputDensity->setText("Liquid's density:");
    } else if (iMeasurementSystem == 2) {
        frameChangeRPM->setTitle("Change shaft speed ");
        lblInputDensity->setText("Specific gravity:");
    }
    setPumpListHeader(pumpList());
    if (iMeasurementSystem == 1) {
        btnGraphQn->setText("Qeff(p)");
        btnGraphNpshn->setText("NPSH(n)");
    } else if (iMeasurementSystem == 2) {
        btnGraphQn->setText("Qeff(n)");
        btnGraphNpshn->setText("NIPR(n)");
    }
}

// ---- unit lists and twins -------------------------------------------------------------------

double frmPumpConfigurator::densityFor(bool needsDensity) const {
    return needsDensity ? twinValue(txtInputDensitySI) : 0.0;
}

// A unit chosen in a list: the twin shown in it, or, for a unit that needs the density while
// none is known, the calculator's message and the list back on the unit the value is in. The
// report, its charts and its export read the value with the unit of its list.
void frmPumpConfigurator::showInChosen(QLineEdit* txt, QComboBox* cb, QLineEdit* twin,
                                       bool needsDensity) {
    showInChosenUnit(txt, cb, twin, densityFor(needsDensity),
                     needsDensity ? txtInputDensity : nullptr);
}

// A twin written by the opener or a re-rating: shown in the unit its list holds.
void frmPumpConfigurator::showTwin(QLineEdit* txt, QComboBox* cb, QLineEdit* twin,
                                   bool needsDensity) {
    if (!twin->text().isEmpty()) {
        convertFromSI(txt, cb, twin, densityFor(needsDensity));
    }
}

void frmPumpConfigurator::cbInputFlow_Click() {
    showInChosen(txtInputFlow, cbInputFlow, txtInputFlowSI, false);
}

void frmPumpConfigurator::cbInputPressure_Click() {
    showInChosen(txtInputPressure, cbInputPressure, txtInputPressureSI, true);
}

void frmPumpConfigurator::cbMaxTemperature_Click() {
    showInChosen(txtMaxTemperature, cbMaxTemperature, txtMaxTemperatureSI, false);
}

void frmPumpConfigurator::cbInputDynamicViscosity_Click() {
    showInChosen(txtInputDynamicViscosity, cbInputDynamicViscosity, txtInputDynamicViscositySI,
                 true);
}

void frmPumpConfigurator::cbInputDensity_Click() {
    showInChosen(txtInputDensity, cbInputDensity, txtInputDensitySI, false);
}

void frmPumpConfigurator::txtInputFlowSI_Change() {
    showTwin(txtInputFlow, cbInputFlow, txtInputFlowSI, false);
}

void frmPumpConfigurator::txtInputPressureSI_Change() {
    showTwin(txtInputPressure, cbInputPressure, txtInputPressureSI, true);
}

void frmPumpConfigurator::txtMaxTemperatureSI_Change() {
    if (txtMaxTemperatureSI->text() != "-") {
        showTwin(txtMaxTemperature, cbMaxTemperature, txtMaxTemperatureSI, false);
    }
}

void frmPumpConfigurator::txtInputDynamicViscositySI_Change() {
    showTwin(txtInputDynamicViscosity, cbInputDynamicViscosity, txtInputDynamicViscositySI, true);
}

void frmPumpConfigurator::txtInputDensitySI_Change() {
    showTwin(txtInputDensity, cbInputDensity, txtInputDensitySI, false);
}
