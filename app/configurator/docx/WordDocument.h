#pragma once
// A word-processor document built the way a user types one: a selection (the insertion
// point) moves through the main text, the page header or the page footer, takes a font size
// and weight and a paragraph alignment, types text, inserts breaks and pictures. The result
// is an Office Open XML package (.docx) made in memory.
//
// Formatting works as in typing: a size or weight applies to what is typed next and to the
// marks of the paragraphs it ends; a new paragraph takes the alignment of the one before it;
// a new section takes the columns of the one before it. The pages are A4 portrait with
// margins of one inch; paragraphs are single-spaced with no space after, so that empty lines
// lay out a page as they do on screen.
#include "WordXml.h"

#include <QByteArray>
#include <QPointF>
#include <QSizeF>
#include <QString>

#include <array>
#include <deque>
#include <vector>

namespace vorn::docx {

// Each value has a fixed number, so a caller may also pass it as a plain number.
enum class SeekView { MainDocument = 0, CurrentPageHeader = 9, CurrentPageFooter = 10 };
enum class ParagraphAlignment { Left = 0, Centre = 1, Right = 2 };
enum class BreakType { SectionContinuous = 3, Page = 7 };
enum class TabAlignment { Left = 0, Centre = 1, Right = 2 };

// A tab stop of a paragraph, in points from the left edge of the text.
struct TabStop {
    double position = 0;
    TabAlignment alignment = TabAlignment::Left;
};

// A picture floating in front of the text, anchored to the paragraph it was pasted into.
// Sizes and moves in points; the offset counts from where the paste put it: the left edge
// of the column and the top of the paragraph.
class FloatingPicture {
public:
    double width() const { return size_.width(); }
    void setWidth(double points) { size_.setWidth(points); }
    double height() const { return size_.height(); }
    void setHeight(double points) { size_.setHeight(points); }
    void incrementLeft(double points) { offset_.rx() += points; }
    void incrementTop(double points) { offset_.ry() += points; }
    QPointF offset() const { return offset_; }

private:
    friend class WordDocument;
    friend class WordSelection;
    DrawingPicture picture_;
    QSizeF size_;
    QPointF offset_;
};

class WordDocument {
public:
    // The page (A4 portrait) and its margins, in twentieths of a point as the format counts.
    static constexpr int kPageWidthTwips = 11906;
    static constexpr int kPageHeightTwips = 16838;
    static constexpr int kMarginTwips = 1440;
    // The width of a line of text between the margins, in points.
    static constexpr double kTextWidth = (kPageWidthTwips - 2 * kMarginTwips) / 20.0;

    WordDocument();

    // Floating pictures in paste order, counted from 1.
    FloatingPicture& shape(int index);
    int shapeCount() const { return static_cast<int>(shapes_.size()); }

    // The .docx package, for a file or any other place. A failure of the zip library
    // throws RuntimeError.
    QByteArray package() const;

private:
    friend class WordSelection;

    struct Run {
        QString xml;    // a run written out already
        int shape = -1; // or a floating picture, written out at the end
    };
    struct Paragraph {
        ParagraphAlignment alignment = ParagraphAlignment::Left;
        std::vector<TabStop> tabStops; // besides the document's default stops
        RunFormat mark;
        std::vector<Run> runs;
        int endsSection = -1; // the section whose last paragraph this is
    };
    struct Relationship {
        QString id;
        QString type;
        QString target;
    };
    struct Story {
        std::vector<Paragraph> paragraphs{1};
        std::vector<Relationship> relationships;
        bool used = false;
    };
    struct Section {
        int columns = 1;
        bool lineBetween = false;
        bool continuous = false; // starts on the page where the one before ends
    };
    struct Media {
        QString partName; // "media/image1.png", relative to the word folder
        QByteArray bytes;
    };

    // Adds a picture part and relates it to the story; gives the relationship id.
    QString addMedia(Story& story, const QByteArray& bytes, const QString& extension);
    QString paragraphXml(const Paragraph& paragraph) const;
    QString storyXml(const Story& story) const;
    QString sectionXml(const Section& section) const;
    QString documentXml() const;
    QString relationshipsXml(const std::vector<Relationship>& relationships) const;
    QString contentTypesXml() const;

    std::array<Story, 3> stories_; // main document, header, footer
    std::vector<Section> sections_{1};
    std::deque<FloatingPicture> shapes_; // a deque keeps references valid as it grows
    std::vector<Media> media_;
    int nextDrawingId_ = 1;
};

// The insertion point of a document, always at the end of the story it is in.
class WordSelection {
public:
    explicit WordSelection(WordDocument& document) : document_(document) {}

    // Moves into the main text, the page header or the page footer.
    void setSeekView(SeekView view);
    void setFontSize(double points);
    void setFontBold(bool bold);
    // Aligns the paragraph the selection is in, and the paragraphs typed after it.
    void setAlignment(ParagraphAlignment alignment);
    // Adds a tab stop to the paragraph the selection is in, and to the paragraphs typed
    // after it. The default stops to its left no longer count, as in a word processor.
    void addTabStop(const TabStop& stop);
    // Takes the added tab stops off the paragraph the selection is in; the paragraphs typed
    // after it have none either, only the document's default stops.
    void clearTabStops();
    // Types text; every line end (CR LF, CR or LF) ends a paragraph, tabs are kept.
    void typeText(const QString& text);
    // A continuous section break or a page break; both start a new paragraph. A section
    // break outside the main text throws RuntimeError 5.
    void insertBreak(BreakType type);
    // The section the selection is in gets `count` evenly spaced columns.
    void setTextColumns(int count, bool lineBetween);
    // The JPEG picture of the file, in line at the selection and stored in the document.
    // False, and nothing inserted, when the file cannot be read or is no JPEG picture.
    bool addInlinePicture(const QString& fileName);
    // A PNG picture of the given natural size floating over the text, anchored to the
    // paragraph of the selection; it becomes the next entry of the document's shapes.
    FloatingPicture& pasteFloatingPicture(const QByteArray& png, QSizeF points);

private:
    WordDocument::Story& story() { return document_.stories_[story_]; }
    WordDocument::Paragraph& paragraph() { return story().paragraphs.back(); }
    void endParagraph();

    WordDocument& document_;
    int story_ = 0;
    RunFormat format_;
};

} // namespace vorn::docx
