#pragma once
// The WordprocessingML fragments the report document is made of: escaped text, runs with
// their size and weight, a page break, and pictures in line with the text or floating over
// it. Sizes come in points and are written in the units of the format: half-points for
// fonts, EMU (12700 a point) for drawings.
#include <QPointF>
#include <QSizeF>
#include <QString>

namespace vorn::docx {

inline constexpr const char* kWordNamespaces =
    "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
    "xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\" "
    "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" "
    "xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"";
inline constexpr const char* kXmlDeclaration =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";

// The text as it may stand in an XML text node or attribute value: the markup characters
// escaped, and every character that XML 1.0 does not allow dropped (control characters
// other than tab, CR and LF, halves of a surrogate pair standing alone, U+FFFE and U+FFFF).
// A user's note may hold anything the clipboard brought; one such character would make the
// whole document unreadable.
QString xmlEscaped(const QString& text);

// A font size in the half-points the format counts in (10.5 pt -> 21).
int halfPoints(double points);
// A drawing length in EMU (English Metric Units, 12700 to the point).
qint64 emu(double points);

struct RunFormat {
    double points = 10;
    bool bold = false;
};

// Run properties (<w:rPr>) of the format; also the properties of a paragraph mark.
QString runPropertiesXml(const RunFormat& format);
// One run of text without line ends; each tab character becomes a tab element, blanks are
// kept as typed.
QString textRunXml(const QString& text, const RunFormat& format);
QString pageBreakRunXml(const RunFormat& format);

// A picture of the package, placed in a drawing.
struct DrawingPicture {
    QString relationshipId; // of the picture part, from the story's relationships
    int id = 0;             // unique among the document's drawings
    QString name;
    QSizeF points;
};
// The picture in line with the text, as a character of its paragraph.
QString inlinePictureRunXml(const DrawingPicture& picture);
// The picture floating in front of the text, anchored to its paragraph: `offset` from the
// left edge of the column and from the top of the paragraph, in points.
QString floatingPictureRunXml(const DrawingPicture& picture, QPointF offset);

} // namespace vorn::docx
