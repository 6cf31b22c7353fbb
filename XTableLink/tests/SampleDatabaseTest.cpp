// The shipped rows must keep the shapes the program relies on: fixed element and family
// counts, gapless material ids, numbers wherever the pump search converts a cell, and the
// column positions the add dialogs write by.
#include "CDataMapper.h"
#include "NumberText.h"
#include "Sqlite.h"
#include "TestDatabase.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace vorn;

namespace {

class SampleDatabaseTest : public ::testing::Test {
protected:
    // Builds the sample database once for the whole suite and keeps its path in the shared static,
    // so every test reads the same file.
    static void SetUpTestSuite() { path = makeTestDatabase(testDatabasePath("sample.db"), true); }
    // Each test opens its own mapper connection to the shared file and stops at once if the
    // connection fails.
    void SetUp() override { ASSERT_TRUE(mapper.openDBConnection(path)); }

    // The condition comes first and the table second. An empty condition reads the whole table, a
    // comma-joined table list gives a join, and the condition may carry an "order by" clause.
    ResultSetPtr read(const std::string& table, const std::string& condition = "") {
        return mapper.getRecord(condition, table);
    }
    // Gathers column c of every row, in the order the result set holds them.
    std::vector<std::string> column(const CResultSet& r, int c) {
        std::vector<std::string> out;
        for (int i = 0; i < r.getNumberOfRows(); ++i) {
            out.push_back(r.getElement(i, c));
        }
        return out;
    }

    static inline std::string path;
    CDataMapper mapper;
};

TEST_F(SampleDatabaseTest, PipeElementsFillTheEightFramesInOrder) {
    auto families = read("PipeElementFamily");
    ASSERT_EQ(families->getNumberOfRows(), 8);
    // Column 55 also reads the family name by position 1 of this result, so the name must stay the
    // second column.
    EXPECT_EQ(column(*families, families->getColumnNumber("PipeElementFamilyName")),
              (std::vector<std::string>{"Elbows 90°", "Elbows 45°", "Elbows 180°", "Tees", "Valves",
                                        "Checks", "Starters", "Transitions"}));

    // Ordering by element id makes row e line up with the group bounds below.
    auto elements = read("PipeElement,PipeElementFamily",
                         "PipeElement.PipeElementFamilyId=PipeElementFamily.PipeElementFamilyId "
                         "order by PipeElement.PipeElementId");
    ASSERT_EQ(elements->getNumberOfRows(), 39);
    // Group g covers rows firstOfGroup[g] up to but not including firstOfGroup[g + 1]. The last
    // entry, 39, equals the row count. For example, Tees are rows 15 to 21, seven elements.
    const int firstOfGroup[] = {0, 8, 12, 15, 22, 29, 32, 35, 39};
    const int family = elements->getColumnNumber("PipeElementFamilyName");
    const int k1 = elements->getColumnNumber("K1Coeff");
    const int k2 = elements->getColumnNumber("K2Coeff");
    for (int g = 0; g < 8; ++g) {
        for (int e = firstOfGroup[g]; e < firstOfGroup[g + 1]; ++e) {
            EXPECT_EQ(elements->getElement(e, family), families->getElement(g, 1)) << e;
            EXPECT_FALSE(
                elements->getElement(e, elements->getColumnNumber("PipeElementName")).empty());
            const auto first = textToNumber(elements->getElement(e, k1));
            const auto second = textToNumber(elements->getElement(e, k2));
            ASSERT_TRUE(first && second) << e;
            EXPECT_GE(*second, 0.0) << e;
            // The two-K elements depend on the Reynolds number; the rest are fixed.
            EXPECT_EQ(*first > 0, e < 32) << e;
        }
    }
}

TEST_F(SampleDatabaseTest, MaterialsAreNumberedOneToNWithRoughnessInMillimetres) {
    auto materials = read("PipeMaterial");
    ASSERT_GT(materials->getNumberOfRows(), 0);
    EXPECT_EQ(materials->getFieldName(2), "PipeMaterialRoughnessCoeff");
    for (int i = 0; i < materials->getNumberOfRows(); ++i) {
        // Ids must equal row position plus one, so they run 1, 2, 3 and so on with no gaps.
        EXPECT_EQ(materials->getElement(i, 0), std::to_string(i + 1));
        const auto k = textToNumber(materials->getElement(i, 2));
        ASSERT_TRUE(k);
        EXPECT_GT(*k, 0.0);
        // Every roughness must lie strictly between 0 and 10.
        EXPECT_LT(*k, 10.0);
    }
}

TEST_F(SampleDatabaseTest, EveryPumpCellTheSearchConvertsIsANumber) {
    auto families = read("PumpFamily");
    const auto names = column(*families, 1);
    // Each of these family names must appear exactly as written in column 1, and at least one name
    // must contain "ZEM".
    for (const char* wanted : {"Arvik", "Belmo", "Cendra"}) {
        EXPECT_NE(std::find(names.begin(), names.end(), wanted), names.end()) << wanted;
    }
    EXPECT_TRUE(std::any_of(names.begin(), names.end(),
                            [](const std::string& n) { return n.find("ZEM") != n.npos; }));

    auto pumps = read("Pump");
    ASSERT_GT(pumps->getNumberOfRows(), 30);
    std::vector<std::string> numeric{
        "MaxRotationalSpeed", "Displacement", "RotorDiameter",   "InletDiameter",
        "Clearance",          "MaxTorque",    "MaxParticleSize", "HydrodynamicLubricationCoeff",
        "PressureHigh",       "PressureLow",  "TemperatureHigh", "TemperatureLow"};
    // Appends C1Coeff to C10Coeff, which makes 22 columns that must hold numbers.
    for (int c = 1; c <= 10; ++c) {
        std::string name = "C";
        name += std::to_string(c);
        name += "Coeff";
        numeric.push_back(name);
    }
    int unrated = 0;
    for (const auto& name : numeric) {
        const int c = pumps->getColumnNumber(name);
        // A negative column number means the column is missing.
        ASSERT_GE(c, 0) << name;
        for (int i = 0; i < pumps->getNumberOfRows(); ++i) {
            EXPECT_TRUE(textToNumber(pumps->getElement(i, c))) << name << " row " << i;
            // The comparison adds 1 for each PressureHigh cell that is exactly "-1", so at least
            // one pump must carry that marker.
            unrated += name == "PressureHigh" && pumps->getElement(i, c) == "-1";
        }
    }
    EXPECT_GT(unrated, 0);
    const auto classes = column(*read("ClearanceClass"), 0);
    // Every pump's clearance class must match a key in column 0 of ClearanceClass.
    for (const auto& cls : column(*pumps, pumps->getColumnNumber("ClearanceClass"))) {
        EXPECT_NE(std::find(classes.begin(), classes.end(), cls), classes.end()) << cls;
    }
}

TEST_F(SampleDatabaseTest, GraphsAreShearThinningWithSixteenBitIds) {
    auto graphs = read("ViscosityGraph");
    ASSERT_GT(graphs->getNumberOfRows(), 0);
    for (int g = 0; g < graphs->getNumberOfRows(); ++g) {
        const auto id = textToNumber(graphs->getElement(g, 0));
        ASSERT_TRUE(id);
        // Each graph id must stay below 32768, which fits a signed 16-bit value.
        EXPECT_LT(*id, 32768);
        auto points = read("ViscosityCoord",
                           "ViscosityGraphId=" + graphs->getElement(g, 0) + " order by XCoord");
        ASSERT_GT(points->getNumberOfRows(), 1);
        double lastStress = 0;
        for (int i = 0; i < points->getNumberOfRows(); ++i) {
            // Column 2 is XCoord and column 3 is YCoord. Their product must rise strictly from
            // point to point. Because lastStress starts at 0, the first product must also be
            // positive.
            const double rate = *textToNumber(points->getElement(i, 2));
            const double stress = rate * *textToNumber(points->getElement(i, 3));
            EXPECT_GT(stress, lastStress) << "point " << i;
            lastStress = stress;
        }
    }
}

TEST_F(SampleDatabaseTest, ColumnPositionsTheWritersRelyOn) {
    auto liquid = read("Liquid");
    ASSERT_EQ(liquid->getNumberOfColumns(), 39);
    EXPECT_EQ(liquid->getFieldName(1), "LiquidFamilyId");
    EXPECT_EQ(liquid->getFieldName(9), "IsNewtonian");
    EXPECT_EQ(liquid->getFieldName(37), "LiteratureReference");
    EXPECT_EQ(liquid->getFieldName(38), "SaleReference");
    // IsNewtonian is stored as the text "true" or "false", not as a number.
    for (const auto& v : column(*liquid, 9)) {
        EXPECT_TRUE(v == "true" || v == "false") << v;
    }
    auto graph = read("ViscosityGraph");
    EXPECT_EQ(graph->getFieldName(3), "ClientReferenceId");
    auto points = read("ViscosityCoord");
    EXPECT_EQ(points->getFieldName(2), "XCoord");
    EXPECT_EQ(points->getFieldName(3), "YCoord");
    EXPECT_EQ(read("LiquidFamily")->getFieldName(3), "LiteratureRef");
    EXPECT_EQ(read("DbaseVersion")->getNumberOfRows(), 1);
    EXPECT_GE(read("TessaroOffice")->getNumberOfRows(), 2);
}

TEST_F(SampleDatabaseTest, MembershipNamesEveryWrittenColumnOnce) {
    struct Sheet {
        std::string members, table;
        int first, count;
    };
    // The 37 Liquid members name columns 2 to 38, up to the last of its 39 columns. The two
    // LiquidFamily members name columns 2 and 3.
    for (const auto& s : {Sheet{"LiquidFieldMembership", "Liquid", 2, 37},
                          Sheet{"LiquidFamilyFieldMembership", "LiquidFamily", 2, 2}}) {
        auto members = read(s.members);
        auto table = read(s.table);
        ASSERT_EQ(members->getNumberOfRows(), s.count) << s.members;
        for (int i = 0; i < s.count; ++i) {
            const int c = i + s.first;
            // Member row i must name, in its column 1, the table's column at position first + i.
            EXPECT_EQ(members->getElement(i, 1), table->getFieldName(c)) << s.members << i;
        }
    }
}

TEST_F(SampleDatabaseTest, EveryShippedRowNamesAParentThatExists) {
    // So the cascades of a delete find all of them.
    EXPECT_EQ(read("DbaseVersion")->getElement(0, 1), "2026.1");
    SqliteConnection db = SqliteConnection::openWriter(path);
    // The foreign key check returns one row per broken reference, so a first step that yields no
    // row means every reference is whole.
    EXPECT_FALSE(SqliteStatement(db, "pragma foreign_key_check").step());
}

} // namespace
