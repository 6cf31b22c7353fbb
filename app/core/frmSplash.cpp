/*
 * Builds the frameless modal splash window, centres it on its screen and starts a single-shot
 * timer. It then loads the version texts and opens the database gateway. The timer, a key that
 * produces text, and a click on the bare frame or on the background picture all end in unload.
 * Clicks reach the frame through the event filter installed on it.
 */
#include "frmSplash.h"

#include "Declaration.h"
#include "Messages.h"
#include "UnusableDatabase.h"
#include "Version.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace vorn {

namespace {

// The frame and the background picture both take the dialog's full rectangle, so this size is
// theirs too.
constexpr int kWidth = 560;
constexpr int kHeight = 340;

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text = {}) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setFocusPolicy(Qt::NoFocus);
    return label;
}

// The version text of the database: row 0, column 1 of table DbaseVersion.
std::string readDatabaseVersion() {
    if (!oDataMapper) {
        return {};
    }
    const ResultSetPtr version = oDataMapper->getRecord("", "DbaseVersion");
    // A table without a row or without a second column counts as having no version, and
    // databaseVersionText then shows "NEEDS UPDATE !".
    if (version->getNumberOfRows() < 1 || version->getNumberOfColumns() < 2) {
        return {};
    }
    return version->getElement(0, 1);
}

} // namespace

QString programVersionText() {
    const VersionInfo v = versionInfo();
    return QStringLiteral("PRG Version: %1.%2.%3 (%4)")
        .arg(v.major)
        .arg(v.minor)
        .arg(v.revision)
        .arg(v.description);
}

// For example, "" gives "MDB Version: NEEDS UPDATE !" and "3.2" gives "MDB Version: 3.2".
QString databaseVersionText(const std::string& version) {
    return QStringLiteral("MDB Version: ") +
           (version.empty() ? QStringLiteral("NEEDS UPDATE !") : QString::fromStdString(version));
}

frmSplash::frmSplash(QWidget* parent, std::string databasePath) : QDialog(parent) {
    setObjectName("frmSplash");
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);
    setFixedSize(kWidth, kHeight);
    buildControls();
    // The dialog's centre is placed on the screen's centre. On a 1920x1080 screen the centres are
    // (959,539) and (279,169), so the window moves to (680,370). Without a screen the window stays
    // where it is.
    if (const QScreen* screen = this->screen()) {
        move(screen->geometry().center() - rect().center());
    }
    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &frmSplash::Timer1_Timer);
    // The timer starts before Form_Load, so the time spent opening the database counts toward the
    // 5000 ms.
    Timer1->start(kSplashMilliseconds);
    // An empty path stands for the database in the program folder.
    Form_Load(databasePath.empty() ? databasePathInProgramFolder() : databasePath);
}

void frmSplash::buildControls() {
    Frame1 = new QFrame(this);
    Frame1->setObjectName("Frame1");
    Frame1->setFrameShape(QFrame::Box);
    Frame1->setGeometry(rect());
    // Presses on the frame go through eventFilter, which decides by the child under the pointer.
    Frame1->installEventFilter(this);

    // The background picture fills the frame; everything else lies on top of it.
    Image1 = makeLabel(Frame1, "Image1");
    Image1->setGeometry(Frame1->rect());
    Image1->setStyleSheet("background-color: #e8eef6;");
    Image2 = makeLabel(Frame1, "Image2", "VORN");
    Image2->setStyleSheet("font-size: 28pt; font-weight: bold; color: #1f4e8c;");

    Line1 = new QFrame(Frame1);
    Line1->setObjectName("Line1");
    Line1->setFrameShape(QFrame::HLine);

    lblGeneralInfo = makeLabel(Frame1, "lblGeneralInfo", kGeneralInformation);
    lblMaker = makeLabel(Frame1, "lblMaker", "VORN pump selection");
    lblWarning =
        makeLabel(Frame1, "lblWarning",
                  "Warning: this computer program is protected by copyright law. Unauthorised "
                  "duplication or use of this program, or of any part of it, is prohibited.");
    lblWarning->setStyleSheet("font-size: 7pt;");
    lbl_PRG_Version = makeLabel(Frame1, "lbl_PRG_Version");
    lbl_MDB_Version = makeLabel(Frame1, "lbl_MDB_Version");

    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(24, 20, 24, 16);
    for (QWidget* w : std::initializer_list<QWidget*>{Image2, Line1, lblGeneralInfo, lblMaker,
                                                      lbl_PRG_Version, lbl_MDB_Version}) {
        layout->addWidget(w);
    }
    layout->addStretch();
    layout->addWidget(lblWarning);
    Frame1->setLayout(layout);
    // Lowering the background picture keeps it beneath every other child, so it never covers the
    // texts.
    Image1->lower();
}

void frmSplash::Form_Load(const std::string& databasePath) {
    lbl_PRG_Version->setText(programVersionText());
    // The splash opens the gateway the rest of the run uses. It takes the place of the
    // start-up's gateway only once it is open: a failed second opening, named as the
    // start-up names a refusal, must not leave the program without a connection.
    auto gateway = std::make_shared<CDataMapper>();
    // The path is recorded whether or not the opening succeeds.
    sDBPath = databasePath;
    if (const auto refusal = gateway->openQuietly(databasePath)) {
        showCritical(databaseRefusalMessage(databasePath, *refusal));
    } else {
        oDataMapper = std::move(gateway);
    }
    // This reads through whichever gateway is shared now: the new one if it opened, otherwise the
    // start-up's.
    lbl_MDB_Version->setText(databaseVersionText(readDatabaseVersion()));
}

void frmSplash::Timer1_Timer() {
    unload();
}
void frmSplash::Frame1_Click() {
    unload();
}
void frmSplash::Image1_Click() {
    unload();
}

void frmSplash::unload() {
    Timer1->stop();
    close();
}

void frmSplash::keyPressEvent(QKeyEvent* event) {
    // Only keys that produce text close the splash; keys without text, such as modifiers, get the
    // dialog's usual handling.
    if (!event->text().isEmpty()) {
        unload();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool frmSplash::eventFilter(QObject* watched, QEvent* event) {
    // Clicks on the labels travel up to the frame; only the frame itself and the background
    // picture close the window.
    if (watched == Frame1 && event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // The pointer position is in frame coordinates. A press over any other label falls through
        // to the default handling below and does not close the window.
        const QWidget* hit = Frame1->childAt(mouse->position().toPoint());
        if (hit == nullptr) {
            Frame1_Click();
            return true;
        }
        if (hit == Image1) {
            Image1_Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace vorn
