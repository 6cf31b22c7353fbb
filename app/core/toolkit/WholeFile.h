#pragma once
// Writing a document file whole or not at all: the bytes go to a temporary file beside the
// target, which replaces the target only once every byte is on the disk. A save that fails
// (a full disk, a folder that cannot be written) leaves an older file as it was and no
// temporary file behind, and says why in the system's own words.
#include <QByteArray>
#include <QString>

namespace vorn {

// RuntimeError number of a file that cannot be written ("Path/File access error").
inline constexpr int kFileAccessError = 75;

// Writes `bytes` to `fileName` as above. A failure throws RuntimeError kFileAccessError
// whose description names the file and the reason, for example
// Cannot write "/home/u/report.docx": No space left on device.
void writeFileWhole(const QString& fileName, const QByteArray& bytes);

} // namespace vorn
