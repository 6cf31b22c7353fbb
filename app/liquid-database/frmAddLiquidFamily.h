#pragma once
// The dialog that adds one liquid family: a name and two free texts, saved through the
// dialog's own connection. After a save the main window's tree is refreshed by its timer.
#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace vorn {

class frmAddLiquidFamily : public QDialog {
    Q_OBJECT
public:
    explicit frmAddLiquidFamily(QWidget* parent = nullptr);

    void btnSave_Click();
    void btnCancel_Click();

    QLineEdit* txtLiquidFamilyName;
    QPlainTextEdit* txtGeneralInformation;
    QPlainTextEdit* txtLiteratureReference;
    QPushButton* btnSave;
    QPushButton* btnCancel;
};

} // namespace vorn
