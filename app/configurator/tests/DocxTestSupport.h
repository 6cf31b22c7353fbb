#pragma once
// Reading back what the document writer produced: the parts of a package and the elements
// of its XML, with the stream reader of Qt's core.
#include "ZipArchive.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QXmlStreamAttributes>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace vorn::test {

// Empty when the XML is well-formed, else the reader's complaint.
inline QString xmlError(const QByteArray& xml) {
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
    }
    return reader.hasError() ? reader.errorString() : QString();
}

// The attributes of every element with this qualified name ("w:sz"), in document order.
inline std::vector<QXmlStreamAttributes> elementsNamed(const QByteArray& xml, const QString& name) {
    std::vector<QXmlStreamAttributes> found;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.qualifiedName() == name) {
            found.push_back(reader.attributes());
        }
    }
    return found;
}

// The text of each paragraph (<w:p>), tabs as tab characters.
inline QStringList paragraphTexts(const QByteArray& xml) {
    QStringList texts;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement()) {
            continue;
        }
        if (reader.qualifiedName() == QLatin1String("w:p")) {
            texts.append(QString());
        } else if (reader.qualifiedName() == QLatin1String("w:tabs")) {
            reader.skipCurrentElement(); // the paragraph's tab stops, no text
        } else if (reader.qualifiedName() == QLatin1String("w:t")) {
            texts.last() += reader.readElementText();
        } else if (reader.qualifiedName() == QLatin1String("w:tab")) {
            texts.last() += QLatin1Char('\t');
        }
    }
    return texts;
}

#if defined(VORN_PYTHON3) && defined(VORN_DOCX_READER)
// The document as python-docx reads it (read_docx.py): a second reader, independent of the
// writer, with the word processor's view of sections, paragraphs, runs and pictures.
inline QJsonObject readWithPythonDocx(const QString& path) {
    QProcess reader;
    reader.start(QStringLiteral(VORN_PYTHON3), {QStringLiteral(VORN_DOCX_READER), path});
    if (!reader.waitForFinished(60000) || reader.exitCode() != 0) {
        ADD_FAILURE() << "python-docx could not read " << path.toStdString() << ": "
                      << reader.readAllStandardError().toStdString();
        return {};
    }
    return QJsonDocument::fromJson(reader.readAllStandardOutput()).object();
}
#endif

} // namespace vorn::test
