#pragma once
// The program's version and title, for the main window's caption, the splash window and the
// about box. The numbers and the description come from the build (the project's version).
#include <QString>

namespace vorn {

struct VersionInfo {
    int major = 0;
    int minor = 0;
    int revision = 0;
    QString description; // the file description
};

VersionInfo versionInfo();
// "VORN": the caption of the main window and of message boxes without a title.
QString applicationTitle();

} // namespace vorn
