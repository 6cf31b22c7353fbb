// The parts of the package and their writing: the text of each story, the sections, the
// relationships, the content types, the styles and settings the layout relies on.
#include "WordDocument.h"
#include "ZipArchive.h"

#include <cmath>

namespace vorn::docx {

namespace {

constexpr const char* kRelationshipsNamespace =
    "http://schemas.openxmlformats.org/package/2006/relationships";
constexpr const char* kOfficeRelationships =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
constexpr const char* kWordContentType =
    "application/vnd.openxmlformats-officedocument.wordprocessingml.";
// The part names of the three stories, indexed like stories_: main text, header, footer.
constexpr const char* kStoryParts[] = {"document.xml", "header1.xml", "footer1.xml"};

// The format's name of an alignment, for paragraphs and tab stops alike: ParagraphAlignment
// and TabAlignment both number left, centred and right 0, 1 and 2.
template <class Alignment> QString alignmentValue(Alignment alignment) {
    // Any value other than 1 or 2 falls back to left.
    switch (static_cast<int>(alignment)) {
    case 1:
        return QStringLiteral("center");
    case 2:
        return QStringLiteral("right");
    default:
        return QStringLiteral("left");
    }
}

// An empty list writes no element, so the paragraph keeps only the document's default stops.
// Positions are converted from points to twentieths of a point: 72.5 pt gives 1450.
QString tabStopsXml(const std::vector<TabStop>& stops) {
    if (stops.empty()) {
        return {};
    }
    QString xml = QStringLiteral("<w:tabs>");
    for (const TabStop& stop : stops) {
        xml += QStringLiteral("<w:tab w:val=\"%1\" w:pos=\"%2\"/>")
                   .arg(alignmentValue(stop.alignment))
                   .arg(std::lround(stop.position * 20));
    }
    return xml + QStringLiteral("</w:tabs>");
}

// A part of the word-processing vocabulary: its root element around the content.
QString wordPartXml(const QString& root, const QString& content) {
    return QString::fromLatin1(kXmlDeclaration) +
           QStringLiteral("<%1 %2>%3</%1>")
               .arg(root, QString::fromLatin1(kWordNamespaces), content);
}

// Single line spacing and no space after a paragraph: the report lays out its second page
// with empty lines, which must each be one line high.
QString stylesXml() {
    // w:sz counts half-points, so 20 means Arial at 10 pt. A line value of 240 with the rule auto
    // is single spacing.
    return wordPartXml(
        "w:styles",
        "<w:docDefaults><w:rPrDefault><w:rPr>"
        "<w:rFonts w:ascii=\"Arial\" w:hAnsi=\"Arial\" w:eastAsia=\"Arial\" w:cs=\"Arial\"/>"
        "<w:sz w:val=\"20\"/><w:szCs w:val=\"20\"/></w:rPr></w:rPrDefault><w:pPrDefault><w:pPr>"
        "<w:spacing w:before=\"0\" w:after=\"0\" w:line=\"240\" w:lineRule=\"auto\"/>"
        "</w:pPr></w:pPrDefault></w:docDefaults>"
        "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\">"
        "<w:name w:val=\"Normal\"/><w:qFormat/></w:style>");
}

// Tab stops every half inch, which the captions of the report's second page count on.
QString settingsXml() {
    // A default stop of 720 twentieths of a point is the half inch.
    return wordPartXml("w:settings",
                       "<w:defaultTabStop w:val=\"720\"/><w:compat>"
                       "<w:compatSetting w:name=\"compatibilityMode\" "
                       "w:uri=\"http://schemas.microsoft.com/office/word\" w:val=\"15\"/>"
                       "</w:compat>");
}

// The package root relates only the main document. Every other part is reached through
// word/_rels/document.xml.rels.
QString packageRelationshipsXml() {
    return QString::fromLatin1(kXmlDeclaration) +
           QStringLiteral("<Relationships xmlns=\"%1\"><Relationship Id=\"rId1\" "
                          "Type=\"%2officeDocument\" Target=\"word/document.xml\"/>"
                          "</Relationships>")
               .arg(QString::fromLatin1(kRelationshipsNamespace),
                    QString::fromLatin1(kOfficeRelationships));
}

} // namespace

QString WordDocument::paragraphXml(const Paragraph& paragraph) const {
    QString xml = QStringLiteral("<w:p><w:pPr>%1<w:jc w:val=\"%2\"/>%3")
                      .arg(tabStopsXml(paragraph.tabStops), alignmentValue(paragraph.alignment),
                           runPropertiesXml(paragraph.mark));
    // A paragraph that ends a section carries that section's sectPr inside its pPr. This is how
    // every section except the last is closed.
    if (paragraph.endsSection >= 0) {
        xml += sectionXml(sections_[static_cast<std::size_t>(paragraph.endsSection)]);
    }
    xml += QLatin1String("</w:pPr>");
    for (const Run& run : paragraph.runs) {
        if (run.shape < 0) {
            xml += run.xml;
            continue;
        }
        // A copy of the picture takes the shape's current size and offset, so edits made through
        // FloatingPicture after pasting are written out.
        const FloatingPicture& shape = shapes_[static_cast<std::size_t>(run.shape)];
        DrawingPicture picture = shape.picture_;
        picture.points = shape.size_;
        xml += floatingPictureRunXml(picture, shape.offset_);
    }
    return xml + QLatin1String("</w:p>");
}

QString WordDocument::storyXml(const Story& story) const {
    QString xml;
    for (const Paragraph& paragraph : story.paragraphs) {
        xml += paragraphXml(paragraph);
    }
    return xml;
}

// A4 portrait, one-inch margins, header and footer half an inch from the edge.
QString WordDocument::sectionXml(const Section& section) const {
    QString xml = QStringLiteral("<w:sectPr>");
    // Every section refers to the same header and footer, and only if that story was used. The ids
    // must match the ones package adds to the document relationships.
    if (stories_[1].used) {
        xml += QLatin1String("<w:headerReference w:type=\"default\" r:id=\"rIdHeader\"/>");
    }
    if (stories_[2].used) {
        xml += QLatin1String("<w:footerReference w:type=\"default\" r:id=\"rIdFooter\"/>");
    }
    if (section.continuous) {
        xml += QLatin1String("<w:type w:val=\"continuous\"/>");
    }
    xml += QStringLiteral("<w:pgSz w:w=\"%1\" w:h=\"%2\"/>"
                          "<w:pgMar w:top=\"%3\" w:right=\"%3\" w:bottom=\"%3\" "
                          "w:left=\"%3\" w:header=\"720\" w:footer=\"720\" w:gutter=\"0\"/>")
               .arg(kPageWidthTwips)
               .arg(kPageHeightTwips)
               .arg(kMarginTwips);
    // A single-column section still writes w:cols with the same spacing, just without a count or
    // separator line.
    if (section.columns > 1) {
        xml += QStringLiteral("<w:cols w:num=\"%1\" w:space=\"720\" w:equalWidth=\"1\"%2/>")
                   .arg(section.columns)
                   .arg(section.lineBetween ? QStringLiteral(" w:sep=\"1\"") : QString());
    } else {
        xml += QLatin1String("<w:cols w:space=\"720\"/>");
    }
    return xml + QLatin1String("</w:sectPr>");
}

QString WordDocument::documentXml() const {
    // The last section has no closing paragraph, so its sectPr goes at the end of the body
    // instead.
    return wordPartXml("w:document", "<w:body>" + storyXml(stories_[0]) +
                                         sectionXml(sections_.back()) + "</w:body>");
}

QString WordDocument::relationshipsXml(const std::vector<Relationship>& relationships) const {
    QString xml = QString::fromLatin1(kXmlDeclaration) +
                  QStringLiteral("<Relationships xmlns=\"%1\">")
                      .arg(QString::fromLatin1(kRelationshipsNamespace));
    for (const Relationship& r : relationships) {
        // Only the target is escaped; the ids and types come from this code.
        xml += QStringLiteral("<Relationship Id=\"%1\" Type=\"%2\" Target=\"%3\"/>")
                   .arg(r.id, r.type, xmlEscaped(r.target));
    }
    return xml + QLatin1String("</Relationships>");
}

QString WordDocument::contentTypesXml() const {
    QString xml =
        QString::fromLatin1(kXmlDeclaration) +
        QStringLiteral("<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/"
                       "content-types\">"
                       "<Default Extension=\"rels\" "
                       "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
                       "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
                       "<Default Extension=\"png\" ContentType=\"image/png\"/>"
                       "<Default Extension=\"jpeg\" ContentType=\"image/jpeg\"/>");
    // Indexed like stories_ and kStoryParts. An unused header or footer gets no override, matching
    // package, which writes no part for it.
    const char* types[] = {"document.main+xml", "header+xml", "footer+xml"};
    for (std::size_t i = 0; i < stories_.size(); ++i) {
        if (stories_[i].used) {
            xml += QStringLiteral("<Override PartName=\"/word/%1\" ContentType=\"%2%3\"/>")
                       .arg(QString::fromLatin1(kStoryParts[i]),
                            QString::fromLatin1(kWordContentType), QString::fromLatin1(types[i]));
        }
    }
    // Styles and settings parts are always written, so they always get overrides.
    for (const char* part : {"styles", "settings"}) {
        xml += QStringLiteral("<Override PartName=\"/word/%1.xml\" ContentType=\"%2%1+xml\"/>")
                   .arg(QString::fromLatin1(part), QString::fromLatin1(kWordContentType));
    }
    return xml + QLatin1String("</Types>");
}

QByteArray WordDocument::package() const {
    const QString office = QString::fromLatin1(kOfficeRelationships);
    // The document's relationships are styles and settings first, then the header and footer under
    // the fixed ids that sectionXml refers to, then the main story's picture relationships.
    std::vector<Relationship> documentRelationships = {
        {"rIdStyles", office + "styles", "styles.xml"},
        {"rIdSettings", office + "settings", "settings.xml"}};
    if (stories_[1].used) {
        documentRelationships.push_back({"rIdHeader", office + "header", kStoryParts[1]});
    }
    if (stories_[2].used) {
        documentRelationships.push_back({"rIdFooter", office + "footer", kStoryParts[2]});
    }
    documentRelationships.insert(documentRelationships.end(), stories_[0].relationships.begin(),
                                 stories_[0].relationships.end());

    std::vector<ZipEntry> entries = {
        {"[Content_Types].xml", contentTypesXml().toUtf8()},
        {"_rels/.rels", packageRelationshipsXml().toUtf8()},
        {"word/document.xml", documentXml().toUtf8()},
        {"word/_rels/document.xml.rels", relationshipsXml(documentRelationships).toUtf8()},
        {"word/styles.xml", stylesXml().toUtf8()},
        {"word/settings.xml", settingsXml().toUtf8()}};
    // Root elements are indexed like stories_. Index 0 is not used because documentXml writes the
    // main story.
    const char* roots[] = {nullptr, "w:hdr", "w:ftr"};
    for (std::size_t i = 1; i < stories_.size(); ++i) {
        if (!stories_[i].used) {
            continue;
        }
        const QString part = QString::fromLatin1(kStoryParts[i]);
        const QString xml = QString::fromLatin1(kXmlDeclaration) +
                            QStringLiteral("<%1 %2>%3</%1>")
                                .arg(QString::fromLatin1(roots[i]),
                                     QString::fromLatin1(kWordNamespaces), storyXml(stories_[i]));
        entries.push_back({"word/" + part, xml.toUtf8()});
        // A header or footer with pictures needs its own relationships part, because picture
        // relationships belong to the story that holds them.
        if (!stories_[i].relationships.empty()) {
            entries.push_back({"word/_rels/" + part + ".rels",
                               relationshipsXml(stories_[i].relationships).toUtf8()});
        }
    }
    for (const Media& media : media_) {
        // Media entries pass false as the third ZipEntry field, which the XML entries leave at its
        // default.
        entries.push_back({"word/" + media.partName, media.bytes, false});
    }
    return zipArchive(entries);
}

} // namespace vorn::docx
