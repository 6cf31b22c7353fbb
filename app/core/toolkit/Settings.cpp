#include "Settings.h"

#include "Hooks.h"

#include <QSettings>

namespace vorn {

namespace {
// One INI file per application name, in the folder "VORN" of the user's configuration
// folder: VORN/VORN.ini, VORN/TREL.ini.
QSettings store(const QString& application) {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("VORN"),
                     application);
}
} // namespace

QString readSetting(const QString& application, const QString& section, const QString& key,
                    const QString& defaultValue) {
    return store(application).value(section + '/' + key, defaultValue).toString();
}

void saveSetting(const QString& application, const QString& section, const QString& key,
                 const QString& value) {
    QSettings settings = store(application);
    settings.setValue(section + '/' + key, value);
    settings.sync();
}

void installSettingsHook() {
    setSettingHook([](const std::string& application, const std::string& section,
                      const std::string& key, const std::string& defaultValue) {
        return readSetting(QString::fromStdString(application), QString::fromStdString(section),
                           QString::fromStdString(key), QString::fromStdString(defaultValue))
            .toStdString();
    });
}

} // namespace vorn
