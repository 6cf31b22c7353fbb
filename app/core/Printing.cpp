#include "Printing.h"

#include "PrinterDevice.h"
#include "Rounding.h"
#include "RuntimeError.h"

#include <QRegularExpression>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <optional>
#include <vector>

namespace vorn {

namespace {

// The line of `text` that is being filled: everything after its last line break.
QString lastLine(const QString& text) {
    const qsizetype lastBreak = std::max(text.lastIndexOf('\r'), text.lastIndexOf('\n'));
    return text.mid(lastBreak + 1);
}

// Fills lines of a width: a word goes onto the line being filled while it fits, else onto
// a new line, and a word wider than a whole line is broken between its letters rather than
// running off the page. The device measures in single precision; comparing in it keeps the
// breaks where the printed page has them.
class LineFill {
public:
    LineFill(double width, const TextMeasure& measure)
        : width_(static_cast<float>(width)), measure_(measure) {}

    bool fits(const QString& s) const { return width_ >= static_cast<float>(measure_(s)); }

    // Appends `word` to `result`; gives the number of characters of the breaks inserted. A
    // word that holds line breaks goes piece by piece: only its first piece joins the line
    // being filled, each later one starts the line that its break begins.
    qsizetype append(QString& result, const QString& word) const {
        static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
        qsizetype inserted = 0;
        qsizetype from = 0;
        QRegularExpressionMatchIterator breaks = lineBreak.globalMatch(word);
        while (breaks.hasNext()) {
            const QRegularExpressionMatch next = breaks.next();
            inserted += appendPiece(result, word.mid(from, next.capturedStart() - from));
            result += next.captured();
            from = next.capturedEnd();
        }
        return inserted + appendPiece(result, word.mid(from));
    }

private:
    qsizetype appendPiece(QString& result, const QString& piece) const {
        if (piece.isEmpty() || fits(lastLine(result) + piece)) {
            result += piece;
            return 0;
        }
        // A piece that begins a line after a break of the text needs no break of its own.
        qsizetype inserted = 0;
        if (result.isEmpty() || !lastLine(result).isEmpty()) {
            result += kBreak;
            inserted = kBreak.size();
        }
        if (fits(piece)) {
            result += piece;
            return inserted;
        }
        return inserted + appendLetters(result, piece);
    }

    // A piece wider than a line, letter by letter; a blank never starts a line.
    qsizetype appendLetters(QString& result, const QString& piece) const {
        qsizetype inserted = 0;
        QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, piece);
        qsizetype start = 0;
        for (qsizetype end = letters.toNextBoundary(); end > 0; end = letters.toNextBoundary()) {
            const QString letter = piece.mid(start, end - start);
            const QString line = lastLine(result);
            if (letter != QStringLiteral(" ") && !line.isEmpty() && !fits(line + letter)) {
                result += kBreak;
                inserted += kBreak.size();
            }
            result += letter;
            start = end;
        }
        return inserted;
    }

    static inline const QString kBreak = QStringLiteral("\r\n");
    float width_;
    const TextMeasure& measure_;
};

// The row of `offices` whose id is `officeId`; the first row when none carries it (an office
// removed since it was chosen still gives the page an address). None for a table that holds
// no office at all.
std::optional<int> officeRow(const CResultSet& offices, std::int32_t officeId) {
    if (offices.getNumberOfRows() < 1) {
        return std::nullopt;
    }
    const int idColumn = offices.getColumnNumber("TessaroOfficeId");
    for (int r = 0; idColumn >= 0 && r < offices.getNumberOfRows(); ++r) {
        try {
            if (textToLong(offices.getElement(r, idColumn)) == officeId) {
                return r;
            }
        } catch (const RuntimeError&) {
            // A row whose id is no whole number is not the office.
        }
    }
    return 0;
}

QString officeCell(const CResultSet& offices, int row, const char* field) {
    const int column = offices.getColumnNumber(field);
    return column < 0 ? QString() : QString::fromStdString(offices.getElement(row, column));
}

// One block of the office footer with the text whose height places the next one: the
// prefixes of the telephone and fax lines do not count in the heights.
struct FooterBlock {
    QString printed;
    QString measured;
};

// Where the footer goes, in the footer's font (bold 6 pt, which it sets): two heights of the
// right-hand text are kept at the bottom of the printable area, the right-hand text starts
// at their top, and the office block ends there, from `top` down. No blocks for a table that
// holds no office. nullopt for a table without rows, which prints nothing and leaves the
// font alone.
struct FooterLayout {
    std::vector<FooterBlock> blocks;
    double top = 0;
    double rightTextY = 0;
};

std::optional<FooterLayout> footerLayout(PrinterDevice& printer, const CResultSet& offices,
                                         std::int32_t officeId, const QString& rightText) {
    if (offices.getNumberOfRows() == -1) {
        return std::nullopt;
    }
    printer.setFontBold(true);
    printer.setFontSize(6);
    FooterLayout footer;
    const double bottom = printer.scaleHeight();
    footer.rightTextY = bottom - 2 * printer.textHeight(rightText);
    footer.top = footer.rightTextY;
    if (const auto row = officeRow(offices, officeId)) {
        const QString name = officeCell(offices, *row, "TessaroOfficeName");
        const QString address = officeCell(offices, *row, "TessaroOfficeAddress");
        const QString telephone = officeCell(offices, *row, "TessaroOfficeTelephone");
        const QString fax = officeCell(offices, *row, "TessaroOfficeFax");
        const QString email = officeCell(offices, *row, "TessaroOfficeEmail");
        footer.blocks = {{name, name},
                         {address, address},
                         {QStringLiteral("Tel: ") + telephone, telephone},
                         {QStringLiteral("Fax: ") + fax, fax},
                         {email, email}};
        for (const FooterBlock& block : footer.blocks) {
            footer.top -= printer.textHeight(block.measured);
        }
    }
    return footer;
}

} // namespace

std::int32_t getNextWord(std::int32_t start, QString& word, const QString& text) {
    word.clear();
    const qsizetype from = std::max<std::int32_t>(start, 1) - 1;
    const qsizetype blank = text.indexOf(' ', from);
    if (blank >= 0) {
        word = text.mid(from, blank - from + 1);
        return static_cast<std::int32_t>(blank + 2);
    }
    if (!text.isEmpty()) {
        word = text.mid(from);
    }
    return 0;
}

QString wrapText(const QString& text, double availableWidth, const TextMeasure& measure) {
    const LineFill fill(availableWidth, measure);
    if (fill.fits(text)) {
        return text;
    }
    QString result;
    qsizetype inserted = 0;
    std::int32_t position = 1;
    while (true) {
        QString word;
        position = getNextWord(position, word, text);
        inserted += fill.append(result, word);
        if (result.size() >= text.size() + inserted || position == 0) {
            return result;
        }
    }
}

QString wrapTextToPrinter(PrinterDevice& printer, const QString& text, double leftMargin,
                          double rightMargin) {
    printer.setScaleMode(PrinterDevice::kScaleMillimetres);
    const double available = printer.scaleWidth() - leftMargin - rightMargin;
    return wrapText(text, available, [&printer](const QString& s) { return printer.textWidth(s); });
}

void printPageTitle(PrinterDevice& printer, const QString& title, double points, double y) {
    printer.setFontBold(true);
    printer.setFontSize(points);
    printer.setCurrentX(printer.scaleWidth() / 2 - printer.textWidth(title) / 2);
    printer.setCurrentY(y);
    printer.print(title);
    for (int i = 0; i < 3; ++i) {
        printer.print();
    }
}

QString printTextLines(PrinterDevice& printer, const QString& text, double x) {
    QString line;
    auto printLine = [&] {
        if (line.isEmpty()) {
            return;
        }
        const double left = x == -1 ? printer.scaleWidth() / 2 - printer.textWidth(line) / 2 : x;
        printer.setCurrentX(static_cast<float>(left));
        printer.print(line);
        line.clear();
    };
    for (const QChar ch : text) {
        if (ch == '\r' || ch == '\n') {
            printLine();
        } else {
            line += ch;
        }
    }
    printLine();
    return {};
}

void printOfficeFooter(PrinterDevice& printer, const CResultSet& offices, std::int32_t officeId,
                       const QString& rightText) {
    const std::optional<FooterLayout> footer = footerLayout(printer, offices, officeId, rightText);
    if (!footer) {
        return;
    }
    double y = footer->top;
    for (const FooterBlock& block : footer->blocks) {
        printer.setCurrentY(y);
        printTextLines(printer, block.printed, -1);
        printer.print();
        y += printer.textHeight(block.measured);
    }
    if (rightText.isEmpty()) {
        return;
    }
    printer.setCurrentY(footer->rightTextY);
    printTextLines(printer, rightText, printer.scaleWidth() - printer.textWidth(rightText) - 10);
}

double officeFooterTop(PrinterDevice& printer, const CResultSet& offices, std::int32_t officeId,
                       const QString& rightText) {
    const QFont font = printer.font();
    const std::optional<FooterLayout> footer = footerLayout(printer, offices, officeId, rightText);
    printer.setFont(font);
    if (!footer) {
        return printer.scaleHeight();
    }
    return footer->top;
}

} // namespace vorn
