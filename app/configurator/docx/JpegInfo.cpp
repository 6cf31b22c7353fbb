#include "JpegInfo.h"

namespace vorn::docx {

namespace {

constexpr double kDefaultDotsPerInch = 96;
constexpr double kPointsPerInch = 72;
constexpr double kCentimetresPerInch = 2.54;

int byteAt(const QByteArray& data, qsizetype i) {
    return static_cast<unsigned char>(data[i]);
}

int wordAt(const QByteArray& data, qsizetype i) {
    return byteAt(data, i) << 8 | byteAt(data, i + 1);
}

constexpr int kStartOfScan = 0xDA;
constexpr int kEndOfImage = 0xD9;

// Markers without a length: the restart markers of the image data and TEM.
bool isStandalone(int marker) {
    return (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01;
}

// Where the image data that starts at `i` ends: at the first marker other than a stuffed
// zero or a restart marker; the end of the bytes when none comes (a file cut short).
qsizetype endOfScan(const QByteArray& data, qsizetype i) {
    for (; i + 1 < data.size(); ++i) {
        if (byteAt(data, i) != 0xFF) {
            continue;
        }
        const int next = byteAt(data, i + 1);
        if (next != 0x00 && next != 0xFF && !isStandalone(next)) {
            return i;
        }
        if (next != 0xFF) {
            ++i; // the stuffed zero or the restart marker
        }
    }
    return data.size();
}

// Start-of-frame markers: every coding process, leaving out DHT (C4), JPG (C8) and DAC (CC).
bool isFrameHeader(int marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

} // namespace

std::optional<QSizeF> jpegSizeInPoints(const QByteArray& jpeg) {
    if (jpeg.size() < 4 || byteAt(jpeg, 0) != 0xFF || byteAt(jpeg, 1) != 0xD8) {
        return std::nullopt;
    }
    double dpiX = kDefaultDotsPerInch;
    double dpiY = kDefaultDotsPerInch;
    std::optional<QSizeF> size;
    qsizetype i = 2;
    // Every segment up to the end-of-image marker: a file cut short ends before it, a
    // damaged one breaks the chain of segments. Bytes after the end do not count.
    while (i + 2 <= jpeg.size()) {
        if (byteAt(jpeg, i) != 0xFF) {
            return std::nullopt;
        }
        const int marker = byteAt(jpeg, i + 1);
        if (marker == 0xFF) { // fill byte before a marker
            ++i;
            continue;
        }
        if (marker == kEndOfImage) {
            return size;
        }
        if (isStandalone(marker)) {
            i += 2;
            continue;
        }
        if (i + 4 > jpeg.size()) {
            return std::nullopt;
        }
        const int length = wordAt(jpeg, i + 2);
        const qsizetype body = i + 4;
        if (length < 2 || i + 2 + length > jpeg.size()) {
            return std::nullopt;
        }
        if (marker == 0xE0 && length >= 16 && jpeg.mid(body, 5) == QByteArray("JFIF\0", 5)) {
            const int units = byteAt(jpeg, body + 7);
            const int x = wordAt(jpeg, body + 8);
            const int y = wordAt(jpeg, body + 10);
            if ((units == 1 || units == 2) && x > 0 && y > 0) {
                const double scale = units == 2 ? kCentimetresPerInch : 1;
                dpiX = x * scale;
                dpiY = y * scale;
            }
        } else if (isFrameHeader(marker) && length >= 7 && !size) {
            const int height = wordAt(jpeg, body + 1);
            const int width = wordAt(jpeg, body + 3);
            if (width <= 0 || height <= 0) {
                return std::nullopt;
            }
            size = QSizeF(width * kPointsPerInch / dpiX, height * kPointsPerInch / dpiY);
        }
        i += 2 + length;
        if (marker == kStartOfScan) {
            if (!size) { // image data before any frame header
                return std::nullopt;
            }
            i = endOfScan(jpeg, i);
        }
    }
    return std::nullopt;
}

} // namespace vorn::docx
