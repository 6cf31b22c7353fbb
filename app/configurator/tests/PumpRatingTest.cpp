// Re-rating without a window: limits, questions, messages and the rows written, at a typed
// speed and at a graph's viscosity.
#include "PumpRating.h"
#include "CVornCalculator.h"
#include "PumpRecordFixture.h"
#include "TestHooks.h"

#include <gtest/gtest.h>

using namespace vorn;
using namespace vorn::test;

namespace {

using Texts = std::vector<std::string>;

// The simple pump at 600 rev/min (10 rev/s) against 1 bar and 1 Pa s: 0.01 m3/s, 1 kW,
// 15.9 N m, NPSHr 1 m, 3.14 m/s, shear rate 31415.9, lubricated down to 0.002 Pa s.
RatingInput input() {
    RatingInput in;
    in.sSpeed = "600";
    in.sFlowSI = "0.01";
    in.sInitialFlowSI = "0.01";
    in.sPressureSI = "100000";
    in.sViscositySI = "1";
    in.sShearRate = "31415";
    in.sSlipCorrectionFactor = "1";
    in.sPumpFamily = "Arvik";
    return in;
}

const PumpListRow kRowAt600{"7", "AV-TEST", "A",     "600", "1",  "15",
                            "1", "3.1",     "31415", "100", "Yes"};

constexpr const char* kNpshrQuestion = "NPSHr for this rotational speed is greater than NPSHr "
                                       "entered as a limit condition. Proceed anyway?";
constexpr const char* kVelocityQuestion =
    "Peripheral velocity for this rotational speed is greater than peripheral velocity entered "
    "as a limit condition. Proceed anyway?";

class PumpRatingTest : public ::testing::Test {
protected:
    RatingOutcome atSpeed(const RatingInput& in, const PumpCells& pump = {}) {
        return rateAtSpeed(calc, *pumpRecord(pump), in);
    }
    // At the viscosity `graph` gives (mPa s) from points at 1 to 200 1/s, or at a graph
    // holding an unusable point; the shear rates looked up are kept.
    RatingOutcome atGraph(const RatingInput& in, std::optional<double> graph,
                          const PumpCells& pump = {},
                          GraphPointFault fault = GraphPointFault::None) {
        return rateAtGraphViscosity(
            calc, *pumpRecord(pump),
            [this, graph, fault](double shearRate) -> std::optional<GraphReading> {
                lookedUp.push_back(shearRate);
                if (!graph) {
                    return std::nullopt;
                }
                if (fault != GraphPointFault::None) {
                    return GraphReading{0, 0, 0, fault};
                }
                return GraphReading{*graph, 1, 200};
            },
            in);
    }

    SeparatorScope separator{'.'};
    MessageRecorder messages;
    CVornCalculator calc;
    std::vector<double> lookedUp;
};

} // namespace

TEST_F(PumpRatingTest, AtSpeedWritesTheFlowAndTheRow) {
    const RatingOutcome out = atSpeed(input());
    ASSERT_TRUE(out.bCompleted);
    EXPECT_EQ(out.sTwin, "0.01");
    EXPECT_EQ(out.row, kRowAt600);
    EXPECT_TRUE(messages.messages.empty());

    // Decimals of the typed speed count; the row shows its whole part.
    RatingInput decimals = input();
    decimals.sSpeed = "599.9";
    EXPECT_EQ(atSpeed(decimals).row[3], "599");

    // US display units with the same roundings; families without a lubrication verdict.
    RatingInput us = input();
    us.iMeasurementSystem = 2;
    us.sPumpFamily = "Belmo";
    EXPECT_EQ(atSpeed(us).row, (PumpListRow{"7", "AV-TEST", "A", "600", "1.36", "11", "1.4", "10.3",
                                            "31415", "100", ""}));
}

TEST_F(PumpRatingTest, AtSpeedStops) {
    struct Case {
        const char* name;
        std::function<void(RatingInput&)> change;
        PumpCells pump;
        std::string message;
        RatingFocus focus;
    };
    const Case cases[] = {
        {"empty speed box",
         [](RatingInput& in) { in.sSpeed = ""; },
         {},
         "Please enter a value in the RPM textbox.",
         RatingFocus::SpeedBox},
        {"one above the maximum",
         [](RatingInput& in) { in.sSpeed = "601"; },
         {},
         "This pump has a maximum allowable shaft speed of 600 rotations per minute.",
         RatingFocus::SpeedBox},
        {"no speed, some slip",
         [](RatingInput& in) { in.sSpeed = "0"; },
         {{"C1Coeff", "0.000001"}},
         "This RPM leads to a negative capacity: you have no displaced capacity whereas there "
         "is a slip. Stop calculation.",
         RatingFocus::None},
        {"torque above the pump's",
         [](RatingInput&) {},
         {{"MaxTorque", "15"}},
         "Torque for this rotational speed is greater than max torque authorized by the pump.",
         RatingFocus::SpeedBox},
        {"slip correction factor no number",
         [](RatingInput& in) { in.sSlipCorrectionFactor = ""; },
         {},
         "The results cannot be updated: the slip correction factor is not a number.",
         RatingFocus::None},
        {"speed with a minus inside",
         [](RatingInput& in) { in.sSpeed = "6-00"; },
         {},
         "The results cannot be updated: the shaft speed is not a number.",
         RatingFocus::None},
        {"record without the column",
         [](RatingInput&) {},
         {{"MaxTorque", std::nullopt}},
         "The results cannot be updated: the pump's record has no MaxTorque.",
         RatingFocus::None},
    };
    for (const Case& c : cases) {
        messages.messages.clear();
        RatingInput in = input();
        c.change(in);
        const RatingOutcome out = atSpeed(in, c.pump);
        EXPECT_FALSE(out.bCompleted) << c.name;
        EXPECT_EQ(out.focus, c.focus) << c.name;
        EXPECT_EQ(messages.texts(), Texts{c.message}) << c.name;
    }
    // A speed equal to the maximum is accepted.
    EXPECT_TRUE(atSpeed(input()).bCompleted);
}

TEST_F(PumpRatingTest, AtSpeedAsksAboutTheUsersLimits) {
    RatingInput in = input();
    in.sMaxNpshr = "1.4"; // PSIa: 0.98 m, below the pump's 1 m
    in.iMaxNpshrUnit = 1;
    in.sMaxVelocity = "3"; // m/s, below 3.14 m/s
    // Yes to both: the row is written.
    EXPECT_TRUE(atSpeed(in).bCompleted);
    EXPECT_EQ(messages.texts(), (Texts{kNpshrQuestion, kVelocityQuestion}));
    EXPECT_EQ(messages.messages[0].icon, MessageIcon::Question);
    EXPECT_EQ(messages.messages[0].buttons, MessageButtons::YesNo);

    // Yes to the first, No to the second: nothing is written, the speed box gets the focus.
    messages.messages.clear();
    int asked = 0;
    const MessageHook answers = setMessageHook([&](const MessageRequest& r) {
        messages.messages.push_back(r);
        return ++asked == 1 ? MessageAnswer::Yes : MessageAnswer::No;
    });
    const RatingOutcome out = atSpeed(in);
    setMessageHook(answers);
    EXPECT_FALSE(out.bCompleted);
    EXPECT_EQ(out.focus, RatingFocus::SpeedBox);
    EXPECT_EQ(messages.texts(), (Texts{kNpshrQuestion, kVelocityQuestion}));

    // Limits the pump keeps ask nothing: 1.43 PSIa is above 1 m, 10.4 ft/s above 3.14 m/s.
    messages.messages.clear();
    in.sMaxNpshr = "1.43";
    in.sMaxVelocity = "10.4";
    in.iMaxVelocityUnit = 1;
    EXPECT_TRUE(atSpeed(in).bCompleted);
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(PumpRatingTest, CapacityWarningBeyondTenPercentOfTheInitialFlow) {
    // 1 m3 per revolution: the flow in m3/s is the speed in rev/s; initial flow 10 m3/s.
    const PumpCells pump{
        {"Displacement", "1"}, {"MaxRotationalSpeed", "20"}, {"MaxTorque", "1000000000"}};
    const std::pair<const char*, bool> cases[] = {
        {"540", false}, {"660", false}, {"539", true}, {"661", true}};
    for (const auto& [speed, warned] : cases) {
        messages.messages.clear();
        RatingInput in = input();
        in.sSpeed = speed;
        in.sInitialFlowSI = "10";
        const RatingOutcome out = atSpeed(in, pump);
        EXPECT_TRUE(out.bCompleted) << speed;
        EXPECT_EQ(out.bCapacityChanged, warned) << speed;
        EXPECT_TRUE(messages.messages.empty()) << speed; // the window warns, after the new flow
    }
}

TEST_F(PumpRatingTest, AtGraphViscosityWritesTheViscosityAndTheRow) {
    // 1000 mPa s is the duty's own viscosity: the pump runs at 600 rev/min again.
    RatingInput in = input();
    in.sShearRate = "312"; // as the row shows it
    const RatingOutcome out = atGraph(in, 1000.0);
    ASSERT_TRUE(out.bCompleted);
    EXPECT_EQ(lookedUp, std::vector<double>{312});
    EXPECT_EQ(out.sTwin, "1");
    EXPECT_EQ(out.row, kRowAt600);

    // A line extended beyond the points is used while it stays positive.
    EXPECT_EQ(atGraph(input(), 0.5).sTwin, "0.0005");
    // The speed follows the new slip: 0.01 + 0.00001 * sqrt(1 bar / (0.1 + 0.001)) m3/s is
    // 19.95 l/s, so 19.95 rev/s.
    const RatingOutcome slipping =
        atGraph(input(), 100.0, {{"C1Coeff", "0.00001"}, {"MaxRotationalSpeed", "20"}});
    EXPECT_EQ(slipping.sTwin, "0.1");
    EXPECT_EQ(slipping.row[3], "1197");
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(PumpRatingTest, AtGraphViscosityStops) {
    struct Case {
        const char* name;
        std::function<void(RatingInput&)> change;
        PumpCells pump;
        Texts messages;
        double graph = 1000; // what the graph gives, mPa s
        GraphPointFault fault = GraphPointFault::None;
    };
    const Case cases[] = {
        {"graph's line below zero at the pump's shear rate",
         [](RatingInput& in) { in.sShearRate = "4921"; },
         {},
         {"The viscosity graph gives no usable viscosity at the pump's shear rate of 4921 1/s: "
          "its points run from 1 to 200 1/s. Stop calculation."},
         -3},
        {"graph's line at zero",
         [](RatingInput&) {},
         {},
         {"The viscosity graph gives no usable viscosity at the pump's shear rate of 31415 1/s: "
          "its points run from 1 to 200 1/s. Stop calculation."},
         0},
        {"graph's viscosity 0 once in Pa s",
         [](RatingInput&) {},
         {},
         {"The viscosity graph gives no usable viscosity at the pump's shear rate of 31415 1/s: "
          "its points run from 1 to 200 1/s. Stop calculation."},
         9.98e-322},
        {"graph holding a viscosity of 0",
         [](RatingInput&) {},
         {},
         {"The viscosity graph gives no usable viscosity: it holds a viscosity that is not "
          "above 0 Pa s. Stop calculation."},
         1000,
         GraphPointFault::ViscosityNotAboveZero},
        {"graph holding a negative shear rate",
         [](RatingInput&) {},
         {},
         {"The viscosity graph gives no usable viscosity: it holds a shear rate that is not "
          "above 0 1/s. Stop calculation."},
         1000,
         GraphPointFault::ShearRateNotAboveZero},
        {"speed above the maximum",
         [](RatingInput& in) { in.sFlowSI = "0.0100001"; },
         {},
         {"Calculation leads to a rotational speed not allowed by this pump. Stop "
          "calculation."}},
        {"torque above the pump's",
         [](RatingInput&) {},
         {{"MaxTorque", "15"}},
         {"Calculation leads to a torque not allowed by this pump. Stop calculation."}},
        {"NPSHr above the user's limit",
         [](RatingInput& in) { in.sMaxNpshr = "0.9"; },
         {},
         {"Calculation leads to a NPSH greater than value specified in initial constraints. "
          "Stop calculation."}},
        {"velocity above the user's limit",
         [](RatingInput& in) {
             in.sMaxVelocity = "10";
             in.iMaxVelocityUnit = 1;
         },
         {},
         {"Calculation leads to a peripheral velocity greater than value specified in initial "
          "constraints. Stop calculation."}},
        {"slip correction factor no number",
         [](RatingInput& in) { in.sSlipCorrectionFactor = "x"; },
         {},
         {"The results cannot be updated: the slip correction factor is not a number."}},
        {"record without the maximum speed",
         [](RatingInput&) {},
         {{"MaxRotationalSpeed", std::nullopt}},
         {"The results cannot be updated: the pump's record has no MaxRotationalSpeed."}},
    };
    for (const Case& c : cases) {
        messages.messages.clear();
        RatingInput in = input();
        c.change(in);
        const RatingOutcome out = atGraph(in, c.graph, c.pump, c.fault);
        EXPECT_FALSE(out.bCompleted) << c.name;
        EXPECT_EQ(messages.texts(), c.messages) << c.name;
    }
    // A graph without points was told by its lookup; the re-rating only stops.
    messages.messages.clear();
    EXPECT_FALSE(atGraph(input(), std::nullopt).bCompleted);
    EXPECT_TRUE(messages.messages.empty());
    // The flow giving exactly the maximum speed passes.
    EXPECT_TRUE(atGraph(input(), 1000.0).bCompleted);
}
