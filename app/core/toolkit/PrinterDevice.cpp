/*
 * Drives a paged device through one QPainter in millimetres: positions are multiplied by the
 * device's logical dots per millimetre just before drawing, and font measures are divided back.
 * The painter begins on the first drawing call. drawLine breaks pages against the printable height
 * or a page flow's bottom. A rehearsal runs the same path with drawing and device pages skipped.
 * choosePrinter asks the process-wide printer factory for its device, and named PDF output goes to
 * a PdfFile that is written once at endDoc.
 */
#include "PrinterDevice.h"

#include "RuntimeError.h"
#include "WholeFile.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>

#include <algorithm>
#include <utility>

namespace vorn {

namespace {
constexpr double kMmPerInch = 25.4;
// Resolution assumed for a picture without dots per metre.
constexpr double kScreenDpi = 96.0;
constexpr double kTolerance = 1e-6; // mm: a line ending exactly at the bottom still fits
constexpr int errPrinter = 482;

// CR LF is tried before a lone CR or LF, so a Windows break counts once; an empty text splits into
// one empty line.
QStringList splitLines(const QString& text) {
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    return text.split(breaks);
}

// A rejected dialog yields nullptr, which choosePrinter turns into a cancel.
std::unique_ptr<QPagedPaintDevice> askForPrinter(QWidget* parent) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dialog(printer.get(), parent);
    if (dialog.exec() != QDialog::Accepted) {
        return nullptr;
    }
    return printedWhole(std::move(printer));
}

// Runs its function when the scope ends, however it ends.
template <class F> struct AtExit {
    explicit AtExit(F fn) : f(std::move(fn)) {}
    F f;
    AtExit(const AtExit&) = delete;
    AtExit& operator=(const AtExit&) = delete;
    // Runs in a destructor, possibly while an exception unwinds, so the function must not throw.
    ~AtExit() { f(); }
};
template <class F> AtExit(F) -> AtExit<F>;

// Starts as the printer dialog, and setPrinterFactory puts the dialog back when given an empty
// function, so choosePrinter never calls an empty factory.
PrinterFactory& factory() {
    static PrinterFactory current = askForPrinter;
    return current;
}
} // namespace

PrinterDevice::PrinterDevice(std::unique_ptr<QPagedPaintDevice> device)
    : device_(std::move(device)), font_(QGuiApplication::font().family(), 10) {}

PrinterDevice::~PrinterDevice() {
    try {
        endDoc();
    } catch (const std::exception&) {
        // Whoever needs to know ends the document first.
    }
}

void PrinterDevice::setScaleMode(int /*mode*/) {}

// The paint rect leaves out the page margins: for makePdfDevice's A4 with 10 mm margins the width
// is 210 − 20 = 190 mm, the height 297 − 20 = 277 mm.
double PrinterDevice::scaleWidth() const {
    return device_->pageLayout().paintRect(QPageLayout::Millimeter).width();
}

double PrinterDevice::scaleHeight() const {
    return device_->pageLayout().paintRect(QPageLayout::Millimeter).height();
}

void PrinterDevice::setFont(const QFont& font) {
    font_ = font;
}
void PrinterDevice::setFontBold(bool bold) {
    font_.setBold(bold);
}
void PrinterDevice::setFontSize(double points) {
    font_.setPointSizeF(points);
}
void PrinterDevice::setFontName(const QString& family) {
    font_.setFamily(family);
}

// Vertical resolution; x conversions use logicalDpiX, so a device with unequal resolutions still
// maps each axis right. At 300 dpi: 300 / 25.4 ≈ 11.81 units per mm.
double PrinterDevice::unitsPerMm() const {
    return device_->logicalDpiY() / kMmPerInch;
}

double PrinterDevice::lineHeight() const {
    return QFontMetricsF(font_, device_.get()).lineSpacing() / unitsPerMm();
}

double PrinterDevice::textWidth(const QString& text) const {
    const QFontMetricsF metrics(font_, device_.get());
    double widest = 0;
    for (const QString& line : splitLines(text)) {
        // horizontalAdvance counts trailing blanks, which the line breaking relies on.
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    // Widths run along x, so the horizontal resolution converts them.
    return widest / (device_->logicalDpiX() / kMmPerInch);
}

double PrinterDevice::textHeight(const QString& text) const {
    // Two line breaks give three lines, so three line heights.
    return static_cast<double>(splitLines(text).size()) * lineHeight();
}

// After endDoc any drawing throws; a device that will not begin throws too.
QPainter& PrinterDevice::painter() {
    if (ended_) {
        throw RuntimeError(errPrinter, "Printer error");
    }
    if (!painter_.isActive()) {
        if (!painter_.begin(device_.get())) {
            throw RuntimeError(errPrinter, "Printer error");
        }
        pages_ = 1;
    }
    return painter_;
}

void PrinterDevice::breakPageIfNeeded(double height) {
    if (flow_) {
        if (y_ + height > flow_->bottom + kTolerance) {
            turnFlowPage();
        }
    } else if (y_ + height > scaleHeight() + kTolerance && y_ > topMargin_) {
        // The line goes on at the top of the next page where it was to start, below the top
        // margin: a text printed at a margin keeps its margins there.
        const double x = x_;
        // newPage sets x to 0, hence the saved x.
        newPage();
        x_ = x;
        y_ = topMargin_;
    }
}

void PrinterDevice::turnFlowPage() {
    // The footer that the turn prints goes below the flow's bottom; the text that waits
    // keeps its place on the line and its font.
    std::optional<PageFlow> flow = std::exchange(flow_, std::nullopt);
    // The captures copy x and font before turnPage runs; AtExit puts them and the flow back even
    // when turnPage throws.
    const AtExit back{[&, x = x_, font = font_] {
        flow_ = std::move(flow);
        x_ = x;
        font_ = font;
    }};
    // With the flow off, the footer's lines below the bottom cannot start another turn.
    flow->turnPage();
}

void PrinterDevice::setPageFlow(PageFlow flow) {
    flow_ = std::move(flow);
}

void PrinterDevice::endPageFlow() {
    flow_.reset();
}

// Without a flow this does nothing.
void PrinterDevice::keepTogether(double height) {
    if (flow_ && y_ + height > flow_->bottom + kTolerance) {
        turnFlowPage();
    }
}

int PrinterDevice::rehearse(const std::function<void()>& print) {
    // Everything the print may change is copied by value and put back when the rehearsal ends;
    // ended_ and the painter stay untouched.
    const AtExit back{[&, x = x_, y = y_, font = font_, pages = pages_, flow = flow_] {
        x_ = x;
        y_ = y;
        font_ = font;
        pages_ = pages;
        flow_ = flow;
        rehearsing_ = false;
    }};
    rehearsing_ = true;
    // The count starts at one page, the page in progress.
    pages_ = 1;
    print();
    // Read before AtExit's destructor puts the old count back.
    return pages_;
}

void PrinterDevice::drawLine(const QString& line) {
    const double height = lineHeight();
    if (!line.isEmpty()) {
        // Only drawn text starts a new page, so empty lines past the bottom leave no blank
        // page behind.
        breakPageIfNeeded(height);
        // The page break above still runs in a rehearsal and counts its page, but nothing is
        // drawn.
        if (rehearsing_) {
            y_ += height;
            return;
        }
        QPainter& p = painter();
        p.setFont(font_);
        const QFontMetricsF metrics(font_, device_.get());
        const double dpmmX = device_->logicalDpiX() / kMmPerInch;
        // QPainter places text by its baseline, so adding the ascent puts the top of the text at
        // y.
        p.drawText(QPointF(x_ * dpmmX, y_ * unitsPerMm() + metrics.ascent()), line);
    }
    // Empty lines still advance y, past the bottom if need be.
    y_ += height;
}

void PrinterDevice::print(const QString& text) {
    const QStringList lines = splitLines(text);
    for (int i = 0; i < lines.size(); ++i) {
        // Only later lines go back to x = 0; the first starts at the current x.
        if (i > 0) {
            x_ = 0;
        }
        drawLine(lines[i]);
    }
    x_ = 0;
}

void PrinterDevice::paintPicture(const QImage& picture, double x, double y) {
    // Dots per metre / 1000 gives dots per mm: a 300 dpi image has about 11811 per metre, 11.8 per
    // mm, so 1181 pixels are 100 mm.
    const double dpmX =
        picture.dotsPerMeterX() > 0 ? picture.dotsPerMeterX() / 1000.0 : kScreenDpi / kMmPerInch;
    const double dpmY =
        picture.dotsPerMeterY() > 0 ? picture.dotsPerMeterY() / 1000.0 : kScreenDpi / kMmPerInch;
    paintPicture(picture, x, y, picture.width() / dpmX, picture.height() / dpmY);
}

void PrinterDevice::paintPicture(const QImage& picture, double x, double y, double w, double h) {
    if (rehearsing_) {
        return;
    }
    QPainter& p = painter();
    const double dpmmX = device_->logicalDpiX() / kMmPerInch;
    const double dpmmY = unitsPerMm();
    p.drawImage(QRectF(x * dpmmX, y * dpmmY, w * dpmmX, h * dpmmY), picture);
}

void PrinterDevice::newPage() {
    if (rehearsing_) {
        ++pages_;
        x_ = 0;
        y_ = 0;
        return;
    }
    // Begins the painter first, so a page started before any text still has a first page to end.
    painter();
    device_->newPage();
    ++pages_;
    x_ = 0;
    y_ = 0;
}

void PrinterDevice::endDoc() {
    if (rehearsing_ || ended_) {
        return;
    }
    // Set before anything can fail, so the destructor does not try the end again.
    ended_ = true;
    if (!painter_.isActive()) {
        return; // nothing was printed
    }
    if (!painter_.end()) {
        throw RuntimeError(errPrinter, "Printer error");
    }
    // The file is written only after the painter has finished the PDF into memory.
    if (const auto* file = dynamic_cast<const PdfFile*>(device_.get())) {
        file->save();
    }
}

// PdfPages is the first base, so the buffer exists before QPdfWriter is built on it.
PdfFile::PdfFile(const QString& fileName) : QPdfWriter(&pages), fileName_(fileName) {
    pages.open(QIODevice::WriteOnly);
}

void PdfFile::save() const {
    writeFileWhole(fileName_, pages.data());
}

std::unique_ptr<QPagedPaintDevice> printedWhole(std::unique_ptr<QPrinter> printer) {
    // The printer's own PDF output writes as it goes and keeps quiet about a file it could
    // not finish: the same pages go to a PdfFile instead.
    if (printer->outputFormat() != QPrinter::PdfFormat || printer->outputFileName().isEmpty()) {
        return printer;
    }
    auto file = std::make_unique<PdfFile>(printer->outputFileName());
    // The dialog's settings go over, so the file matches what the user chose.
    file->setResolution(printer->resolution());
    file->setPageLayout(printer->pageLayout());
    file->setCreator(printer->creator());
    file->setTitle(printer->docName());
    return file;
}

PrinterFactory setPrinterFactory(PrinterFactory next) {
    PrinterFactory previous = std::move(factory());
    factory() = next ? std::move(next) : PrinterFactory(askForPrinter);
    return previous;
}

std::unique_ptr<PrinterDevice> choosePrinter(QWidget* parent) {
    std::unique_ptr<QPagedPaintDevice> device = factory()(parent);
    if (!device) {
        throw RuntimeError(errCancel);
    }
    return std::make_unique<PrinterDevice>(std::move(device));
}

std::unique_ptr<QPagedPaintDevice> makePdfDevice(const QString& fileName) {
    auto writer = std::make_unique<PdfFile>(fileName);
    writer->setResolution(300);
    writer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
    writer->setCreator(QStringLiteral("VORN"));
    return writer;
}

PrinterFactory pdfPrinterFactory(const QString& fileName) {
    // The name is captured by value; each call makes a fresh PdfFile on it.
    return [fileName](QWidget*) { return makePdfDevice(fileName); };
}

} // namespace vorn
