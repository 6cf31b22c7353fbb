#include "IniText.h"

#include <QList>
#include <QMap>

#include <algorithm>

namespace vorn {

namespace {

// A line of an INI file: a section header, a key's line, or a line QSettings skips (a
// comment, a line without "=").
struct IniLine {
    QString section; // as QSettings names it: empty for "[General]"
    QString key;     // empty but on a key's line
    bool header = false;
    qsizetype begin = 0;
    qsizetype end = 0; // the line break that ends the line (or the file's end), past a comment
    qsizetype valueBegin = 0; // the value, without the blanks around it
    qsizetype valueEnd = 0;

    QString path() const { return section.isEmpty() ? key : section + '/' + key; }
};

// Where the text of an INI file begins: after a UTF-8 byte-order mark, which QSettings skips.
qsizetype textBegin(const QByteArray& data) {
    return data.startsWith("\xef\xbb\xbf") ? 3 : 0;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isLineBreak(char c) {
    return c == '\n' || c == '\r';
}

// A section or key name as QSettings reads it: "\" stands for "/", "%41" for "A".
QString iniName(QByteArrayView raw) {
    QByteArray bytes = raw.trimmed().toByteArray();
    bytes.replace('\\', '/');
    return QString::fromLatin1(QByteArray::fromPercentEncoding(bytes));
}

// The name in "[name]", which ends at the first "]"; "[%General]" is the section "General".
QString sectionName(QByteArrayView header) {
    QByteArrayView name = header.sliced(1);
    if (const qsizetype close = name.indexOf(']'); close >= 0) {
        name = name.first(close);
    }
    name = name.trimmed();
    if (name.compare("general", Qt::CaseInsensitive) == 0) {
        return {};
    }
    if (name.compare("%general", Qt::CaseInsensitive) == 0) {
        return QString::fromLatin1(name.sliced(1));
    }
    return iniName(name);
}

QList<IniLine> iniLines(const QByteArray& data) {
    QList<IniLine> lines;
    QString section;
    qsizetype i = textBegin(data);
    while (i < data.size()) {
        if (isBlank(data[i]) || isLineBreak(data[i])) {
            ++i;
            continue;
        }
        IniLine line;
        line.begin = i;
        qsizetype equals = -1;
        bool quoted = false;
        for (; i < data.size(); ++i) {
            const char c = data[i];
            if (!quoted && (isLineBreak(c) || c == ';')) {
                break;
            }
            if (c == '"') {
                quoted = !quoted;
            } else if (c == '=' && !quoted && equals < 0) {
                equals = i;
            } else if (c == '\\' && i + 1 < data.size()) {
                ++i; // kept in the line, a line break too ("\r\n" counting as one)
                if (i + 1 < data.size() && isLineBreak(data[i]) && isLineBreak(data[i + 1]) &&
                    data[i] != data[i + 1]) {
                    ++i;
                }
            }
        }
        const qsizetype content = i;
        while (i < data.size() && !isLineBreak(data[i])) {
            ++i; // the comment
        }
        line.end = i;
        const QByteArrayView text = QByteArrayView(data).sliced(line.begin, content - line.begin);
        if (text.startsWith('[')) {
            section = sectionName(text);
            line.header = true;
        } else if (equals >= 0) {
            line.key = iniName(text.first(equals - line.begin));
            line.valueBegin = equals + 1;
            line.valueEnd = content;
            while (line.valueBegin < line.valueEnd && isBlank(data[line.valueBegin])) {
                ++line.valueBegin;
            }
            while (line.valueEnd > line.valueBegin && isBlank(data[line.valueEnd - 1])) {
                --line.valueEnd;
            }
        }
        line.section = section;
        lines.append(line);
    }
    return lines;
}

const IniLine* lastEntry(const QList<IniLine>& lines, const QString& path) {
    for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
        if (!line->key.isEmpty() && line->path() == path) {
            return &*line;
        }
    }
    return nullptr;
}

QByteArray bytesOf(const QByteArray& data, qsizetype begin, qsizetype end) {
    return data.mid(begin, end - begin);
}

} // namespace

std::optional<QString> writtenIniText(const QByteArray& data, const QString& section,
                                      const QString& key) {
    const QList<IniLine> lines = iniLines(data);
    if (const IniLine* entry = lastEntry(lines, section + '/' + key)) {
        return QString::fromUtf8(bytesOf(data, entry->valueBegin, entry->valueEnd));
    }
    return std::nullopt;
}

namespace {

// What each key of an INI file reads as, as written: the last line that sets it counts.
QMap<QString, QByteArray> writtenEntries(const QByteArray& data) {
    QMap<QString, QByteArray> entries;
    for (const IniLine& line : iniLines(data)) {
        if (!line.key.isEmpty()) {
            entries[line.path()] = bytesOf(data, line.valueBegin, line.valueEnd);
        }
    }
    return entries;
}

// `data` with `line` on a line of its own after the line that ends at `end`, in that line's
// kind of line break.
QByteArray withLineAfter(const QByteArray& data, qsizetype end, const QByteArray& line) {
    QByteArray result = data;
    const bool crlf = end < data.size() && data[end] == '\r';
    result.insert(end, (crlf ? "\r\n" : "\n") + line);
    return result;
}

// The new line of a key in a section the file already has: after the section's last line, a
// comment or a line QSettings skips too, so that it ends the section as the user sees it;
// else after its header. The last line of a file may open a double quote it never closes
// (a hand-written ZEMSizing="/home/u/a.xlsx) or end in a backslash: both take what follows
// into their value, so a line placed after them would never be read.
QList<QByteArray> placesInSection(const QByteArray& before, const QList<IniLine>& lines,
                                  const QString& section, const QByteArray& entryLine) {
    const IniLine* first = nullptr;
    const IniLine* last = nullptr;
    for (const IniLine& line : lines) {
        if (line.section == section) {
            first = first != nullptr ? first : &line;
            last = &line;
        }
    }
    QList<QByteArray> places;
    if (last != nullptr) {
        places.append(withLineAfter(before, last->end, entryLine));
    }
    if (first != nullptr && first->header) {
        places.append(withLineAfter(before, first->end, entryLine));
    }
    return places;
}

// A section of its own for the key: at the end of the file, else at its top, where no line
// can take it into a value. Keys above the file's first header are in "[General]" and need
// that header once another stands above them.
QList<QByteArray> placesInNewSection(const QByteArray& before, const QList<IniLine>& lines,
                                     const QByteArray& headerLine, const QByteArray& entryLine) {
    const QByteArray section = headerLine + '\n' + entryLine + '\n';
    QByteArray atEnd = before;
    if (atEnd.size() > textBegin(before)) {
        if (!isLineBreak(atEnd.back())) {
            atEnd += '\n';
        }
        atEnd += '\n';
    }
    const auto firstRead = std::find_if(lines.cbegin(), lines.cend(), [](const IniLine& line) {
        return line.header || !line.key.isEmpty();
    });
    const bool generalFirst = firstRead != lines.cend() && !firstRead->header;
    QByteArray atTop = before;
    atTop.insert(textBegin(before), section + (generalFirst ? "[General]\n" : "\n"));
    return {atEnd + section, atTop};
}

} // namespace

QByteArray withIniEntryOf(const QByteArray& before, const QByteArray& after, const QString& section,
                          const QString& key) {
    const QString path = section + '/' + key;
    const QList<IniLine> written = iniLines(after);
    const IniLine* entry = lastEntry(written, path);
    if (entry == nullptr) {
        return after;
    }
    const QByteArray value = bytesOf(after, entry->valueBegin, entry->valueEnd);
    const QByteArray entryLine = bytesOf(after, entry->begin, entry->end);
    QByteArray headerLine = "[General]";
    for (auto line = written.crbegin(); line != written.crend(); ++line) {
        if (line->header && line->begin < entry->begin && line->section == entry->section) {
            headerLine = bytesOf(after, line->begin, line->end);
            break;
        }
    }

    // The places the entry may take, in the order that keeps the file most as it was.
    const QList<IniLine> lines = iniLines(before);
    QList<QByteArray> places;
    if (const IniLine* old = lastEntry(lines, path)) {
        QByteArray inPlace = before;
        places.append(inPlace.replace(old->valueBegin, old->valueEnd - old->valueBegin, value));
    }
    places += placesInSection(before, lines, entry->section, entryLine);
    places += placesInNewSection(before, lines, headerLine, entryLine);

    // The first from which every other key reads as before and the key as stored.
    QMap<QString, QByteArray> wanted = writtenEntries(before);
    wanted[entry->path()] = value;
    for (const QByteArray& place : places) {
        if (writtenEntries(place) == wanted) {
            return place;
        }
    }
    // QSettings' own rewrite, which keeps every value it read.
    return after;
}

} // namespace vorn
