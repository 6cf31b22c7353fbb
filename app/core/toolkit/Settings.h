#pragma once
// The per-user settings store: an INI file per application name ("VORN", "TREL") in the
// user's configuration folder (XDG_CONFIG_HOME, else ~/.config), the section as the group,
// texts in and out. The same store answers vorn::getSetting of the Qt-free libraries once
// installSettingsHook() has run.
#include <QString>

namespace vorn {

// The stored text, or `defaultValue` when the key is absent. A text with a comma outside
// double quotes (or one that begins with "@", which QSettings takes for a stored object,
// "@Rect(1 2 3 4)"; "@@" stands for one "@") comes exactly as written in the file, without
// the blanks around it; any other text as QSettings reads it (enclosing double quotes and
// backslash escapes taken away), which is how it reads what the program wrote.
QString readSetting(const QString& application, const QString& section, const QString& key,
                    const QString& defaultValue = {});
// Stores `value` in the line of its key, or in a new line where it reads back (never after a
// last line that takes the rest of the file into its value: a double quote never closed);
// every other line of the file stays as written.
void saveSetting(const QString& application, const QString& section, const QString& key,
                 const QString& value);

// The file that holds the settings of `application`, to name it to the user.
QString settingsFileName(const QString& application);

// Routes vorn::getSetting (common/Hooks.h) to readSetting.
void installSettingsHook();

} // namespace vorn
