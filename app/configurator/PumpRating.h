#pragma once
// Re-rating of the configured pump without a window: at a shaft speed the user typed, or at
// the viscosity that a viscosity graph gives at the pump's shear rate. The configurator reads
// its controls into a RatingInput, calls one of these, and writes back what the outcome says.
//
// Both show their messages and ask their questions themselves (vorn::showMessage, so a test's
// message recorder sees and answers them), all but the capacity warning of a new speed: the
// window shows that once the new flow stands in its box, so the user reads the two together. A step
// that cannot read a value it needs (a box or a record cell that is no number, a column the record
// lacks) ends the re-rating with an information message naming that value; nothing is written then.
#include "CResultSet.h"
#include "GraphViscosity.h"
#include "PumpSearch.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class CVornCalculator;

namespace vorn {

// Texts of the configurator's twins and of the main window's boxes, as they stand.
struct RatingInput {
    std::string sSpeed;         // the speed box, rev/min (re-rating at a new speed)
    std::string sFlowSI;        // the flow twin, m3/s (re-rating at a graph's viscosity)
    std::string sInitialFlowSI; // the flow when the window opened, m3/s (new speed)
    std::string sPressureSI;    // Pa
    std::string sViscositySI;   // Pa s
    std::string sShearRate;     // the row's "Shear Rate" cell, 1/s (graph's viscosity)
    std::string sSlipCorrectionFactor;
    std::string sMaxNpshr; // empty: no limit
    int iMaxNpshrUnit = 0; // 0 "m", otherwise "PSIa"
    std::string sMaxVelocity;
    int iMaxVelocityUnit = 0; // 0 "m/s", otherwise "ft/s"
    std::string sPumpFamily;
    std::uint8_t iMeasurementSystem = 1;
};

enum class RatingFocus { None, SpeedBox };

struct RatingOutcome {
    // When completed, sTwin goes into the twin that changed (the flow at a new speed, the
    // viscosity at a graph's viscosity) and the row replaces the window's pump row.
    bool bCompleted = false;
    std::string sTwin;
    PumpListRow row;
    // At a new speed: the new flow lies more than 10 % off the flow of the window's opening.
    bool bCapacityChanged = false;
    // Where the focus goes after a stop.
    RatingFocus focus = RatingFocus::None;
};

inline constexpr const char* kEnterSpeedMessage = "Please enter a value in the RPM textbox.";
inline constexpr const char* kCapacityWarning =
    "Capacity has changed over 10% from initial flow. Take care of the differential pressure "
    "that could have also changed.";

// The message of a value a step could not read; `reason` says which and why.
std::string unreadableValueMessage(const std::string& reason);

// The pump at the typed speed, viscosity and differential pressure kept: the pump's speed and
// torque limits and a negative capacity stop it, the user's NPSHr and velocity limits ask
// whether to go on; a capacity more than 10 % off the initial flow is marked in the outcome
// for the window to point out (kCapacityWarning).
RatingOutcome rateAtSpeed(const CVornCalculator& calc, const CResultSet& pump,
                          const RatingInput& input);

// The graph's reading at a shear rate (1/s); nullopt when the graph has no points, which
// the lookup has told the user.
using GraphViscosity = std::function<std::optional<GraphReading>(double)>;

// The message of a graph whose line gives no positive viscosity at the pump's shear rate,
// or that holds an unusable point.
std::string noUsableViscosityMessage(double shearRate, const GraphReading& reading);

// The pump at the graph's viscosity for the same flow and differential pressure: the speed
// that still delivers the flow follows from the new slip. Every limit stops it with a message
// (the caller keeps the previous viscosity); a graph without points stops it as well, and so
// does a graph holding an unusable point or whose line, extended to the pump's shear rate,
// gives no positive viscosity: a stand-in value would rate the pump for a liquid nobody pumps.
RatingOutcome rateAtGraphViscosity(const CVornCalculator& calc, const CResultSet& pump,
                                   const GraphViscosity& graphViscosity, const RatingInput& input);

} // namespace vorn
