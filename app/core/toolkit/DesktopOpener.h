#pragma once
// Opens a web address or a local file (a workbook on a server or on the user's disk) with the
// program the user's desktop has for it, through the desktop's opener, xdg-open. Its exit
// status is what tells whether the desktop found a program: without one for the target, the
// opener starts, says "no method available" and ends with a failure, which the caller must be
// able to show.
//
// The opener runs beside the window instead of being waited for. On most desktops it hands
// the target on and ends within a moment; on a desktop it does not know, it runs the
// program itself and only ends when that program is closed. Waiting would freeze the window
// for that long; an opener still running is an opener that found its program.
#include <QString>

#include <functional>

class QObject;

namespace vorn {

// What the opener is given for `target`, a text as the user wrote it. A text that begins with
// a scheme of two letters or more ("https:", "file:", "mailto:") is an address and goes as it
// stands: its escapes ("%20") are the address's own. Anything else is a local path, made
// absolute against the current folder (one beginning with ":" too) and given as a path,
// blanks and accented letters as they are; being absolute, it never begins with "-", so the
// opener cannot take it for an option (it knows no "--" to end its options).
QString desktopOpenerArgument(const QString& target);

// Starts the opener for `target` (see desktopOpenerArgument). `failed` runs later on the
// user-interface thread when the opener cannot be started (none installed) or ends with a
// failure; never on success. The opener's process is a child of `owner`, which must outlive
// the call of `failed`; it is deleted once the opener has ended. A `target` that is empty or
// only blanks names nothing: nothing starts, `failed` never runs, and the result is false,
// for the caller to say that no address is set.
[[nodiscard]] bool openWithDesktop(const QString& target, QObject* owner,
                                   std::function<void()> failed);

} // namespace vorn
