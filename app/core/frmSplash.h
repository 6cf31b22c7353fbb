#pragma once
// The splash window, shown once and modally at the end of start-up: what the program is
// for, the program's version and the database version. Loading it opens a second database
// gateway on the database file, which becomes the shared one when it opened; a refusal is
// named as the start-up names one. It closes itself after 5000 ms, on a key press, or on a
// click on its background picture or frame.
#include <QDialog>

#include <string>

class QFrame;
class QLabel;
class QTimer;

namespace vorn {

inline constexpr const char* kGeneralInformation =
    "This program helps you to select the most suitable pump size within a family of Arvik, "
    "Belmo or Cendra pumps and to determine the right pump speed based on the required "
    "operating parameters and corresponding properties of the pumped medium.";
inline constexpr int kSplashMilliseconds = 5000;

// "PRG Version: 1.7.1 (10/2015)".
QString programVersionText();
// "MDB Version: " followed by the version text, or by "NEEDS UPDATE !" when it is empty.
QString databaseVersionText(const std::string& version);

class frmSplash : public QDialog {
    Q_OBJECT
public:
    // `databasePath`: the database file the second gateway opens; the program's own file
    // unless a test hands in another.
    explicit frmSplash(QWidget* parent = nullptr, std::string databasePath = {});

    QFrame* Frame1 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr;
    QFrame* Line1 = nullptr;
    QLabel* lblGeneralInfo = nullptr;
    QLabel* lblMaker = nullptr;
    QLabel* lblWarning = nullptr;
    QLabel* lbl_PRG_Version = nullptr;
    QLabel* lbl_MDB_Version = nullptr;
    QTimer* Timer1 = nullptr;

public slots:
    void Timer1_Timer();
    void Frame1_Click();
    void Image1_Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    // Every way of closing: the timer's later tick must not follow.
    void unload();
    void Form_Load(const std::string& databasePath);
};

} // namespace vorn
