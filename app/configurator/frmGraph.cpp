#include "frmGraph.h"

#include "Controls.h"
#include "DisabledWhile.h"
#include "LineChart.h"
#include "Logo.h"
#include "Messages.h"
#include "PrinterDevice.h"
#include "Printing.h"
#include "RuntimeError.h"
#include "ScreenPlacement.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace vorn {

namespace {
// The parts of the printed page: logo, title, caption and chart.
constexpr qsizetype kPageParts = 4;
// Where the caption's lines start, mm; it keeps as much room on the right.
constexpr double kCaptionX = 20;
} // namespace

frmGraph::frmGraph(QWidget* parent) : QDialog(parent) {
    setObjectName("frmGraph");
    // A tool window of fixed size: a small title with only the close box; the layout's fixed
    // size keeps the chart at the size it was drawn for.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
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
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(MSChart1);
    layout->addLayout(bottom);

    // A two-dimensional line chart, the x axis labelled at every second point with a tick
    // at every point.
    MSChart1->setChartType(LineChart::kChartType2dLine);
    MSChart1->setCategoryScale(false, 2, 1, true);

    connect(btnPrint, &QPushButton::clicked, this, [this] { btnPrint_Click(); });
    clearDefaultButtons(this); // Enter prints nothing
}

void frmGraph::displayRegressionLine(bool bValue) {
    MSChart1->setStatLineFlag(bValue ? LineChart::kStatLineRegression : LineChart::kStatLineNone);
}

bool frmGraph::event(QEvent* event) {
    // A dialog is centred on its opener before the window manager has framed it; a tool
    // window taller than its opener can so end up with its small title bar above the
    // screen. Once the window is framed (it is active then) the whole frame is put back on
    // the screen.
    if (event->type() == QEvent::WindowActivate && !placed_) {
        placed_ = true;
        keepOnScreen(this);
    }
    return QDialog::event(event);
}

void frmGraph::showEvent(QShowEvent* event) {
    btnPrint->setVisible(true);
    QDialog::showEvent(event);
}

QStringList frmGraph::printPage(PrinterDevice& printer) const {
    QStringList missing;
    auto part = [&missing](const char* name, auto&& print) {
        try {
            print();
        } catch (const std::exception&) {
            missing << name;
        }
    };
    printer.setScaleMode(PrinterDevice::kScaleMillimetres);
    const QImage logo = logoPicture();
    if (logo.isNull()) {
        missing << "the logo";
    } else {
        part("the logo", [&] { printer.paintPicture(logo, 4, 5); });
    }
    part("the title", [&] { printPageTitle(printer, MSChart1->titleText(), 14, 50); });
    part("the caption", [&] {
        // A capacity caption is longer than the page is wide: it is broken onto further
        // lines, each starting where the first does.
        printer.setFontSize(12);
        printTextLines(printer, wrapTextToPrinter(printer, windowTitle(), kCaptionX, kCaptionX),
                       kCaptionX);
        printer.print();
        printer.print();
    });
    part("the chart", [&] {
        // A window that was never shown lays its chart out first, at the size it would show.
        layout()->activate();
        printer.paintPicture(MSChart1->picture(), 0, printer.currentY() + 20);
    });
    printer.endDoc();
    return missing;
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
    if (!printer) {
        showInformation("The graph could not be printed.");
        return;
    }
    QStringList missing;
    try {
        // One print at a time: the button waits for this one to end.
        const DisabledWhile held(btnPrint);
        missing = printPage(*printer);
        printer.reset();
    } catch (const std::exception& error) {
        showInformation("The graph could not be printed. " + QString::fromUtf8(error.what()));
        return;
    }
    if (missing.size() >= kPageParts) {
        showInformation("The graph could not be printed.");
    } else if (!missing.isEmpty()) {
        showInformation("The graph was printed without " + missing.join(", ") + ".");
    }
}

} // namespace vorn
