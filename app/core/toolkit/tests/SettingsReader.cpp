// Prints one setting as the next run of the program reads it, in a process of its own: the
// arguments are the settings folder, the application, the section and the key.
#include "Settings.h"

#include <QCoreApplication>
#include <QSettings>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 5) {
        std::fputs("usage: settings_reader FOLDER APPLICATION SECTION KEY\n", stderr);
        return 2;
    }
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, args[1]);
    std::fputs(vorn::readSetting(args[2], args[3], args[4], "(none)").toUtf8().constData(), stdout);
    return 0;
}
