// The texts the report document builds for itself: chart titles, constraints, the office's
// footer block and the date.
#include "DocxTestSupport.h"
#include "ReportExportTexts.h"

#include <gtest/gtest.h>

using namespace vorn;

namespace {

// A pump at 1450 rev/min pumping 18 m3/h against 8 bar.
ReportWorkingPoint workingPoint() {
    // The titles below trace these numbers, for example 800000 Pa is 8 bar, and the last value,
    // 0.005, times 3600 gives 18 m3/h.
    ReportWorkingPoint point{{"PD-40", "1450", "7.5", "50", "68.2", "3.4", "812"},
                             {"250", "mPas"},
                             "0.25",
                             "800000",
                             "0.005"};
    return point;
}

// Six columns under the field names that the footer block reads; the row numbered n holds the id n
// and texts ending in n, with a line end inside the address.
std::shared_ptr<CResultSet> offices(int rows) {
    auto table = std::make_shared<CResultSet>();
    const char* names[] = {"TessaroOfficeId",        "TessaroOfficeName", "TessaroOfficeAddress",
                           "TessaroOfficeTelephone", "TessaroOfficeFax",  "TessaroOfficeEmail"};
    table->setNumberOfColumns(6);
    for (int c = 0; c < 6; ++c) {
        table->setFieldName(c, names[c]);
    }
    table->setNumberOfRows(rows);
    for (int r = 0; r < rows; ++r) {
        const std::string n = std::to_string(r + 1);
        const std::string cells[] = {n,          "Office " + n, "Street " + n + "\nTown " + n,
                                     "tel " + n, "fax " + n,    "mail" + n + "@example"};
        for (int c = 0; c < 6; ++c) {
            table->setElement(r, c, cells[c]);
        }
    }
    return table;
}

} // namespace

TEST(ExportTexts, MetricTitlesAsTheDocumentWordsThem) {
    const ReportChartTitles titles = exportChartTitles(1, workingPoint());
    EXPECT_EQ(titles.npsh, "Working Point: 3.4 m | 1450 rev/min. Visc: 0.25 Pa.s");
    EXPECT_EQ(titles.power, "Working Point: 7.5 kW | 1450 rev/min. Visc: 250 mPas | Press: 8 bar");
    EXPECT_EQ(titles.capacity,
              "Working Point: 18 m3/h | 8 bar. Visc: 250 mPas | RPM:1450 rev/min.");
}

TEST(ExportTexts, UsTitlesAbbreviateAndRoundTheirOwnWay) {
    ReportWorkingPoint point = workingPoint();
    point.pump.npshr = "4.84";
    point.pump.power = "10.2";
    point.viscosity = {"12.34", "Cps"};
    point.viscositySI = "0.01234";
    point.pressureSI = "500000"; // 72.51885 PSI: one decimal for power, two for capacity
    const ReportChartTitles titles = exportChartTitles(2, point);
    EXPECT_EQ(titles.npsh, "Work. Point: 4.84 PSIa | 1450 RPM, Visc: 12.3 Cps");
    EXPECT_EQ(titles.power, "Work. Point: 10.2 HP | 1450 RPM Visc: 12.34 Cps | Press: 72.5 PSI");
    EXPECT_EQ(titles.capacity, "Work. Point: 79.2 GPM | Press : 72.52 PSI. Visc: 12.34 Cps"
                               " | Shaft speed:1450 RPM");
}

TEST(ExportTexts, TitlesWithoutTheirNumbersOrSystemAreLeftOut) {
    ReportWorkingPoint point = workingPoint();
    point.pressureSI = "";
    // Empty pressure drops both the power and the capacity titles.
    point.viscositySI = "x";
    const ReportChartTitles metric = exportChartTitles(1, point);
    EXPECT_TRUE(metric.npsh); // quotes the twin's text as it stands
    EXPECT_FALSE(metric.power);
    EXPECT_FALSE(metric.capacity);
    const ReportChartTitles us = exportChartTitles(2, point);
    EXPECT_FALSE(us.npsh || us.power || us.capacity);
    // A system other than 1 or 2 gives no titles even with valid numbers.
    const ReportChartTitles none = exportChartTitles(0, workingPoint());
    EXPECT_FALSE(none.npsh || none.power || none.capacity);
}

TEST(ExportTexts, ConstraintsKeepThreeLinesAndAddOnlyNarrowingOnes) {
    struct Case {
        const char* why;
        ReportLimits limits;
        QString expected;
    };
    // The NPSH, velocity and particle lines always hold their three places, and an unset or zero
    // limit leaves its line empty. The class and slip lines are added only when they narrow the
    // selection: a class other than "All" in any case, and a slip other than 1.
    const Case cases[] = {
        {"nothing set", {{}, {}, {}, "All", "1"}, "\r\n\r\n\r\n"},
        {"every limit",
         {{"3", "m"}, {"2", "m/s"}, {"0.5", "mm"}, "B", "1.05"},
         "Max. NPSH Pressure: 3 m\r\nMax. Velocity Speed: 2 m/s\r\n"
         "Max. Particle Size: 0.5 mm\r\nRotor Clearance Class: B\r\nSlip Corr. Factor: 1.05\r\n"},
        {"particle 0, class in capitals, slip 1.0",
         {{}, {"7", "ft/s"}, {"0", "mm"}, "ALL", "1.0"},
         "\r\nMax. Velocity Speed: 7 ft/s\r\n\r\n"},
        {"empty class and slip",
         {{"1", "PSIa"}, {}, {}, "", ""},
         "Max. NPSH Pressure: 1 PSIa\r\n\r\n\r\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(exportConstraintsText(c.limits), c.expected) << c.why;
    }
}

TEST(ExportTexts, OfficeBlockOfTheChosenOfficeTheFirstOrNone) {
    const auto three = offices(3);
    // Lines are joined by "\r\n", while the address keeps its own "\n".
    EXPECT_EQ(officeFooterBlock(*three, 2),
              "Office 2\r\nStreet 2\nTown 2\r\ntel 2\r\nfax 2\r\nmail2@example\r\n");
    // An id that no row carries: the first office.
    EXPECT_EQ(officeFooterBlock(*three, 99),
              "Office 1\r\nStreet 1\nTown 1\r\ntel 1\r\nfax 1\r\nmail1@example\r\n");
    // Offices but none chosen: no block rather than a failure.
    EXPECT_EQ(officeFooterBlock(*three, std::nullopt), std::nullopt);
    // A table without rows: five empty lines, whatever was chosen.
    CResultSet empty;
    empty.setNumberOfRows(-1);
    empty.setNumberOfColumns(-1);
    // The five empty lines are the name, address, telephone, fax and email places of the block.
    EXPECT_EQ(officeFooterBlock(empty, std::nullopt), "\r\n\r\n\r\n\r\n\r\n");
    EXPECT_EQ(officeFooterBlock(empty, 1), "\r\n\r\n\r\n\r\n\r\n");
}
