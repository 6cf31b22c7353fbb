#pragma once
// The text a PDF written by Qt shows, for tests that look at a printed page: Qt writes each
// font as a subset whose glyph numbers a ToUnicode map turns back into characters, and packs
// its page streams with zlib. Good enough for Qt's own PDFs, not a PDF reader.
#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QtEndian>

namespace vorn::test {

namespace pdf {

// The streams of the file, unpacked where zlib packed them.
inline QList<QByteArray> streams(const QByteArray& file) {
    QList<QByteArray> out;
    qsizetype at = 0;
    while ((at = file.indexOf("stream", at)) >= 0) {
        qsizetype begin = at + 6;
        if (file.mid(begin, 2) == "\r\n") {
            begin += 2;
        } else if (file.mid(begin, 1) == "\n") {
            begin += 1;
        } else {
            at = begin; // "endstream"
            continue;
        }
        const qsizetype end = file.indexOf("endstream", begin);
        if (end < 0) {
            break;
        }
        const QByteArray raw = file.mid(begin, end - begin);
        // A zlib stream starts with the byte 0x78; Qt leaves small streams unpacked.
        QByteArray unpacked;
        if (raw.startsWith('\x78')) {
            QByteArray sized(4, '\0');
            qToBigEndian<quint32>(static_cast<quint32>(raw.size() * 8), sized.data());
            unpacked = qUncompress(sized + raw);
        }
        out << (unpacked.isEmpty() ? raw : unpacked);
        at = end + 9;
    }
    return out;
}

inline QString unicodeOf(const QByteArray& hex) {
    QString text;
    const QByteArray bytes = QByteArray::fromHex(hex);
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
        text += QChar(static_cast<char16_t>((static_cast<unsigned char>(bytes[i]) << 8) |
                                            static_cast<unsigned char>(bytes[i + 1])));
    }
    return text;
}

// Glyph number to text, from the "bfrange" entries of a ToUnicode map.
inline QHash<int, QString> toUnicode(const QByteArray& cmap) {
    QHash<int, QString> glyphs;
    static const QRegularExpression range(
        QStringLiteral("<([0-9A-Fa-f]+)>\\s*<([0-9A-Fa-f]+)>\\s*(\\[[^\\]]*\\]|<[0-9A-Fa-f]+>)"));
    static const QRegularExpression hex(QStringLiteral("<([0-9A-Fa-f]+)>"));
    const qsizetype begin = cmap.indexOf("beginbfrange");
    const QString body = QString::fromLatin1(cmap.mid(begin, cmap.indexOf("endbfrange") - begin));
    for (auto m = range.globalMatch(body); m.hasNext();) {
        const auto match = m.next();
        const int first = match.captured(1).toInt(nullptr, 16);
        const int last = match.captured(2).toInt(nullptr, 16);
        const QString target = match.captured(3);
        if (target.startsWith('[')) {
            int g = first;
            for (auto t = hex.globalMatch(target); t.hasNext() && g <= last; ++g) {
                glyphs[g] = unicodeOf(t.next().captured(1).toLatin1());
            }
        } else {
            const QString start = unicodeOf(target.mid(1, target.size() - 2).toLatin1());
            for (int g = first; g <= last && !start.isEmpty(); ++g) {
                glyphs[g] = QString(start.chopped(1)) + QChar(start.back().unicode() + g - first);
            }
        }
    }
    return glyphs;
}

} // namespace pdf

// The shown text of a PDF file, one candidate per font map: every "<glyphs> Tj" of the pages
// read through that map (glyphs it does not know are left out). Qt moves from word to word
// and line to line instead of writing blanks and line ends, so compare without white space.
inline QStringList pdfTexts(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QList<QByteArray> streams = pdf::streams(file.readAll());
    static const QRegularExpression shown(QStringLiteral("<([0-9A-Fa-f]+)>\\s*Tj"));
    QStringList texts;
    for (const QByteArray& cmap : streams) {
        if (!cmap.contains("beginbfrange")) {
            continue;
        }
        const QHash<int, QString> glyphs = pdf::toUnicode(cmap);
        QString text;
        for (const QByteArray& page : streams) {
            for (auto m = shown.globalMatch(QString::fromLatin1(page)); m.hasNext();) {
                const QString hex = m.next().captured(1);
                for (qsizetype i = 0; i + 4 <= hex.size(); i += 4) {
                    text += glyphs.value(hex.mid(i, 4).toInt(nullptr, 16));
                }
            }
            text += '\n';
        }
        texts << text;
    }
    return texts;
}

} // namespace vorn::test
