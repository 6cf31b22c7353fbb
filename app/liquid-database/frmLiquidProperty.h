#pragma once
// The printable property sheet of a liquid: six sections that the main window fills from
// the liquid's row, and a Print button.
#include <QDialog>

#include <vector>

class QLabel;
class QPushButton;
class QTextEdit;

namespace vorn {

class frmLiquidProperty : public QDialog {
    Q_OBJECT
public:
    explicit frmLiquidProperty(QWidget* parent = nullptr);

    void btnPrint_Click();

    QTextEdit* richtxtLiquidIdentification;
    QTextEdit* richtxtGeneralLiquidInformation;
    QTextEdit* richtxtLiquidAndMetalCombination;
    QTextEdit* richtxtLiquidAndNonMetalCombination;
    QTextEdit* richtxtLiteratureReference;
    QTextEdit* richtxtSaleReference;
    QLabel* Picture1; // the program's logo
    QPushButton* btnPrint;

private:
    std::vector<QTextEdit*> boxes_;
};

} // namespace vorn
