/*
 * Tests a printing layer that measures in millimetres of the printable area and writes real PDF
 * files. Its checks cover text measurement, how print moves the cursor and breaks pages, and page
 * flows that call back before a line would pass a bottom. Rehearsals must count pages without side
 * effects, and the printer chooser and PDF wrapping are checked too. tempPdf gives each test a
 * fresh file path, and countPages reads the finished file back. A file is counted only after
 * endDoc has run.
 */
#include "PrinterDevice.h"
#include "RuntimeError.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace vorn {
namespace {

// Uses VORN_TEST_TMP when it is set, otherwise the system temp directory, and creates it if
// missing.
QString tempPdf(const QString& name) {
    const QString dir = qEnvironmentVariable("VORN_TEST_TMP", QDir::tempPath());
    QDir().mkpath(dir);
    const QString path = dir + '/' + name;
    // Removing a stale file means existence checks and page counts see only this run's output.
    QFile::remove(path);
    return path;
}

// The page count of the document's page tree.
int countPages(const QString& path) {
    // Returns -1 when the file cannot be opened or holds no "/Count". Otherwise it takes the first
    // match in the bytes read as Latin-1.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const auto match = QRegularExpression(QStringLiteral("/Count (\\d+)"))
                           .match(QString::fromLatin1(file.readAll()));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

TEST(PrinterDevice, MeasuresInMillimetresOfThePrintableArea) {
    PrinterDevice printer(makePdfDevice(tempPdf("measure.pdf")));
    EXPECT_NEAR(printer.scaleWidth(), 190.0, 0.01); // A4 less 10 mm margins
    EXPECT_NEAR(printer.scaleHeight(), 277.0, 0.01);
    printer.setFontSize(12);
    EXPECT_GT(printer.textWidth("ab "), printer.textWidth("ab")); // trailing blanks count
    // Text split by CR LF is as wide as its widest line.
    EXPECT_DOUBLE_EQ(printer.textWidth("ab\r\nabcd"), printer.textWidth("abcd"));
    const double line = printer.textHeight("a");
    // 12 pt is 12 × 25.4 / 72 ≈ 4.23 mm.
    EXPECT_NEAR(line, 12 * 25.4 / 72, 2.0); // about the font size
    // Empty text still measures one line, and each further line adds one more.
    EXPECT_DOUBLE_EQ(printer.textHeight(""), line);
    EXPECT_DOUBLE_EQ(printer.textHeight("a\r\nb"), 2 * line);
    // Fonts are in points whatever the device's resolution: twice the size, twice the width.
    const double w12 = printer.textWidth("Pump results:");
    printer.setFontSize(24);
    EXPECT_NEAR(printer.textWidth("Pump results:"), 2 * w12, 0.05 * w12);
}

TEST(PrinterDevice, PrintMovesToTheNextLineAndBreaksPagesPastTheBottom) {
    const QString path = tempPdf("lines.pdf");
    {
        PrinterDevice printer(makePdfDevice(path));
        printer.setFontSize(14);
        printer.setFontBold(true);
        const double line = printer.textHeight("x");
        printer.setCurrentX(20);
        printer.setCurrentY(50);
        printer.print("Title");
        // Printing text returns X to 0 and moves Y down one line, and a bare print() only moves Y.
        EXPECT_DOUBLE_EQ(printer.currentX(), 0);
        EXPECT_DOUBLE_EQ(printer.currentY(), 50 + line);
        printer.print();
        EXPECT_DOUBLE_EQ(printer.currentY(), 50 + 2 * line);
        EXPECT_EQ(printer.pageCount(), 1);
        // Keeps printing until page two starts. The line that broke the page lands at its top, so
        // Y ends one line down.
        while (printer.pageCount() == 1) {
            printer.print("Line of a long text");
        }
        EXPECT_NEAR(printer.currentY(), line, 1e-9); // continued at the top of page 2
        printer.paintPicture(QImage(96, 48, QImage::Format_RGB32), 0, 100);
        // A print that keeps a top margin goes on below it.
        printer.setTopMargin(20);
        while (printer.pageCount() == 2) {
            printer.print("Line of a long text");
        }
        EXPECT_NEAR(printer.currentY(), 20 + line, 1e-9);
        // Ends the document while the printer is alive, so the file is whole before it is read
        // back.
        printer.endDoc();
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(4) == "%PDF");
    file.close();
    EXPECT_EQ(countPages(path), 3);
}

TEST(PrinterDevice, PageFlowTurnsThePageBeforeALineWouldPassItsBottom) {
    const QString path = tempPdf("flow.pdf");
    PrinterDevice printer(makePdfDevice(path));
    printer.setFontSize(12);
    const double line = printer.textHeight("x");
    int turns = 0;
    double footerY = 0;
    auto print = [&] {
        // Bottom 100: the callback prints a 6 pt footer at 110, turns the page and resumes at 30.
        printer.setPageFlow({100, [&] {
                                 ++turns;
                                 printer.setFontSize(6); // the footer's own font and place
                                 printer.setCurrentY(110);
                                 printer.print("Footer");
                                 footerY = printer.currentY();
                                 printer.newPage();
                                 printer.setCurrentY(30);
                             }});
        // Trace: "fits" ends at 100 − line and "fits exactly" ends at 100, so neither passes the
        // bottom. "goes on" would, so the callback runs once and the line prints at 30, leaving Y
        // at 30 + line.
        printer.setCurrentY(100 - 2 * line);
        printer.print("fits");
        printer.print("fits exactly"); // its bottom is the flow's bottom
        printer.print();               // an empty line turns no page
        printer.setCurrentX(20);
        printer.print("goes on");
        printer.endPageFlow();
    };
    // A rehearsal counts the pages and leaves everything as it was.
    printer.setCurrentY(5);
    // The rehearsal returns the two pages the run would fill. It leaves page count, Y and font
    // size as they were.
    EXPECT_EQ(printer.rehearse(print), 2);
    EXPECT_EQ(turns, 1);
    EXPECT_EQ(printer.pageCount(), 0);
    EXPECT_DOUBLE_EQ(printer.currentY(), 5);
    EXPECT_EQ(printer.fontSize(), 12);

    print();
    // One turn came from the rehearsal and one from this run.
    EXPECT_EQ(turns, 2);
    EXPECT_NEAR(footerY, 110 + printer.textHeight("x") * 6 / 12, 0.2); // printed in 6 pt
    // The waiting line printed at the top of the new page, in its own font.
    EXPECT_NEAR(printer.currentY(), 30 + line, 1e-9);
    // The footer's 6 pt does not outlast the callback.
    EXPECT_EQ(printer.fontSize(), 12);
    EXPECT_EQ(printer.pageCount(), 2);

    // A heading kept with its text: not enough room left turns the page at once.
    printer.setPageFlow({100, [&] {
                             printer.newPage();
                             printer.setCurrentY(30);
                         }});
    printer.setCurrentY(95);
    // 95 + 3 stays within 100, so no page turns.
    printer.keepTogether(3);
    EXPECT_EQ(printer.pageCount(), 2);
    // 95 plus two lines passes 100, so the flow's callback turns the page at once.
    printer.keepTogether(2 * line);
    EXPECT_EQ(printer.pageCount(), 3);
    EXPECT_DOUBLE_EQ(printer.currentY(), 30);
    printer.endPageFlow();
    printer.endDoc();
    // Page one, the page from the flow, and the page from keepTogether.
    EXPECT_EQ(countPages(path), 3);
}

TEST(PrinterDevice, PrintingToAPdfFileWritesTheFileWhole) {
    const QString path = tempPdf("to-file.pdf");
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    const QPageLayout layout(QPageSize(QPageSize::A5), QPageLayout::Landscape,
                             QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    printer->setPageLayout(layout);
    const int resolution = printer->resolution();
    // A QPrinter set to PDF output comes back as a PdfFile. It carries the printer's file name,
    // page layout and resolution.
    std::unique_ptr<QPagedPaintDevice> device = printedWhole(std::move(printer));
    const auto* file = dynamic_cast<const PdfFile*>(device.get());
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->fileName(), path);
    EXPECT_TRUE(file->pageLayout().isEquivalentTo(layout));
    EXPECT_EQ(file->resolution(), resolution);
    PrinterDevice pages(std::move(device));
    pages.print("Page 1/1");
    EXPECT_FALSE(QFile::exists(path)) << "written when the document ends";
    pages.endDoc();
    EXPECT_EQ(countPages(path), 1);

    // A printer that prints on paper stays the printer.
    auto paper = std::make_unique<QPrinter>();
    paper->setOutputFileName({});
    const QPrinter* chosen = paper.get();
    EXPECT_EQ(printedWhole(std::move(paper)).get(), chosen);
}

TEST(PrinterDevice, DialogStepCancelsWithErrorNumberAndPrintsNothing) {
    const QString path = tempPdf("cancel.pdf");
    {
        // While this scope lives, choosePrinter uses the given factory. A factory that yields no
        // device makes choosePrinter throw errCancel.
        PrinterFactoryScope cancel([](QWidget*) { return std::unique_ptr<QPagedPaintDevice>(); });
        try {
            choosePrinter();
            FAIL() << "no error";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), errCancel);
        }
    }
    EXPECT_FALSE(QFile::exists(path));
    // With the PDF factory, the chosen printer writes to path. One print plus newPage gives two
    // pages.
    PrinterFactoryScope pdf(pdfPrinterFactory(path));
    auto printer = choosePrinter();
    printer->print("Page 1/1");
    printer->newPage();
    printer->endDoc();
    EXPECT_EQ(countPages(path), 2);
}

TEST(PrinterDevice, PrintsThroughAPrinterAsThroughAPdfWriter) {
    const QString path = tempPdf("printer.pdf");
    auto qprinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    qprinter->setOutputFormat(QPrinter::PdfFormat);
    qprinter->setOutputFileName(path);
    qprinter->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                        QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
    // A high-resolution QPrinter with the same A4 and 10 mm margins must give the same scale as
    // the PDF device.
    PrinterDevice printer(std::move(qprinter));
    PrinterDevice pdf(makePdfDevice(tempPdf("same.pdf")));
    EXPECT_NEAR(printer.scaleWidth(), pdf.scaleWidth(), 0.01);
    printer.setFontSize(12);
    pdf.setFontSize(12);
    // The same text measures the same on devices of different resolution.
    EXPECT_NEAR(printer.textWidth("Notes: "), pdf.textWidth("Notes: "), 0.3);
    printer.print("Notes: ");
    printer.endDoc();
    EXPECT_EQ(countPages(path), 1);
}

} // namespace
} // namespace vorn
