#pragma once
// The pressure drop of a pipe system without a window: per pipe the mean velocity, the
// Reynolds number, the friction factor, the equivalent length and the pressure drop, and
// the total of the system, for a Newtonian liquid (its kinematic viscosity) or for a
// shear-dependent liquid (a viscosity graph, each pipe's apparent viscosity found by
// iteration).
#include "CResultSet.h"
#include "CVornCalculator.h"
#include "GraphViscosity.h"
#include "Hooks.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vorn {

// The pipes of a system: at most 10 pipes (one per result row) in 11 slots (the last one
// spare), each with its length (m), inner diameter (m), material (its PipeMaterialId, -1
// when none was chosen) and 40 element quantities (elements 0..38 and a spare).
struct PipeSystemData {
    static constexpr int kSlots = 11;
    static constexpr int kMaxPipes = 10;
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
    bool graphCut = false;             // the graph holds more points than one read takes
    GraphPointFault graphFault = GraphPointFault::None; // a stored point no calculation can use
};

// Why a calculation gave no pressure drop. A failed calculation must not reach the duty:
// a drop of 0 would pass for a computed one.
enum class PipeSystemFailure {
    None,
    LiquidDensity,   // the density is not above 0
    LiquidViscosity, // a Newtonian liquid's viscosity is not above 0
    MissingColumn,   // a pipe table lacks a column the formulas read
    NoGraphPoints,   // the viscosity graph has no point
    GraphCut,        // the viscosity graph holds more points than a graph may
    UnusableGraph,   // a stored point of the graph is unusable (readGraphPoint)
    UnstableGraph,   // the calculator refused the graph and has told the user so
    NoConvergence,   // a pipe's apparent viscosity did not settle within the passes allowed
};

// Working arrays indexed by pipe (entries 0..pipeCount, the last one spare).
struct PipeSystemResult {
    std::vector<double> velocity, reynold, lambda, equivalentLength, pressureDrop;
    double totalPressureDrop = 0;
    PipeSystemFailure failure = PipeSystemFailure::None;
    int failedPipe = -1;       // NoConvergence: the pipe whose viscosity kept moving
    std::string missingColumn; // MissingColumn: the column's name
    GraphPointFault graphFault = GraphPointFault::None; // UnusableGraph: what is wrong
    bool succeeded() const { return failure == PipeSystemFailure::None; }
};

// The shear-dependent loop stops after this many passes even when the apparent viscosity
// still changes by more than 5 %.
inline constexpr int kMaxViscosityPasses = 100;

enum class Settling { Settled, Refused, NotSettled };
// The apparent-viscosity loop of one pipe: `pass` turns the last estimate into the next one,
// or gives nullopt when the calculator refused the graph. At least one pass runs; the loop
// stops when two estimates differ by at most 5 % of the older one (or the older one is 0,
// which allows no relative test) and gives up after maxPasses passes.
Settling settleApparentViscosity(double first,
                                 const std::function<std::optional<double>(double)>& pass,
                                 int maxPasses = kMaxViscosityPasses);

// The message that tells the user why a calculation failed; nullopt when it succeeded or
// when the calculator has already shown its own.
std::optional<MessageRequest> failureNotice(const PipeSystemResult& result);

PipeSystemResult computePipeSystem(const CVornCalculator& calc, const CResultSet& materials,
                                   const CResultSet& elements, const PipeSystemData& pipes,
                                   const PipeLiquid& liquid);

} // namespace vorn
