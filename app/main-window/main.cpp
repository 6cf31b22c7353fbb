// VORN: selects a positive-displacement pump for a duty and documents the choice.
#include "Application.h"
#include "Locale.h"
#include "Messages.h"
#include "Settings.h"
#include "frmMain.h"

#include <cstdlib>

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
        return EXIT_SUCCESS;
    case frmMain::StartUp::NoDatabase:
    case frmMain::StartUp::Failed:
        return EXIT_FAILURE;
    }
    window.show();
    return app.exec();
}
