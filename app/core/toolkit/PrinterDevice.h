#pragma once
// The printed page as the program's printing code sees it: a millimetre scale whose origin
// is the top left corner of the printable area, a current position (CurrentX, CurrentY: the
// top left of the next printed text), a current font, text measures in millimetres, line
// printing that moves to the next line, pictures, pages and the end of the document.
//
// Positions are converted to device units with the device's resolution; fonts are given in
// points and the painter scales them for the device itself, so no painter transform is used
// (a transform would scale the fonts a second time).
//
// A print that runs past the bottom of the printable area starts a new page by itself and
// continues near its top, as a line printer does: below the print's top margin, each line
// at its own x, so a text printed at margins keeps them there. A print whose pages end
// with a footer sets a page flow instead: the page then ends where the footer begins, and
// the print's own page turn finishes it. Only text that is drawn breaks the page: empty
// lines past the bottom just move the position, so they leave no blank page behind.
//
// A rehearsal runs a print without putting anything on paper, so that the print knows how
// many pages it takes ("Page n/N") before it prints the first.
#include "HookScope.h"

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QPrinter;
class QWidget;

namespace vorn {

class PrinterDevice {
public:
    static constexpr int kScaleMillimetres = 6;

    // Prints onto `device` (a QPrinter for real printing, a PdfFile for files), which the
    // printer owns from now on. The font starts as the application's font at 10 points.
    explicit PrinterDevice(std::unique_ptr<QPagedPaintDevice> device);
    ~PrinterDevice(); // ends the document when endDoc was not called, quietly
    PrinterDevice(const PrinterDevice&) = delete;
    PrinterDevice& operator=(const PrinterDevice&) = delete;

    // Only millimetres are known; each print still names the scale it works in.
    void setScaleMode(int mode);
    int scaleMode() const { return kScaleMillimetres; }
    // Width and height of the printable area, in millimetres.
    double scaleWidth() const;
    double scaleHeight() const;

    // Where text goes on at the top of a page the print turns by itself, in millimetres
    // below the top of the printable area; 0 until a print sets it. A print that keeps a
    // left margin keeps the same one at the top.
    double topMargin() const { return topMargin_; }
    void setTopMargin(double mm) { topMargin_ = mm; }

    double currentX() const { return x_; }
    void setCurrentX(double x) { x_ = x; }
    double currentY() const { return y_; }
    void setCurrentY(double y) { y_ = y; }

    QFont font() const { return font_; }
    void setFont(const QFont& font);
    bool fontBold() const { return font_.bold(); }
    void setFontBold(bool bold);
    double fontSize() const { return font_.pointSizeF(); }
    void setFontSize(double points);
    QString fontName() const { return font_.family(); }
    void setFontName(const QString& family);

    // In the current font, in millimetres: the width of the widest line (trailing blanks
    // count), and the height of all lines together (one line for an empty text).
    double textWidth(const QString& text) const;
    double textHeight(const QString& text) const;

    // Prints the text at the current position, then moves to the start of the next line
    // (CurrentX = 0, CurrentY one line lower). Line breaks in the text (CR LF, CR or LF)
    // start further lines at x = 0. print() alone prints an empty line. Without a page flow,
    // a line of text that would pass the bottom of the page starts the next page and prints
    // there at the top margin, at its own x.
    void print(const QString& text = {});

    // Draws a picture with its top left at (x, y) mm, in its own physical size (from its
    // dots per metre; 96 dpi when it has none) or stretched to w by h mm.
    void paintPicture(const QImage& picture, double x, double y);
    void paintPicture(const QImage& picture, double x, double y, double w, double h);

    // Ends the page and starts the next; the position goes back to (0, 0).
    void newPage();

    // While a flow is set, a line of text whose bottom would come below `bottom` mm first
    // calls `turnPage`, which finishes the page (its footer), starts the next and leaves the
    // position where the text goes on; the line then prints there at its own x and in its
    // own font. The flow is off while `turnPage` runs.
    struct PageFlow {
        double bottom = 0;
        std::function<void()> turnPage;
    };
    void setPageFlow(PageFlow flow);
    void endPageFlow();
    // Turns the page now when `height` mm of text would not fit above the flow's bottom, so
    // that a heading stays with the lines under it.
    void keepTogether(double height);

    // Runs `print` without drawing or starting pages on the device; it measures, places and
    // turns pages as on paper. Gives how many pages it took, counting the one in progress;
    // position, font, flow and page count are as before afterwards.
    int rehearse(const std::function<void()>& print);
    // Ends the document: the pages go to the printer (or file). Later calls do nothing. A
    // printer that does not take the document, or a PDF file that cannot be written whole
    // (PdfFile), throws RuntimeError with the reason.
    void endDoc();

    // Pages begun so far (1 once anything was printed or a page was started).
    int pageCount() const { return pages_; }
    QPagedPaintDevice* device() const { return device_.get(); }

private:
    QPainter& painter();
    double unitsPerMm() const;
    double lineHeight() const;
    void breakPageIfNeeded(double height);
    void turnFlowPage();
    void drawLine(const QString& line);

    std::unique_ptr<QPagedPaintDevice> device_;
    QPainter painter_;
    QFont font_;
    double x_ = 0;
    double y_ = 0;
    double topMargin_ = 0;
    int pages_ = 0;
    bool ended_ = false;
    bool rehearsing_ = false;
    std::optional<PageFlow> flow_;
};

namespace detail {
struct PdfPages {
    QBuffer pages;
};
} // namespace detail

// A PDF document for a file: the pages are made in memory and the file is written whole
// when the document ends (PrinterDevice::endDoc), so a file that cannot be written (a full
// disk) is told with its reason and leaves no half-written file behind.
class PdfFile : private detail::PdfPages, public QPdfWriter {
public:
    explicit PdfFile(const QString& fileName);
    QString fileName() const { return fileName_; }
    // Writes the pages made so far to the file (writeFileWhole); RuntimeError 75 with the
    // reason when it cannot.
    void save() const;

private:
    QString fileName_;
};

// Where printed pages go. The program's default shows the printer dialog and returns the
// chosen printer, or a PdfFile where the user chose to print to a PDF file; tests install
// a factory that writes a PDF file. A factory cancels by returning nullptr (or throwing
// RuntimeError 32755).
using PrinterFactory = std::function<std::unique_ptr<QPagedPaintDevice>(QWidget* parent)>;
PrinterFactory setPrinterFactory(PrinterFactory factory); // empty restores the dialog

// The printer the user chose, or a PdfFile with its file name, page layout and resolution
// where the user chose to print to a PDF file.
std::unique_ptr<QPagedPaintDevice> printedWhole(std::unique_ptr<QPrinter> printer);

// The printer dialog step: asks where to print (through the installed factory) and returns
// the printer ready to print. Cancel throws RuntimeError 32755 and nothing is printed.
std::unique_ptr<PrinterDevice> choosePrinter(QWidget* parent = nullptr);

// A PdfFile on `fileName`: A4 portrait, 10 mm margins, 300 dpi.
std::unique_ptr<QPagedPaintDevice> makePdfDevice(const QString& fileName);
// A factory that hands out makePdfDevice(fileName) for tests and file output.
PrinterFactory pdfPrinterFactory(const QString& fileName);

// Installs a printer factory for one scope (tests: pdfPrinterFactory).
using PrinterFactoryScope = HookScope<PrinterFactory, &setPrinterFactory>;

} // namespace vorn
