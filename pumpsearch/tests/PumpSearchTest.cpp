// The search over a family's rows without a window: formulas, rounding, US units, limits,
// errors and the order of the list.
#include "PumpSearch.h"
#include "CVornCalculator.h"
#include "NumberText.h"
#include "PumpModelFormulas.h"
#include "Rounding.h"
#include "TestHooks.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <map>

using namespace vorn;
using vorn::test::PumpCoefficients;
using vorn::test::workingPoint;

namespace {

// The position in this list is the column number. For example, PressureHigh is column 21, which
// one test writes to directly.
const std::vector<std::string> kColumns = {"PumpFamilyId",
                                           "PumpId",
                                           "PumpName",
                                           "ClearanceClass",
                                           "MaxRotationalSpeed",
                                           "Displacement",
                                           "RotorDiameter",
                                           "Clearance",
                                           "MaxTorque",
                                           "MaxParticleSize",
                                           "HydrodynamicLubricationCoeff",
                                           "C1Coeff",
                                           "C2Coeff",
                                           "C3Coeff",
                                           "C4Coeff",
                                           "C5Coeff",
                                           "C6Coeff",
                                           "C7Coeff",
                                           "C8Coeff",
                                           "C9Coeff",
                                           "C10Coeff",
                                           "PressureHigh",
                                           "PressureLow",
                                           "TemperatureHigh",
                                           "TemperatureLow"};

// A family query's answer built in memory: one default pump per call, any cell replaced.
class PumpTable {
public:
    // Field names are set before the column count is fixed.
    PumpTable() {
        for (std::size_t c = 0; c < kColumns.size(); ++c) {
            res.setFieldName(static_cast<int>(c), kColumns[c]);
        }
        res.setNumberOfColumns(static_cast<int>(kColumns.size()));
    }

    // Default cells are written first, then the coefficients from k, then the caller's cells, so a
    // test can replace any of them. The default limits pass the metric duty: the line from 1.6 MPa
    // at 50 degC to 0.8 MPa at 150 degC allows 1.84 MPa at 20 degC.
    void add(const std::map<std::string, std::string>& cells = {}, const PumpCoefficients& k = {}) {
        std::map<std::string, std::string> row = {
            {"PumpFamilyId", "1"},
            {"PumpId", std::to_string(rows_ + 1)},
            {"PumpName", "P" + std::to_string(rows_ + 1)},
            {"ClearanceClass", "A"},
            {"MaxRotationalSpeed", "100"},
            {"Displacement", numberToText(k.dDisplacement)},
            {"RotorDiameter", numberToText(k.dRotorDiameter)},
            {"Clearance", numberToText(k.dClearance)},
            {"MaxTorque", "1000"},
            {"MaxParticleSize", "0.005"},
            {"HydrodynamicLubricationCoeff", numberToText(k.dHydro)},
            {"PressureHigh", "1600000"},
            {"PressureLow", "800000"},
            {"TemperatureHigh", "150"},
            {"TemperatureLow", "50"}};
        for (int i = 1; i <= 10; ++i) {
            row[vorn::test::coefficientColumn(i)] = numberToText(k.c[i]);
        }
        for (const auto& [name, value] : cells) {
            row[name] = value;
        }
        for (std::size_t c = 0; c < kColumns.size(); ++c) {
            res.setElement(rows_, static_cast<int>(c), row[kColumns[c]]);
        }
        // The row count grows only after every cell of the new row is set.
        res.setNumberOfRows(++rows_);
    }

    CResultSet res;

private:
    int rows_ = 0;
};

// 10 m3/h, 5 bar, 1 mPas, 20 degC, K = 1.
PumpSearchInput metricDuty() {
    PumpSearchInput in;
    // 10 m3/h is about 2.778e-3 m3/s, and 5 bar is 5e5 Pa.
    in.duty = {10.0 / 3600, 5e5, 1e-3, 20, 1};
    in.iMeasurementSystem = 1;
    in.sPumpFamily = "Arvik";
    return in;
}

// Shortest text that reads back as the same double, for limits that must equal a value.
std::string exact(double x) {
    char buf[32];
    // std::to_chars without a precision writes the shortest text that parses back to the same
    // double, so an "equal" limit matches the computed value exactly.
    const auto end = std::to_chars(buf, buf + sizeof buf, x).ptr;
    return std::string(buf, end);
}

// Mirrors the flooring and rounding that pumpListRow applies, so expected texts come from the
// independent model.
std::string whole(double x) {
    return numberToText(std::floor(x));
}
std::string rounded(double x, int d) {
    return numberToText(roundHalfEven(x, d));
}

class PumpSearchTest : public ::testing::Test {
protected:
    SettingsFake settings;
    MessageRecorder messages;
    SeparatorScope separator{'.'};
    std::unique_ptr<CVornCalculator> calc;
    void SetUp() override {
        // The measurement setting is set before the calculator is made.
        settings.set("VORN", "Measurement", "System", "1");
        calc = std::make_unique<CVornCalculator>();
    }
    PumpEvaluation evaluate(const PumpTable& t, const PumpSearchInput& in, int row = 0) {
        // Column numbers are looked up again for each evaluation, as searchPumps would do once.
        return evaluatePump(*calc, t.res, row, PumpColumns(t.res), in);
    }
};

} // namespace

TEST_F(PumpSearchTest, MetricRowFollowsTheModel) {
    PumpTable t;
    t.add();
    const PumpSearchInput in = metricDuty();
    // K = 1, the same slip factor metricDuty sets.
    const auto w = workingPoint({}, in.duty.dFlow, in.duty.dPressure, in.duty.dDynamicViscosity, 1);
    const PumpEvaluation e = evaluate(t, in);
    ASSERT_TRUE(e.bListed) << e.sDropReason;
    const PumpListRow expected = {"1",
                                  "P1",
                                  "A",
                                  whole(w.n * 60),
                                  rounded(w.dPs * 1e-3, 2),
                                  whole(w.dTorque),
                                  rounded(w.dNpshr, 1),
                                  rounded(w.dVelocity, 1),
                                  whole(w.dShearRate),
                                  rounded(w.dEta * 100, 1),
                                  1e-3 >= w.dMuMin ? "Yes" : "No"};
    EXPECT_EQ(e.sTexts, expected);
    // Slip is 1e-8·sqrt(5e5/0.011) ≈ 6.74e-5 m3/s, so Qth ≈ 2.845e-3 m3/s. Over 1e-4 m3 per
    // revolution that is 28.45 rev/s, or 1707.1 rev/min, floored to 1707.
    EXPECT_EQ(e.sTexts[3], "1707"); // the duty's speed, worked out by hand: 28.45 rev/s
}

TEST_F(PumpSearchTest, UsRowConvertsTorqueNpshrVelocityAndPower) {
    PumpTable t;
    t.add();
    PumpSearchInput in = metricDuty();
    in.iMeasurementSystem = 2;
    const auto w = workingPoint({}, in.duty.dFlow, in.duty.dPressure, in.duty.dDynamicViscosity, 1);
    const PumpEvaluation e = evaluate(t, in);
    ASSERT_TRUE(e.bListed);
    EXPECT_EQ(e.sTexts[3], whole(w.n * 60));
    // Same factors as kHorsePowerPerKilowatt, kFootPoundPerNewtonMetre, kPsiaPerMetre and
    // kFeetPerMetre, written out as literals.
    EXPECT_EQ(e.sTexts[4], rounded(w.dPs * 1e-3 * 1.35962, 2));
    EXPECT_EQ(e.sTexts[5], whole(w.dTorque * 0.738912616));
    EXPECT_EQ(e.sTexts[6], rounded(w.dNpshr * 1.42282, 1));
    EXPECT_EQ(e.sTexts[7], rounded(w.dVelocity * 3.28084, 1));
    EXPECT_EQ(e.sTexts[8], whole(w.dShearRate)); // the shear rate stays in 1/s
}

TEST_F(PumpSearchTest, LimitsDropOrKeepPumps) {
    const PumpSearchInput base = metricDuty();
    const auto w =
        workingPoint({}, base.duty.dFlow, base.duty.dPressure, base.duty.dDynamicViscosity, 1);
    struct Case {
        const char* name;
        std::map<std::string, std::string> cells;
        std::function<void(PumpSearchInput&)> change;
        bool listed;
    };
    // Each case changes cells of the default pump, the input, or both, and says whether the pump
    // must stay listed. In "pressure equal to PressureHigh", PressureLow is also 0.5 MPa, so the
    // line is flat at exactly the duty. In "temperature equal to TemperatureHigh", the line from
    // 1.6 MPa at 10 degC reaches 0.5 MPa at 20 degC, again exactly the duty. A TemperatureHigh of
    // "x" with the test off proves those cells are not parsed.
    const std::vector<Case> cases = {
        {"pressure above PressureHigh", {{"PressureHigh", "400000"}}, {}, false},
        {"pressure equal to PressureHigh",
         {{"PressureHigh", "500000"}, {"PressureLow", "500000"}},
         {},
         true},
        {"PressureHigh -1 switches the test off",
         {{"PressureHigh", "-1"}, {"TemperatureHigh", "x"}},
         {},
         true},
        {"PressureLow -1 switches the test off",
         {{"PressureLow", "-1"}, {"PressureHigh", "1"}},
         {},
         true},
        {"temperature above TemperatureHigh", {{"TemperatureHigh", "19"}}, {}, false},
        {"temperature equal to TemperatureHigh",
         {{"TemperatureHigh", "20"}, {"TemperatureLow", "10"}, {"PressureLow", "500000"}},
         {},
         true},
        // Line from 1.6 MPa at 10 degC to 0.1 MPa at 30 degC allows 0.85 MPa at 20 degC.
        {"below the pressure-temperature line",
         {{"TemperatureLow", "10"}, {"TemperatureHigh", "30"}, {"PressureLow", "100000"}},
         {},
         true},
        {"above the pressure-temperature line",
         {{"TemperatureLow", "10"}, {"TemperatureHigh", "30"}, {"PressureLow", "100000"}},
         [](PumpSearchInput& in) { in.duty.dPressure = 9e5; },
         false},
        {"equal temperatures give a vertical line",
         {{"TemperatureLow", "20"}, {"TemperatureHigh", "20"}},
         {},
         true},
        {"speed above MaxRotationalSpeed", {{"MaxRotationalSpeed", exact(w.n * 0.999)}}, {}, false},
        {"speed equal to MaxRotationalSpeed", {{"MaxRotationalSpeed", exact(w.n)}}, {}, true},
        {"torque above MaxTorque", {{"MaxTorque", exact(w.dTorque * 0.999)}}, {}, false},
        {"torque equal to MaxTorque", {{"MaxTorque", exact(w.dTorque)}}, {}, true},
        {"NPSHr above the limit",
         {},
         [&](PumpSearchInput& in) { in.limits.dMaxNpshr = w.dNpshr * 0.999; },
         false},
        {"NPSHr equal to the limit",
         {},
         [&](PumpSearchInput& in) { in.limits.dMaxNpshr = w.dNpshr; },
         true},
        {"velocity above the limit",
         {},
         [&](PumpSearchInput& in) { in.limits.dMaxVelocity = w.dVelocity * 0.999; },
         false},
        {"velocity equal to the limit",
         {},
         [&](PumpSearchInput& in) { in.limits.dMaxVelocity = w.dVelocity; },
         true},
        {"particle larger than MaxParticleSize",
         {},
         [](PumpSearchInput& in) { in.limits.dMaxParticle = 0.0051; },
         false},
        {"particle equal to MaxParticleSize",
         {},
         [](PumpSearchInput& in) { in.limits.dMaxParticle = 0.005; },
         true},
        {"MaxParticleSize is not read without a particle limit",
         {{"MaxParticleSize", ""}},
         {},
         true},
        {"other clearance class",
         {},
         [](PumpSearchInput& in) { in.limits.sClearanceClass = "B"; },
         false},
        {"class compared ignoring case",
         {{"ClearanceClass", "a"}},
         [](PumpSearchInput& in) { in.limits.sClearanceClass = "A"; },
         true},
        {"All is no filter",
         {{"ClearanceClass", "Z"}},
         [](PumpSearchInput& in) { in.limits.sClearanceClass = "aLL"; },
         true},
    };
    // Each case gets a fresh one-pump table. Both checks run: a listed pump must have no reason,
    // and a dropped one must have a reason.
    for (const Case& c : cases) {
        PumpTable t;
        t.add(c.cells);
        PumpSearchInput in = base;
        if (c.change) {
            c.change(in);
        }
        const PumpEvaluation e = evaluate(t, in);
        EXPECT_EQ(e.bListed, c.listed) << c.name << ": " << e.sDropReason;
        EXPECT_EQ(e.sDropReason.empty(), c.listed) << c.name;
    }
}

TEST_F(PumpSearchTest, LimitUnitsOfTheFixedLists) {
    EXPECT_DOUBLE_EQ(npshrLimitInMetres(1.42282, 1), 1.0);
    // An index of -1 is treated like any non-zero index, as PSIa.
    EXPECT_DOUBLE_EQ(npshrLimitInMetres(1.42282, -1), 1.0);
    EXPECT_DOUBLE_EQ(npshrLimitInMetres(3, 0), 3.0);
    EXPECT_DOUBLE_EQ(velocityLimitInMetresPerSecond(32.8084, 1), 10.0);
    EXPECT_DOUBLE_EQ(velocityLimitInMetresPerSecond(7, 0), 7.0);
}

TEST_F(PumpSearchTest, SlipCorrectionFactorAndNegativeSpeed) {
    PumpTable t;
    t.add();
    PumpSearchInput in = metricDuty();
    // 2.778e-3 / 1e-4 = 27.78 rev/s, which is 1666.7 rev/min and shows as 1666.
    in.duty.dSlipCorrectionFactor = 0; // Qth = Q
    EXPECT_EQ(evaluate(t, in).sTexts[3], whole(in.duty.dFlow / 1e-4 * 60));
    // Qth = 2.778e-3 − 1000·6.74e-5 is negative, so the clamped speed is 0 and the pump is still
    // listed.
    in.duty.dSlipCorrectionFactor = -1000; // slip outweighs the flow: the speed is 0
    const PumpEvaluation e = evaluate(t, in);
    ASSERT_TRUE(e.bListed);
    EXPECT_EQ(e.sTexts[3], "0");
}

TEST_F(PumpSearchTest, LubricationTextByFamily) {
    PumpTable t;
    t.add();
    PumpSearchInput in = metricDuty();
    for (const auto& [family, text] : std::vector<std::pair<std::string, std::string>>{
             {"Belmo", ""}, {"Cendra", ""}, {"Belmo 2", "Yes"}, {"belmo", "Yes"}}) {
        in.sPumpFamily = family;
        EXPECT_EQ(evaluate(t, in).sTexts[10], text) << family;
    }
    // A coefficient that asks for more than 1 mPas: the film is not ensured.
    PumpCoefficients k;
    k.dHydro = 1e5;
    // With dHydro = 1e5, the minimum is 1e5·5e5·1e-5 / (60000·28.45) ≈ 0.29 Pa s, far above 1
    // mPas.
    const auto w = workingPoint(k, in.duty.dFlow, in.duty.dPressure, 1e-3, 1);
    ASSERT_GT(w.dMuMin, 1e-3);
    PumpTable thin;
    thin.add({}, k);
    in.sPumpFamily = "Arvik";
    EXPECT_EQ(evaluate(thin, in).sTexts[10], "No");
}

TEST_F(PumpSearchTest, ListIsSortedBySpeedAndKeepsRowsBeforeAnError) {
    PumpTable t;
    // With Q = 5e-4 m3/s and K = 0, the speeds are 15, 5 and 10 rev/s, so stored order 900, 300,
    // 600 sorts as pump 2, then pump 3, then pump 1.
    for (double displacement : {1e-4 / 3, 1e-4, 1e-4 / 2}) { // 900, 300, 600 rev/min at K = 0
        PumpCoefficients k;
        k.dDisplacement = displacement;
        t.add({}, k);
    }
    PumpSearchInput in = metricDuty();
    in.duty.dFlow = 5e-4;
    in.duty.dSlipCorrectionFactor = 0;
    PumpSearchResult found = searchPumps(*calc, t.res, in);
    ASSERT_FALSE(found.sError);
    ASSERT_EQ(found.rows.size(), 3u);
    EXPECT_EQ(found.rows[0][3], "300");
    EXPECT_EQ(found.rows[1][3], "600");
    // Computed with the same arithmetic rather than written as 900, because 1e-4/3 is not exact
    // and the floor could fall just below.
    EXPECT_EQ(found.rows[2][3], whole(5e-4 / (1e-4 / 3) * 60));
    EXPECT_EQ(found.rows[0][0], "2");

    // The empty cell makes the fourth pump fail with a type mismatch, so the fifth is never
    // evaluated.
    t.add({{"HydrodynamicLubricationCoeff", ""}});
    t.add();
    found = searchPumps(*calc, t.res, in);
    ASSERT_TRUE(found.sError);
    EXPECT_EQ(*found.sError, "Type mismatch");
    // The three rows listed before the error are kept.
    EXPECT_EQ(found.rows.size(), 3u);
}

TEST_F(PumpSearchTest, ErrorsStopTheSearch) {
    PumpSearchInput in = metricDuty();
    {
        PumpTable t;
        // Both factors are huge so the slip leaves the finite range.
        t.add({{"C1Coeff", "1E300"}}); // slip beyond the range of doubles
        in.duty.dPressure = 1e300;
        // Without this, a pressure of 1e300 would drop the pump at PressureHigh before the slip is
        // ever computed.
        t.res.setElement(0, 21, "-1");
        EXPECT_EQ(searchPumps(*calc, t.res, in).sError.value_or(""), "Overflow");
    }
    in = metricDuty();
    {
        PumpTable t;
        // Reached only after the speed check passes, when MaxTorque is parsed.
        t.add({{"MaxTorque", "n/a"}});
        EXPECT_EQ(searchPumps(*calc, t.res, in).sError.value_or(""), "Type mismatch");
    }
    {
        // A table holding only PumpId: the Displacement lookup gives -1, and reading through it
        // must end the search with an error.
        CResultSet noDisplacement;
        noDisplacement.setFieldName(0, "PumpId");
        noDisplacement.setNumberOfColumns(1);
        noDisplacement.setElement(0, 0, "1");
        noDisplacement.setNumberOfRows(1);
        EXPECT_TRUE(searchPumps(*calc, noDisplacement, in).sError.has_value());
    }
    {
        CResultSet empty;
        // Negative counts give a loop that never runs, so there is neither an error nor any rows.
        empty.setNumberOfRows(-1);
        empty.setNumberOfColumns(-1);
        const PumpSearchResult found = searchPumps(*calc, empty, in);
        EXPECT_FALSE(found.sError);
        EXPECT_TRUE(found.rows.empty());
    }
}

TEST(PumpFamilyQuery, JoinsTheFamilyWithItsPumps) {
    // The family table, then the join condition, then the id filter.
    EXPECT_EQ(pumpFamilyQuery(70000),
              "PumpFamily,Pump where Pump.PumpFamilyId=PumpFamily.PumpFamilyId and "
              "PumpFamily.PumpFamilyId=70000");
}
