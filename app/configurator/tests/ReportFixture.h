#pragma once
// A configurator opened from the main window's first listed pump (sample database, family
// "Arvik"), shown, with every modal window answered at once: a test registers what the user
// does in a window of a given class before it closes.
#include "ConfiguratorFixture.h"
#include "ModalDisplay.h"
#include "frmPumpConfigurator.h"

#include <QAbstractButton>
#include <QDialog>
#include <QTest>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vorn::test {

class ReportFixture : public ConfiguratorFixture {
protected:
    // Shown, so its buttons take real clicks.
    std::unique_ptr<frmPumpConfigurator> openConfigurator(const char* system) {
        std::unique_ptr<frmPumpConfigurator> frm = opened(system);
        EXPECT_TRUE(frm);
        if (frm) {
            frm->show();
        }
        return frm;
    }

    static void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    // Class names of the modal windows shown, in order.
    std::vector<std::string> modals;
    // What the user does in a modal window of the named class before it closes.
    std::map<std::string, std::function<void(QDialog&)>> inModal;

private:
    ModalHookScope modalHook_{[this](QDialog& dialog) {
        const std::string name = dialog.metaObject()->className();
        modals.push_back(name);
        if (const auto action = inModal.find(name); action != inModal.end()) {
            dialog.show();
            action->second(dialog);
        }
        return static_cast<int>(QDialog::Rejected);
    }};
};

} // namespace vorn::test
