#pragma once
// The per-user settings store: an INI file per application name ("VORN", "TREL") in the
// user's configuration folder (XDG_CONFIG_HOME, else ~/.config), the section as the group,
// texts in and out. The same store answers vorn::getSetting of the Qt-free libraries once
// installSettingsHook() has run.
#include <QString>

namespace vorn {

// The stored text, or `defaultValue` when the key is absent.
QString readSetting(const QString& application, const QString& section, const QString& key,
                    const QString& defaultValue = {});
void saveSetting(const QString& application, const QString& section, const QString& key,
                 const QString& value);

// Routes vorn::getSetting (common/Hooks.h) to readSetting.
void installSettingsHook();

} // namespace vorn
