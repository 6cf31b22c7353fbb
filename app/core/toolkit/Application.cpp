/*
 * Catches a RuntimeError or std::exception that escapes a handler or event delivery, shows its
 * description as a critical message, and returns a fallback instead.
 */
#include "Application.h"

#include "Messages.h"
#include "RuntimeError.h"

namespace vorn {

bool runReportingErrors(const std::function<bool()>& handler, bool fallback) {
    try {
        return handler();
    } catch (const RuntimeError& error) {
        showCritical(QString::fromStdString(error.description()));
    } catch (const std::exception& error) {
        showCritical(QString::fromUtf8(error.what()));
    }
    return fallback;
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
    // The default fallback, false, reports the failed event as unhandled.
    return runReportingErrors([&] { return QApplication::notify(receiver, event); });
}

} // namespace vorn
