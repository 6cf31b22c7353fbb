// The report document built from plain content, without windows.
#include "DocxTestSupport.h"
#include "ReportExportDocument.h"
#include "WordDocument.h"

#include <gtest/gtest.h>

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
