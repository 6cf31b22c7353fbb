#include "IniText.h"

#include <QList>

namespace vorn {

namespace {

// A section header or a key's line of an INI file.
struct IniLine {
    QString section; // as QSettings names it: empty for "[General]"
    QString key;     // empty on a section header
    qsizetype begin = 0;
    qsizetype end = 0; // the line break that ends the line (or the file's end), past a comment
    qsizetype valueBegin = 0; // the value, without the blanks around it
    qsizetype valueEnd = 0;

    QString path() const { return section.isEmpty() ? key : section + '/' + key; }
};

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
    qsizetype i = data.startsWith("\xef\xbb\xbf") ? 3 : 0;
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
        } else {
            continue; // a comment, or a line QSettings skips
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

QByteArray withIniEntryOf(const QByteArray& before, const QByteArray& after, const QString& section,
                          const QString& key) {
    const QString path = section + '/' + key;
    const QList<IniLine> written = iniLines(after);
    const IniLine* entry = lastEntry(written, path);
    if (entry == nullptr) {
        return after;
    }
    const QList<IniLine> lines = iniLines(before);
    QByteArray result = before;
    if (const IniLine* old = lastEntry(lines, path)) {
        result.replace(old->valueBegin, old->valueEnd - old->valueBegin,
                       bytesOf(after, entry->valueBegin, entry->valueEnd));
        return result;
    }
    const QByteArray entryLine = bytesOf(after, entry->begin, entry->end);
    for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
        if (line->section == entry->section) {
            const bool crlf = line->end < before.size() && before[line->end] == '\r';
            result.insert(line->end, (crlf ? "\r\n" : "\n") + entryLine);
            return result;
        }
    }
    for (auto header = written.crbegin(); header != written.crend(); ++header) {
        if (header->key.isEmpty() && header->begin < entry->begin &&
            header->section == entry->section) {
            if (!result.isEmpty() && !isLineBreak(result.back())) {
                result += '\n';
            }
            if (!result.isEmpty()) {
                result += '\n';
            }
            return result + bytesOf(after, header->begin, header->end) + '\n' + entryLine + '\n';
        }
    }
    return after;
}

} // namespace vorn
