#pragma once
// The chart window: one curve in a line chart, optionally with its regression line, and a
// one-page print of it (logo, title, caption, chart picture). Openers fill the chart and set
// the caption before they show the window. It has a fixed size.
#include <QDialog>
#include <QStringList>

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

    // Asks for a printer and prints the page; parts that could not be printed are told
    // once, after the print.
    void btnPrint_Click();
    // The page as printed, on an open printer; ends the document. A part that fails is left
    // out and the page goes on; the result names the parts left out. A document that cannot
    // be finished (a PDF file that cannot be written) throws RuntimeError with the reason.
    QStringList printPage(PrinterDevice& printer) const;

    LineChart* MSChart1;
    QPushButton* btnPrint;

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    bool placed_ = false;
};

} // namespace vorn
