#pragma once
// Message boxes for the windows. Every box goes through vorn::showMessage (common/Hooks.h),
// so the Qt-free libraries and the windows share one service: the program installs the
// QMessageBox implementation with installMessageBoxes() at start, tests install a
// MessageRecorder, and one recorder sees every message. A box without a title of its own
// shows the application's title, "VORN"; the helpers fill it in, so a recorder sees the
// title the user would see. No window calls QMessageBox itself.
#include <QString>

namespace vorn {

void showInformation(const QString& text, const QString& title = {});
void showExclamation(const QString& text, const QString& title = {});
void showCritical(const QString& text, const QString& title = {});
// A box without icon (a plain notice).
void showPlain(const QString& text, const QString& title = {});
// Question icon, Yes and No buttons; true for Yes.
bool askYesNo(const QString& text, const QString& title = {});

// Installs the QMessageBox implementation as the message hook of common/Hooks.h. Boxes are
// modal over the active window.
void installMessageBoxes();

} // namespace vorn
