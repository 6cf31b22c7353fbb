#pragma once
// Opens an address (a web page, a workbook on a server) with the program the user's desktop
// has for it, through the desktop's opener, xdg-open. Its exit status is what tells whether
// the desktop found a program: without one for the address, the opener starts, says "no
// method available" and ends with a failure, which the caller must be able to show.
//
// The opener runs beside the window instead of being waited for. On most desktops it hands
// the address on and ends within a moment; on a desktop it does not know, it runs the
// program itself and only ends when that program is closed. Waiting would freeze the window
// for that long; an opener still running is an opener that found its program.
#include <QUrl>

#include <functional>

class QObject;

namespace vorn {

// Starts the opener for `address`. `failed` runs later on the user-interface thread when the
// opener cannot be started (none installed) or ends with a failure; never on success. The
// opener's process is a child of `owner`, which must outlive the call of `failed`; it is
// deleted once the opener has ended.
void openWithDesktop(const QUrl& address, QObject* owner, std::function<void()> failed);

} // namespace vorn
