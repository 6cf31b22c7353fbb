#include "ReportExportDocument.h"

#include "LineChart.h"
#include "WordDocument.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

namespace vorn {

using docx::BreakType;
using docx::ParagraphAlignment;
using docx::SeekView;
using docx::WordSelection;

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString lineEnds(int count) {
    return kCrLf.repeated(count);
}

void typeHeaderAndFooter(WordSelection& selection, const ReportDocumentContent& content) {
    selection.setSeekView(SeekView::CurrentPageHeader);
    selection.setAlignment(ParagraphAlignment::Centre);
    // A missing or damaged logo leaves the header empty; the report is still worth having.
    selection.addInlinePicture(content.logoFile);

    selection.setSeekView(SeekView::CurrentPageFooter);
    selection.setFontSize(7);
    selection.setAlignment(ParagraphAlignment::Centre);
    if (content.officeBlock) {
        selection.typeText(*content.officeBlock);
    }
    selection.setAlignment(ParagraphAlignment::Right);
}

void typeFirstPage(WordSelection& selection, const ReportDocumentContent& content) {
    selection.setSeekView(SeekView::MainDocument);
    selection.setFontSize(14);
    selection.setFontBold(true);
    selection.setAlignment(ParagraphAlignment::Centre);
    selection.typeText(content.pumpModel + kCrLf);
    selection.setFontSize(10);
    selection.setAlignment(ParagraphAlignment::Left);
    if (!content.date.isEmpty()) {
        selection.typeText("Date: " + content.date + kCrLf);
    }
    selection.typeText("Report Reference: " + content.reference + lineEnds(2));
    selection.typeText("Note: " + kCrLf);
    selection.setFontBold(false);
    selection.typeText(content.note + kCrLf);
    selection.setFontBold(true);
    selection.setFontSize(12);
    selection.typeText("Input Parameters and Constraints:" + lineEnds(2));

    // Parameters and constraints side by side in a section of two columns.
    selection.insertBreak(BreakType::SectionContinuous);
    selection.setFontSize(10);
    selection.setFontBold(false);
    selection.typeText(content.parameters + lineEnds(2));
    selection.typeText(content.constraints + kCrLf);
    selection.setTextColumns(2, false);
    selection.insertBreak(BreakType::SectionContinuous);
    selection.setTextColumns(1, false);

    selection.setFontSize(12);
    selection.setFontBold(true);
    selection.typeText("Pump results:" + lineEnds(2));
    selection.setFontSize(10);
    selection.setFontBold(false);
    selection.typeText(content.results);
    selection.insertBreak(BreakType::Page);
}

// The captions of page 2 lay out the places of the charts with tabs and empty lines: the
// pictures move up from the end of the captions, so the capacity caption stands twenty
// line ends below the first in both systems. Fewer, such as twelve, leave less room than the
// charts take: the NPSH and power charts would cover the pump model.
//
// The US power caption is too long for the default tab stops: six of them push it past the
// right margin and its last word wraps under the NPSH caption. One tab to a stop right at the
// margin keeps it on its line, ending where the text does and starting above its chart; the
// stop is that line's alone.
void typeChartCaptions(WordSelection& selection, std::uint8_t system) {
    if (system == 1) {
        selection.typeText("  NPSHr(rpm)" + QString(6, QLatin1Char('\t')) + "P(rpm)" +
                           lineEnds(20) + "  Q(p)" + lineEnds(2));
    } else if (system == 2) {
        selection.addTabStop({docx::WordDocument::kTextWidth, docx::TabAlignment::Right});
        selection.typeText("  NIPR = f(shaft speed)\tShaft Power = f(shaft Speed)" + kCrLf);
        selection.clearTabStops();
        selection.typeText(lineEnds(19) + "  Capacity = f(shaft speed)" + lineEnds(2));
    }
}

void typeSecondPage(docx::WordDocument& document, WordSelection& selection,
                    const ReportDocumentContent& content) {
    selection.setSeekView(SeekView::MainDocument);
    selection.setFontSize(14);
    selection.setFontBold(true);
    selection.setAlignment(ParagraphAlignment::Centre);
    selection.typeText(content.pumpModel + lineEnds(2));
    selection.setFontSize(12);
    selection.setAlignment(ParagraphAlignment::Left);
    typeChartCaptions(selection, content.system);

    for (const ReportPicture* chart : {&content.power, &content.npsh, &content.capacity}) {
        selection.pasteFloatingPicture(chart->png, chart->points);
    }
    // Each picture moves from the end of the captions to its place: shaft power on the
    // right and NPSH on the left under the first caption line, capacity under the last.
    struct Placing {
        double scale;
        double top;
        double left;
    };
    const Placing placings[] = {{0.75, -250, 290}, {0.75, -250, 30}, {1, 10, 50}};
    for (int i = 0; i < 3; ++i) {
        docx::FloatingPicture& shape = document.shape(i + 1);
        const Placing& placing = placings[i];
        shape.setWidth(shape.width() * placing.scale);
        shape.setHeight(shape.height() * placing.scale);
        shape.incrementTop(placing.top);
        shape.incrementLeft(placing.left);
    }
}

} // namespace

void buildReportDocument(docx::WordDocument& document, const ReportDocumentContent& content) {
    WordSelection selection(document);
    typeHeaderAndFooter(selection, content);
    typeFirstPage(selection, content);
    typeSecondPage(document, selection, content);
}

ReportPicture chartPicture(const LineChart& chart, QSize pixels) {
    constexpr int kOversample = 2;
    constexpr double kPointsPerPixel = 0.75; // 72 points and 96 pixels to the inch
    // No transparency: a plain RGB picture is smaller and quicker to compress.
    const QImage image = chart.picture(pixels, kOversample).convertToFormat(QImage::Format_RGB32);
    ReportPicture picture;
    QBuffer buffer(&picture.png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.write(image);
    picture.points = QSizeF(pixels) * kPointsPerPixel;
    return picture;
}

} // namespace vorn
