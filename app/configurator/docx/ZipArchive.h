#pragma once
// The zip container of a document package, built and read in memory with libzip.
#include <QByteArray>
#include <QString>

#include <map>
#include <vector>

namespace vorn::docx {

// Run-time error "Path/File access error": the number a failed file operation carries.
inline constexpr int kFileAccessError = 75;

struct ZipEntry {
    QString name; // path inside the archive, "/" separated
    QByteArray data;
    // Pictures are compressed already; deflating them again costs time and gains nothing.
    bool compress = true;
};

// The archive holding the entries in the given order. A failure of the zip library throws
// RuntimeError with its description.
QByteArray zipArchive(const std::vector<ZipEntry>& entries);

// Every entry of an archive by name; an archive that cannot be read throws RuntimeError.
std::map<QString, QByteArray> unzipArchive(const QByteArray& archive);

} // namespace vorn::docx
