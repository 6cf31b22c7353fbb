// The texts of the lists that offer every viscosity graph: a name that two graphs carry
// names the liquid after it; any other name stays plain.
#include "ViscosityGraphList.h"
#include "CoreTestSupport.h"

namespace vorn::test {
namespace {

TEST(ViscosityGraphList, NamesTheLiquidWhereTwoEntriesWouldReadTheSame) {
    const ResultSetPtr graphs =
        makeTable({"ViscosityGraphId", "ViscosityGraphName", "LiquidName"},
                  {{"1", "Falling", "Honey"},
                   {"2", "Rising", "Honey"},
                   {"3", "Falling", "Glycerol"},
                   {"4", "falling", "Milk chocolate"}, // reads otherwise: stays plain
                   {"5", "Thick", ""},                 // no liquid to name
                   {"6", "Thick", "Paste"}});
    EXPECT_EQ(graphListTexts(*graphs),
              (std::vector<std::string>{"Falling (Honey)", "Rising", "Falling (Glycerol)",
                                        "falling", "Thick", "Thick (Paste)"}));
    // Without the liquid's column every entry keeps its name; no rows give no entries.
    const ResultSetPtr namesOnly =
        makeTable({"ViscosityGraphId", "ViscosityGraphName"}, {{"1", "Falling"}, {"3", "Falling"}});
    EXPECT_EQ(graphListTexts(*namesOnly), (std::vector<std::string>{"Falling", "Falling"}));
    EXPECT_TRUE(graphListTexts(*emptyAnswer()).empty());
}

} // namespace
} // namespace vorn::test
