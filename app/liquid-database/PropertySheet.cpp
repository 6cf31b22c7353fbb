#include "PropertySheet.h"

#include "PrinterDevice.h"
#include "Printing.h"
#include "RuntimeError.h"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace vorn {

SheetControls buildSheet(QDialog* sheet, const std::vector<SheetSection>& sections, int columns) {
    auto* layout = new QVBoxLayout(sheet);
    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    SheetControls controls;
    const int perColumn = static_cast<int>(sections.size()) / columns;
    for (size_t i = 0; i < sections.size(); ++i) {
        const int row = static_cast<int>(i) % perColumn * 2;
        const int col = static_cast<int>(i) / perColumn;
        auto* label = new QLabel(QString(sections[i].label).replace("&&", "&"), sheet);
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        auto* box = new QTextEdit(sheet);
        box->setObjectName(sections[i].box);
        box->setAcceptRichText(false);
        grid->addWidget(label, row, col);
        grid->addWidget(box, row + 1, col);
        controls.boxes.push_back(box);
    }
    controls.btnPrint = new QPushButton("&Print", sheet);
    controls.btnPrint->setObjectName("btnPrint");
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(controls.btnPrint);
    layout->addLayout(bottom);
    return controls;
}

void printPropertySheet(PrinterDevice& printer, const QString& caption,
                        const std::vector<PrintedSection>& sections) {
    printer.setScaleMode(PrinterDevice::kScaleMillimetres);
    printer.setFontBold(true);
    printer.setFontSize(16);
    printer.setCurrentX(printer.scaleWidth() / 2 - printer.textWidth(caption) / 2);
    printer.setCurrentY(50);
    printer.print(caption);
    for (int i = 0; i < 3; ++i) {
        printer.print();
    }
    for (const PrintedSection& section : sections) {
        if (section.text.isEmpty()) {
            continue; // an empty section prints nothing, not even its heading
        }
        printer.setCurrentX(20);
        printer.setFontBold(true);
        printer.setFontSize(14);
        printer.print(section.heading);
        printer.setFontBold(false);
        printer.setFontSize(10);
        printer.print();
        printTextLines(printer, wrapTextToPrinter(printer, section.text, 20, 20), 20);
        printer.print();
        printer.print();
    }
    printer.endDoc();
}

void printSheetOf(QDialog* sheet, const std::vector<SheetSection>& sections,
                  const std::vector<QTextEdit*>& boxes) {
    std::unique_ptr<PrinterDevice> printer;
    try {
        printer = choosePrinter(sheet);
    } catch (const RuntimeError& e) {
        if (e.number() == errCancel) {
            return;
        }
    }
    if (!printer) {
        return;
    }
    std::vector<PrintedSection> printed;
    for (size_t i = 0; i < sections.size(); ++i) {
        printed.push_back({sections[i].heading, boxes[i]->toPlainText()});
    }
    printPropertySheet(*printer, sheet->windowTitle(), printed);
}

} // namespace vorn
