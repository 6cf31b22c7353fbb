#pragma once
// The three performance curves of the configured pump as plain point lists: effective
// capacity (against differential pressure in Metric, against shaft speed in US), shaft power
// and NPSH required (US: NIPR) against shaft speed. The configurator turns a curve into the
// chart data table ("XCoord" / "YCoord") and hands it to the chart, which holds no logic.
//
// Every curve runs over whole-number x values 0, s, 2s, ... up to its end E (rounded half to
// even); none when E < 0. A curve never comes out empty because it is too long: when it would
// have more than kMaxCurvePoints points, the step is widened to a multiple of itself that
// keeps it within the limit (the chart data table holds no more rows).
//
// Duty values are texts of the configurator's SI twins, so a curve drawn after a re-rating
// shows the re-rated pump in both measurement systems. Failures throw vorn::RuntimeError: 9
// for a missing column of the pump's record, 13 for a text that is no number, 6 for a result
// that left the finite numbers. Values the loop uses are read only when the curve has points.
#include "CResultSet.h"

#include <cstdint>
#include <string>
#include <vector>

class CVornCalculator;

namespace vorn {

inline constexpr std::int32_t kMaxCurvePoints = 1000;

// One row of the chart data table: the x text and the y text (user's locale); an empty y is a
// point without value (US capacity below the speed at which the pump delivers anything).
struct CurvePoint {
    std::string sX;
    std::string sY;
};

struct Curve {
    std::vector<CurvePoint> points;
    std::string sXTitle;
    std::string sYTitle;
};

// What the curves read besides the pump's record.
struct CurveDuty {
    std::string sViscositySI;          // the configurator's viscosity twin, Pa s
    std::string sPressureSI;           // the configurator's pressure twin, Pa
    std::string sSlipCorrectionFactor; // the main window's box
    std::string sListedSpeed;          // rev/min, the speed cell of the configurator's row
};

// The x axis of a curve: how many points and at which step.
struct CurveAxis {
    std::int32_t lPoints = 0;
    double dStep = 0;
};
CurveAxis curveAxis(double dEnd, double dStep);

// iMeasurementSystem 2 is US; any other value gives the Metric curve (the configurator draws
// nothing outside 1 and 2).
Curve capacityCurve(const CVornCalculator& calc, const CResultSet& pump, const CurveDuty& duty,
                    std::uint8_t iMeasurementSystem);
Curve powerCurve(const CVornCalculator& calc, const CResultSet& pump, const CurveDuty& duty,
                 std::uint8_t iMeasurementSystem);
Curve npshCurve(const CVornCalculator& calc, const CResultSet& pump, const CurveDuty& duty,
                std::uint8_t iMeasurementSystem);

enum class CurveKind { Capacity, Power, Npsh };

// The caption of the curve window of a curve, with the configurator's viscosity (mPa s, US
// "Cps") and pressure (bar, US whole PSI) and the listed speed as its row shows it; "" outside
// the systems 1 and 2. Throws RuntimeError 13 when a value it shows is no number.
std::string curveCaption(CurveKind kind, std::uint8_t iMeasurementSystem, const CurveDuty& duty);

// The chart data table of a curve: columns "XCoord" and "YCoord", one row per point.
ResultSetPtr chartTable(const Curve& curve);

} // namespace vorn
