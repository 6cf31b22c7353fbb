#pragma once
// The printable property sheet of a liquid family: two sections that the main window fills
// from the family's row, and a Print button.
#include <QDialog>

#include <vector>

class QLabel;
class QPushButton;
class QTextEdit;

namespace vorn {

class frmLiquidFamilyProperty : public QDialog {
    Q_OBJECT
public:
    explicit frmLiquidFamilyProperty(QWidget* parent = nullptr);

    void btnPrint_Click();

    QTextEdit* richtxtLiquidFamilyGeneralInformation;
    QTextEdit* richtxtLiquidFamilyLiteratureReference;
    QLabel* Picture1; // the program's logo
    QPushButton* btnPrint;

private:
    std::vector<QTextEdit*> boxes_;
};

} // namespace vorn
