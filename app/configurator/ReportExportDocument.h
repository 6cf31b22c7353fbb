#pragma once
// The selection report as a word-processor document: the page header with the logo, the
// footer with the sales office, page 1 with the texts and page 2 with the three charts
// floating where its captions name them. Built from plain texts and chart pictures, so the
// same code serves the report window, the tests and the benchmark.
#include <QByteArray>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <cstdint>
#include <optional>

namespace vorn {

class LineChart;
namespace docx {
class WordDocument;
}

// A chart as the document shows it: a PNG picture and its natural size on the page.
struct ReportPicture {
    QByteArray png;
    QSizeF points;
};

struct ReportDocumentContent {
    std::uint8_t system = 1; // 1 Metric, 2 US: the date line and the captions of page 2
    QString pumpModel;       // the pump model text, ending in a line end
    QString date;            // empty: no date line
    QString reference;
    QString note;
    QString parameters;
    QString constraints;
    QString results;
    std::optional<QString> officeBlock; // none: an empty footer
    QString logoFile;                   // a missing file leaves the header empty
    ReportPicture power;                // MSChart2
    ReportPicture npsh;                 // MSChart3
    ReportPicture capacity;             // MSChart1
};

// Types the report into an empty document.
void buildReportDocument(docx::WordDocument& document, const ReportDocumentContent& content);

// The chart's picture, drawn at `pixels` (screen pixels, 96 to the inch) and sharper than
// the screen, with the size it takes on the page.
ReportPicture chartPicture(const LineChart& chart, QSize pixels);

} // namespace vorn
