#pragma once
// The pressure drop of a pipe system without a window: per pipe the mean velocity, the
// Reynolds number, the friction factor, the equivalent length and the pressure drop, and
// the total of the system, for a Newtonian liquid (its kinematic viscosity) or for a
// shear-dependent liquid (a viscosity graph, each pipe's apparent viscosity found by
// iteration).
#include "CResultSet.h"
#include "CVornCalculator.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace vorn {

// The pipes of a system: 11 slots (10 pipes with a result row and one more), each with its
// length (m), inner diameter (m), material (list position) and 40 element quantities
// (elements 0..38 and a spare).
struct PipeSystemData {
    static constexpr int kSlots = 11;
    static constexpr int kElements = 40;
    std::int16_t pipeCount = 0;
    std::array<double, kSlots> pipeLengths{};
    std::array<double, kSlots> pipeDiameters{};
    std::array<std::int32_t, kSlots> pipeMaterials{};
    std::array<std::array<std::int32_t, kElements>, kSlots> elementQuantities{};

    // Zeroes one slot; a slot outside the arrays does nothing.
    void clearPipe(int n);
    // Removes pipe n; the later pipes move down by one and keep their order.
    void deletePipe(int n);
};

// The liquid as the main window describes it, in SI.
struct PipeLiquid {
    double flow = 0;               // m3/s
    double density = 0;            // kg/m3
    double kinematicViscosity = 0; // m2/s, Newtonian liquids
    bool nonNewtonian = false;
    CVornCalculator::PointArray graph; // Pa s; sorted and merged; shear-dependent liquids
};

// Working arrays indexed by pipe (entries 0..pipeCount, the last one spare).
struct PipeSystemResult {
    std::vector<double> velocity, reynold, lambda, equivalentLength, pressureDrop;
    double totalPressureDrop = 0;
};

// The shear-dependent loop stops after this many passes even when the apparent viscosity
// still changes by more than 5 %.
inline constexpr int kMaxViscosityPasses = 100;

PipeSystemResult computePipeSystem(const CVornCalculator& calc, const CResultSet& materials,
                                   const CResultSet& elements, const PipeSystemData& pipes,
                                   const PipeLiquid& liquid);

// The points of a "ViscosityCoord" answer as a calculation takes them: viscosity in Pa s
// (stored mPa s x 0.001), sorted by shear rate with equal shear rates merged. An answer
// without rows or without the columns gives an array without points.
CVornCalculator::PointArray graphPointsForCalculation(const CResultSet& coords);

} // namespace vorn
