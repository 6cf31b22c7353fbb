#pragma once
// The points of a viscosity graph as calculations take them. Graphs are stored in mPa s; the
// pressure drop and the pump model work in Pa s. Every road from a stored or typed graph to a
// calculation judges each point here, before points of equal shear rate are merged, so that
// a point no calculation can use is refused alike on each road and never averaged away.
#include "NumberText.h"

#include <cmath>
#include <optional>
#include <string_view>

namespace vorn {

inline constexpr double kPascalSecondsPerStoredUnit = 0.001;

// A viscosity in Pa s a calculation can work with: above 0, as the pressure drop takes its
// logarithm and a pump rated at 0 Pa s would pass for rated, and finite.
inline bool usableViscosity(double pascalSeconds) {
    return pascalSeconds > 0 && std::isfinite(pascalSeconds);
}

// A shear rate in 1/s a calculation can work with: above 0, as the pressure drop takes its
// logarithm too, and finite.
inline bool usableShearRate(double perSecond) {
    return perSecond > 0 && std::isfinite(perSecond);
}

// A stored graph viscosity (mPa s) in Pa s; nullopt when no calculation can use it. A stored
// value too small for a Pa s number (below about 2.5E-321 mPa s) becomes 0 once converted and is
// refused with the others.
inline std::optional<double> graphViscosityInPascalSeconds(double milliPascalSeconds) {
    const double pascalSeconds = milliPascalSeconds * kPascalSecondsPerStoredUnit;
    if (!usableViscosity(pascalSeconds)) {
        return std::nullopt;
    }
    return pascalSeconds;
}

// Why a point cannot be used; the numbers of a point are judged before their ranges.
enum class GraphPointFault {
    None,
    ShearRateNoNumber,     // empty, no number, or too large for one
    ViscosityNoNumber,     // likewise
    ShearRateNotAboveZero, // 0 or below
    ViscosityNotAboveZero, // 0 or below
    ViscosityTooSmall,     // above 0 in mPa s, 0 once in Pa s
};

// What a viscosity graph gives at a shear rate: the viscosity in mPa s (its line extended
// beyond the points where the shear rate lies outside them) and the shear rates (1/s) of its
// first and last point; or, for a graph holding a point no calculation can use
// (readGraphPoint), what is wrong with it and nothing else.
struct GraphReading {
    double dViscosity = 0;
    double dFirstShearRate = 0;
    double dLastShearRate = 0;
    GraphPointFault fault = GraphPointFault::None;
};

// One point of a graph: its two texts, read with the user's decimal separator, and their
// numbers where the point is usable.
struct GraphPointReading {
    GraphPointFault fault = GraphPointFault::None;
    double shearRate = 0;          // 1/s
    double milliPascalSeconds = 0; // the viscosity as stored
    double pascalSeconds = 0;      // the viscosity as calculations take it
};

// The one rule for a graph point: a shear rate (1/s) that reads as a number above 0, and a
// viscosity (mPa s) that reads as a number and is above 0 once in Pa s.
inline GraphPointReading readGraphPoint(std::string_view shearRate, std::string_view viscosity) {
    GraphPointReading point;
    const std::optional<double> rate = textToNumber(shearRate);
    const std::optional<double> stored = textToNumber(viscosity);
    if (!rate) {
        point.fault = GraphPointFault::ShearRateNoNumber;
    } else if (!stored) {
        point.fault = GraphPointFault::ViscosityNoNumber;
    } else if (!usableShearRate(*rate)) {
        point.fault = GraphPointFault::ShearRateNotAboveZero;
    } else if (!(*stored > 0)) {
        point.fault = GraphPointFault::ViscosityNotAboveZero;
    } else if (const auto pascalSeconds = graphViscosityInPascalSeconds(*stored)) {
        point.shearRate = *rate;
        point.milliPascalSeconds = *stored;
        point.pascalSeconds = *pascalSeconds;
    } else {
        point.fault = GraphPointFault::ViscosityTooSmall;
    }
    return point;
}

// What a graph holding such a point holds, for the messages of the roads that refuse it:
// "a shear rate that is not above 0 1/s" or "a viscosity that is not above 0 Pa s"; "" for
// GraphPointFault::None.
inline const char* unusablePointText(GraphPointFault fault) {
    switch (fault) {
    case GraphPointFault::ShearRateNoNumber:
    case GraphPointFault::ShearRateNotAboveZero:
        return "a shear rate that is not above 0 1/s";
    case GraphPointFault::ViscosityNoNumber:
    case GraphPointFault::ViscosityNotAboveZero:
    case GraphPointFault::ViscosityTooSmall:
        return "a viscosity that is not above 0 Pa s";
    case GraphPointFault::None:
        break;
    }
    return "";
}

} // namespace vorn
