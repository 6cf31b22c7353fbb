#pragma once
// What a printed PDF holds, read back with poppler's command-line tools (pdftotext,
// pdfimages; package poppler-utils, installed by scripts/setup).
#include <QDir>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace vorn::test {

// A tool that fails says why: a tool that does not start is missing, one that ends with an
// error says what it could not read (a PDF that was never written, say).
inline QString runTool(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForStarted()) {
        ADD_FAILURE() << tool.toStdString() << " did not start ("
                      << process.errorString().toStdString() << "); is poppler-utils installed?";
        return {};
    }
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        ADD_FAILURE() << tool.toStdString() << " " << arguments.join(' ').toStdString()
                      << " failed with exit code " << process.exitCode() << ": "
                      << QString::fromUtf8(process.readAllStandardError()).trimmed().toStdString();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of every page, in reading order with the layout's blanks kept.
inline QStringList pdfPages(const QString& file) {
    QStringList pages = runTool("pdftotext", {"-layout", file, "-"}).split('\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) {
        pages.removeLast(); // pdftotext ends the last page with a form feed too
    }
    return pages;
}

// A word of a page and its box in points from the page's top left corner.
struct PdfWord {
    QString text;
    QRectF box;
};
struct PdfPage {
    QSizeF size; // points
    std::vector<PdfWord> words;
};

// Every page with its words in reading order, as pdftotext -bbox finds them.
inline std::vector<PdfPage> pdfWordBoxes(const QString& file) {
    static const QRegularExpression page(R"re(<page width="([\d.]+)" height="([\d.]+)">)re");
    static const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">(.*)</word>)re");
    std::vector<PdfPage> pages;
    for (const QString& line : runTool("pdftotext", {"-bbox", file, "-"}).split('\n')) {
        if (const auto m = page.match(line); m.hasMatch()) {
            pages.push_back({QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()), {}});
        } else if (const auto w = word.match(line); w.hasMatch() && !pages.empty()) {
            QString text = w.captured(5);
            text.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"");
            text.replace("&apos;", "'").replace("&amp;", "&");
            // The font's ligatures ("ﬀ") back to their letters.
            text = text.normalized(QString::NormalizationForm_KC);
            const QPointF topLeft(w.captured(1).toDouble(), w.captured(2).toDouble());
            const QPointF bottomRight(w.captured(3).toDouble(), w.captured(4).toDouble());
            pages.back().words.push_back({text, QRectF(topLeft, bottomRight)});
        }
    }
    return pages;
}

// How many pictures each page carries, pages counted from 1.
inline std::map<int, int> pdfPicturesPerPage(const QString& file) {
    std::map<int, int> pictures;
    const QStringList lines = runTool("pdfimages", {"-list", file}).split('\n');
    for (const QString& line : lines.mid(2)) { // two header lines
        const QStringList fields = line.simplified().split(' ');
        if (fields.size() > 3 && fields[2] == "image") {
            ++pictures[fields[0].toInt()];
        }
    }
    return pictures;
}

// A file name in the test's temporary folder, one per test (ctest runs them side by side).
inline QString testFile(const QString& suffix) {
    const QString dir = qEnvironmentVariable("VORN_TEST_TMP", QDir::tempPath());
    QDir().mkpath(dir);
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return QDir(dir).filePath(
        QString("%1.%2%3").arg(info->test_suite_name(), info->name(), suffix));
}

} // namespace vorn::test
