#include "ReportPrint.h"

#include "PrinterDevice.h"
#include "Printing.h"

#include <algorithm>
#include <exception>

namespace vorn {

namespace {

constexpr double kTwipsPerMm = 1440 / 25.4;
constexpr double kMargin = 20;    // left and right margin of the wrapped blocks
constexpr double kNpshWidth = 90; // where the power chart begins
// Where the text goes on on a page of its own: below the logo, where the charts page has
// its title.
constexpr double kContinuedTop = 35;
// What the text keeps clear above the footer, so that the two do not read as one.
constexpr double kFooterGap = 5;

double mm(double twips) {
    return twips / kTwipsPerMm;
}

void setFont(PrinterDevice& printer, bool bold, double points) {
    printer.setFontBold(bold);
    printer.setFontSize(points);
}

void printAt(PrinterDevice& printer, double x, const QString& text) {
    printer.setCurrentX(x);
    printer.print(text);
}

// The text broken to the page less both margins, every line at the left margin, and one
// empty line after it.
void printWrappedBlock(PrinterDevice& printer, const QString& text) {
    printer.print(
        printTextLines(printer, wrapTextToPrinter(printer, text, kMargin, kMargin), kMargin));
}

// Height of `lines` lines in the given font.
double linesHeight(PrinterDevice& printer, bool bold, double points, int lines) {
    setFont(printer, bold, points);
    return lines * printer.textHeight(QString());
}

// A bold heading at the left margin, an empty line and the text as a wrapped block. The
// heading goes onto the next page with the first line under it when they do not both fit.
void printHeadedBlock(PrinterDevice& printer, const QString& heading, const QString& text) {
    const double under = linesHeight(printer, false, 10, 2);
    printer.keepTogether(linesHeight(printer, true, 14, 1) + under);
    printAt(printer, kMargin, heading);
    setFont(printer, false, 10);
    printer.print();
    printWrappedBlock(printer, text);
}

void printTitle(PrinterDevice& printer, const QString& model, double points, double y) {
    setFont(printer, true, points);
    printer.setCurrentX((printer.scaleWidth() - printer.textWidth(model)) / 2);
    printer.setCurrentY(y);
    printer.print(model);
}

// The offices of the footer: with no office chosen, a table that holds none, so that the
// page number stands alone rather than an office the user did not pick.
const CResultSet& footerOffices(const PrintedReport& report) {
    static const CResultSet noOffice;
    return report.offices && report.officeId ? *report.offices : noOffice;
}

void printFooter(PrinterDevice& printer, const PrintedReport& report, const QString& page) {
    setFont(printer, true, 6);
    printOfficeFooter(printer, footerOffices(report), report.officeId.value_or(0), page);
}

// The pages of one print: the text pages, then the charts page, which is the last.
struct PageNumbers {
    int current = 1;
    int total = 0;
    QString text() const { return QStringLiteral("Page %1/%2").arg(current).arg(total); }
};

class Steps {
public:
    template <class Step> void operator()(Step&& step) {
        try {
            step();
        } catch (const std::exception& error) {
            if (outcome.failedSteps++ == 0) {
                outcome.firstFailure = QString::fromUtf8(error.what());
            }
        }
    }
    PrintOutcome outcome;
};

// The text stops where the footer begins: a full page ends with its footer and the text
// goes on below the logo of the next page.
void startTextFlow(PrinterDevice& printer, const PrintedReport& report, PageNumbers& pages) {
    const double footerTop =
        officeFooterTop(printer, footerOffices(report), report.officeId.value_or(0), pages.text());
    printer.setPageFlow({footerTop - kFooterGap, [&printer, &report, &pages] {
                             printFooter(printer, report, pages.text());
                             printer.newPage();
                             ++pages.current;
                             printer.paintPicture(report.logo, 4, 5);
                             printer.setCurrentY(kContinuedTop);
                         }});
}

// Page 1 and the pages its texts run on to, each with its footer.
void printTextPages(PrinterDevice& printer, const PrintedReport& report, Steps& step,
                    PageNumbers& pages) {
    step([&] { printer.setScaleMode(PrinterDevice::kScaleMillimetres); });
    step([&] { startTextFlow(printer, report, pages); });
    step([&] { printer.paintPicture(report.logo, 4, 5); });
    step([&] {
        printTitle(printer, report.model, 14, 50);
        printer.print();
    });
    step([&] {
        setFont(printer, true, 12);
        printAt(printer, kMargin, "Date: " + report.date);
        // Typed, so as long as the user made it: wrapped like the notes.
        printWrappedBlock(printer, "Report Reference: " + report.reference);
    });
    step([&] {
        printer.keepTogether(linesHeight(printer, true, 12, 2));
        printAt(printer, kMargin, "Notes: ");
        setFont(printer, false, 12);
        printWrappedBlock(printer, report.notes);
        printer.print();
        printer.print();
    });
    if (!report.parameters.isEmpty()) {
        step([&] {
            printHeadedBlock(printer, "Input Parameters and Constraints:", report.parameters);
            printer.print();
            printWrappedBlock(printer, report.constraints);
        });
    }
    if (!report.results.isEmpty()) {
        step([&] { printHeadedBlock(printer, "Pump results:", report.results); });
    }
    step([&] { printer.endPageFlow(); });
    step([&] { printFooter(printer, report, pages.text()); });
}

void printChartsPage(PrinterDevice& printer, const PrintedReport& report, Steps& step,
                     const PageNumbers& pages) {
    step([&] { printer.setScaleMode(PrinterDevice::kScaleMillimetres); });
    step([&] { printer.paintPicture(report.logo, 4, 5); });
    step([&] { printTitle(printer, report.model, 16, 35); });
    const ReportChartPlaces places = reportChartPlaces(printer.scaleWidth());
    const std::pair<const ReportChartPlace*, const QImage*> charts[] = {
        {&places.npsh, &report.npshChart},
        {&places.power, &report.powerChart},
        {&places.capacity, &report.capacityChart}};
    for (const auto& [place, picture] : charts) {
        step([&] {
            setFont(printer, true, 12);
            printer.setCurrentX(place->captionAt.x());
            printer.setCurrentY(place->captionAt.y());
            printer.print(place->caption);
            const QRectF& at = place->picture;
            printer.paintPicture(*picture, at.x(), at.y(), at.width(), at.height());
        });
    }
    step([&] { printFooter(printer, report, pages.text()); });
}

} // namespace

ReportChartPlaces reportChartPlaces(double pageWidth) {
    const double height = mm(frmGraphReport::kCapacityChartTwips.height());
    auto width = [pageWidth](double wanted, double x) {
        return std::max(0.0, std::min(wanted, pageWidth - x));
    };
    return {{"NPSHr(rpm)",
             {20, 45},
             {0, 50, std::min(width(mm(frmGraphReport::kNpshChartTwips.width()), 0), kNpshWidth),
              height}},
            {"P(rpm)",
             {100, 45},
             {90, 50, width(mm(frmGraphReport::kPowerChartTwips.width()), 90), height}},
            {"Q(p)",
             {20, 145},
             {0, 150, width(mm(frmGraphReport::kCapacityChartTwips.width()), 0), height}}};
}

PrintOutcome printReportPages(PrinterDevice& printer, const PrintedReport& report) {
    // The text pages are counted before the first is printed, so that every page can say
    // how many there are.
    PageNumbers pages;
    pages.total = printer.rehearse([&] {
        Steps rehearsal;
        PageNumbers counted;
        printTextPages(printer, report, rehearsal, counted);
    }) + 1;
    Steps step;
    printTextPages(printer, report, step, pages);
    step([&] {
        printer.newPage();
        ++pages.current;
    });
    printChartsPage(printer, report, step, pages);
    try {
        printer.endDoc();
    } catch (const std::exception& error) {
        step.outcome.documentFailure = QString::fromUtf8(error.what());
    }
    return step.outcome;
}

ReportChartTitles printChartTitles(std::uint8_t system, const ReportWorkingPoint& point) {
    ReportChartTitles titles = frmGraphReport::workingPointTitles(system, point);
    if (system == 1 && titles.capacity) {
        titles.capacity->replace(" | RPM:", " | RPM: ");
    }
    return titles;
}

} // namespace vorn
