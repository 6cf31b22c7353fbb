/*
 * Fills the version numbers and description from build macros and returns the fixed title.
 */
#include "Version.h"

#include "VersionConfig.h"

namespace vorn {

VersionInfo versionInfo() {
    return {VORN_VERSION_MAJOR, VORN_VERSION_MINOR, VORN_VERSION_PATCH,
            QStringLiteral(VORN_DESCRIPTION)};
}

QString applicationTitle() {
    return QStringLiteral("VORN");
}

} // namespace vorn
