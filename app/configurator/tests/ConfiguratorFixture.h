#pragma once
// A configurator opened from the main window's list, as a click on a listed pump opens it:
// the main road's duty, family "Arvik", the first pump of the list.
#include "MainWindowFixture.h"
#include "PumpSelectionPage.h"
#include "frmPumpConfigurator.h"

#include <QString>

#include <memory>
#include <ostream>

// Readable failures for texts of the windows.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace vorn::test {

class ConfiguratorFixture : public MainWindowFixture {
protected:
    std::unique_ptr<frmPumpConfigurator> opened(const char* system, int row = 1) {
        EXPECT_EQ(start(system), ::frmMain::StartUp::Running);
        typeMetricDuty();
        chooseFamily("Arvik");
        page()->btnSearchPump_Click();
        list()->setRow(row);
        auto frm = page()->preparePumpConfigurator();
        messages.messages.clear();
        return frm;
    }
};

} // namespace vorn::test
