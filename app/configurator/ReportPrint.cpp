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

// The charts window's controls, in twips.
constexpr double kChartHeight = 5055;
constexpr double kNpshChartWidth = 5535;
constexpr double kPowerChartWidth = 5415;
constexpr double kCapacityChartWidth = 10935;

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

// A bold heading at the left margin, an empty line and the text as a wrapped block.
void printHeadedBlock(PrinterDevice& printer, const QString& heading, const QString& text) {
    setFont(printer, true, 14);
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

void printFooter(PrinterDevice& printer, const PrintedReport& report, const QString& page) {
    setFont(printer, true, 6);
    if (report.offices && report.officeId) {
        printOfficeFooter(printer, *report.offices, *report.officeId, page);
    } else {
        // No office chosen: a table without offices leaves the page number alone.
        printOfficeFooter(printer, CResultSet(), 0, page);
    }
}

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

void printFirstPage(PrinterDevice& printer, const PrintedReport& report, Steps& step) {
    step([&] { printer.setScaleMode(PrinterDevice::kScaleMillimetres); });
    step([&] { printer.paintPicture(report.logo, 4, 5); });
    step([&] {
        printTitle(printer, report.model, 14, 50);
        printer.print();
    });
    step([&] {
        setFont(printer, true, 12);
        printAt(printer, kMargin, "Date: " + report.date);
        printAt(printer, kMargin, "Report Reference: " + report.reference);
        printer.print();
    });
    step([&] {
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
    step([&] { printFooter(printer, report, "Page 1/2"); });
}

void printSecondPage(PrinterDevice& printer, const PrintedReport& report, Steps& step) {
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
    step([&] { printFooter(printer, report, "Page 2/2"); });
}

} // namespace

ReportChartPlaces reportChartPlaces(double pageWidth) {
    const double height = mm(kChartHeight);
    auto width = [pageWidth](double wanted, double x) {
        return std::max(0.0, std::min(wanted, pageWidth - x));
    };
    return {{"NPSHr(rpm)",
             {20, 45},
             {0, 50, std::min(width(mm(kNpshChartWidth), 0), kNpshWidth), height}},
            {"P(rpm)", {100, 45}, {90, 50, width(mm(kPowerChartWidth), 90), height}},
            {"Q(p)", {20, 145}, {0, 150, width(mm(kCapacityChartWidth), 0), height}}};
}

PrintOutcome printReportPages(PrinterDevice& printer, const PrintedReport& report) {
    Steps step;
    printFirstPage(printer, report, step);
    step([&] { printer.newPage(); });
    printSecondPage(printer, report, step);
    step([&] { printer.endDoc(); });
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
