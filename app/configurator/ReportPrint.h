#pragma once
// The printed pages of the selection report, usually two. Page 1: the logo, the pump model,
// date, reference, notes, the input parameters with the constraints and the pump's results;
// texts too long for it go on, below the logo, on further pages. The last page: the logo,
// the pump model and the three performance charts. Every page ends with the chosen sales
// office's address block and "Page n/N", N the number of pages printed; no text reaches
// into the footer. The layout is a plain function over the texts and pictures, so it draws
// onto any printer device (paper, PDF).
#include "CResultSet.h"
#include "frmGraphReport.h"

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <cstdint>
#include <optional>

namespace vorn {

class PrinterDevice;

// Everything the pages show, read from the report window when the print starts.
struct PrintedReport {
    QString model; // ends with a line end, which leaves an empty line under the title
    QString date;
    QString reference;
    QString notes;
    QString parameters; // empty: no parameters and constraints block at all
    QString constraints;
    QString results; // empty: no results block
    QImage logo;     // null: the pages go without it
    QImage npshChart;
    QImage powerChart;
    QImage capacityChart;
    ResultSetPtr offices;
    std::optional<std::int32_t> officeId; // none: the page number without an office block
};

// One chart of page 2: its caption's position and the picture's place, in millimetres.
struct ReportChartPlace {
    QString caption;
    QPointF captionAt;
    QRectF picture;
};
struct ReportChartPlaces {
    ReportChartPlace npsh;
    ReportChartPlace power;
    ReportChartPlace capacity;
};
// The charts keep the size of the report charts window's controls, except that the NPSH
// chart stops where the power chart begins and no chart runs past `pageWidth`.
ReportChartPlaces reportChartPlaces(double pageWidth);

struct PrintOutcome {
    int failedSteps = 0;
    QString firstFailure; // the description of the first step that failed
    // Why the document could not be finished (a PDF file that could not be written whole):
    // then nothing at all was printed.
    QString documentFailure;
};

// Prints the pages and ends the document. A step that fails is skipped and the print goes
// on with the next; the outcome counts them.
PrintOutcome printReportPages(PrinterDevice& printer, const PrintedReport& report);

// The printed charts' titles: those of the shown charts window, except that the Metric
// capacity title has a blank after "RPM:".
ReportChartTitles printChartTitles(std::uint8_t system, const ReportWorkingPoint& point);

} // namespace vorn
