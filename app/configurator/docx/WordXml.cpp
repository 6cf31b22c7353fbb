/*
 * Builds the WordprocessingML markup of a document part as plain strings. Text passes through
 * xmlEscaped before it enters markup, and point sizes pass through halfPoints or emu on the way
 * out. Both picture runs share graphicXml and extentXml, so an inline and a floating picture carry
 * the same id, name, relationship and extent. The caller keeps each picture's id unique: it is
 * written to both docPr and cNvPr, and for a floating picture it also sets the stacking height.
 */
#include "WordXml.h"

#include <QStringList>

#include <cmath>

namespace vorn::docx {

namespace {

// Takes one code point, so the surrogate range D800–DFFF fails here; xmlEscaped copies a complete
// pair before this test is reached.
bool allowedInXml(char32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
           (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

// The graphic element shared by the inline and the floating picture.
QString graphicXml(const DrawingPicture& picture) {
    // The same EMU size is written here and in extentXml, so the frame and the picture's own
    // extent agree.
    const QString cx = QString::number(emu(picture.points.width()));
    const QString cy = QString::number(emu(picture.points.height()));
    const QString name = xmlEscaped(picture.name);
    // The int id is filled in first and replaces both %1; the multi-argument arg then fills %2–%5
    // in one pass, so a '%' in the name is not read as a placeholder.
    return QStringLiteral(
               "<wp:docPr id=\"%1\" name=\"%2\"/>"
               "<wp:cNvGraphicFramePr><a:graphicFrameLocks noChangeAspect=\"1\"/>"
               "</wp:cNvGraphicFramePr>"
               "<a:graphic><a:graphicData "
               "uri=\"http://schemas.openxmlformats.org/drawingml/2006/picture\">"
               "<pic:pic><pic:nvPicPr><pic:cNvPr id=\"%1\" name=\"%2\"/><pic:cNvPicPr/>"
               "</pic:nvPicPr>"
               "<pic:blipFill><a:blip r:embed=\"%3\"/><a:stretch><a:fillRect/></a:stretch>"
               "</pic:blipFill>"
               "<pic:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"%4\" cy=\"%5\"/></a:xfrm>"
               "<a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></pic:spPr>"
               "</pic:pic></a:graphicData></a:graphic>")
        .arg(picture.id)
        .arg(name, picture.relationshipId, cx, cy);
}

QString extentXml(const DrawingPicture& picture) {
    return QStringLiteral("<wp:extent cx=\"%1\" cy=\"%2\"/>")
        .arg(emu(picture.points.width()))
        .arg(emu(picture.points.height()));
}

} // namespace

// Example: "a", U+0001, "<b" becomes "a&lt;b"; the control character is dropped and the bracket
// escaped.
QString xmlEscaped(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out += c;
            out += text[++i];
            continue;
        }
        // A surrogate half standing alone falls out here too: it is no character at all.
        if (!allowedInXml(c.unicode())) {
            continue;
        }
        switch (c.unicode()) {
        case '<':
            out += QLatin1String("&lt;");
            break;
        case '>':
            out += QLatin1String("&gt;");
            break;
        case '&':
            out += QLatin1String("&amp;");
            break;
        case '"':
            out += QLatin1String("&quot;");
            break;
        case '\'':
            out += QLatin1String("&apos;");
            break;
        default:
            out += c;
        }
    }
    return out;
}

// std::lround rounds halves away from zero: 10.25 pt is 20.5 and becomes 21.
int halfPoints(double points) {
    return static_cast<int>(std::lround(points * 2));
}

// Example: 72 pt is 914400 EMU.
qint64 emu(double points) {
    return std::llround(points * 12700);
}

// The same size goes to w:sz and to w:szCs, the complex-script size; bold likewise sets both w:b
// and w:bCs.
QString runPropertiesXml(const RunFormat& format) {
    const QString size = QString::number(halfPoints(format.points));
    return QStringLiteral("<w:rPr>%1<w:sz w:val=\"%2\"/><w:szCs w:val=\"%2\"/></w:rPr>")
        .arg(format.bold ? QStringLiteral("<w:b/><w:bCs/>") : QString(), size);
}

// Example: "a\t\tb" splits into "a", "" and "b" and gives a, tab, tab, b; empty pieces add no w:t,
// so an empty text yields a run holding only its properties.
QString textRunXml(const QString& text, const RunFormat& format) {
    QString xml = QStringLiteral("<w:r>") + runPropertiesXml(format);
    const QStringList pieces = text.split(QLatin1Char('\t'));
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (i > 0) {
            xml += QLatin1String("<w:tab/>");
        }
        if (!pieces[i].isEmpty()) {
            // xml:space="preserve" keeps leading, trailing and repeated blanks, which XML would
            // otherwise let a reader collapse.
            xml +=
                QStringLiteral("<w:t xml:space=\"preserve\">%1</w:t>").arg(xmlEscaped(pieces[i]));
        }
    }
    return xml + QLatin1String("</w:r>");
}

QString pageBreakRunXml(const RunFormat& format) {
    return QStringLiteral("<w:r>%1<w:br w:type=\"page\"/></w:r>").arg(runPropertiesXml(format));
}

// The children follow the fixed order the schema gives wp:inline: extent, effectExtent, then the
// graphic's docPr and frame.
QString inlinePictureRunXml(const DrawingPicture& picture) {
    return QStringLiteral("<w:r><w:drawing>"
                          "<wp:inline distT=\"0\" distB=\"0\" distL=\"0\" distR=\"0\">%1"
                          "<wp:effectExtent l=\"0\" t=\"0\" r=\"0\" b=\"0\"/>%2</wp:inline>"
                          "</w:drawing></w:r>")
        .arg(extentXml(picture), graphicXml(picture));
}

// The offset is turned into EMU from the column's left edge and the paragraph's top; wrapNone lets
// the text run on under the picture.
QString floatingPictureRunXml(const DrawingPicture& picture, QPointF offset) {
    // Pictures pasted later lie above the earlier ones, as a word processor stacks them.
    return QStringLiteral("<w:r><w:drawing>"
                          "<wp:anchor distT=\"0\" distB=\"0\" distL=\"114300\" distR=\"114300\" "
                          "simplePos=\"0\" relativeHeight=\"%1\" behindDoc=\"0\" locked=\"0\" "
                          "layoutInCell=\"1\" allowOverlap=\"1\">"
                          "<wp:simplePos x=\"0\" y=\"0\"/>"
                          "<wp:positionH relativeFrom=\"column\"><wp:posOffset>%2</wp:posOffset>"
                          "</wp:positionH>"
                          "<wp:positionV relativeFrom=\"paragraph\"><wp:posOffset>%3</wp:posOffset>"
                          "</wp:positionV>"
                          "%4<wp:effectExtent l=\"0\" t=\"0\" r=\"0\" b=\"0\"/><wp:wrapNone/>%5"
                          "</wp:anchor></w:drawing></w:r>")
        .arg(251658240 + picture.id)
        .arg(emu(offset.x()))
        .arg(emu(offset.y()))
        .arg(extentXml(picture), graphicXml(picture));
}

} // namespace vorn::docx
