#pragma once
// The settings files as the text the user wrote. QSettings reads an INI file into values and
// writes the whole file anew from them: a value it read as a list (an unquoted comma) or as a
// stored object (a leading "@") cannot be told back as its text, and its rewrite respaces the
// commas of every such value and drops comments. These functions find a key's value where it
// stands in the file, cutting the file into lines as QSettings does: a line ends at a line
// break or at ";" (a comment to the end of the line) outside double quotes, a backslash keeps
// the next character in the line, "[section]" opens a section ("[General]" for keys without
// one), and the last line that sets a key is the one that counts.
#include <QByteArray>
#include <QString>

#include <optional>

namespace vorn {

// The value of `section`/`key` in the INI file `data` as written there, without the blanks
// around it and without its comment; nullopt when no line sets the key.
std::optional<QString> writtenIniText(const QByteArray& data, const QString& section,
                                      const QString& key);

// `before` with only `section`/`key` changed: its value becomes the one that QSettings wrote
// into `after` (its rewrite of `before` with that key set), in place of the last line that
// sets the key, or in a new line at the end of its section, or in a new section at the end.
// Where a last line that opens a double quote it never closes, or ends in a backslash, would
// take that new line into its own value, the line goes to the top of its section or the
// new section to the top of the file. Every other byte of `before` stays, and every other key
// reads as before. `after` itself when it does not set the key, or when no place in `before`
// reads back as it should.
QByteArray withIniEntryOf(const QByteArray& before, const QByteArray& after, const QString& section,
                          const QString& key);

} // namespace vorn
