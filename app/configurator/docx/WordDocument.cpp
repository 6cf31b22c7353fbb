// The document model and the selection that fills it.
#include "WordDocument.h"

#include "JpegInfo.h"
#include "RuntimeError.h"

#include <QFile>

#include <algorithm>

namespace vorn::docx {

namespace {
// Every picture part gets this relationship type, whether the picture is inline or floating.
constexpr const char* kImageRelationship =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/image";
} // namespace

// The main story starts out used, so the package always has a document body and a content type for
// document.xml. The header and footer become used only once the selection moves into them.
WordDocument::WordDocument() {
    stories_[0].used = true;
}

// The index is 1-based; 0 or any value beyond shapeCount throws errSubscript.
FloatingPicture& WordDocument::shape(int index) {
    if (index < 1 || index > shapeCount()) {
        throw RuntimeError(errSubscript);
    }
    return shapes_[static_cast<std::size_t>(index - 1)];
}

// Media numbers run across the whole document, so part names stay unique across all stories. The
// relationship id reuses the same number: the third picture becomes media/image3.png and is
// related as rIdImage3 in the story that holds it.
QString WordDocument::addMedia(Story& story, const QByteArray& bytes, const QString& extension) {
    const int number = static_cast<int>(media_.size()) + 1;
    const QString partName = QStringLiteral("media/image%1.%2").arg(number).arg(extension);
    media_.push_back({partName, bytes});
    const QString id = QStringLiteral("rIdImage%1").arg(number);
    story.relationships.push_back({id, kImageRelationship, partName});
    return id;
}

void WordSelection::setSeekView(SeekView view) {
    // Any view other than header or footer, including a plain number outside the enum, selects the
    // main text. Marking the story used makes package write its part even if nothing is typed into
    // it.
    story_ = view == SeekView::CurrentPageHeader ? 1 : view == SeekView::CurrentPageFooter ? 2 : 0;
    story().used = true;
}

// The new size applies to what is typed next and also to the current paragraph's mark, so an empty
// paragraph's line height follows the new size.
void WordSelection::setFontSize(double points) {
    format_.points = points;
    paragraph().mark = format_;
}

void WordSelection::setFontBold(bool bold) {
    format_.bold = bold;
    paragraph().mark = format_;
}

void WordSelection::setAlignment(ParagraphAlignment alignment) {
    paragraph().alignment = alignment;
}

void WordSelection::addTabStop(const TabStop& stop) {
    paragraph().tabStops.push_back(stop);
}

void WordSelection::clearTabStops() {
    paragraph().tabStops.clear();
}

// The closing paragraph keeps the current format as its mark. The new paragraph copies the
// alignment and tab stops, so formatting carries forward as it does when typing.
void WordSelection::endParagraph() {
    paragraph().mark = format_;
    WordDocument::Paragraph next;
    next.alignment = paragraph().alignment;
    next.tabStops = paragraph().tabStops;
    next.mark = format_;
    story().paragraphs.push_back(std::move(next));
}

// The text between line ends becomes one run in the current paragraph. CR LF counts as a single
// end, so "a\r\nb" gives two paragraphs while "a\r\rb" gives three.
void WordSelection::typeText(const QString& text) {
    QString line;
    auto flush = [&] {
        if (!line.isEmpty()) {
            paragraph().runs.push_back({textRunXml(line, format_)});
            line.clear();
        }
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            flush();
            endParagraph();
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) {
                ++i;
            }
        } else {
            line += c;
        }
    }
    flush();
    // Even when no text was typed, the current paragraph's mark takes the current format.
    paragraph().mark = format_;
}

void WordSelection::insertBreak(BreakType type) {
    if (type == BreakType::Page) {
        paragraph().runs.push_back({pageBreakRunXml(format_)});
        endParagraph();
        return;
    }
    // Headers and footers have no sections of their own.
    if (story_ != 0) {
        throw RuntimeError(errInvalidCall);
    }
    // The closing paragraph records the index of the section it ends. A continuous copy of that
    // section follows, so its column settings carry over until setTextColumns changes them.
    auto& sections = document_.sections_;
    paragraph().endsSection = static_cast<int>(sections.size()) - 1;
    endParagraph();
    WordDocument::Section next = sections.back();
    next.continuous = true;
    sections.push_back(next);
}

void WordSelection::setTextColumns(int count, bool lineBetween) {
    // Only the last section changes, because the selection is always at the end of the story. A
    // count below 1 becomes 1.
    WordDocument::Section& section = document_.sections_.back();
    section.columns = std::max(count, 1);
    section.lineBetween = lineBetween;
}

bool WordSelection::addInlinePicture(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray bytes = file.readAll();
    // The picture is checked before anything is stored, so a rejected file adds no media part and
    // uses no drawing id.
    const std::optional<QSizeF> size = jpegSizeInPoints(bytes);
    if (!size) {
        return false;
    }
    DrawingPicture picture;
    picture.relationshipId = document_.addMedia(story(), bytes, QStringLiteral("jpeg"));
    // Inline and floating pictures draw their ids from the same counter, so no two drawings in the
    // document share an id.
    picture.id = document_.nextDrawingId_++;
    picture.name = QStringLiteral("Picture %1").arg(picture.id);
    picture.points = *size;
    paragraph().runs.push_back({inlinePictureRunXml(picture)});
    return true;
}

FloatingPicture& WordSelection::pasteFloatingPicture(const QByteArray& png, QSizeF points) {
    FloatingPicture& shape = document_.shapes_.emplace_back();
    shape.picture_.relationshipId = document_.addMedia(story(), png, QStringLiteral("png"));
    shape.picture_.id = document_.nextDrawingId_++;
    shape.picture_.name = QStringLiteral("Picture %1").arg(shape.picture_.id);
    shape.size_ = points;
    // The run holds only the shape's index. Its XML is made in paragraphXml when the package is
    // written, so size and offset changes made later through the returned reference still appear.
    paragraph().runs.push_back({{}, document_.shapeCount() - 1});
    return shape;
}

} // namespace vorn::docx
