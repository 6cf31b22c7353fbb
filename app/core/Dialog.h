#pragma once
// The measurement-system dialog "Metric/US": two options and OK / Cancel. OK stores the
// choice in the per-user setting; Cancel and any other way of closing store nothing. It
// preselects the running system; neither button answers Enter or Escape.
#include <QDialog>

#include <array>

class QPushButton;
class QRadioButton;

namespace vorn {

class Dialog : public QDialog {
    Q_OBJECT
public:
    explicit Dialog(QWidget* parent = nullptr);

    // The text OK stores: "1" with Metric chosen, "2" with US, "0" with neither.
    QString chosenSystem() const;

    std::array<QRadioButton*, 2> optSytem{};
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;

public slots:
    void OKButton_Click();
    void CancelButton_Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Form_Load();
};

} // namespace vorn
