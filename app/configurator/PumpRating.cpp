/*
 * Re-rates the configured pump either at a typed shaft speed or at a viscosity read from a graph,
 * and returns a new pump list row and the twin text to write back. Each entry point runs its body
 * through runRating. Inside it, stop shows an information message and throws RatingStopped, and
 * runRating turns that into an outcome with bCompleted false and the chosen focus. RatingValues
 * parses record cells and box texts only when a step asks for them, and stops on a missing column
 * or a text that is no number. powersAt, pointAt, checkUserLimits and ratedRow then build the
 * operating point in order, and each pump limit is checked before later steps read more values.
 */
#include "PumpRating.h"

#include "CVornCalculator.h"
#include "GraphViscosity.h"
#include "Hooks.h"
#include "NumberText.h"
#include "PumpRecord.h"
#include "RuntimeError.h"

#include <algorithm>

namespace vorn {

namespace {

// Ends a re-rating after its message was shown.
struct RatingStopped {
    // Copied into the outcome's focus by runRating.
    RatingFocus focus = RatingFocus::None;
};

void inform(const std::string& text) {
    showMessage(text, MessageIcon::Information);
}

// Shows the message before throwing. Only runRating catches RatingStopped, so stop belongs inside
// a runRating body.
[[noreturn]] void stop(const std::string& message, RatingFocus focus = RatingFocus::None) {
    inform(message);
    throw RatingStopped{focus};
}

// The values a re-rating reads, each turned into a number where a step needs it; a value
// that cannot be read stops the re-rating with a message naming it.
class RatingValues {
public:
    // in_ is a reference, so the RatingInput must outlive this object.
    RatingValues(const CResultSet& pump, const RatingInput& input) : pump_(pump), in_(input) {}

    const RatingInput& input() const { return in_; }

    double pump(std::int32_t lColumn, const std::string& name) const {
        // Reads through text, so a missing column and a cell that is no number both stop with a
        // message naming that column.
        return readable(text(lColumn, name), "the pump's " + name);
    }
    double coeff(int k) const { return pump(pump_.columns().lCoeff[k], coeffColumnName(k)); }
    const PumpColumns& columns() const { return pump_.columns(); }
    std::string text(std::int32_t lColumn, const std::string& name) const {
        // A negative column index means the record lacks that column.
        if (lColumn < 0) {
            stop(unreadableValueMessage("the pump's record has no " + name));
        }
        return pump_.text(lColumn);
    }

    static double readable(const std::string& text, const std::string& what) {
        const auto value = textToNumber(text);
        if (!value) {
            // The message names the value, for example "The results cannot be updated: the flow is
            // not a number."
            stop(unreadableValueMessage(what + " is not a number"));
        }
        return *value;
    }

    // The user's optional NPSHr limit in metres and velocity limit in m/s.
    std::optional<double> npshrLimit() const {
        // An empty box means no limit and is never parsed.
        if (in_.sMaxNpshr.empty()) {
            return std::nullopt;
        }
        // The unit index picks the conversion: 0 is metres, any other value is PSIa.
        return npshrLimitInMetres(readable(in_.sMaxNpshr, "the NPSHr limit"), in_.iMaxNpshrUnit);
    }
    std::optional<double> velocityLimit() const {
        if (in_.sMaxVelocity.empty()) {
            return std::nullopt;
        }
        return velocityLimitInMetresPerSecond(
            readable(in_.sMaxVelocity, "the peripheral velocity limit"), in_.iMaxVelocityUnit);
    }

private:
    PumpRecord pump_;
    const RatingInput& in_;
};

// Powers and torque of the pump at speed n (rev/s).
struct Powers {
    double dHydraulic = 0;
    double dShaft = 0;
    double dTorque = 0;
};

// Coefficients 3 to 6 are read again from the record on each call. Shaft power combines hydraulic
// and friction power, and torque follows from shaft power and n.
Powers powersAt(const CVornCalculator& calc, const RatingValues& v, double mu, double dp, double n,
                double dDisplacement) {
    const double pf =
        calc.computeFrictionPower(mu, n, v.coeff(3), v.coeff(4), v.coeff(5), v.coeff(6));
    Powers p;
    p.dHydraulic = calc.computeHydraulicPower(dDisplacement, dp, n);
    p.dShaft = calc.computeShaftPower(p.dHydraulic, pf);
    p.dTorque = calc.computeTorque(p.dShaft, n);
    return p;
}

// The pump at speed n (rev/s) and viscosity mu: its peripheral velocity and NPSHr, with the
// speed its row shows (rev/min).
PumpOperatingPoint pointAt(const CVornCalculator& calc, const RatingValues& v, double n, double mu,
                           double dSpeedShown) {
    PumpOperatingPoint point;
    // The point keeps the speed in rev/min for display, while n stays in rev/s for the calculator.
    point.dSpeed = dSpeedShown;
    point.dViscosity = mu;
    point.dVelocity =
        calc.computeRotorPeripheralSpeed(n, v.pump(v.columns().lRotorDiameter, "RotorDiameter"));
    point.dNpshr = calc.computeNPSHr(mu, n, v.coeff(7), v.coeff(8), v.coeff(9), v.coeff(10));
    return point;
}

enum class UserLimit { Npshr, Velocity };

// The user's optional limits of the main window against the point, NPSHr first; `exceeded`
// decides what an exceeded one means.
template <class Exceeded>
void checkUserLimits(const RatingValues& v, const PumpOperatingPoint& point, Exceeded&& exceeded) {
    // A limit strictly below the value counts as exceeded; an equal value passes. Because NPSHr is
    // checked first, a callback that stops on it keeps the velocity check from running.
    if (const auto limit = v.npshrLimit(); limit && *limit < point.dNpshr) {
        exceeded(UserLimit::Npshr);
    }
    if (const auto limit = v.velocityLimit(); limit && *limit < point.dVelocity) {
        exceeded(UserLimit::Velocity);
    }
}

// The row of the re-rated pump at the point (which carries the speed the row shows); the
// efficiency, shear rate and lubrication verdict follow here.
PumpListRow ratedRow(const CVornCalculator& calc, const RatingValues& v, PumpOperatingPoint point,
                     double n, double dp, double qEffective, double qTheoretical,
                     const Powers& powers) {
    const PumpColumns& col = v.columns();
    const double etaMh =
        calc.computeMechanicalHydraulicalEfficiency(powers.dHydraulic, powers.dShaft);
    const double etaV = calc.computeVolumetricEfficiency(qEffective, qTheoretical);
    point.dEfficiency = calc.computeTotalEfficiency(etaMh, etaV);
    point.dShearRate = calc.computeShearRate(point.dVelocity, v.pump(col.lClearance, "Clearance"));
    point.dMinViscosity = calc.computeMinimumViscosity(
        v.pump(col.lHydrodynamicLubricationCoeff, "HydrodynamicLubricationCoeff"), n, dp);
    point.dShaftPower = powers.dShaft;
    point.dTorque = powers.dTorque;
    point.sPumpId = v.text(col.lPumpId, "PumpId");
    point.sPumpName = v.text(col.lPumpName, "PumpName");
    point.sClearanceClass = v.text(col.lClearanceClass, "ClearanceClass");
    // A RuntimeError from pumpListRow becomes a stop message. Since stop never returns, control
    // cannot reach the end of the function without a return.
    try {
        return pumpListRow(point, v.input().iMeasurementSystem, v.input().sPumpFamily);
    } catch (const RuntimeError&) {
        stop(unreadableValueMessage("a result is too large to show"));
    }
}

template <class Rating> RatingOutcome runRating(Rating&& rating) {
    try {
        // Only RatingStopped is caught here; any other exception passes on to the caller.
        return rating();
    } catch (const RatingStopped& stopped) {
        // A default outcome leaves bCompleted false and the row empty, so the caller writes
        // nothing.
        RatingOutcome outcome;
        outcome.focus = stopped.focus;
        return outcome;
    }
}

} // namespace

std::string unreadableValueMessage(const std::string& reason) {
    return "The results cannot be updated: " + reason + ".";
}

std::string noUsableViscosityMessage(double shearRate, const GraphReading& reading) {
    // A faulty graph point takes precedence over the range text, and its message names the fault
    // instead of the shear rates.
    if (reading.fault != GraphPointFault::None) {
        return std::string("The viscosity graph gives no usable viscosity: it holds ") +
               unusablePointText(reading.fault) + ". Stop calculation.";
    }
    return "The viscosity graph gives no usable viscosity at the pump's shear rate of " +
           numberToText(shearRate) + " 1/s: its points run from " +
           numberToText(reading.dFirstShearRate) + " to " + numberToText(reading.dLastShearRate) +
           " 1/s. Stop calculation.";
}

RatingOutcome rateAtSpeed(const CVornCalculator& calc, const CResultSet& pump,
                          const RatingInput& input) {
    return runRating([&] {
        const RatingValues v(pump, input);
        const PumpColumns& col = v.columns();
        // An empty speed box gets its own prompt before any parsing, and the focus returns to the
        // speed box.
        if (input.sSpeed.empty()) {
            stop(kEnterSpeedMessage, RatingFocus::SpeedBox);
        }
        const double speed = RatingValues::readable(input.sSpeed, "the shaft speed");
        const double n = speed / 60;
        // The record's maximum speed is in rev/s, so times 60 compares it with the typed rev/min;
        // a speed equal to the maximum passes.
        const double maxSpeed = v.pump(col.lMaxRotationalSpeed, "MaxRotationalSpeed") * 60;
        if (maxSpeed < speed) {
            stop("This pump has a maximum allowable shaft speed of " + numberToText(maxSpeed) +
                     " rotations per minute.",
                 RatingFocus::SpeedBox);
        }
        const double dp = RatingValues::readable(input.sPressureSI, "the differential pressure");
        const double mu = RatingValues::readable(input.sViscositySI, "the viscosity");
        const double slip = calc.computeSlipCapacity(dp, mu, v.coeff(1), v.coeff(2));
        const double displacement = v.pump(col.lDisplacement, "Displacement");
        const double qth = calc.computeTheoreticalCapacity(displacement, n);
        const double k =
            RatingValues::readable(input.sSlipCorrectionFactor, "the slip correction factor");
        // A qth of 0.002 m3/s with k of 1 and a slip of 0.0005 gives 0.0015. A negative result
        // means the slip exceeds what the displacement delivers at this speed.
        const double qeff = qth - k * slip;
        if (qeff < 0) {
            stop("This RPM leads to a negative capacity: you have no displaced capacity whereas "
                 "there is a slip. Stop calculation.");
        }
        const Powers powers = powersAt(calc, v, mu, dp, n, displacement);
        // The pump's torque limit is checked before the user's limits, so the user is never asked
        // about a speed the pump cannot run.
        if (v.pump(col.lMaxTorque, "MaxTorque") < powers.dTorque) {
            stop("Torque for this rotational speed is greater than max torque authorized by the "
                 "pump.",
                 RatingFocus::SpeedBox);
        }
        const PumpOperatingPoint point = pointAt(calc, v, n, mu, speed);
        // The user's own limits may be overridden.
        checkUserLimits(v, point, [](UserLimit limit) {
            const char* question =
                limit == UserLimit::Npshr
                    ? "NPSHr for this rotational speed is greater than NPSHr entered as a limit "
                      "condition. Proceed anyway?"
                    : "Peripheral velocity for this rotational speed is greater than peripheral "
                      "velocity entered as a limit condition. Proceed anyway?";
            // Any answer other than Yes throws RatingStopped directly, without stop's message,
            // since the question was already shown, and sends the focus back to the speed box.
            if (showMessage(question, MessageIcon::Question, {}, MessageButtons::YesNo) !=
                MessageAnswer::Yes) {
                throw RatingStopped{RatingFocus::SpeedBox};
            }
        });
        RatingOutcome outcome;
        outcome.row = ratedRow(calc, v, point, n, dp, qeff, qth, powers);
        // The flow of the window's opening, not of the last re-rating.
        const double q0 = RatingValues::readable(input.sInitialFlowSI, "the initial flow");
        outcome.sTwin = numberToText(qeff);
        // The flag is set by a change of more than 10 % either way: with q0 at 0.01, a qeff below
        // 0.009 or above 0.011 sets it. With q0 at 0, any positive qeff sets it.
        outcome.bCapacityChanged = qeff < 0.9 * q0 || qeff > 1.1 * q0;
        outcome.bCompleted = true;
        return outcome;
    });
}

RatingOutcome rateAtGraphViscosity(const CVornCalculator& calc, const CResultSet& pump,
                                   const GraphViscosity& graphViscosity, const RatingInput& input) {
    return runRating([&] {
        const RatingValues v(pump, input);
        const PumpColumns& col = v.columns();
        const double shearRate =
            RatingValues::readable(input.sShearRate, "the shear rate of the pump row");
        const std::optional<GraphReading> found = graphViscosity(shearRate);
        if (!found) {
            // Ends without a message of its own.
            throw RatingStopped{};
        }
        // A line extended beyond the graph's points can fall to zero or below, and a stored
        // viscosity too small for a Pa s number becomes 0 once converted.
        const std::optional<double> pascalSeconds =
            graphViscosityInPascalSeconds(found->dViscosity);
        if (found->fault != GraphPointFault::None || !pascalSeconds) {
            // A faulty point and a viscosity that is not a positive Pa s number both lead to the
            // same message function.
            stop(noUsableViscosityMessage(shearRate, *found));
        }
        // The twin's text is the viscosity of record; the steps below use what it reads.
        const std::string twin = numberToText(*pascalSeconds);
        // Parsing the twin text back makes mu exactly the value the twin will show.
        const double mu = RatingValues::readable(twin, "the graph's viscosity");
        const double dp = RatingValues::readable(input.sPressureSI, "the differential pressure");
        const double slip = calc.computeSlipCapacity(dp, mu, v.coeff(1), v.coeff(2));
        const double q = RatingValues::readable(input.sFlowSI, "the flow");
        const double k =
            RatingValues::readable(input.sSlipCorrectionFactor, "the slip correction factor");
        // This is the theoretical capacity that still delivers the flow q: with q of 0.003 m3/s, k
        // of 1 and a slip of 0.001, it is 0.004 m3/s, and the speed follows from the displacement.
        const double qth = q + k * slip;
        const double displacement = v.pump(col.lDisplacement, "Displacement");
        // A negative speed from the calculator is clamped to 0. n is in rev/s and is compared
        // directly with the record's maximum speed.
        const double n = std::max(0.0, calc.computeRotationalSpeed(qth, displacement));
        if (v.pump(col.lMaxRotationalSpeed, "MaxRotationalSpeed") < n) {
            stop("Calculation leads to a rotational speed not allowed by this pump. Stop "
                 "calculation.");
        }
        const Powers powers = powersAt(calc, v, mu, dp, n, displacement);
        if (v.pump(col.lMaxTorque, "MaxTorque") < powers.dTorque) {
            stop("Calculation leads to a torque not allowed by this pump. Stop calculation.");
        }
        const PumpOperatingPoint point = pointAt(calc, v, n, mu, n * 60);
        // Here every exceeded user limit stops without a question. NPSHr is checked first, so only
        // its message shows when both limits are exceeded.
        checkUserLimits(v, point, [](UserLimit limit) {
            stop(limit == UserLimit::Npshr
                     ? "Calculation leads to a NPSH greater than value specified in initial "
                       "constraints. Stop calculation."
                     : "Calculation leads to a peripheral velocity greater than value specified "
                       "in initial constraints. Stop calculation.");
        });
        RatingOutcome outcome;
        // The flow q serves as the effective capacity in the volumetric efficiency.
        outcome.row = ratedRow(calc, v, point, n, dp, q, qth, powers);
        // The twin receives the viscosity text, and bCapacityChanged stays false at this entry
        // point.
        outcome.sTwin = twin;
        outcome.bCompleted = true;
        return outcome;
    });
}

} // namespace vorn
