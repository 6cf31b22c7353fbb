/*
 * Filters the pump rows of a family query against one duty and a set of optional limits, and turns
 * each pump that passes into the display texts of a pump-list row. searchPumps looks up the column
 * numbers once and calls evaluatePump for each row in stored order. evaluatePump reads cells
 * through PumpRowReader only as a check needs them, so a cell no check reaches is never parsed. It
 * asks CVornCalculator for each model value and returns at the first broken limit. Any thrown
 * error ends the whole search, but the rows gathered before it are kept; these are then sorted by
 * their speed text.
 */
#include "PumpSearch.h"

#include "CVornCalculator.h"
#include "NumberText.h"
#include "Rounding.h"
#include "RuntimeError.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <exception>

namespace vorn {

namespace {

// A value that left the range of doubles stops the search with an overflow error.
double finite(double x) {
    // std::isfinite is also false for NaN, so a NaN from the model is reported as an overflow too.
    if (!std::isfinite(x)) {
        throw RuntimeError(errOverflow);
    }
    return x;
}

double number(const std::string& text) {
    const auto value = textToNumber(text);
    // An empty or non-numeric cell gives no value and is reported as a type mismatch; a parsed
    // value still has to be finite.
    if (!value) {
        throw RuntimeError(errTypeMismatch);
    }
    return finite(*value);
}

std::string lower(std::string s) {
    // The char is cast to unsigned char first because std::tolower is undefined for negative
    // values other than EOF.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Reads the cells of one pump row, converting each where it is used.
class PumpRowReader {
public:
    // Holds a reference to the result set, so the reader must not outlive res.
    PumpRowReader(const CResultSet& res, std::int32_t lRow) : res_(res), lRow_(lRow) {}
    std::string text(std::int32_t lColumn) const { return res_.getElement(lRow_, lColumn); }
    // Parses again on every call, so a cell used twice is read and checked twice.
    double value(std::int32_t lColumn) const { return number(text(lColumn)); }

private:
    const CResultSet& res_;
    std::int32_t lRow_;
};

std::string listNumber(double x) {
    return numberToText(finite(x));
}

// The pressure may fall linearly from PressureHigh at TemperatureLow to PressureLow at
// TemperatureHigh; "-1" in either pressure switches the whole test off.
std::optional<std::string> pressureTemperatureDrop(const CVornCalculator& calc,
                                                   const PumpRowReader& pump,
                                                   const PumpColumns& col, const PumpDuty& duty) {
    // Checked as text before any cell is parsed, and only the exact text "-1" counts. With the
    // test off, the temperature cells are never read, so they may hold anything.
    if (pump.text(col.lPressureHigh) == "-1" || pump.text(col.lPressureLow) == "-1") {
        return std::nullopt;
    }
    // Strict comparison: a duty exactly at PressureHigh passes this check.
    if (duty.dPressure > pump.value(col.lPressureHigh)) {
        return "differential pressure above PressureHigh";
    }
    if (duty.dMaxTemperature > pump.value(col.lTemperatureHigh)) {
        return "temperature above TemperatureHigh";
    }
    double a = 0;
    double b = 0;
    // The allowed pressure at a temperature T is a·T + b. For example, a line from 1.6 MPa at 10
    // degC to 0.1 MPa at 30 degC allows 0.85 MPa at 20 degC.
    calc.computeLine(pump.value(col.lTemperatureLow), pump.value(col.lPressureHigh),
                     pump.value(col.lTemperatureHigh), pump.value(col.lPressureLow), a, b);
    // A duty lying exactly on the line is kept; only a pressure above it drops the pump.
    if (finite(a * duty.dMaxTemperature + b) < duty.dPressure) {
        return "differential pressure above the pressure-temperature line";
    }
    return std::nullopt;
}

} // namespace

double npshrLimitInMetres(double dValue, int iUnitIndex) {
    // Only index 0 keeps the value as it is; every other index, including -1, is taken as PSIa.
    // For example, 1.42282 PSIa becomes 1 m.
    return iUnitIndex == 0 ? dValue : dValue / kPsiaPerMetre;
}

double velocityLimitInMetresPerSecond(double dValue, int iUnitIndex) {
    // For example, 32.8084 ft/s becomes 10 m/s at any index except 0.
    return iUnitIndex == 0 ? dValue : dValue / kFeetPerMetre;
}

// A name the table lacks yields -1 here, and reading a cell through that -1 later throws.
PumpColumns::PumpColumns(const CResultSet& res)
    : lPumpId(res.getColumnNumber("PumpId")), lPumpName(res.getColumnNumber("PumpName")),
      lMaxRotationalSpeed(res.getColumnNumber("MaxRotationalSpeed")),
      lClearanceClass(res.getColumnNumber("ClearanceClass")),
      lDisplacement(res.getColumnNumber("Displacement")),
      lRotorDiameter(res.getColumnNumber("RotorDiameter")),
      lClearance(res.getColumnNumber("Clearance")), lMaxTorque(res.getColumnNumber("MaxTorque")),
      lMaxParticleSize(res.getColumnNumber("MaxParticleSize")),
      lHydrodynamicLubricationCoeff(res.getColumnNumber("HydrodynamicLubricationCoeff")),
      lPressureHigh(res.getColumnNumber("PressureHigh")),
      lPressureLow(res.getColumnNumber("PressureLow")),
      lTemperatureHigh(res.getColumnNumber("TemperatureHigh")),
      lTemperatureLow(res.getColumnNumber("TemperatureLow")) {
    // Slot 0 is left unused so that lCoeff[k] matches the coefficient number k.
    lCoeff[0] = -1;
    // Builds the names "C1Coeff" through "C10Coeff".
    for (int k = 1; k <= 10; ++k) {
        std::string name = "C";
        name += std::to_string(k);
        name += "Coeff";
        lCoeff[k] = res.getColumnNumber(name);
    }
}

PumpEvaluation evaluatePump(const CVornCalculator& calc, const CResultSet& res, std::int32_t lRow,
                            const PumpColumns& col, const PumpSearchInput& input) {
    const PumpRowReader pump(res, lRow);
    const PumpDuty& duty = input.duty;
    const PumpLimits& limits = input.limits;
    PumpEvaluation out;
    // Returns a copy of out with bListed still false and only the reason set.
    auto drop = [&out](std::string reason) {
        out.sDropReason = std::move(reason);
        return out;
    };
    // Looks up and parses the coefficient cell afresh on each call.
    auto coeff = [&](int k) { return pump.value(col.lCoeff[k]); };

    // The table limits on pressure and temperature come first, before any model value is computed.
    if (auto reason = pressureTemperatureDrop(calc, pump, col, duty)) {
        return drop(*reason);
    }
    const double dSlip = finite(
        calc.computeSlipCapacity(duty.dPressure, duty.dDynamicViscosity, coeff(1), coeff(2)));
    // Theoretical flow: Qth = Q + K·slip. With K = 0, Qth equals the duty flow; a large negative K
    // can make Qth negative.
    const double dQth = finite(duty.dFlow + finite(duty.dSlipCorrectionFactor * dSlip));
    const double dDisplacement = pump.value(col.lDisplacement);
    // The speed is per second here and is clamped at 0, so a negative Qth lists the pump at speed
    // 0. It is compared with MaxRotationalSpeed before the ×60 to rev/min further down.
    const double n = std::max(0.0, finite(calc.computeRotationalSpeed(dQth, dDisplacement)));
    // Strict comparison: a speed equal to MaxRotationalSpeed is kept. The same holds for torque
    // and for the optional limits below.
    if (n > pump.value(col.lMaxRotationalSpeed)) {
        return drop("speed above MaxRotationalSpeed");
    }
    const double dPf = finite(calc.computeFrictionPower(duty.dDynamicViscosity, n, coeff(3),
                                                        coeff(4), coeff(5), coeff(6)));
    const double dPh = finite(calc.computeHydraulicPower(dDisplacement, duty.dPressure, n));
    // Shaft power combines hydraulic and friction power, and torque is derived from it at speed n.
    const double dPs = finite(calc.computeShaftPower(dPh, dPf));
    double dTorque = finite(calc.computeTorque(dPs, n));
    if (dTorque > pump.value(col.lMaxTorque)) {
        return drop("torque above MaxTorque");
    }
    double dVelocity = finite(calc.computeRotorPeripheralSpeed(n, pump.value(col.lRotorDiameter)));
    // Velocity and NPSHr are computed even without limits because the list row shows them.
    double dNpshr = finite(
        calc.computeNPSHr(duty.dDynamicViscosity, n, coeff(7), coeff(8), coeff(9), coeff(10)));
    // An empty optional means no limit. When several limits are broken, the reason names the first
    // one checked.
    if (limits.dMaxNpshr && *limits.dMaxNpshr < dNpshr) {
        return drop("NPSHr above the limit");
    }
    if (limits.dMaxVelocity && *limits.dMaxVelocity < dVelocity) {
        return drop("peripheral velocity above the limit");
    }
    // The && means MaxParticleSize is only parsed when a particle limit is set.
    if (limits.dMaxParticle && *limits.dMaxParticle > pump.value(col.lMaxParticleSize)) {
        return drop("particle size above MaxParticleSize");
    }
    // An empty class or "all" in any case disables the filter; otherwise the classes are compared
    // case-insensitively.
    const std::string sClass = lower(limits.sClearanceClass);
    if (!sClass.empty() && sClass != "all" && lower(pump.text(col.lClearanceClass)) != sClass) {
        return drop("other clearance class");
    }

    // The two partial efficiencies are not checked on their own; only their product is passed
    // through finite.
    const double dEtaMh = calc.computeMechanicalHydraulicalEfficiency(dPh, dPs);
    const double dEtaV = calc.computeVolumetricEfficiency(duty.dFlow, dQth);
    PumpOperatingPoint point;
    point.dEfficiency = finite(calc.computeTotalEfficiency(dEtaMh, dEtaV));
    point.dShearRate = finite(calc.computeShearRate(dVelocity, pump.value(col.lClearance)));
    point.dMinViscosity = finite(calc.computeMinimumViscosity(
        pump.value(col.lHydrodynamicLubricationCoeff), n, duty.dPressure));
    point.dViscosity = duty.dDynamicViscosity;
    // Converts rev/s to rev/min. For example, 28.45 rev/s gives 1707 once floored.
    point.dSpeed = finite(n * 60);
    point.dShaftPower = dPs;
    point.dTorque = dTorque;
    point.dNpshr = dNpshr;
    point.dVelocity = dVelocity;
    point.sPumpId = pump.text(col.lPumpId);
    point.sPumpName = pump.text(col.lPumpName);
    point.sClearanceClass = pump.text(col.lClearanceClass);
    out.bListed = true;
    out.sTexts = pumpListRow(point, input.iMeasurementSystem, input.sPumpFamily);
    return out;
}

PumpListRow pumpListRow(const PumpOperatingPoint& point, std::uint8_t iMeasurementSystem,
                        const std::string& sPumpFamily) {
    double dTorque = point.dTorque;
    double dNpshr = point.dNpshr;
    double dVelocity = point.dVelocity;
    // Only system 2 converts torque, NPSHr and velocity to US units; the shear rate always stays
    // in 1/s.
    if (iMeasurementSystem == 2) {
        dTorque *= kFootPoundPerNewtonMetre;
        dNpshr *= kPsiaPerMetre;
        dVelocity *= kFeetPerMetre;
    }
    std::string sLubrication;
    // Exact, case-sensitive match: "belmo" or "Belmo 2" still gets a Yes/No cell.
    if (sPumpFamily != "Cendra" && sPumpFamily != "Belmo") {
        // A viscosity equal to the minimum still counts as lubricating.
        sLubrication = point.dViscosity >= point.dMinViscosity ? "Yes" : "No";
    }
    double dPower = 0;
    if (iMeasurementSystem == 1) {
        // The model gives watts; the list shows kW for system 1 and metric horsepower for system
        // 2.
        dPower = point.dShaftPower * 1e-3;
    } else if (iMeasurementSystem == 2) {
        dPower = point.dShaftPower * 1e-3 * kHorsePowerPerKilowatt;
    }
    // Speed, torque and shear rate show their floored whole part; power is rounded half-even to 2
    // places; NPSHr, velocity and efficiency (as a percentage) to 1 place. Every value passes
    // finite first, so an infinite value throws here rather than being printed.
    return {point.sPumpId,
            point.sPumpName,
            point.sClearanceClass,
            listNumber(std::floor(finite(point.dSpeed))),
            listNumber(roundHalfEven(finite(dPower), 2)),
            listNumber(std::floor(finite(dTorque))),
            listNumber(roundHalfEven(finite(dNpshr), 1)),
            listNumber(roundHalfEven(finite(dVelocity), 1)),
            listNumber(std::floor(finite(point.dShearRate))),
            listNumber(roundHalfEven(finite(point.dEfficiency * 100), 1)),
            sLubrication};
}

PumpSearchResult searchPumps(const CVornCalculator& calc, const CResultSet& res,
                             const PumpSearchInput& input) {
    PumpSearchResult out;
    // Built outside the try block, so an exception from the lookup itself is not caught here.
    const PumpColumns columns(res);
    try {
        // A negative row count gives no iterations, which yields an empty result with no error.
        for (std::int32_t i = 0; i < res.getNumberOfRows(); ++i) {
            PumpEvaluation pump = evaluatePump(calc, res, i, columns, input);
            if (pump.bListed) {
                out.rows.push_back(std::move(pump.sTexts));
            }
        }
    } catch (const std::exception& e) {
        // The loop stops at the failing row; later rows are never evaluated, and the rows already
        // listed stay for the sort below.
        out.sError = e.what();
    }
    // The speed texts were written by this search, so each reads back as a number. Each is
    // read once, and the rows are moved once, into their sorted places.
    std::vector<std::pair<double, std::size_t>> order;
    order.reserve(out.rows.size());
    for (std::size_t i = 0; i < out.rows.size(); ++i) {
        // Index 3 is the speed column, written by listNumber above.
        order.emplace_back(textToNumber(out.rows[i][3]).value_or(0), i);
    }
    // The stable sort keeps pumps with equal speeds in their query order.
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<PumpListRow> sorted;
    sorted.reserve(out.rows.size());
    for (const auto& [speed, i] : order) {
        sorted.push_back(std::move(out.rows[i]));
    }
    // After this, every element of order has been moved out exactly once, so the moved-from rows
    // are not read again.
    out.rows = std::move(sorted);
    return out;
}

std::string pumpFamilyQuery(std::int32_t lPumpFamilyId) {
    // The id is appended as integer text. For example, 70000 ends the text with
    // "PumpFamily.PumpFamilyId=70000".
    return "PumpFamily,Pump where Pump.PumpFamilyId=PumpFamily.PumpFamilyId and "
           "PumpFamily.PumpFamilyId=" +
           integerToText(lPumpFamilyId);
}

} // namespace vorn
