/*
 * Dialog for adding a liquid family: a name of at most 50 characters and two multi-line texts.
 * Save refuses an empty name, then hands the three texts to addNamedRow for table LiquidFamily,
 * where a name taken in any case is refused. The outcome goes to settleSave, and only when it lets
 * the save through does finishAddDialogSave show the success text.
 */
#include "frmAddLiquidFamily.h"

#include "Declaration.h"
#include "LiquidDatabaseDialogs.h"
#include "LiquidDatabaseWriter.h"
#include "Messages.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vorn {

frmAddLiquidFamily::frmAddLiquidFamily(QWidget* parent) : QDialog(parent) {
    setObjectName("frmAddLiquidFamily");
    setWindowTitle("Add Liquid's Family");
    txtLiquidFamilyName = new QLineEdit(this);
    txtLiquidFamilyName->setObjectName("txtLiquidFamilyName");
    txtLiquidFamilyName->setMaxLength(50);
    txtGeneralInformation = new QPlainTextEdit(this);
    txtGeneralInformation->setObjectName("txtGeneralInformation");
    txtLiteratureReference = new QPlainTextEdit(this);
    txtLiteratureReference->setObjectName("txtLiteratureReference");
    // Tab moves on through the three boxes to the buttons; line breaks are typed with Enter.
    for (QPlainTextEdit* box : {txtGeneralInformation, txtLiteratureReference}) {
        box->setTabChangesFocus(true);
    }
    btnSave = new QPushButton("&Save Family", this);
    btnSave->setObjectName("btnSave");
    btnCancel = new QPushButton("&Cancel", this);
    btnCancel->setObjectName("btnCancel");

    auto* form = new QFormLayout;
    form->addRow("Liquid Family's Name:", txtLiquidFamilyName);
    form->addRow("General Information:", txtGeneralInformation);
    form->addRow("Literature Reference(s):", txtLiteratureReference);
    // The buttons are stacked to the right of the form, and the stretch keeps them at the top.
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(btnSave);
    buttons->addWidget(btnCancel);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);

    connect(btnSave, &QPushButton::clicked, this, [this] { btnSave_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
}

void frmAddLiquidFamily::btnSave_Click() {
    // Only a truly empty name is refused; a name of spaces passes, and addNamedRow does not trim
    // it either.
    if (txtLiquidFamilyName->text().isEmpty()) {
        showInformation("Specify the name of the family.");
        txtLiquidFamilyName->setFocus();
        return;
    }
    // The name is compared in column 1, the same column its value is stored in, since the values
    // start at column 1 after the key.
    const SaveOutcome outcome =
        addNamedRow(sDBPath, "LiquidFamily", 1, txtLiquidFamilyName->text(),
                    {txtLiquidFamilyName->text(), txtGeneralInformation->toPlainText(),
                     txtLiteratureReference->toPlainText()},
                    "The liquid family's name you specified already exists ! Operation cancelled.",
                    pauseAfterCommit(PendingEvents::AroundPause));
    if (settleSave(outcome, txtLiquidFamilyName)) {
        finishAddDialogSave(*this, "Liquid's family has been successfully saved in VORN database.",
                            PendingEvents::AroundPause);
    }
}

// Closes the dialog without writing anything.
void frmAddLiquidFamily::btnCancel_Click() {
    reject();
}

} // namespace vorn
