#include "Printing.h"

#include "PrinterDevice.h"
#include "Rounding.h"
#include "RuntimeError.h"

#include <array>
#include <optional>

namespace vorn {

namespace {

// The line of `text` that is being filled: everything after its last line break.
QString lastLine(const QString& text) {
    const qsizetype lastBreak = std::max(text.lastIndexOf('\r'), text.lastIndexOf('\n'));
    return text.mid(lastBreak + 1);
}

// The row of `offices` whose id is `officeId`.
std::optional<int> officeRow(const CResultSet& offices, std::int32_t officeId) {
    const int idColumn = offices.getColumnNumber("TessaroOfficeId");
    if (idColumn < 0) {
        return std::nullopt;
    }
    for (int r = 0; r < offices.getNumberOfRows(); ++r) {
        try {
            if (textToLong(offices.getElement(r, idColumn)) == officeId) {
                return r;
            }
        } catch (const RuntimeError&) {
            // A row whose id is no whole number is not the office.
        }
    }
    return std::nullopt;
}

QString officeCell(const CResultSet& offices, int row, const char* field) {
    const int column = offices.getColumnNumber(field);
    return column < 0 ? QString() : QString::fromStdString(offices.getElement(row, column));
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
    // The device measured in single precision; comparing in it keeps the breaks where the
    // printed page has them.
    const float available = static_cast<float>(availableWidth);
    if (available >= static_cast<float>(measure(text))) {
        return text;
    }
    QString result;
    qsizetype inserted = 0;
    std::int32_t position = 1;
    while (true) {
        QString word;
        position = getNextWord(position, word, text);
        if (available < static_cast<float>(measure(lastLine(result) + word))) {
            result += QStringLiteral("\r\n") + word;
            inserted += 2;
        } else {
            result += word;
        }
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
    if (offices.getNumberOfRows() == -1) {
        return;
    }
    printer.setFontBold(true);
    printer.setFontSize(6);
    const double rightHeight = printer.textHeight(rightText);
    if (const auto row = officeRow(offices, officeId)) {
        const QString name = officeCell(offices, *row, "TessaroOfficeName");
        const QString address = officeCell(offices, *row, "TessaroOfficeAddress");
        const QString telephone = officeCell(offices, *row, "TessaroOfficeTelephone");
        const QString fax = officeCell(offices, *row, "TessaroOfficeFax");
        const QString email = officeCell(offices, *row, "TessaroOfficeEmail");
        // Each block with the text whose height places the next one: the prefixes of the
        // telephone and fax lines do not count in the heights.
        struct Block {
            QString printed;
            QString measured;
        };
        const std::array<Block, 5> blocks = {{{name, name},
                                              {address, address},
                                              {QStringLiteral("Tel: ") + telephone, telephone},
                                              {QStringLiteral("Fax: ") + fax, fax},
                                              {email, email}}};
        double total = 2 * rightHeight;
        for (const Block& block : blocks) {
            total += printer.textHeight(block.measured);
        }
        double y = printer.scaleHeight() - total;
        for (const Block& block : blocks) {
            printer.setCurrentY(y);
            printTextLines(printer, block.printed, -1);
            printer.print();
            y += printer.textHeight(block.measured);
        }
    }
    if (rightText.isEmpty()) {
        return;
    }
    printer.setCurrentY(printer.scaleHeight() - 2 * rightHeight);
    printTextLines(printer, rightText, printer.scaleWidth() - printer.textWidth(rightText) - 10);
}

} // namespace vorn
