/*
 * Builds the three performance curves of a pump record as lists of text points, writes the caption
 * of each curve window, and copies a curve into a two-column chart table. Each curve function
 * wraps the CResultSet in a PumpRecord and picks the end of its axis: the record's high pressure
 * for Metric capacity, otherwise the maximum speed in rev/min. curveAxis turns that end into a
 * point count and a step. sample then calls the prepare callback once to read the duty texts and
 * coefficients, and runs the returned point lambda at every x. Each computed y goes through
 * finiteValue before numberToText makes it a point text.
 */
#include "PumpCurves.h"

#include "CVornCalculator.h"
#include "NumberText.h"
#include "PumpRecord.h"
#include "Rounding.h"
#include "RuntimeError.h"

#include <algorithm>
#include <cmath>

namespace vorn {

namespace {

constexpr double kGpmPerCubicMetrePerHour = 4.40239;
constexpr double kPsiPerBar = 14.50377;
constexpr double kSecondsPerHour = 3600;
constexpr double kPressureStep = 50000; // Pa: half a bar
constexpr double kUsCapacitySpeedStep = 25;
constexpr double kSpeedStep = 50; // rev/min

// Converts Pa to bar, since 1 bar is 10^5 Pa; the 50000 Pa step therefore shows as 0.5.
const double kBarPerPascal = std::pow(10.0, -5);
// Converts W to kW; it is applied to the sum of hydraulic and friction power.
const double kKiloPerUnit = std::pow(10.0, -3);

// Only 2 selects US, so the curve functions draw 0, 1 or any other value as Metric.
bool isUs(std::uint8_t iMeasurementSystem) {
    return iMeasurementSystem == 2;
}

// Runs a curve over its axis. `prepare` reads what the loop needs and returns the point
// function, which fills the point for x and answers false to end the curve there; it runs
// only when the curve has points, so a curve without points needs none of those values.
template <class Prepare> std::vector<CurvePoint> sample(const CurveAxis& axis, Prepare&& prepare) {
    std::vector<CurvePoint> points;
    // A point count of zero or less returns before prepare runs, so no duty text is parsed and
    // nothing in prepare can throw.
    if (axis.lPoints <= 0) {
        return points;
    }
    auto point = prepare();
    points.reserve(static_cast<std::size_t>(axis.lPoints));
    for (std::int32_t i = 0; i < axis.lPoints; ++i) {
        CurvePoint p;
        // x is the index times the step, so a step of 50 gives 0, 50, 100 and so on. A false
        // answer drops that point and every later one.
        if (!point(i * axis.dStep, p)) {
            break;
        }
        points.push_back(std::move(p));
    }
    return points;
}

// The end of a speed axis: the pump's maximum speed in rev/min.
double maxSpeedPerMinute(const PumpRecord& pump) {
    // The record keeps its maximum speed in rev/s (the rating code compares it with n = speed /
    // 60), so times 60 gives rev/min.
    return finiteValue(pump.value(pump.columns().lMaxRotationalSpeed) * 60);
}

Curve metricCapacity(const CVornCalculator& calc, const PumpRecord& pump, const CurveDuty& duty) {
    // The axis runs from 0 Pa to the record's high pressure in half-bar steps.
    const double dEnd = pump.value(pump.columns().lPressureHigh);
    const double dDisplacement = pump.value(pump.columns().lDisplacement);
    // The listed speed of the configurator's row, read once.
    const double n = numberOfText(duty.sListedSpeed) / 60;
    Curve curve{{}, "Diff. Pressure (bar)", "Effective Capacity (m3/h)"};
    curve.points = sample(curveAxis(dEnd, kPressureStep), [&] {
        const double mu = numberOfText(duty.sViscositySI);
        const double k = numberOfText(duty.sSlipCorrectionFactor);
        const double c1 = pump.coeff(1);
        const double c2 = pump.coeff(2);
        // The values are captured by copy because the lambda outlives prepare's locals. Only calc
        // is held by reference.
        return [&calc, mu, k, c1, c2, n, dDisplacement](double dp, CurvePoint& p) {
            const double slip = calc.computeSlipCapacity(dp, mu, c1, c2);
            const double q =
                finiteValue(calc.computeTheoreticalCapacity(dDisplacement, n) - k * slip);
            // The curve ends at the last pressure the pump still delivers at.
            if (q < 0) {
                // The first negative capacity ends the curve. If k * slip overtakes the
                // theoretical capacity between 7.5 and 8 bar, the last point is at 7.5 bar.
                return false;
            }
            // x goes from Pa to bar; y goes from m3/s to m3/h through 3600 s per hour.
            p = {numberToText(dp * kBarPerPascal), numberToText(q * kSecondsPerHour)};
            return true;
        };
    });
    return curve;
}

Curve usCapacity(const CVornCalculator& calc, const PumpRecord& pump, const CurveDuty& duty) {
    const double dEnd = maxSpeedPerMinute(pump);
    const double dDisplacement = pump.value(pump.columns().lDisplacement);
    const double mu = numberOfText(duty.sViscositySI);
    const double dp = numberOfText(duty.sPressureSI);
    // A slip correction text that is no number counts as 1 here, while the Metric curve parses the
    // same text strictly.
    const double k = textToNumber(duty.sSlipCorrectionFactor).value_or(1.0);
    Curve curve{{}, "Shaft speed (RPM)", "Capacity (GPM)"};
    curve.points = sample(curveAxis(dEnd, kUsCapacitySpeedStep), [&] {
        const double c1 = pump.coeff(1);
        const double c2 = pump.coeff(2);
        return [&calc, mu, dp, k, c1, c2, dDisplacement](double speed, CurvePoint& p) {
            // rev/min over 60 gives rev/s, and times the displacement gives m3/s. The slip below
            // uses the same arguments at every speed.
            const double qth = speed / 60 * dDisplacement;
            // The slip has the calculator's guard against a viscosity sum that is not positive.
            const double slip = calc.computeSlipCapacity(dp, mu, c1, c2);
            const double q =
                finiteValue((qth - k * slip) * kSecondsPerHour * kGpmPerCubicMetrePerHour);
            // Below the speed whose displacement covers the slip the pump delivers nothing:
            // the point stays without value and the curve goes on.
            p = {numberToText(speed), q < 0 ? std::string() : numberToText(q)};
            return true;
        };
    });
    return curve;
}

} // namespace

CurveAxis curveAxis(double dEnd, double dStep) {
    // The end is first rounded half to even to a whole number. A negative end, or a step of zero
    // or less, gives no points.
    const double e = roundHalfEven(finiteValue(dEnd), 0);
    if (e < 0 || dStep <= 0) {
        return {0, dStep};
    }
    const double m = std::floor(e / dStep); // the last point's index at the curve's own step
    // An end of 3000 at step 50 gives m = 60, so the axis has 61 points from 0 to 3000.
    if (m < kMaxCurvePoints) {
        return {static_cast<std::int32_t>(m) + 1, dStep};
    }
    // The smallest multiple of the step that brings the index below the limit.
    const double k = std::floor(m / kMaxCurvePoints) + 1;
    // An end of 100000 at step 25 gives m = 4000 and k = 5, so the step becomes 125 with
    // floor(800) + 1 = 801 points. When m is exactly 1000, k is 2 and the axis has 501 points.
    const double points = std::min<double>(std::floor(m / k) + 1, kMaxCurvePoints);
    return {static_cast<std::int32_t>(points), dStep * k};
}

Curve capacityCurve(const CVornCalculator& calc, const CResultSet& pump, const CurveDuty& duty,
                    std::uint8_t iMeasurementSystem) {
    const PumpRecord record(pump);
    return isUs(iMeasurementSystem) ? usCapacity(calc, record, duty)
                                    : metricCapacity(calc, record, duty);
}

Curve powerCurve(const CVornCalculator& calc, const CResultSet& pump, const CurveDuty& duty,
                 std::uint8_t iMeasurementSystem) {
    const PumpRecord record(pump);
    const double dEnd = maxSpeedPerMinute(record);
    const double dDisplacement = record.value(record.columns().lDisplacement);
    const bool us = isUs(iMeasurementSystem);
    Curve curve{{}, us ? "Shaft speed (RPM)" : "RPM (1/min)", us ? "Power (HP)" : "Power (kW)"};
    curve.points = sample(curveAxis(dEnd, kSpeedStep), [&] {
        const double mu = numberOfText(duty.sViscositySI);
        const double dp = numberOfText(duty.sPressureSI);
        const double c3 = record.coeff(3);
        const double c4 = record.coeff(4);
        const double c5 = record.coeff(5);
        const double c6 = record.coeff(6);
        // Friction power comes from c3 to c6 and hydraulic power from the displacement and
        // pressure. Their sum in W becomes kW, and for US it is then scaled to HP.
        return [&calc, mu, dp, c3, c4, c5, c6, us, dDisplacement](double speed, CurvePoint& p) {
            const double n = speed / 60;
            const double pf = calc.computeFrictionPower(mu, n, c3, c4, c5, c6);
            const double ph = calc.computeHydraulicPower(dDisplacement, dp, n);
            double kw = (ph + pf) * kKiloPerUnit;
            if (us) {
                kw *= kHorsePowerPerKilowatt;
            }
            p = {numberToText(speed), numberToText(finiteValue(kw))};
            return true;
        };
    });
    return curve;
}

Curve npshCurve(const CVornCalculator& calc, const CResultSet& pump, const CurveDuty& duty,
                std::uint8_t iMeasurementSystem) {
    const PumpRecord record(pump);
    const double dEnd = maxSpeedPerMinute(record);
    const bool us = isUs(iMeasurementSystem);
    Curve curve{{}, us ? "Shaft speed (RPM)" : "RPM (1/min)", us ? "NIPR (PSIa)" : "NPSHr (m)"};
    curve.points = sample(curveAxis(dEnd, kSpeedStep), [&] {
        const double mu = numberOfText(duty.sViscositySI);
        const double c7 = record.coeff(7);
        const double c8 = record.coeff(8);
        const double c9 = record.coeff(9);
        const double c10 = record.coeff(10);
        // US shows NIPR in PSIa by scaling the metres by kPsiaPerMetre; Metric keeps metres.
        const double factor = us ? kPsiaPerMetre : 1.0;
        return [&calc, mu, c7, c8, c9, c10, factor](double speed, CurvePoint& p) {
            const double npshr = calc.computeNPSHr(mu, speed / 60, c7, c8, c9, c10);
            p = {numberToText(speed), numberToText(finiteValue(npshr * factor))};
            return true;
        };
    });
    return curve;
}

std::string curveCaption(CurveKind kind, std::uint8_t iMeasurementSystem, const CurveDuty& duty) {
    // Only systems 1 and 2 get a caption. Any other value gives an empty string, even though the
    // curve functions draw it as Metric.
    if (iMeasurementSystem != 1 && iMeasurementSystem != 2) {
        return {};
    }
    const bool us = isUs(iMeasurementSystem);
    const std::string viscosity =
        numberToText(numberOfText(duty.sViscositySI) * 1000) + (us ? " Cps" : " mPa.s");
    switch (kind) {
    case CurveKind::Capacity:
        // The listed speed text is inserted as it stands, without being parsed.
        return "Effective capacity at a rotational speed of " + duty.sListedSpeed +
               (us ? " RPM" : " rev/min") + " and a viscosity of " + viscosity;
    case CurveKind::Power: {
        const double bar = numberOfText(duty.sPressureSI) * kBarPerPascal;
        // US rounds PSI half to even to a whole number, while Metric shows the bar value
        // unrounded: 500000 Pa shows as 5 bar, or 72.51885 rounded to 73 PSI.
        const std::string pressure = us ? numberToText(roundHalfEven(bar * kPsiPerBar, 0)) + " PSI"
                                        : numberToText(bar) + " bar";
        return "Shaft Power at a differential pressure of " + pressure + " and a viscosity of " +
               viscosity;
    }
    case CurveKind::Npsh:
        // Npsh falls through to the shared return below.
        break;
    }
    return "Net positive suction head at a viscosity of " + viscosity;
}

ResultSetPtr chartTable(const Curve& curve) {
    auto table = std::make_shared<CResultSet>();
    table->setNumberOfColumns(2);
    table->setFieldName(0, "XCoord");
    table->setFieldName(1, "YCoord");
    const auto rows = static_cast<std::int32_t>(curve.points.size());
    // The row count is set before any element is written.
    table->setNumberOfRows(rows);
    for (std::int32_t i = 0; i < rows; ++i) {
        table->setElement(i, 0, curve.points[static_cast<std::size_t>(i)].sX);
        table->setElement(i, 1, curve.points[static_cast<std::size_t>(i)].sY);
    }
    return table;
}

} // namespace vorn
