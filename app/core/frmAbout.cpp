/*
 * Builds the about box in its constructor and fills the version texts through Form_Load before the
 * size is fixed. showInstance keeps a single instance in a guarded pointer. Because the dialog
 * deletes itself on close, that pointer empties, and the next call builds a fresh box.
 */
#include "frmAbout.h"

#include "Version.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace vorn {

namespace {

// QPointer turns null when the dialog it holds is deleted, so instance() returns nullptr once the
// box has closed.
QPointer<frmAbout> gInstance;

QFrame* makeLine(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    return line;
}

} // namespace

frmAbout::frmAbout(QWidget* parent) : QDialog(parent) {
    setObjectName("frmAbout");
    // Closing deletes the dialog; this is what empties gInstance and lets showInstance create a
    // new one.
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    Image1 = new QLabel("VORN", this);
    Image1->setObjectName("Image1");
    Image1->setStyleSheet("font-size: 20pt; font-weight: bold; color: #1f4e8c;");
    lblTitle = new QLabel("VORN Application", this);
    lblTitle->setObjectName("lblTitle");
    lblTitle->setStyleSheet("font-size: 14pt; font-weight: bold;");
    lblVersion = new QLabel(this);
    lblVersion->setObjectName("lblVersion");
    lblDate = new QLabel(this);
    lblDate->setObjectName("lblDate");
    lblDisclaimer =
        new QLabel("VORN is developed and maintained by the VORN engineering team.", this);
    lblDisclaimer->setObjectName("lblDisclaimer");
    lblDisclaimer->setWordWrap(true);
    cmdOK = new QPushButton("&OK", this);
    cmdOK->setObjectName("cmdOK");
    // OK is both the default button (Enter) and the cancel button (Escape closes a
    // dialog by itself).
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);

    auto* layout = new QGridLayout(this);
    layout->addWidget(Image1, 0, 0, 3, 1, Qt::AlignTop);
    layout->addWidget(lblTitle, 0, 1);
    layout->addWidget(lblVersion, 1, 1);
    layout->addWidget(lblDate, 2, 1);
    layout->addWidget(makeLine(this), 3, 0, 1, 2);
    layout->addWidget(lblDisclaimer, 4, 0, 1, 2);
    layout->addWidget(makeLine(this), 5, 0, 1, 2);
    layout->addWidget(cmdOK, 6, 1, Qt::AlignRight);
    // The labels must hold their texts before the size is taken, or the fixed size would be too
    // small for the version line.
    Form_Load();
    setFixedSize(sizeHint());
}

void frmAbout::Form_Load() {
    const VersionInfo v = versionInfo();
    setWindowTitle(QStringLiteral("About ") + applicationTitle());
    lblVersion->setText(
        QStringLiteral("Version %1.%2.%3").arg(v.major).arg(v.minor).arg(v.revision));
    lblDate->setText(QStringLiteral("VORN engineering team, release ") + v.description);
}

frmAbout* frmAbout::showInstance() {
    if (gInstance == nullptr) {
        // The box has no parent, so it belongs to no window; show() rather than exec() keeps it
        // modeless.
        gInstance = new frmAbout;
    }
    gInstance->show();
    // When the box is already open, raising and activating it brings it to the front instead of
    // opening a second one.
    gInstance->raise();
    gInstance->activateWindow();
    return gInstance;
}

frmAbout* frmAbout::instance() {
    return gInstance;
}

void frmAbout::cmdOK_Click() {
    close();
}

} // namespace vorn
