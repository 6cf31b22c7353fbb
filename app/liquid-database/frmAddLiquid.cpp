#include "frmAddLiquid.h"

#include "Declaration.h"
#include "LiquidDatabaseDialogs.h"
#include "LiquidDatabaseWriter.h"
#include "Messages.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>

#include <array>
#include <vector>

namespace vorn {

namespace {

enum Frame { Identification, General, Metal, NonMetal, Literature, Sales };

// Columns 2 to 38 of table Liquid in table order; column 9 is the Newtonian choice.
// limit 0: a multi-line box without a limit.
struct LiquidInput {
    const char* control;
    const char* label;
    Frame frame;
    int limit;
};

constexpr std::array<LiquidInput, 37> kInputs{{
    {"txtLiquidName", "Liquid's name:", Identification, 100},
    {"txtDutchName", "Dutch Name:", Identification, 100},
    {"txtFrenchName", "French Name:", Identification, 100},
    {"txtGermanName", "German Name:", Identification, 100},
    {"txtChemicalFormula", "Chemical Formula:", Identification, 100},
    {"txtCASNumber", "CAS Number:", Identification, 50},
    {"txtViscosity", "Viscosity:", General, 0},
    {"cbIsNewtonian", "Is newtonian ?", General, -1},
    {"txtPhValue", "pH Value:", General, 0},
    {"txtDensity", "Density:", General, 0},
    {"txtVapourPressure", "Vapour Pressure:", General, 0},
    {"txtBoilingPoint", "Boiling Point:", General, 50},
    {"txtMeltingPoint", "Melting Point:", General, 50},
    {"txtSolvent", "Solvent:", General, 0},
    {"txtTLV", "TLV:", General, 50},
    {"txtRemark", "Remark(s):", General, 0},
    {"txtLiquidUse", "Liquid's use:", General, 0},
    {"txtAisi304", "AISI 304:", Metal, 100},
    {"txtAisi316", "AISI316:", Metal, 100},
    {"txtAisi329", "AISI 329:", Metal, 100},
    {"txtAisi430F", "AISI430F:", Metal, 100},
    {"txtZnBronze", "Zn Bronze:", Metal, 100},
    {"txtSnBronze", "Sn Bronze:", Metal, 100},
    {"txtAlBronze", "Al Bronze:", Metal, 100},
    {"txtCastIronSteel", "Cast Iron Steel:", Metal, 100},
    {"txtStainlessSteel", "Stainless Steel:", Metal, 100},
    {"txtCarbon", "Carbon:", NonMetal, 100},
    {"txtCeramic", "Ceramic:", NonMetal, 100},
    {"txtSiliciumCarbide", "Silicium Carbide:", NonMetal, 100},
    {"txtTungstenCarbide", "Tungsten Carbide:", NonMetal, 100},
    {"txtEthylenePropylene", "Ethy. / Propylene:", NonMetal, 100},
    {"txtViton", "Viton:", NonMetal, 100},
    {"txtTeflon", "Teflon:", NonMetal, 100},
    {"txtGraphite", "Graphite:", NonMetal, 100},
    {"txtVitrile", "Vitrile:", NonMetal, 100},
    {"txtLiteratureReference", nullptr, Literature, 0},
    {"txtSaleReference", nullptr, Sales, 0},
}};

constexpr std::array<std::pair<const char*, const char*>, 6> kFrames{{
    {"frameLiquidIdentification", "Liquid Identification:"},
    {"frameGeneralLiquidInformation", "General Liquid Information:"},
    {"frameLiquidAndMetalCombination", "Liquid && Metal combinations:"},
    {"frameLiquidAndNonMetalCombination", "Liquid && Non-Metal combinations:"},
    {"frameLiteratureReference", "Literature References:"},
    {"frameSaleReference", "Sales References:"},
}};

// Text lines a multi-line box shows: the remark and the use two, the two reference boxes
// fill their frames (0), the other multi-line boxes are one line high like the one-line
// boxes beside them, which keeps the dialog within the screen.
int visibleLines(const LiquidInput& in) {
    if (in.label == nullptr) {
        return 0;
    }
    const QString name = in.control;
    return name == "txtRemark" || name == "txtLiquidUse" ? 2 : 1;
}

// Wide enough to read a name or a short remark, however the dialog is squeezed.
void setReadableWidth(QWidget* box) {
    box->setMinimumWidth(16 * box->fontMetrics().averageCharWidth());
}

QWidget* makeInput(QWidget* parent, const LiquidInput& in) {
    if (in.limit > 0) {
        auto* box = new QLineEdit(parent);
        box->setMaxLength(in.limit);
        setReadableWidth(box);
        return box;
    }
    auto* box = new QPlainTextEdit(parent);
    // Tab moves on to the next input; line breaks are typed with Enter.
    box->setTabChangesFocus(true);
    if (const int lines = visibleLines(in); lines > 0) {
        // A one-line box scrolls with its caret; a scroll bar there would look like a spin
        // box's arrows.
        if (lines == 1) {
            box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        }
        const int frame = 2 * box->frameWidth();
        const int margins = static_cast<int>(2 * box->document()->documentMargin());
        box->setFixedHeight(lines * box->fontMetrics().lineSpacing() + frame + margins);
        setReadableWidth(box);
    }
    return box;
}

} // namespace

frmAddLiquid::frmAddLiquid(QWidget* parent) : QDialog(parent) {
    setObjectName("frmAddLiquid");
    setWindowTitle("Add a liquid in VORN database");

    std::array<QFormLayout*, 6> forms{};
    auto* grid = new QGridLayout;
    for (size_t f = 0; f < kFrames.size(); ++f) {
        // A frame's title reads "&&" as one "&", as the captions are written.
        auto* frame = new QGroupBox(kFrames[f].second, this);
        frame->setObjectName(kFrames[f].first);
        QFont bold = frame->font();
        bold.setBold(true);
        frame->setFont(bold);
        forms[f] = new QFormLayout(frame);
        grid->addWidget(frame, static_cast<int>(f % 2), static_cast<int>(f / 2));
    }
    // The Newtonian choice heads the general frame, as the user is asked for it first; the
    // focus reaches it after the CAS number and goes on to the viscosity.
    cbIsNewtonian = new QComboBox(this);
    cbIsNewtonian->setObjectName("cbIsNewtonian");
    cbIsNewtonian->addItems({"true", "false"});
    cbIsNewtonian->setCurrentIndex(-1);
    std::vector<QWidget*> focusOrder;
    for (const LiquidInput& in : kInputs) {
        if (in.limit < 0) {
            continue;
        }
        if (QString(in.control) == "txtViscosity") {
            forms[General]->addRow("Is newtonian ?", cbIsNewtonian);
            focusOrder.push_back(cbIsNewtonian);
        }
        QWidget* box = makeInput(this, in);
        box->setObjectName(in.control);
        if (in.label != nullptr) {
            forms[in.frame]->addRow(in.label, box);
        } else {
            forms[in.frame]->addRow(box);
        }
        focusOrder.push_back(box);
    }

    btnSave = new QPushButton("&Save Liquid", this);
    btnSave->setObjectName("btnSave");
    btnCancel = new QPushButton("&Cancel", this);
    btnCancel->setObjectName("btnCancel");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnSave);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    // Only the frames' titles are bold; the labels and boxes inside keep the dialog's font.
    QFont normal = font();
    normal.setBold(false); // set explicitly, or the frame's bold would still be inherited
    for (QGroupBox* frame : findChildren<QGroupBox*>()) {
        for (QWidget* w : frame->findChildren<QWidget*>()) {
            w->setFont(normal);
        }
    }
    focusOrder.push_back(btnSave);
    focusOrder.push_back(btnCancel);
    for (size_t i = 1; i < focusOrder.size(); ++i) {
        setTabOrder(focusOrder[i - 1], focusOrder[i]);
    }
    // The natural size; a window left to size itself would be held to two thirds of the
    // screen and squeeze the boxes.
    resize(sizeHint());

    connect(btnSave, &QPushButton::clicked, this, [this] { btnSave_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
}

QWidget* frmAddLiquid::input(const char* controlName) const {
    return findChild<QWidget*>(controlName);
}

void frmAddLiquid::setInputText(const char* controlName, const QString& text) {
    QWidget* box = input(controlName);
    if (auto* line = qobject_cast<QLineEdit*>(box)) {
        line->setText(text);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(box)) {
        plain->setPlainText(text);
    }
}

QString frmAddLiquid::inputText(const char* controlName) const {
    QWidget* box = input(controlName);
    if (auto* line = qobject_cast<QLineEdit*>(box)) {
        return line->text();
    }
    if (auto* plain = qobject_cast<QPlainTextEdit*>(box)) {
        return plain->toPlainText();
    }
    return {};
}

void frmAddLiquid::btnSave_Click() {
    if (inputText("txtLiquidName").isEmpty()) {
        showInformation("Specify at least the name of the liquid and its viscosity type.");
        input("txtLiquidName")->setFocus();
        return;
    }
    if (cbIsNewtonian->currentText().isEmpty()) {
        showInformation("You must specify whether this liquid is newtonian or not");
        cbIsNewtonian->setFocus();
        return;
    }
    QStringList values{QString::number(lLiquidFamilyId)};
    for (const LiquidInput& in : kInputs) {
        values << (in.limit < 0 ? QString(cbIsNewtonian->currentText() == "true" ? "true" : "false")
                                : inputText(in.control));
    }
    const SaveOutcome outcome =
        addNamedRow(sDBPath, "Liquid", 2, inputText("txtLiquidName"), values,
                    "The liquid's name you specified already exists ! Operation cancelled.",
                    pauseAfterCommit(PendingEvents::AfterMessage));
    if (settleSave(outcome, input("txtLiquidName"))) {
        finishAddDialogSave(*this, "Liquid has been successfully saved in VORN database.",
                            PendingEvents::AfterMessage);
    }
}

void frmAddLiquid::btnCancel_Click() {
    reject();
}

} // namespace vorn
