#include "TextLabel.h"

#include <QPainter>
#include <QStyleOption>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace vorn {

namespace {

// Wider than any screen: the text's own width when nothing breaks it but its line ends.
constexpr qreal kUnbounded = 1e6;

// Every kind of line end starts a new line, as the stored texts carry CR LF, CR or LF.
QString shownText(const QString& text) {
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
    shown.replace(QLatin1Char('\r'), QChar::LineSeparator);
    shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return shown;
}

struct LaidOut {
    qreal width = 0; // of the widest line
    qreal height = 0;
};

// Breaks the text into lines of `width` pixels: between words where it can, inside a word
// where the word alone is wider than the line.
LaidOut layOut(QTextLayout& layout, qreal width, Qt::Alignment alignment) {
    QTextOption option(alignment & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    const qreal leading = std::max<qreal>(0, QFontMetricsF(layout.font()).leading());
    LaidOut size;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        if (line.lineNumber() > 0) {
            size.height += leading;
        }
        line.setLineWidth(width);
        line.setPosition({0, size.height});
        size.height += line.height();
        size.width = std::max(size.width, line.naturalTextWidth());
    }
    layout.endLayout();
    return size;
}

} // namespace

TextLabel::TextLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    // The width comes from the layout, whatever the text: a name of a hundred characters
    // must not squeeze the controls beside it.
    QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

// Room around the text: the frame (part of the contents margins) and the label's margin.
QMargins TextLabel::textMargins() const {
    const int m = margin();
    return contentsMargins() + QMargins(m, m, m, m);
}

int TextLabel::heightForWidth(int width) const {
    const QMargins around = textMargins();
    const int textWidth = std::max(1, width - around.left() - around.right());
    QTextLayout layout(shownText(text()), font());
    const LaidOut size = layOut(layout, textWidth, alignment());
    return static_cast<int>(std::ceil(size.height)) + around.top() + around.bottom();
}

QSize TextLabel::sizeHint() const {
    const QMargins around = textMargins();
    QTextLayout layout(shownText(text()), font());
    const LaidOut size = layOut(layout, kUnbounded, alignment());
    const int width = static_cast<int>(std::ceil(size.width)) + around.left() + around.right();
    return {width, heightForWidth(width)};
}

QSize TextLabel::minimumSizeHint() const {
    const QMargins around = textMargins();
    return {around.left() + around.right(),
            fontMetrics().height() + around.top() + around.bottom()};
}

void TextLabel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    drawFrame(&painter);
    const QRect area = rect().marginsRemoved(textMargins());
    QTextLayout layout(shownText(text()), font());
    const qreal height = layOut(layout, area.width(), alignment()).height;
    qreal top = area.top();
    if (alignment() & Qt::AlignVCenter) {
        top += (area.height() - height) / 2;
    } else if (alignment() & Qt::AlignBottom) {
        top += area.height() - height;
    }
    QStyleOption option;
    option.initFrom(this);
    painter.setPen(option.palette.color(foregroundRole()));
    layout.draw(&painter, QPointF(area.left(), top));
}

} // namespace vorn
