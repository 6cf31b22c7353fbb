#pragma once
// The dialog that adds one liquid to a family: 36 texts and the Newtonian choice, saved
// through the dialog's own connection into the family given before it is shown.
#include <QDialog>

#include <cstdint>

class QComboBox;
class QPushButton;
class QWidget;

namespace vorn {

class frmAddLiquid : public QDialog {
    Q_OBJECT
public:
    explicit frmAddLiquid(QWidget* parent = nullptr);

    // The family of the new liquid. Family ids are whole 32-bit numbers.
    void setLiquidFamilyId(std::int32_t lValue) { lLiquidFamilyId = lValue; }
    std::int32_t liquidFamilyId() const { return lLiquidFamilyId; }

    void btnSave_Click();
    void btnCancel_Click();

    // The input of a column of table Liquid by its control name ("txtLiquidName", ...).
    QWidget* input(const char* controlName) const;
    // Sets the text of a text input (single- or multi-line).
    void setInputText(const char* controlName, const QString& text);

    QComboBox* cbIsNewtonian;
    QPushButton* btnSave;
    QPushButton* btnCancel;

private:
    QString inputText(const char* controlName) const;

    std::int32_t lLiquidFamilyId = 0;
};

} // namespace vorn
