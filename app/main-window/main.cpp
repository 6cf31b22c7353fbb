// VORN: selects a positive-displacement pump for a duty and documents the choice.
#include "Application.h"
#include "Locale.h"
#include "Messages.h"
#include "Settings.h"
#include "frmMain.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Ends the process at once: by then the shut-down has closed the connection and released the
// shared objects (or, after a new choice of measurement system, nothing more is to be done),
// and every setting is already on disk. The windows and the toolkit go with the process
// instead of being taken apart piece by piece, which only kept a closed program waiting.
[[noreturn]] void endProcess(int code) {
    std::fflush(nullptr);
    std::_Exit(code);
}

} // namespace

int main(int argc, char** argv) {
    vorn::Application app(argc, argv);
    vorn::applyLocale();
    vorn::installSettingsHook();
    vorn::installMessageBoxes();

    frmMain window;
    switch (window.Form_Load()) {
    case frmMain::StartUp::Running:
        break;
    case frmMain::StartUp::Ended:
        endProcess(EXIT_SUCCESS);
    case frmMain::StartUp::NoDatabase:
    case frmMain::StartUp::Failed:
        endProcess(EXIT_FAILURE);
    }
    window.show();
    endProcess(app.exec());
}
