#pragma once
// The program's logo, a picture file shipped in the program folder. Windows show it and
// every print and the report document carry it; where the file is missing they go on
// without it.
#include <QImage>
#include <QString>

namespace vorn {

inline constexpr const char* kLogoFileName = "LittleTSLogoWhiteBackground.jpg";

// The logo file beside the program.
QString logoFilePath();
// The logo as a picture; a null image when the file is missing or unreadable. The picture
// carries its resolution, so it prints at its own size (about 61 × 10 mm).
QImage logoPicture();

} // namespace vorn
