#pragma once
// A configurator opened from the main window's first listed pump (sample database, family
// "Arvik"), shown, with every modal window answered at once: a test registers what the user
// does in a window of a given class before it closes.
#include "MainWindowFixture.h"
#include "ModalDisplay.h"
#include "PumpSelectionPage.h"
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

class ReportFixture : public MainWindowFixture {
protected:
    std::unique_ptr<frmPumpConfigurator> openConfigurator(const char* system) {
        EXPECT_EQ(start(system), ::frmMain::StartUp::Running);
        typeMetricDuty();
        chooseFamily("Arvik");
        page()->btnSearchPump_Click();
        EXPECT_GE(list()->rows(), 2);
        list()->setRow(1);
        std::unique_ptr<frmPumpConfigurator> frm = page()->preparePumpConfigurator();
        EXPECT_TRUE(frm);
        if (frm) {
            frm->show();
        }
        messages.messages.clear();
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
