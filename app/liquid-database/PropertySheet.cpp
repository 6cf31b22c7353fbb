/*
 * Builds the property sheets' dialog layout and prints them. buildSheet lays out the labels, text
 * boxes, logo and Print button. printSheetOf asks sheetPrinter for a device, then copies each
 * box's plain text under its section heading and hands the result to printPropertySheet.
 * sheetPrinter falls back on the factory held by defaultPrinterFactory, which
 * setDefaultPrinterFactory swaps and restores. A failed print is reported to the user rather than
 * ignored.
 */
#include "PropertySheet.h"

#include "Controls.h"
#include "Logo.h"
#include "Messages.h"
#include "Printing.h"
#include "RuntimeError.h"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPrinter>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace vorn {

namespace {

// The logo's box on the sheet: 4095 x 495 twips.
constexpr int kLogoWidthTwips = 4095;
constexpr int kLogoHeightTwips = 495;
// The printed sections keep it on the left and on the right, and the pages the text runs
// on to keep it at the top.
constexpr double kMargin = 20;

// The parent is not used; the fallback is a high-resolution QPrinter with its own default
// settings.
std::unique_ptr<QPagedPaintDevice> systemDefaultPrinter(QWidget*) {
    return std::make_unique<QPrinter>(QPrinter::HighResolution);
}

// A function-local static, so the factory exists from first use and every later replacement
// through setDefaultPrinterFactory is seen by sheetPrinter.
PrinterFactory& defaultPrinterFactory() {
    static PrinterFactory factory = systemDefaultPrinter;
    return factory;
}

// With no logo picture the label stays empty but is still returned, so the bottom row keeps its
// place for it.
QLabel* makeLogo(QDialog* sheet) {
    auto* logo = new QLabel(sheet);
    logo->setObjectName("Picture1");
    const QImage picture = logoPicture();
    if (!picture.isNull()) {
        logo->setPixmap(QPixmap::fromImage(picture).scaled(
            twipsToPixels(kLogoWidthTwips), twipsToPixels(kLogoHeightTwips), Qt::KeepAspectRatio,
            Qt::SmoothTransformation));
    }
    return logo;
}

// The printer the user chose; on a failure of the dialog other than Cancel, the default
// printer, as the print goes ahead regardless; nullptr after Cancel.
std::unique_ptr<PrinterDevice> sheetPrinter(QWidget* parent) {
    // A RuntimeError other than Cancel and any std::exception both fall through to the default
    // printer below.
    try {
        return choosePrinter(parent);
    } catch (const RuntimeError& e) {
        if (e.number() == errCancel) {
            return nullptr;
        }
    } catch (const std::exception&) {
    }
    // A factory may hand back nullptr, and then nothing is printed.
    std::unique_ptr<QPagedPaintDevice> device = defaultPrinterFactory()(parent);
    return device ? std::make_unique<PrinterDevice>(std::move(device)) : nullptr;
}

} // namespace

SheetControls buildSheet(QDialog* sheet, const std::vector<SheetSection>& sections, int columns) {
    auto* layout = new QVBoxLayout(sheet);
    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    SheetControls controls;
    // Sections fill each column top to bottom. With 6 sections and 2 columns, perColumn is 3, so
    // section 4 goes to grid row (4 % 3) * 2 = 2, column 1, with its box in row 3.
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
        // Plain text only, so formatting pasted into a box cannot differ from what toPlainText
        // later prints.
        box->setAcceptRichText(false);
        grid->addWidget(label, row, col);
        grid->addWidget(box, row + 1, col);
        controls.boxes.push_back(box);
    }
    controls.Picture1 = makeLogo(sheet);
    controls.btnPrint = new QPushButton("&Print", sheet);
    controls.btnPrint->setObjectName("btnPrint");
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(controls.Picture1);
    bottom->addStretch();
    bottom->addWidget(controls.btnPrint);
    layout->addLayout(bottom);
    return controls;
}

void printPropertySheet(PrinterDevice& printer, const QString& caption,
                        const std::vector<PrintedSection>& sections, LogoPlace logo) {
    // From here every coordinate is in millimetres, which is why kMargin means 20 mm.
    printer.setScaleMode(PrinterDevice::kScaleMillimetres);
    printer.setTopMargin(kMargin);
    const QImage picture = logoPicture();
    if (!picture.isNull()) {
        // With a scale width of 180, the centre is 90 and a LeftOfCentre logo stands at x 75. For
        // CaptionStart, the caption is measured in the font the printer has before the bold
        // 16-point title font below is set.
        const double centre = printer.scaleWidth() / 2;
        printer.paintPicture(
            picture,
            logo == LogoPlace::CaptionStart ? centre - printer.textWidth(caption) / 2 : centre - 15,
            5);
    }
    printer.setFontBold(true);
    printer.setFontSize(16);
    // The caption is measured again after the title font is set, so it is centred as printed, 50
    // mm down and below the logo.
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
        // Each heading returns to the left margin, because the previous section's printing moved
        // the current position.
        printer.setCurrentX(kMargin);
        printer.setFontBold(true);
        printer.setFontSize(14);
        printer.print(section.heading);
        printer.setFontBold(false);
        printer.setFontSize(10);
        printer.print();
        // The text is wrapped between equal left and right margins, and each line starts at the
        // left margin.
        printTextLines(printer, wrapTextToPrinter(printer, section.text, kMargin, kMargin),
                       kMargin);
        printer.print();
        printer.print();
    }
    // The document is ended even when every section was empty, so the logo and caption still
    // print.
    printer.endDoc();
}

void printSheetOf(QDialog* sheet, const std::vector<SheetSection>& sections,
                  const std::vector<QTextEdit*>& boxes, LogoPlace logo) {
    std::unique_ptr<PrinterDevice> printer = sheetPrinter(sheet);
    if (!printer) {
        return;
    }
    std::vector<PrintedSection> printed;
    // The boxes are indexed by section, so they must be at least as many as the sections and in
    // the same order as buildSheet returns them.
    for (size_t i = 0; i < sections.size(); ++i) {
        printed.push_back({sections[i].heading, boxes[i]->toPlainText()});
    }
    try {
        // The printed title is the dialog's window title.
        printPropertySheet(*printer, sheet->windowTitle(), printed, logo);
    } catch (const std::exception& error) {
        // The sheet did not reach the printer or its file: the user must not think it did.
        showInformation("The sheet could not be printed. " + QString::fromUtf8(error.what()));
    }
}

PrinterFactory setDefaultPrinterFactory(PrinterFactory factory) {
    // The old factory is moved out before it is replaced, so the caller gets it back to restore
    // later.
    PrinterFactory previous = std::move(defaultPrinterFactory());
    defaultPrinterFactory() = factory ? std::move(factory) : PrinterFactory(systemDefaultPrinter);
    return previous;
}

} // namespace vorn
