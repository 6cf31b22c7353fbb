#pragma once
// The text layout of every printed page: wrapping a text between two margins, cutting the
// next word off a text, printing a text line by line (at a left edge or centred) and the
// address block of a sales office at the bottom of the page. All positions are in
// millimetres on the printer handed in; the routines skip a failing step and go on.
//
// None of them lets window events run while it works, so no handler can free or change
// what they are reading in the middle of a page.
#include "CResultSet.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace vorn {

class PrinterDevice;

// Width of the widest line of a text in the printer's current font.
using TextMeasure = std::function<double(const QString&)>;

// Word `word` from 1-based position `start` up to and including the next blank; returns
// the position after that blank, or 0 when the word taken was the last one.
std::int32_t getNextWord(std::int32_t start, QString& word, const QString& text);

// The wrapping rule: the text unchanged when it fits `availableWidth`; otherwise rebuilt
// word by word with CR LF before each word that would make the line being filled wider
// than the width, and within a word wider than the width before each letter that would.
// Every character of the text stays; only the breaks are added.
QString wrapText(const QString& text, double availableWidth, const TextMeasure& measure);

// Sets the printer to millimetres and wraps `text` to the printable width less the margins.
QString wrapTextToPrinter(PrinterDevice& printer, const QString& text, double leftMargin,
                          double rightMargin);

// Prints every non-empty piece of `text` between CR and LF as one line starting at x mm,
// or centred on the printable width when x is -1. Returns an empty text; printing that
// text adds one empty line, as the callers do after a block.
QString printTextLines(PrinterDevice& printer, const QString& text, double x);

// A page title: bold, `points` high, centred on the printable width with its top at y mm,
// then three empty lines, as the curve window and the property sheets open their pages.
void printPageTitle(PrinterDevice& printer, const QString& title, double points, double y);

// The address block of office `officeId` from a table of "TessaroOffice" rows, bold 6 pt,
// centred, ending two lines of `rightText` above the bottom of the printable area; then
// `rightText` (when not empty) from there, ending 10 mm from the right edge, so one of its
// lines stays free under it. An id that no row carries prints the first office. A table of
// zero rows, which holds no office, prints `rightText` alone; a table that reports no rows
// (-1), as a query that found nothing does, prints nothing.
void printOfficeFooter(PrinterDevice& printer, const CResultSet& offices, std::int32_t officeId,
                       const QString& rightText);

// The top edge (mm) of what printOfficeFooter prints with the same arguments: the text of
// the page above it must end there. The bottom of the printable area when it prints
// nothing. The printer's font is left as it was.
double officeFooterTop(PrinterDevice& printer, const CResultSet& offices, std::int32_t officeId,
                       const QString& rightText);

} // namespace vorn
