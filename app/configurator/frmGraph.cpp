#include "frmGraph.h"

#include "LineChart.h"
#include "PrinterDevice.h"
#include "RuntimeError.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace vorn {

frmGraph::frmGraph(QWidget* parent) : QDialog(parent) {
    setObjectName("frmGraph");
    setWindowTitle("Graph");
    MSChart1 = new LineChart(this);
    MSChart1->setObjectName("MSChart1");
    MSChart1->setMinimumSize(633, 529);
    btnPrint = new QPushButton("&Print Graph", this);
    btnPrint->setObjectName("btnPrint");
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(btnPrint);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MSChart1);
    layout->addLayout(bottom);

    // A two-dimensional line chart, the x axis labelled at every second point with a tick
    // at every point.
    MSChart1->setChartType(LineChart::kChartType2dLine);
    MSChart1->setCategoryScale(false, 2, 1, true);

    connect(btnPrint, &QPushButton::clicked, this, [this] { btnPrint_Click(); });
}

void frmGraph::displayRegressionLine(bool bValue) {
    MSChart1->setStatLineFlag(bValue ? LineChart::kStatLineRegression : LineChart::kStatLineNone);
}

void frmGraph::showEvent(QShowEvent* event) {
    btnPrint->setVisible(true);
    QDialog::showEvent(event);
}

void frmGraph::printPage(PrinterDevice& printer) const {
    printer.setScaleMode(PrinterDevice::kScaleMillimetres);
    const QString title = MSChart1->titleText();
    printer.setFontBold(true);
    printer.setFontSize(14);
    printer.setCurrentX(printer.scaleWidth() / 2 - printer.textWidth(title) / 2);
    printer.setCurrentY(50);
    printer.print(title);
    for (int i = 0; i < 3; ++i) {
        printer.print();
    }
    printer.setFontSize(12);
    printer.setCurrentX(20);
    printer.print(windowTitle());
    printer.print();
    printer.print();
    // The picture goes through the clipboard, where it stays for other programs.
    MSChart1->copyToClipboard();
    printer.paintPicture(MSChart1->picture(), 0, printer.currentY() + 20);
    printer.endDoc();
}

void frmGraph::btnPrint_Click() {
    std::unique_ptr<PrinterDevice> printer;
    try {
        printer = choosePrinter(this);
    } catch (const RuntimeError& e) {
        if (e.number() == errCancel) {
            return; // cancelled: nothing printed, nothing said
        }
    }
    if (printer) {
        printPage(*printer);
    }
}

} // namespace vorn
