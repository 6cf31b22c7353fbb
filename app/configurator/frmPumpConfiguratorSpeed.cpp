// The speed box of the configurator and the blinking of its update button.
#include "frmPumpConfigurator.h"

#include "Messages.h"
#include "NumberText.h"
#include "PumpGrid.h"
#include "ValueField.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

using namespace vorn;

namespace {
// "Update Results" alternates between this light orange and the button face while the typed
// speed waits for it.
const QString kBlinkStyle = QStringLiteral("background-color: #FFC080;");
} // namespace

bool frmPumpConfigurator::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtChangeRPM) {
        switch (event->type()) {
        case QEvent::FocusIn:
            txtChangeRPM_GotFocus();
            break;
        case QEvent::KeyPress:
            txtChangeRPM_KeyDown(static_cast<QKeyEvent*>(event)->key());
            break;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmPumpConfigurator::refuseSpeed(const char* message) {
    showInformation(message);
    txtChangeRPM->setText("");
    txtChangeRPM->setFocus();
}

void frmPumpConfigurator::txtChangeRPM_Change() {
    if (const char* refusal = typedRefusalMessage(
            typedTextRefusal(txtChangeRPM->text().toStdString(), SignRule::NotNegative))) {
        refuseSpeed(refusal);
        return;
    }
    applyDecimalSeparator(txtChangeRPM);
    // Blinking stops only when the re-rating runs; typing the listed speed back keeps it.
    // A running timer is left alone: restarting it at each keystroke would hold the first
    // blink back for as long as the user types.
    if (txtChangeRPM->text() != getGridCell(pumpList(), 1, 4) && !tmChangeRPM->isActive()) {
        tmChangeRPM->start();
    }
}

void frmPumpConfigurator::txtChangeRPM_GotFocus() {
    txtChangeRPM->setSelection(0, static_cast<int>(txtChangeRPM->text().size()));
}

void frmPumpConfigurator::txtChangeRPM_KeyDown(int key) {
    if (key != Qt::Key_Up && key != Qt::Key_Down) {
        return;
    }
    if (txtChangeRPM->text().isEmpty()) {
        txtChangeRPM->setText("0");
    }
    // The box keeps no text that reads as no number (its check empties one); should one
    // stand there all the same, the arrows leave it.
    const auto value = textToNumber(txtChangeRPM->text().toStdString());
    if (value) {
        const double step = key == Qt::Key_Up ? 1.0 : -1.0;
        txtChangeRPM->setText(QString::fromStdString(numberToText(*value + step)));
    }
}

void frmPumpConfigurator::tmChangeRPM_Timer() {
    btnNewRPM->setStyleSheet(btnNewRPM->styleSheet() == kBlinkStyle ? QString() : kBlinkStyle);
}

bool frmPumpConfigurator::isBlinking() const {
    return tmChangeRPM->isActive();
}
