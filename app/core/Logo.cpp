/*
 * Finds the logo file beside the executable and loads it as an image.
 */
#include "Logo.h"

#include <QCoreApplication>
#include <QDir>

namespace vorn {

QString logoFilePath() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(kLogoFileName);
}

QImage logoPicture() {
    return QImage(logoFilePath());
}

} // namespace vorn
