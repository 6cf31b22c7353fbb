#include "Settings.h"

#include "Hooks.h"
#include "IniText.h"
#include "RuntimeError.h"
#include "WholeFile.h"

#include <QFile>
#include <QSettings>

namespace vorn {

namespace {
// One INI file per application name, in the folder "VORN" of the user's configuration
// folder: VORN/VORN.ini, VORN/TREL.ini.
QSettings store(const QString& application) {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("VORN"),
                     application);
}

QByteArray fileBytes(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

QString readSetting(const QString& application, const QString& section, const QString& key,
                    const QString& defaultValue) {
    const QSettings settings = store(application);
    const QString path = section + '/' + key;
    if (!settings.contains(path)) {
        return defaultValue;
    }
    const QVariant value = settings.value(path);
    const std::optional<QString> written =
        writtenIniText(fileBytes(settings.fileName()), section, key);
    // A value QSettings took for a list (an unquoted comma: "/home/u/Sizing, v2.xlsx") or
    // for a stored object (a leading "@", "@String(a)" too; "@@" stands for one "@") is a
    // text the user wrote: it comes as written.
    const bool object = written && written->startsWith('@') && !written->startsWith("@@");
    if (value.typeId() == QMetaType::QString && !object) {
        return value.toString();
    }
    return written.value_or(value.toString());
}

void saveSetting(const QString& application, const QString& section, const QString& key,
                 const QString& value) {
    QSettings settings = store(application);
    const QString fileName = settings.fileName();
    const QByteArray before = fileBytes(fileName);
    settings.setValue(section + '/' + key, value);
    settings.sync();
    if (settings.status() == QSettings::AccessError || before.isEmpty()) {
        return;
    }
    // QSettings writes the whole file anew from the values it understood, which changes the
    // texts the user wrote (the blanks around commas, comments). The file gets back every
    // line as it was, and the one value as QSettings wrote it. Letting QSettings write first
    // keeps its copy of the file in this process equal to what the file says. A file it
    // calls malformed (a byte-order mark, a line without "=", a "[" never closed) is written
    // anew all the same, with every value it read, so it gets its lines back too.
    const QByteArray after = fileBytes(fileName);
    const QByteArray kept = withIniEntryOf(before, after, section, key);
    if (kept == after) {
        return;
    }
    try {
        writeFileWhole(fileName, kept);
    } catch (const RuntimeError&) {
        // Storing a setting has no failure to show: the file stays as QSettings wrote it,
        // with the new value.
    }
}

QString settingsFileName(const QString& application) {
    return store(application).fileName();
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
