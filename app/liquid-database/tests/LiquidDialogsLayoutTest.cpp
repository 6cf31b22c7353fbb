// Every dialog of the liquid database shows all it holds at the default font and fits the
// screen: the add dialogs, the viscosity graph editor and both property sheets.
#include "LayoutCheck.h"
#include "TestHooks.h"
#include "frmAddLiquid.h"
#include "frmAddLiquidFamily.h"
#include "frmAddViscosityGraph.h"
#include "frmLiquidFamilyProperty.h"
#include "frmLiquidProperty.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

namespace vorn::test {
namespace {

struct DialogCase {
    const char* name;
    std::function<std::unique_ptr<QDialog>()> make;
};

void PrintTo(const DialogCase& dialog, std::ostream* os) {
    *os << dialog.name;
}

class LiquidDialogsLayoutTest : public ::testing::TestWithParam<DialogCase> {
protected:
    MessageRecorder messages;
};

TEST_P(LiquidDialogsLayoutTest, ShowsAllItHolds) {
    const std::unique_ptr<QDialog> dialog = GetParam().make();
    dialog->show();
    QApplication::processEvents();
    const auto problems = layoutProblems(dialog.get());
    EXPECT_TRUE(problems.empty()) << joined(problems);
}

template <class Dialog> DialogCase dialogCase(const char* name) {
    return {name, [] { return std::make_unique<Dialog>(); }};
}

INSTANTIATE_TEST_SUITE_P(
    EveryDialog, LiquidDialogsLayoutTest,
    ::testing::Values(dialogCase<frmAddLiquidFamily>("AddLiquidFamily"),
                      dialogCase<frmAddLiquid>("AddLiquid"),
                      dialogCase<frmAddViscosityGraph>("AddViscosityGraph"),
                      dialogCase<frmLiquidProperty>("LiquidProperty"),
                      dialogCase<frmLiquidFamilyProperty>("LiquidFamilyProperty")),
    [](const ::testing::TestParamInfo<DialogCase>& info) { return info.param.name; });

} // namespace
} // namespace vorn::test
