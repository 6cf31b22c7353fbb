#pragma once
// The about box: the program's title and version. It is modeless, so the main window stays
// usable while it is open; OK, Enter and Escape close it. There is one program-wide
// instance: showing it again while it is open only brings it to the front.
#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace vorn {

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    // Shows the program-wide instance without an owner and without a modal loop, creating
    // it when it is not open; an open one comes to the front.
    static frmAbout* showInstance();
    // The open instance, or nullptr.
    static frmAbout* instance();

    QLabel* Image1 = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblDate = nullptr;
    QLabel* lblDisclaimer = nullptr;
    QPushButton* cmdOK = nullptr;

public slots:
    void cmdOK_Click();

private:
    void Form_Load();
};

} // namespace vorn
