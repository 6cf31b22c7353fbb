/*
 * Builds the Metric/US dialog, preselects the running system and stores the chosen system only on
 * OK. Enter and Escape are swallowed, and no button is a default.
 */
#include "Dialog.h"

#include "Declaration.h"
#include "MeasurementSystem.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vorn {

Dialog::Dialog(QWidget* parent) : QDialog(parent) {
    setObjectName("Dialog");
    setWindowTitle("Metric/US");
    setModal(true);

    optSytem[0] = new QRadioButton("Metric", this);
    optSytem[1] = new QRadioButton("US", this);
    // Metric is checked up front, so when the running system is neither 1 nor 2, Form_Load leaves
    // Metric selected.
    optSytem[0]->setChecked(true);
    OKButton = new QPushButton("OK", this);
    CancelButton = new QPushButton("Cancel", this);
    for (QPushButton* button : {OKButton, CancelButton}) {
        // With no default or auto-default button, Enter can never click OK.
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    OKButton->setObjectName("OKButton");
    CancelButton->setObjectName("CancelButton");

    auto* options = new QVBoxLayout;
    options->addWidget(optSytem[0]);
    options->addWidget(optSytem[1]);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(options);
    layout->addLayout(buttons);
    // The dialog is fixed at its laid-out size, so the user cannot resize it.
    setFixedSize(sizeHint());

    connect(OKButton, &QPushButton::clicked, this, &Dialog::OKButton_Click);
    connect(CancelButton, &QPushButton::clicked, this, &Dialog::CancelButton_Click);
    // Runs last, after both radio buttons exist.
    Form_Load();
}

void Dialog::Form_Load() {
    if (iMeasurementSystem == kMetric) {
        optSytem[0]->setChecked(true);
    } else if (iMeasurementSystem == kUS) {
        optSytem[1]->setChecked(true);
    }
}

QString Dialog::chosenSystem() const {
    if (optSytem[0]->isChecked()) {
        return "1";
    }
    return optSytem[1]->isChecked() ? "2" : "0";
}

void Dialog::OKButton_Click() {
    // The setting is written before accept() closes the dialog.
    storeMeasurementSystem(chosenSystem());
    accept();
}

void Dialog::CancelButton_Click() {
    reject();
}

void Dialog::keyPressEvent(QKeyEvent* event) {
    // No button answers Enter or Escape; the keys do nothing here.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return ||
        event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace vorn
