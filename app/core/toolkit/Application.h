#pragma once
// The program's application object. An error that escapes an event handler is caught at the
// event loop, shown as a message box with the critical icon and its description, and the
// program goes on with the next event; the handler's remaining statements do not run.
#include <QApplication>

#include <functional>

namespace vorn {

// Runs `handler`; a vorn::RuntimeError or another std::exception that leaves it is shown
// (critical icon, its description) and `fallback` is returned instead.
bool runReportingErrors(const std::function<bool()>& handler, bool fallback = false);

class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace vorn
