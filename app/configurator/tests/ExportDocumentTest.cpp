// The report document built from plain content, without windows.
#include "DocxTestSupport.h"
#include "ReportExportDocument.h"
#include "WordDocument.h"

#include <QFont>
#include <QFontMetricsF>

#include <gtest/gtest.h>

#include <cmath>

using namespace vorn;
using namespace vorn::test;

TEST(ExportDocument, OtherSystemHasNoDateNorCaptionsButPlacesTheChartsAndMissingLogoIsNoFault) {
    ReportDocumentContent content;
    content.system = 0;
    content.pumpModel = "PD-40\r\n";
    content.reference = "R1";
    content.parameters = "Liquid Flow: 18 m3/h\r\n";
    content.constraints = "\r\n\r\n\r\n";
    content.results = "RPM: 1450 rev./min\r\n";
    content.logoFile = "/no/such/logo.jpg";
    const QByteArray png("\x89PNG\r\n\x1a\n", 8);
    content.power = {png, {270.75, 252.75}};
    content.npsh = {png, {276.75, 252.75}};
    content.capacity = {png, {399.75, 252.75}};
    docx::WordDocument document;
    buildReportDocument(document, content);
    const auto parts = docx::unzipArchive(document.package());

    const QByteArray body = parts.at("word/document.xml");
    const QStringList paragraphs = paragraphTexts(body);
    EXPECT_EQ(paragraphs.mid(0, 6),
              QStringList({"PD-40", "", "Report Reference: R1", "", "Note: ", ""}));
    EXPECT_FALSE(body.contains("Date: "));
    // Page 2 holds the model and its empty lines only; the pictures hang on the last one.
    EXPECT_EQ(paragraphs.mid(paragraphs.lastIndexOf("PD-40")), QStringList({"PD-40", "", "", ""}));
    EXPECT_EQ(elementsNamed(body, "wp:anchor").size(), 3u);
    // The office block is missing: the footer is its one empty, right-aligned paragraph.
    const QByteArray footer = parts.at("word/footer1.xml");
    EXPECT_EQ(paragraphTexts(footer), QStringList({""}));
    EXPECT_EQ(elementsNamed(footer, "w:jc")[0].value("w:val"), QLatin1String("right"));
    EXPECT_TRUE(elementsNamed(parts.at("word/header1.xml"), "w:drawing").empty());
}

namespace {

// The captions' font as the document sets it (Arial, or the face the system stands in for
// it), bold 12 pt, measured in points.
double captionWidth(const QString& text) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(1200); // a hundred pixels to the point, so hinting does not count
    font.setBold(true);
    font.setHintingPreference(QFont::PreferNoHinting);
    return QFontMetricsF(font).horizontalAdvance(text) / 100;
}

// The paragraphs, counted as paragraphTexts counts them, that carry tab stops of their own.
std::vector<qsizetype> paragraphsWithTabStops(const QByteArray& xml) {
    std::vector<qsizetype> found;
    qsizetype paragraph = -1;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.qualifiedName() == QLatin1String("w:p")) {
            ++paragraph;
        } else if (reader.isStartElement() && reader.qualifiedName() == QLatin1String("w:tabs")) {
            found.push_back(paragraph);
        }
    }
    return found;
}

} // namespace

TEST(ExportDocument, ChartCaptionsStayOnOneLineEachWithinTheText) {
    constexpr double kDefaultStop = 36; // every half inch, the document's default
    const double textWidth = docx::WordDocument::kTextWidth;
    for (const std::uint8_t system : {1, 2}) {
        SCOPED_TRACE(system);
        ReportDocumentContent content;
        content.system = system;
        content.pumpModel = "PD-40\r\n";
        docx::WordDocument document;
        buildReportDocument(document, content);
        const QByteArray body = docx::unzipArchive(document.package()).at("word/document.xml");
        const QStringList paragraphs = paragraphTexts(body);
        const qsizetype line = paragraphs.lastIndexOf("PD-40") + 3;
        ASSERT_LT(line, paragraphs.size());
        const QStringList pieces = paragraphs[line].split('\t', Qt::SkipEmptyParts);
        ASSERT_EQ(pieces.size(), 2) << paragraphs[line].toStdString();
        const double first = captionWidth(pieces[0]);
        const double second = captionWidth(pieces[1]);
        // Tab stops the captions set themselves, besides the default ones.
        std::vector<QXmlStreamAttributes> stops;
        for (const QXmlStreamAttributes& tab : elementsNamed(body, "w:tab")) {
            if (tab.hasAttribute("w:pos")) {
                stops.push_back(tab);
            }
        }
        if (system == 1) {
            // As ever: six tabs to the default stops, the second caption where the power
            // chart begins.
            EXPECT_EQ(paragraphs[line].count('\t'), 6);
            EXPECT_TRUE(stops.empty());
            double x = first;
            for (int tab = 0; tab < 6; ++tab) {
                x = (std::floor(x / kDefaultStop) + 1) * kDefaultStop;
            }
            EXPECT_EQ(x, 288);
            EXPECT_LE(x + second, textWidth);
        } else {
            // One tab to a stop that ends the power caption on the right margin: it starts
            // after the NPSH caption, never wraps under it.
            EXPECT_EQ(paragraphs[line].count('\t'), 1);
            ASSERT_FALSE(stops.empty());
            // The stop is the caption line's alone: the lines below it keep the default stops.
            EXPECT_EQ(paragraphsWithTabStops(body), std::vector<qsizetype>{line});
            EXPECT_EQ(stops[0].value("w:val"), QLatin1String("right"));
            EXPECT_EQ(stops[0].value("w:pos").toInt(), 9026);
            EXPECT_GT(textWidth - second, first + kDefaultStop / 2)
                << first << " + " << second << " of " << textWidth;
        }
    }
}
