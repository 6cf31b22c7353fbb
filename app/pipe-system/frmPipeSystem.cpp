#include "frmPipeSystem.h"

#include "Adapter.h"
#include "Controls.h"
#include "Declaration.h"
#include "FocusSelection.h"
#include "SkipErrors.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace vorn {

namespace {

struct ElementFamily {
    const char* frame;
    const char* caption;
    int first;
    int count;
};

constexpr std::array<ElementFamily, 8> kFamilies{{
    {"frameElbow90", "Elbows 90°", 0, 8},
    {"frameElbow45", "Elbows 45°", 8, 4},
    {"frameElbow180", "Elbows 180°", 12, 3},
    {"frameTee", "Tees", 15, 7},
    {"frameValve", "Valves", 22, 7},
    {"frameCheck", "Checks", 29, 3},
    {"frameStarter", "Starters", 32, 3},
    {"frameTransition", "Transitions", 35, 4},
}};

QLineEdit* outputBox(QWidget* parent, const QString& name) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setEnabled(false);
    return box;
}

QPushButton* button(QWidget* parent, const char* name, const char* caption, const char* tip) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setToolTip(tip);
    return b;
}

} // namespace

frmPipeSystem::frmPipeSystem(QWidget* parent) : QDialog(parent) {
    setObjectName("frmPipeSystem");
    setWindowTitle("Pipe System");
    buildBoards();
    buildInputFrame();
    buildResultFrame();
    loadTables();
    initializePipeSystemForm();
}

void frmPipeSystem::buildBoards() {
    auto* layout = new QGridLayout(this);
    auto* board = new QGroupBox("Pipe System Board", this);
    board->setObjectName("framePipeSystem");
    auto* boardLayout = new QVBoxLayout(board);
    auto* create = button(board, "btnCreatePipeSystem", "Create a new Pipes System",
                          "Create a network of pipes, on which we want to calculate the "
                          "pressure drop");
    auto* compute = button(board, "btnComputePressureDrop", "Compute Pressure Drop",
                           "Once the pipes system has been specified, you can launch the process "
                           "of pressure drop calculation. Result(s) will be displayd in the "
                           "Results frame");
    auto* close = button(board, "btnClose", "Close Window",
                         "By closing this window, you will automatically launch the process of "
                         "pressure drop calculation, and automatically fill in the result into "
                         "the Pressure Drop textbox located on the tab: Pressure Drop Calculator");
    for (QPushButton* b : {create, compute, close}) {
        boardLayout->addWidget(b);
    }
    boardLayout->addStretch();
    connect(create, &QPushButton::clicked, this, [this] { btnCreatePipeSystem_Click(); });
    connect(compute, &QPushButton::clicked, this, [this] { btnComputePressureDrop_Click(); });
    connect(close, &QPushButton::clicked, this, [this] { btnClose_Click(); });

    framePipe = new QGroupBox("Pipe Board", this);
    framePipe->setObjectName("framePipe");
    auto* pipeLayout = new QGridLayout(framePipe);
    auto* add = button(framePipe, "btnAddPipe", "Add Pipe To System",
                       "Add a pipe to the system: this button is only displaying a new frame on "
                       "the right hand side. The process of adding a new pipe in the system is "
                       "validated by clicking on the button Add Pipe from the Add Pipe frame");
    auto* remove = button(framePipe, "btnDeletePipe", "Delete a Pipe from System",
                          "Delete a pipe from the system");
    auto* consult = button(framePipe, "btnConsultPipe", "Consult a Pipe from System",
                           "Consult features of an entered pipe");
    cbDeletePipe = new QComboBox(framePipe);
    cbDeletePipe->setObjectName("cbDeletePipe");
    cbConsultPipe = new QComboBox(framePipe);
    cbConsultPipe->setObjectName("cbConsultPipe");
    pipeLayout->addWidget(add, 0, 0);
    pipeLayout->addWidget(remove, 1, 0);
    pipeLayout->addWidget(cbDeletePipe, 1, 1);
    pipeLayout->addWidget(consult, 2, 0);
    pipeLayout->addWidget(cbConsultPipe, 2, 1);
    connect(add, &QPushButton::clicked, this, [this] { btnAddPipe_Click(); });
    connect(remove, &QPushButton::clicked, this, [this] { btnDeletePipe_Click(); });
    connect(consult, &QPushButton::clicked, this, [this] { btnConsultPipe_Click(); });
    connect(cbDeletePipe, &QComboBox::activated, this, [this] { cbDeletePipe_Click(); });
    connect(cbConsultPipe, &QComboBox::activated, this, [this] { cbConsultPipe_Click(); });

    layout->addWidget(board, 0, 0);
    layout->addWidget(framePipe, 1, 0);
}

void frmPipeSystem::buildInputFrame() {
    frameAddPipe = new QGroupBox("Add Pipe", this);
    frameAddPipe->setObjectName("frameAddPipe");
    auto* grid = new QGridLayout(frameAddPipe);
    auto field = [&](int row, const char* caption, const QString& name, QLineEdit*& txt,
                     QComboBox*& cb, QLineEdit*& si) {
        grid->addWidget(new QLabel(caption, frameAddPipe), row, 0);
        txt = new QLineEdit(frameAddPipe);
        txt->setObjectName("txt" + name);
        cb = new QComboBox(frameAddPipe);
        cb->setObjectName("cb" + name);
        fillCombo(cb, {"m", "mm", "ft", "in"});
        si = makeTwin(frameAddPipe, "txt" + name + "SI");
        grid->addWidget(txt, row, 1);
        grid->addWidget(cb, row, 2);
    };
    field(0, "Pipe Length:", "PipeLength", txtPipeLength, cbPipeLength, txtPipeLengthSI);
    field(1, "Pipe Diameter:", "PipeDiameterLength", txtPipeDiameterLength, cbPipeDiameterLength,
          txtPipeDiameterLengthSI);
    grid->addWidget(new QLabel("Pipe Material:", frameAddPipe), 2, 0);
    cbPipeMaterial = new QComboBox(frameAddPipe);
    cbPipeMaterial->setObjectName("cbPipeMaterial");
    grid->addWidget(cbPipeMaterial, 2, 1, 1, 2);
    grid->addWidget(new QLabel("Pipe Elements:", frameAddPipe), 3, 0);
    cbPipeElementFamily = new QComboBox(frameAddPipe);
    cbPipeElementFamily->setObjectName("cbPipeElementFamily");
    grid->addWidget(cbPipeElementFamily, 3, 1, 1, 2);
    btnAddPipeToSystem =
        button(frameAddPipe, "btnAddPipeToSystem", "Add Pipe", "Add a pipe to the system");
    grid->addWidget(btnAddPipeToSystem, 0, 3);

    auto* stack = new QStackedWidget(frameAddPipe);
    for (size_t f = 0; f < kFamilies.size(); ++f) {
        auto* frame = new QGroupBox(kFamilies[f].caption, stack);
        frame->setObjectName(kFamilies[f].frame);
        frame->setToolTip("Specify the quantity of the different elements that are making up "
                          "the pipe");
        auto* rows = new QGridLayout(frame);
        for (int k = 0; k < kFamilies[f].count; ++k) {
            const int i = kFamilies[f].first + k;
            auto* label = new QLabel(frame);
            label->setObjectName(QString("lblPipeElement_%1").arg(i));
            auto* box = new QLineEdit(frame);
            box->setObjectName(QString("txtElementQuantity_%1").arg(i));
            box->setMaximumWidth(60);
            rows->addWidget(label, k, 0);
            rows->addWidget(box, k, 1);
            lblPipeElement[static_cast<size_t>(i)] = label;
            txtElementQuantity[static_cast<size_t>(i)] = box;
            connect(box, &QLineEdit::textChanged, this,
                    [this, i] { txtElementQuantity_Change(i); });
        }
        rows->setRowStretch(kFamilies[f].count, 1);
        rows->setColumnStretch(2, 1);
        elementFrames_[f] = frame;
        stack->addWidget(frame);
    }
    grid->addWidget(stack, 4, 0, 1, 4);
    static_cast<QGridLayout*>(layout())->addWidget(frameAddPipe, 0, 1, 2, 1);

    selectWholeTextOnFocus(txtPipeLength);
    selectWholeTextOnFocus(txtPipeDiameterLength);
    for (QLineEdit* box : txtElementQuantity) {
        selectWholeTextOnFocus(box);
    }
    connect(txtPipeLength, &QLineEdit::textChanged, this, [this] { txtPipeLength_Change(); });
    connect(txtPipeDiameterLength, &QLineEdit::textChanged, this,
            [this] { txtPipeDiameterLength_Change(); });
    connect(cbPipeLength, &QComboBox::activated, this, [this] { cbPipeLength_Click(); });
    connect(cbPipeDiameterLength, &QComboBox::activated, this,
            [this] { cbPipeDiameterLength_Click(); });
    connect(cbPipeElementFamily, &QComboBox::activated, this,
            [this] { cbPipeElementFamily_Click(); });
    connect(btnAddPipeToSystem, &QPushButton::clicked, this,
            [this] { btnAddPipeToSystem_Click(); });
}

void frmPipeSystem::buildResultFrame() {
    frameResult = new QGroupBox("Results", this);
    frameResult->setObjectName("frameResult");
    auto* grid = new QGridLayout(frameResult);
    const QStringList headers{
        "Pipe Number:",  "Eq.  Length:", "", "Pressure Drop:", "", "Liquid's Velocity:", "",
        "Reynolds Nbr:", "Lambda:"};
    for (int c = 0; c < headers.size(); ++c) {
        grid->addWidget(new QLabel(headers[c], frameResult), 0, c);
    }
    for (int k = 0; k < kResultRows; ++k) {
        ResultRow& row = results[static_cast<size_t>(k)];
        const QString n = QString("_%1").arg(k);
        row.txtPipeNumber = outputBox(frameResult, "txtPipeNumber" + n);
        row.txtEquivalentPipeLength = outputBox(frameResult, "txtEquivalentPipeLength" + n);
        row.cbEquivalentPipeLength = new QComboBox(frameResult);
        row.cbEquivalentPipeLength->setObjectName("cbEquivalentPipeLength" + n);
        row.txtEquivalentPipeLengthSI = makeTwin(frameResult, "txtEquivalentPipeLengthSI" + n);
        row.txtPressure = outputBox(frameResult, "txtPressure" + n);
        row.cbPressure = new QComboBox(frameResult);
        row.cbPressure->setObjectName("cbPressure" + n);
        row.txtPressureSI = makeTwin(frameResult, "txtPressureSI" + n);
        row.txtVelocity = outputBox(frameResult, "txtVelocity" + n);
        row.cbVelocity = new QComboBox(frameResult);
        row.cbVelocity->setObjectName("cbVelocity" + n);
        fillCombo(row.cbVelocity, {"m/s", "ft/s"});
        row.txtReynold = outputBox(frameResult, "txtReynold" + n);
        row.txtLambda = outputBox(frameResult, "txtLambda" + n);
        const std::array<QWidget*, 9> cells{row.txtPipeNumber,
                                            row.txtEquivalentPipeLength,
                                            row.cbEquivalentPipeLength,
                                            row.txtPressure,
                                            row.cbPressure,
                                            row.txtVelocity,
                                            row.cbVelocity,
                                            row.txtReynold,
                                            row.txtLambda};
        for (size_t c = 0; c < cells.size(); ++c) {
            grid->addWidget(cells[c], k + 1, static_cast<int>(c));
        }
        connect(row.txtEquivalentPipeLengthSI, &QLineEdit::textChanged, this,
                [this, k] { showResultRow(k); });
        connect(row.txtPressureSI, &QLineEdit::textChanged, this, [this, k] { showResultRow(k); });
        connect(row.cbEquivalentPipeLength, &QComboBox::activated, this,
                [this, k] { showResultRow(k); });
        connect(row.cbPressure, &QComboBox::activated, this, [this, k] { showResultRow(k); });
        connect(row.cbVelocity, &QComboBox::activated, this, [this, k] { cbVelocity_Click(k); });
    }
    static_cast<QGridLayout*>(layout())->addWidget(frameResult, 2, 0, 1, 2);
}

// The window's tables are read once and held while it lives.
void frmPipeSystem::loadTables() {
    if (oDataMapper) {
        skipErrors([&] { rsPipeMaterial = oDataMapper->getRecord("", "PipeMaterial"); });
        skipErrors([&] {
            rsPipeElement = oDataMapper->getRecord(
                "PipeElement.PipeElementFamilyId=PipeElementFamily.PipeElementFamilyId order by "
                "PipeElement.PipeElementId",
                "PipeElement,PipeElementFamily");
        });
    }
    fillComboFromResultSet(cbPipeMaterial, rsPipeMaterial, "PipeMaterialName");
    for (ResultRow& row : results) {
        fillUnitCombo(row.cbEquivalentPipeLength);
        fillUnitCombo(row.cbPressure);
    }
    for (int i = 0; i < kElementCount; ++i) {
        QLabel* label = lblPipeElement[static_cast<size_t>(i)];
        setLabelFromRecord(label, rsPipeElement, "PipeElementName", i);
        QFont font(QStringLiteral("Courier New"));
        font.setPointSize(10);
        label->setFont(font);
    }
}

void frmPipeSystem::selectDefaultInputUnits() {
    const int length = iMeasurementSystem == 2 ? 2 : 0;   // ft or m
    const int diameter = iMeasurementSystem == 2 ? 3 : 1; // in or mm
    if (iMeasurementSystem == 1 || iMeasurementSystem == 2) {
        skipErrors([&] { selectComboIndex(cbPipeLength, length); });
        skipErrors([&] { selectComboIndex(cbPipeDiameterLength, diameter); });
    }
}

void frmPipeSystem::initializePipeSystemForm() {
    ResultSetPtr families;
    if (oDataMapper) {
        skipErrors([&] { families = oDataMapper->getRecord("", "PipeElementFamily"); });
    }
    cbDeletePipe->setVisible(false);
    cbConsultPipe->setVisible(false);
    selectDefaultInputUnits();
    if (iMeasurementSystem == 1 || iMeasurementSystem == 2) {
        const bool us = iMeasurementSystem == 2;
        for (ResultRow& row : results) {
            skipErrors([&] { setComboIndexQuietly(row.cbEquivalentPipeLength, us ? 2 : 0); });
            skipErrors([&] { setComboIndexQuietly(row.cbPressure, us ? 2 : 0); });
            skipErrors([&] { setComboIndexQuietly(row.cbVelocity, us ? 1 : 0); });
        }
    }
    skipErrors([&] { setComboIndexQuietly(cbPipeMaterial, cbPipeMaterial->count() > 0 ? 0 : -1); });
    fillComboFromResultSet(cbPipeElementFamily, families, "PipeElementFamilyName");
    if (cbPipeElementFamily->count() > 0) {
        selectComboIndex(cbPipeElementFamily, 0);
    }
    frameResult->setVisible(false);
    framePipe->setVisible(false);
    frameAddPipe->setVisible(false);
    clearPipeInputs();
}

void frmPipeSystem::cbPipeElementFamily_Click() {
    const int position = cbPipeElementFamily->currentIndex();
    if (position < 0 || position >= static_cast<int>(elementFrames_.size())) {
        return;
    }
    auto* stack = qobject_cast<QStackedWidget*>(elementFrames_[0]->parentWidget());
    stack->setCurrentIndex(position);
}

} // namespace vorn
