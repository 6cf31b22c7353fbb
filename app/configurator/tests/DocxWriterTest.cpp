// The document writer on its own: a small document read back part by part.
#include "DocxTestSupport.h"
#include "JpegInfo.h"
#include "Logo.h"
#include "RuntimeError.h"
#include "TestDatabase.h"
#include "WordDocument.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace vorn;
using namespace vorn::docx;
using namespace vorn::test;

namespace {

// The attribute's value by its qualified name, or an empty string when the element lacks it, so
// the checks below can compare absent attributes with "".
QString attr(const QXmlStreamAttributes& attributes, const char* name) {
    return attributes.value(QLatin1String(name)).toString();
}

// The map orders parts by name, which is why the list of names checked below comes out sorted
// rather than in the order they were written.
std::map<QString, QByteArray> partsOf(const WordDocument& document) {
    return unzipArchive(document.package());
}

// The main part of the package; at() throws if the package has no such part, which fails the test.
QByteArray body(const WordDocument& document) {
    return partsOf(document).at("word/document.xml");
}

} // namespace

// A header with the logo, a footer and a body with text and a floating picture cover every kind of
// part the writer makes, so this package shows what a full document holds.
TEST(DocxWriter, PackageHoldsItsPartsAllWellFormed) {
    WordDocument document;
    WordSelection selection(document);
    selection.setSeekView(SeekView::CurrentPageHeader);
    ASSERT_TRUE(selection.addInlinePicture(logoFilePath()));
    selection.setSeekView(SeekView::CurrentPageFooter);
    selection.typeText("Office\r\n");
    selection.setSeekView(SeekView::MainDocument);
    selection.typeText("Body\r\n");
    // Only the eight-byte PNG signature at 100 by 50; the test expects it stored as the second
    // picture, after the logo.
    selection.pasteFloatingPicture(QByteArray("\x89PNG\r\n\x1a\n", 8), {100, 50});

    const auto parts = partsOf(document);
    QStringList names;
    for (const auto& [name, data] : parts) {
        names << name;
        if (name.endsWith(".xml") || name.endsWith(".rels")) {
            EXPECT_EQ(xmlError(data), "") << name.toStdString();
        }
    }
    // Both picture parts appear: image1 is the logo added first, image2 the pasted picture.
    EXPECT_EQ(names,
              QStringList({"[Content_Types].xml", "_rels/.rels", "word/_rels/document.xml.rels",
                           "word/_rels/header1.xml.rels", "word/document.xml", "word/footer1.xml",
                           "word/header1.xml", "word/media/image1.jpeg", "word/media/image2.png",
                           "word/settings.xml", "word/styles.xml"}));
    // The logo is related to the header, the chart to the body.
    EXPECT_TRUE(parts.at("word/_rels/header1.xml.rels").contains("media/image1.jpeg"));
    EXPECT_TRUE(parts.at("word/_rels/document.xml.rels").contains("media/image2.png"));
    const QByteArray types = parts.at("[Content_Types].xml");
    // Each XML part must be listed under its absolute name, with the leading slash.
    for (const char* part : {"/word/document.xml", "/word/header1.xml", "/word/footer1.xml",
                             "/word/styles.xml", "/word/settings.xml"}) {
        EXPECT_TRUE(types.contains(part)) << part;
    }
    // Every drawing has an id of its own.
    const auto drawings = elementsNamed(parts.at("word/header1.xml"), "wp:docPr");
    ASSERT_EQ(drawings.size(), 1u);
    // The header's drawing and the body's drawing live in different parts, yet their ids must
    // still differ.
    EXPECT_NE(attr(drawings[0], "id"), attr(elementsNamed(body(document), "wp:docPr")[0], "id"));
    // Single spacing, nothing after a paragraph, tab stops every half inch.
    const auto spacing = elementsNamed(parts.at("word/styles.xml"), "w:spacing");
    ASSERT_EQ(spacing.size(), 1u);
    EXPECT_EQ(attr(spacing[0], "w:after"), "0");
    // A line value of 240 with nothing after is single spacing; the default tab stop of 720 twips
    // is the half inch.
    EXPECT_EQ(attr(spacing[0], "w:line"), "240");
    EXPECT_EQ(attr(elementsNamed(parts.at("word/settings.xml"), "w:defaultTabStop")[0], "w:val"),
              "720");
}

TEST(DocxWriter, TextIsEscapedAndCharactersXmlForbidsAreDropped) {
    WordDocument document;
    WordSelection selection(document);
    // XML-special characters, control characters XML 1.0 forbids, a noncharacter and a lone
    // surrogate, then non-ASCII text that must survive whole; "%1" stays literal since arg() is
    // never called.
    const QString typed = QString("<a & b> \"q\" 'x' %1 ") + QChar(0x01) + QChar(0x0B) +
                          QChar(0x1F) + QChar(0xFFFE) + QChar(0xD800) + "end " +
                          QString::fromUtf8("\xC3\xA9\xF0\x9F\x98\x80");
    selection.typeText(typed);
    const QByteArray xml = body(document);
    EXPECT_EQ(xmlError(xml), "");
    // The special characters appear as entities in the raw XML, quotes and apostrophes included.
    EXPECT_TRUE(xml.contains("&lt;a &amp; b&gt; &quot;q&quot; &apos;x&apos;"));
    // The forbidden characters vanish without a trace, so "%1 " runs straight into "end ".
    EXPECT_EQ(paragraphTexts(xml).first(),
              QString("<a & b> \"q\" 'x' %1 end ") + QString::fromUtf8("\xC3\xA9\xF0\x9F\x98\x80"));
}

TEST(DocxWriter, LineEndsSplitParagraphsAndTabsAndBlanksStay) {
    WordDocument document;
    WordSelection selection(document);
    // CRLF, a lone CR and a lone LF each end a paragraph; the doubled CRLF yields an empty one,
    // and text without a line end still forms the last paragraph.
    selection.typeText("one\r\ntwo\rthree\nfour\r\n\r\n  a\tb\t\tc ");
    const QByteArray xml = body(document);
    EXPECT_EQ(paragraphTexts(xml),
              QStringList({"one", "two", "three", "four", "", "  a\tb\t\tc "}));
    // Every text element must ask for its blanks to be kept, or leading and trailing spaces would
    // be lost.
    for (const auto& text : elementsNamed(xml, "w:t")) {
        EXPECT_EQ(attr(text, "xml:space"), "preserve");
    }
}

// Sizes are written in half-points: 14 pt gives 28, 10.5 pt gives 21, 7 pt gives 14. The settings
// made after the last text reach only the final paragraph's mark.
TEST(DocxWriter, SizesInHalfPointsBoldAndAlignmentFollowTheSelection) {
    WordDocument document;
    WordSelection selection(document);
    selection.setFontSize(14);
    selection.setFontBold(true);
    selection.setAlignment(ParagraphAlignment::Centre);
    selection.typeText("Title\r\n");
    selection.setFontSize(10.5);
    selection.setFontBold(false);
    selection.setAlignment(ParagraphAlignment::Left);
    selection.typeText("text\r\n");
    selection.setFontSize(7);
    selection.setAlignment(ParagraphAlignment::Right);
    const QByteArray xml = body(document);

    QStringList sizes;
    for (const auto& size : elementsNamed(xml, "w:sz")) {
        sizes << attr(size, "w:val");
    }
    // Mark and run of the title, mark and run of the text, the mark of the last paragraph.
    EXPECT_EQ(sizes, QStringList({"28", "28", "21", "21", "14"}));
    // Only the title's mark and run carry bold; turning bold off writes no element at all.
    EXPECT_EQ(elementsNamed(xml, "w:b").size(), 2u);
    QStringList alignments;
    for (const auto& jc : elementsNamed(xml, "w:jc")) {
        alignments << attr(jc, "w:val");
    }
    // One alignment per paragraph, the empty last one included; Centre is written as "center".
    EXPECT_EQ(alignments, QStringList({"center", "left", "right"}));
}

// Two continuous breaks each close a section, and the body's closing section makes the third.
TEST(DocxWriter, SectionsColumnsAndPageBreak) {
    WordDocument document;
    WordSelection selection(document);
    selection.typeText("top\r\n");
    selection.insertBreak(BreakType::SectionContinuous);
    selection.typeText("left\r\nright\r\n");
    selection.setTextColumns(2, false);
    selection.insertBreak(BreakType::SectionContinuous);
    selection.setTextColumns(1, false);
    selection.typeText("after");
    selection.insertBreak(BreakType::Page);
    selection.typeText("page 2");
    const QByteArray xml = body(document);

    const auto sections = elementsNamed(xml, "w:sectPr");
    ASSERT_EQ(sections.size(), 3u);
    QStringList columns;
    for (const auto& cols : elementsNamed(xml, "w:cols")) {
        columns << attr(cols, "w:num") + "/" + attr(cols, "w:equalWidth") + "/" +
                       attr(cols, "w:sep");
    }
    // Only the middle section names two columns of equal width with no separator; the others carry
    // a cols element with no attributes, hence the empty fields.
    EXPECT_EQ(columns, QStringList({"//", "2/1/", "//"}));
    // The final section carries no type element.
    EXPECT_EQ(elementsNamed(xml, "w:type").size(), 2u); // both breaks continuous
    for (const auto& size : elementsNamed(xml, "w:pgSz")) {
        // A4 in twips, with margins of 1440 twips, an inch, on every side of every section.
        EXPECT_EQ(attr(size, "w:w"), "11906");
        EXPECT_EQ(attr(size, "w:h"), "16838");
    }
    for (const auto& margins : elementsNamed(xml, "w:pgMar")) {
        for (const char* side : {"w:top", "w:bottom", "w:left", "w:right"}) {
            EXPECT_EQ(attr(margins, side), "1440");
        }
    }
    const auto breaks = elementsNamed(xml, "w:br");
    ASSERT_EQ(breaks.size(), 1u);
    EXPECT_EQ(attr(breaks[0], "w:type"), "page");
    // Each section break leaves an empty paragraph behind it, and the page break is a single break
    // element that starts a paragraph of its own.
    EXPECT_EQ(paragraphTexts(xml),
              QStringList({"top", "", "left", "right", "", "after", "page 2"}));

    selection.setSeekView(SeekView::CurrentPageFooter);
    // A section break belongs only to the main document; asked for inside the footer, it throws.
    EXPECT_THROW(selection.insertBreak(BreakType::SectionContinuous), RuntimeError);
}

// Shapes are numbered from 1 in pasting order, so with two pasted, 0 and 3 are both refused.
TEST(DocxWriter, FloatingPicturesKeepTheirSizesAndMovesInEmu) {
    WordDocument document;
    WordSelection selection(document);
    selection.typeText("caption\r\n");
    const QByteArray png("\x89PNG\r\n\x1a\n", 8);
    selection.pasteFloatingPicture(png, {200, 100});
    selection.pasteFloatingPicture(png, {400, 180});
    FloatingPicture& first = document.shape(1);
    first.setWidth(first.width() * 0.75);
    first.setHeight(first.height() * 0.75);
    first.incrementTop(-250);
    first.incrementLeft(290);
    document.shape(2).incrementTop(10);
    EXPECT_THROW(document.shape(3), RuntimeError);
    EXPECT_THROW(document.shape(0), RuntimeError);

    const QByteArray xml = body(document);
    const auto extents = elementsNamed(xml, "wp:extent");
    ASSERT_EQ(extents.size(), 2u);
    // 12700 EMU to the point: 200 by 100 scaled by 0.75 gives 150 by 75 pt, and 400 pt gives
    // 5080000.
    EXPECT_EQ(attr(extents[0], "cx"), "1905000"); // 150 pt
    EXPECT_EQ(attr(extents[0], "cy"), "952500");  // 75 pt
    EXPECT_EQ(attr(extents[1], "cx"), "5080000");
    QXmlStreamReader reader(xml);
    QStringList offsets;
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement &&
            reader.qualifiedName() == QLatin1String("wp:posOffset")) {
            offsets << reader.readElementText();
        }
    }
    // Horizontal then vertical offset for each picture: 290 pt is 3683000, -250 pt is -3175000,
    // and the second picture's 10 pt down is 127000.
    EXPECT_EQ(offsets, QStringList({"3683000", "-3175000", "0", "127000"}));
    // Both hang on the paragraph the selection was in, the last one.
    EXPECT_EQ(xml.lastIndexOf("<w:p>"), xml.indexOf("<w:p>", xml.indexOf("caption")));
    EXPECT_LT(xml.lastIndexOf("<w:p>"), xml.indexOf("wp:anchor"));
}

TEST(DocxWriter, JpegSizeComesFromItsHeaderAndOnlyAJpegIsInserted) {
    QFile logo(logoFilePath());
    ASSERT_TRUE(logo.open(QIODevice::ReadOnly));
    const QByteArray jpeg = logo.readAll();
    const auto size = jpegSizeInPoints(jpeg);
    ASSERT_TRUE(size);
    // About 61 x 10 mm at the 300 dots per inch its header gives.
    EXPECT_NEAR(size->width() / 72 * 25.4, 61, 1.5);
    EXPECT_NEAR(size->height() / 72 * 25.4, 10, 1);
    // Forty bytes hold too little of the header to give a size.
    EXPECT_FALSE(jpegSizeInPoints(jpeg.left(40)));
    EXPECT_FALSE(jpegSizeInPoints("not a picture"));
    // Cut short with its header whole, or without its end marker: no whole picture.
    EXPECT_FALSE(jpegSizeInPoints(jpeg.left(jpeg.size() / 2)));
    EXPECT_FALSE(jpegSizeInPoints(jpeg.chopped(1)));
    EXPECT_TRUE(jpegSizeInPoints(jpeg + "bytes after the end"));
    // A segment whose length runs past the file: the chain of segments is broken.
    QByteArray damaged = jpeg;
    damaged[4] = '\x7f'; // the first segment's length, high byte
    EXPECT_FALSE(jpegSizeInPoints(damaged));

    // A text file named as a JPEG, a logo missing its last 1000 bytes, and a path that does not
    // exist: all three are refused.
    const std::string other = testDatabasePath("not-a-logo.jpg");
    QFile text(QString::fromStdString(other));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("plain text");
    text.close();
    const std::string cut = testDatabasePath("cut-logo.jpg");
    QFile cutLogo(QString::fromStdString(cut));
    ASSERT_TRUE(cutLogo.open(QIODevice::WriteOnly));
    cutLogo.write(jpeg.left(jpeg.size() - 1000));
    cutLogo.close();
    WordDocument document;
    WordSelection selection(document);
    selection.setSeekView(SeekView::CurrentPageHeader);
    EXPECT_FALSE(selection.addInlinePicture(QString::fromStdString(other)));
    EXPECT_FALSE(selection.addInlinePicture(QString::fromStdString(cut)));
    EXPECT_FALSE(selection.addInlinePicture("/no/such/logo.jpg"));
    const auto parts = partsOf(document);
    // A refused picture leaves no trace: the header gets no relations part and no drawing.
    EXPECT_EQ(parts.count("word/_rels/header1.xml.rels"), 0u);
    EXPECT_TRUE(elementsNamed(parts.at("word/header1.xml"), "w:drawing").empty());
}

TEST(DocxWriter, ANonZipIsRefused) {
    // Unzipping bytes that are not an archive throws instead of returning an empty map.
    EXPECT_THROW(unzipArchive("not a zip"), RuntimeError);
}
