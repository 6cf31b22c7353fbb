#include "WholeFile.h"

#include "RuntimeError.h"

#include <QSaveFile>

namespace vorn {

namespace {

[[noreturn]] void cannotWrite(const QString& fileName, const QString& reason) {
    throw RuntimeError(
        kFileAccessError,
        QStringLiteral("Cannot write \"%1\": %2").arg(fileName, reason).toStdString());
}

} // namespace

void writeFileWhole(const QString& fileName, const QByteArray& bytes) {
    QSaveFile file(fileName);
    // Unbuffered, so that each write reaches the system at once: a disk that fills up
    // shows as a short write, and the next write gets the system's reason. A buffered
    // write would only fail at the end, with the reason lost.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        cannotWrite(fileName, file.errorString());
    }
    for (qint64 written = 0; written < bytes.size();) {
        const qint64 n = file.write(bytes.constData() + written, bytes.size() - written);
        if (n <= 0) {
            cannotWrite(fileName, file.errorString()); // the temporary file goes with `file`
        }
        written += n;
    }
    if (!file.commit()) {
        cannotWrite(fileName, file.errorString());
    }
}

} // namespace vorn
