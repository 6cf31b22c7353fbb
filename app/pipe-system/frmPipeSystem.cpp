/*
 * Builds the pipe-system dialog and loads its lists. The constructor runs five steps in order.
 * buildBoards installs the window's grid layout and the two button boards. buildInputFrame adds
 * the Add Pipe frame, which holds a stack with one page of element boxes per family.
 * buildResultFrame adds ten rows of output boxes. loadTables reads materials and element names,
 * and initializePipeSystemForm picks units and hides the frames. Element index i always pairs
 * lblPipeElement[i] with txtElementQuantity[i], and a family's position in kFamilies is both its
 * stack page and its family-combo position.
 */
#include "frmPipeSystem.h"

#include "Adapter.h"
#include "Controls.h"
#include "Declaration.h"
#include "NameComboBox.h"
#include "NumberBox.h"
#include "ScreenPlacement.h"
#include "SelectAllOnFocus.h"
#include "SkipErrors.h"
#include "ValueField.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace vorn {

namespace {

// One page of the element stack: its group box's object name, its caption, its first element index
// and how many consecutive indices it covers.
struct ElementFamily {
    const char* frame;
    const char* caption;
    int first;
    int count;
};

// The ranges tile indices 0..38 without gap (0+8=8, 8+4=12, 12+3=15, 15+7=22, 22+7=29, 29+3=32,
// 32+3=35, 35+4=39, which is kElementCount). Starters 32..34 and transitions 35..38 are the ranges
// the pipe-list code limits. cbPipeElementFamily_Click uses a combo position as the page index, so
// this order must match the order the family list is filled in.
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

// An output box wide enough for the longest text it is given, so no digit is cut off.
// QLineEdit's own hint is 17 "x" wide plus its frame and margins; the padding is kept.
QLineEdit* outputBox(QWidget* parent, const QString& name, const QString& longestText) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setEnabled(false);
    // Disabled keeps the box out of typing and the tab order; its value stays as legible as
    // any other text.
    QPalette palette = box->palette();
    // Copies the active text colour into the disabled group, so the disabled box is drawn like an
    // enabled one.
    palette.setColor(QPalette::Disabled, QPalette::Text,
                     palette.color(QPalette::Active, QPalette::Text));
    box->setPalette(palette);
    const QFontMetrics fm = box->fontMetrics();
    // Padding is the hint's width minus the room of 17 "x". For example, a hint of 150 px with "x"
    // at 7 px gives 150 - 119 = 31 px. The minimum then becomes the longest text's advance plus 31
    // plus 2.
    const int padding = box->sizeHint().width() - fm.horizontalAdvance(QLatin1Char('x')) * 17;
    box->setMinimumWidth(fm.horizontalAdvance(longestText) + padding + 2);
    return box;
}

// Number texts carry up to 15 significant digits and a separator; lambda has 10 decimals.
const QString kLongestNumber = QStringLiteral("0000000000.000000");
// Two integer digits and the ten decimals of the friction factor.
const QString kLongestLambda = QStringLiteral("00.0000000000");

// A control that keeps its place in the layout while hidden, so that showing it moves
// nothing around it.
void keepPlaceWhenHidden(QWidget* w) {
    QSizePolicy policy = w->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    w->setSizePolicy(policy);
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
    // buildBoards must run first: it installs the QGridLayout that the next two builders fetch
    // through layout() and static_cast.
    buildBoards();
    buildInputFrame();
    buildResultFrame();
    // The window keeps the width of its result rows, so it only grows and shrinks in height
    // as rows come and go.
    const QMargins margins = layout()->contentsMargins();
    // Measured while no result row has been hidden yet, so the frame's hint counts all ten rows;
    // showResultRows(0) hides them only afterwards.
    setMinimumWidth(frameResult->sizeHint().width() + margins.left() + margins.right());
    // The result rows' unit combos are filled here, before initializePipeSystemForm selects
    // indices in them.
    loadTables();
    initializePipeSystemForm();
}

void frmPipeSystem::buildBoards() {
    // The dialog's grid: column 0 holds the two boards, column 1 holds the input frame over rows
    // 0..2, and row 3 holds the result frame across both columns.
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
    // Each button calls its handler through a lambda; the handlers are plain member functions, not
    // slots.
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
    // The pipe lists take their width from the font, room for the longest pipe name (in
    // widths of "X", as a list counts its room), and keep it while hidden: showing one
    // widens neither board nor moves the input frame.
    const QFontMetrics metrics = cbDeletePipe->fontMetrics();
    // The list's minimum is counted in characters, so the pixel width of the longest pipe text is
    // turned into a count of "X" widths.
    const int x = metrics.horizontalAdvance(QLatin1Char('X'));
    const int longest = metrics.horizontalAdvance(pipeNumberText(PipeSystemData::kSlots - 1));
    for (QComboBox* pipes : {cbDeletePipe, cbConsultPipe}) {
        pipes->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        // Rounds up: for example, a 62 px text with "X" at 8 px gives (62 + 7) / 8 = 8 characters,
        // while plain division would give 7 and cut the text.
        pipes->setMinimumContentsLength((longest + x - 1) / x);
        keepPlaceWhenHidden(pipes);
    }
    pipeLayout->addWidget(add, 0, 0);
    pipeLayout->addWidget(remove, 1, 0);
    pipeLayout->addWidget(cbDeletePipe, 1, 1);
    pipeLayout->addWidget(consult, 2, 0);
    pipeLayout->addWidget(cbConsultPipe, 2, 1);
    connect(add, &QPushButton::clicked, this, [this] { btnAddPipe_Click(); });
    connect(remove, &QPushButton::clicked, this, [this] { btnDeletePipe_Click(); });
    connect(consult, &QPushButton::clicked, this, [this] { btnConsultPipe_Click(); });
    // activated fires only when the user picks an entry, not when the list is refilled or its
    // index is set in code.
    connect(cbDeletePipe, &QComboBox::activated, this, [this] { cbDeletePipe_Click(); });
    connect(cbConsultPipe, &QComboBox::activated, this, [this] { cbConsultPipe_Click(); });

    layout->addWidget(board, 0, 0);
    layout->addWidget(framePipe, 1, 0);
    // The boards keep their own height; the room beside the input frame stays below them.
    layout->setRowStretch(2, 1);
    // The hidden boards keep their place, as in a window laid out once for all its frames.
    keepPlaceWhenHidden(framePipe);
}

void frmPipeSystem::buildInputFrame() {
    frameAddPipe = new QGroupBox("Add Pipe", this);
    frameAddPipe->setObjectName("frameAddPipe");
    auto* grid = new QGridLayout(frameAddPipe);
    // Builds one size input: a captioned text box, a unit combo and an SI twin box, and stores
    // them through the reference parameters. Only the text box and the combo are placed in the
    // grid; the twin gets no cell.
    auto field = [&](int row, const char* caption, const QString& name, QLineEdit*& txt,
                     QComboBox*& cb, QLineEdit*& si) {
        auto* label = new QLabel(caption, frameAddPipe);
        grid->addWidget(label, row, 0);
        txt = new QLineEdit(frameAddPipe);
        txt->setObjectName("txt" + name);
        label->setBuddy(txt); // the caption a refusal names the box by
        cb = new QComboBox(frameAddPipe);
        cb->setObjectName("cb" + name);
        // Unit positions 0..3 are m, mm, ft, in; selectDefaultInputUnits picks positions 2 and 3
        // for US units.
        fillCombo(cb, {"m", "mm", "ft", "in"});
        si = makeTwin(frameAddPipe, "txt" + name + "SI");
        grid->addWidget(txt, row, 1);
        grid->addWidget(cb, row, 2);
    };
    field(0, "Pipe Length:", "PipeLength", txtPipeLength, cbPipeLength, txtPipeLengthSI);
    field(1, "Pipe Diameter:", "PipeDiameterLength", txtPipeDiameterLength, cbPipeDiameterLength,
          txtPipeDiameterLengthSI);
    grid->addWidget(new QLabel("Pipe Material:", frameAddPipe), 2, 0);
    // Holds the materials; selectedMaterialId reads the PipeMaterialId from the chosen entry's
    // item data.
    cbPipeMaterial = new NameComboBox(20, frameAddPipe);
    cbPipeMaterial->setObjectName("cbPipeMaterial");
    grid->addWidget(cbPipeMaterial, 2, 1, 1, 2);
    grid->addWidget(new QLabel("Pipe Elements:", frameAddPipe), 3, 0);
    cbPipeElementFamily = new NameComboBox(12, frameAddPipe);
    cbPipeElementFamily->setObjectName("cbPipeElementFamily");
    grid->addWidget(cbPipeElementFamily, 3, 1, 1, 2);
    btnAddPipeToSystem =
        button(frameAddPipe, "btnAddPipeToSystem", "Add Pipe", "Add a pipe to the system");
    grid->addWidget(btnAddPipeToSystem, 0, 3);

    // Pages are added in kFamilies order, so page f is family f.
    auto* stack = new QStackedWidget(frameAddPipe);
    for (size_t f = 0; f < kFamilies.size(); ++f) {
        auto* frame = new QGroupBox(kFamilies[f].caption, stack);
        frame->setObjectName(kFamilies[f].frame);
        frame->setToolTip("Specify the quantity of the different elements that are making up "
                          "the pipe");
        auto* rows = new QGridLayout(frame);
        for (int k = 0; k < kFamilies[f].count; ++k) {
            // The global element index, which names the widgets and indexes both member arrays.
            const int i = kFamilies[f].first + k;
            auto* label = new QLabel(frame);
            label->setObjectName(QString("lblPipeElement_%1").arg(i));
            auto* box = new QLineEdit(frame);
            box->setObjectName(QString("txtElementQuantity_%1").arg(i));
            box->setMaximumWidth(60);
            setBoxCaption(box, label); // its label shows a stored name, read as written
            rows->addWidget(label, k, 0);
            rows->addWidget(box, k, 1);
            lblPipeElement[static_cast<size_t>(i)] = label;
            txtElementQuantity[static_cast<size_t>(i)] = box;
            // i is captured by value, so each box reports its own element index; only the starter
            // and transition indices act in txtElementQuantity_Change.
            connect(box, &QLineEdit::textChanged, this,
                    [this, i] { txtElementQuantity_Change(i); });
        }
        // The stretch row below the last box keeps the boxes at the top of shorter families;
        // column 2 takes the spare width, so boxes keep their 60 px limit.
        rows->setRowStretch(kFamilies[f].count, 1);
        rows->setColumnStretch(2, 1);
        elementFrames_[f] = frame;
        stack->addWidget(frame);
    }
    grid->addWidget(stack, 4, 0, 1, 5);
    grid->setColumnStretch(4, 1); // the inputs keep their width when the window is wide
    // The cast is valid only because buildBoards installed a QGridLayout on this dialog.
    auto* windowGrid = static_cast<QGridLayout*>(layout());
    windowGrid->addWidget(frameAddPipe, 0, 1, 3, 1);
    windowGrid->setColumnStretch(1, 1);
    keepPlaceWhenHidden(frameAddPipe);

    selectAllOnFocus(txtPipeLength);
    selectAllOnFocus(txtPipeDiameterLength);
    for (QLineEdit* box : txtElementQuantity) {
        selectAllOnFocus(box);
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
    // Nine headers for the nine cells of a row; the empty ones sit above the unit combos.
    const QStringList headers{
        "Pipe Number:",  "Eq.  Length:", "", "Pressure Drop:", "", "Liquid's Velocity:", "",
        "Reynolds Nbr:", "Lambda:"};
    // Kept by column, so a row's box in column c can take headerLabels[c] as its caption.
    std::vector<QLabel*> headerLabels;
    for (int c = 0; c < headers.size(); ++c) {
        headerLabels.push_back(new QLabel(headers[c], frameResult));
        grid->addWidget(headerLabels.back(), 0, c);
    }
    for (int k = 0; k < kResultRows; ++k) {
        ResultRow& row = results[static_cast<size_t>(k)];
        const QString n = QString("_%1").arg(k);
        // The widest pipe number is two digits, so "Pipe n°00" sizes the first column.
        row.txtPipeNumber = outputBox(frameResult, "txtPipeNumber" + n, "Pipe n°00");
        row.txtEquivalentPipeLength =
            outputBox(frameResult, "txtEquivalentPipeLength" + n, kLongestNumber);
        row.cbEquivalentPipeLength = new QComboBox(frameResult);
        row.cbEquivalentPipeLength->setObjectName("cbEquivalentPipeLength" + n);
        // The SI twins hold the row's values in SI units; they are not in the grid, and their
        // changes redraw the row in its chosen unit.
        row.txtEquivalentPipeLengthSI = makeTwin(frameResult, "txtEquivalentPipeLengthSI" + n);
        row.txtPressure = outputBox(frameResult, "txtPressure" + n, kLongestNumber);
        row.cbPressure = new QComboBox(frameResult);
        row.cbPressure->setObjectName("cbPressure" + n);
        row.txtPressureSI = makeTwin(frameResult, "txtPressureSI" + n);
        row.txtVelocity = outputBox(frameResult, "txtVelocity" + n, kLongestNumber);
        row.cbVelocity = new QComboBox(frameResult);
        row.cbVelocity->setObjectName("cbVelocity" + n);
        // Velocity positions: 0 is m/s and 1 is ft/s, which initializePipeSystemForm selects by
        // measurement system.
        fillCombo(row.cbVelocity, {"m/s", "ft/s"});
        row.txtReynold = outputBox(frameResult, "txtReynold" + n, kLongestNumber);
        row.txtLambda = outputBox(frameResult, "txtLambda" + n, kLongestLambda);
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
            // A row's boxes are named by their column's header.
            if (auto* box = qobject_cast<QLineEdit*>(cells[c])) {
                setBoxCaption(box, headerLabels[c]);
            }
        }
        // k is captured by value, so every row's signals redraw only that row.
        connect(row.txtEquivalentPipeLengthSI, &QLineEdit::textChanged, this,
                [this, k] { showResultRow(k); });
        connect(row.txtPressureSI, &QLineEdit::textChanged, this, [this, k] { showResultRow(k); });
        connect(row.cbEquivalentPipeLength, &QComboBox::activated, this,
                [this, k] { showResultRow(k); });
        // Pressure and velocity units have their own handlers, which convert the value for the
        // newly chosen unit.
        connect(row.cbPressure, &QComboBox::activated, this, [this, k] { cbPressure_Click(k); });
        connect(row.cbVelocity, &QComboBox::activated, this, [this, k] { cbVelocity_Click(k); });
    }
    // Row 3 of the dialog grid, spanning both columns under the boards and the input frame.
    static_cast<QGridLayout*>(layout())->addWidget(frameResult, 3, 0, 1, 2);
}

// The window's tables are read once and held while it lives.
void frmPipeSystem::loadTables() {
    // Without a gateway neither table is read, and the fills below run on result sets that were
    // never assigned.
    if (oDataMapper) {
        skipErrors([&] { rsPipeMaterial = oDataMapper->getRecord("", "PipeMaterial"); });
        skipErrors([&] {
            // PipeElement joined to its family and ordered by PipeElementId, so that record i
            // labels element box i.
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
        // Gives label i the name of record i; the order of the read above decides which element
        // each box stands for.
        setLabelFromRecord(label, rsPipeElement, "PipeElementName", i);
        QFont font(QStringLiteral("Courier New"));
        font.setPointSize(10);
        label->setFont(font);
    }
}

void frmPipeSystem::selectDefaultInputUnits() {
    // System 2 picks ft and in (positions 2 and 3), and system 1 picks m and mm (0 and 1). Any
    // other value leaves both combos untouched.
    const int length = iMeasurementSystem == 2 ? 2 : 0;   // ft or m
    const int diameter = iMeasurementSystem == 2 ? 3 : 1; // in or mm
    if (iMeasurementSystem == 1 || iMeasurementSystem == 2) {
        skipErrors([&] { selectComboIndex(cbPipeLength, length); });
        skipErrors([&] { selectComboIndex(cbPipeDiameterLength, diameter); });
    }
}

void frmPipeSystem::initializePipeSystemForm() {
    // The family names are needed only to fill the family list, so they are read here and not
    // kept.
    ResultSetPtr families;
    if (oDataMapper) {
        skipErrors([&] { families = oDataMapper->getRecord("", "PipeElementFamily"); });
    }
    // The pipe lists appear only after their Delete or Consult button is pressed, and they keep
    // their place while hidden.
    cbDeletePipe->setVisible(false);
    cbConsultPipe->setVisible(false);
    selectDefaultInputUnits();
    if (iMeasurementSystem == 1 || iMeasurementSystem == 2) {
        const bool us = iMeasurementSystem == 2;
        for (ResultRow& row : results) {
            // US units select position 2 for length and pressure and position 1 (ft/s) for
            // velocity; otherwise position 0.
            skipErrors([&] { setComboIndexQuietly(row.cbEquivalentPipeLength, us ? 2 : 0); });
            skipErrors([&] {
                setStartUnit(row.cbPressure, us ? 2 : 0);
                setComboIndexQuietly(row.cbPressure, us ? 2 : 0);
            });
            skipErrors([&] { setComboIndexQuietly(row.cbVelocity, us ? 1 : 0); });
        }
    }
    // Selects the first material, or -1 on an empty list, which selectedMaterialId then reports as
    // -1.
    skipErrors([&] { setComboIndexQuietly(cbPipeMaterial, cbPipeMaterial->count() > 0 ? 0 : -1); });
    fillComboFromResultSet(cbPipeElementFamily, families, "PipeElementFamilyName");
    if (cbPipeElementFamily->count() > 0) {
        selectComboIndex(cbPipeElementFamily, 0);
    }
    framePipe->setVisible(false);
    frameAddPipe->setVisible(false);
    // No pipes yet, so no rows: the result frame is left out and the window shrinks to fit.
    showResultRows(0);
    // Sets every input box to "0"; their textChanged handlers run on these texts.
    clearPipeInputs();
}

// Rows 0 .. rows - 1 are shown; the window takes the height they need, and without rows
// leaves the Results frame out.
void frmPipeSystem::showResultRows(int rows) {
    for (int k = 0; k < kResultRows; ++k) {
        const ResultRow& row = results[static_cast<size_t>(k)];
        // The nine grid cells of a row; the SI twins are never shown, so they are not listed.
        for (QWidget* w : std::initializer_list<QWidget*>{
                 row.txtPipeNumber, row.txtEquivalentPipeLength, row.cbEquivalentPipeLength,
                 row.txtPressure, row.cbPressure, row.txtVelocity, row.cbVelocity, row.txtReynold,
                 row.txtLambda}) {
            w->setVisible(k < rows);
        }
    }
    frameResult->setVisible(rows > 0);
    // Applies the visibility changes to the layout first, so that sizeHint counts only the rows
    // now shown.
    layout()->activate();
    // Keeps the width set by the minimum and changes only the height.
    resize(width(), sizeHint().height());
    // Grown downward, the window may reach below the screen: it moves up so that every
    // row stays in view.
    keepOnScreen(this);
}

void frmPipeSystem::cbPipeElementFamily_Click() {
    // The combo position is used directly as the stack page.
    const int position = cbPipeElementFamily->currentIndex();
    // -1 when the list is empty, and any position past the eight pages, select nothing.
    if (position < 0 || position >= static_cast<int>(elementFrames_.size())) {
        return;
    }
    // The stack is reached as the parent of the first family frame, because adding a page to a
    // QStackedWidget reparents it to the stack.
    auto* stack = qobject_cast<QStackedWidget*>(elementFrames_[0]->parentWidget());
    stack->setCurrentIndex(position);
}

} // namespace vorn
