#pragma once
// The viscosity of a graph as calculations take it. Graphs are stored in mPa s; the pressure
// drop and the pump model work in Pa s. Every road from a stored graph to a calculation
// converts and judges the viscosity here, so that one it cannot use is refused alike on each.
#include <cmath>
#include <optional>

namespace vorn {

inline constexpr double kPascalSecondsPerStoredUnit = 0.001;

// A viscosity in Pa s a calculation can work with: above 0, as the pressure drop takes its
// logarithm and a pump rated at 0 Pa s would pass for rated, and finite.
inline bool usableViscosity(double pascalSeconds) {
    return pascalSeconds > 0 && std::isfinite(pascalSeconds);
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

} // namespace vorn
