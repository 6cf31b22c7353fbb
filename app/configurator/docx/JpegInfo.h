#pragma once
// What a word processor needs to know of a JPEG picture it embeds: the size the picture
// takes on the page.
#include <QByteArray>
#include <QSizeF>

#include <optional>

namespace vorn::docx {

// The page size of the picture in points: the pixel size from the frame header, the
// resolution from the JFIF header (96 dots per inch when it gives none, as word processors
// assume). std::nullopt when the bytes are no whole JPEG picture: no JPEG at all, a file
// cut short before its end-of-image marker (its header may still be whole), or one whose
// chain of segments is broken, so that a damaged file never reaches a document.
std::optional<QSizeF> jpegSizeInPoints(const QByteArray& jpeg);

} // namespace vorn::docx
