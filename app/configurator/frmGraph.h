#pragma once
// The chart window: one curve in a line chart, optionally with its regression line, and a
// one-page print of it (title, caption, chart picture). Openers fill the chart and set the
// caption before they show the window.
#include <QDialog>

class QPushButton;

namespace vorn {

class LineChart;
class PrinterDevice;

class frmGraph : public QDialog {
    Q_OBJECT
public:
    explicit frmGraph(QWidget* parent = nullptr);

    // True draws the regression line of the series, false removes it.
    void displayRegressionLine(bool bValue);

    void btnPrint_Click();
    // The page as printed, on an open printer; ends the document.
    void printPage(PrinterDevice& printer) const;

    LineChart* MSChart1;
    QPushButton* btnPrint;

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace vorn
