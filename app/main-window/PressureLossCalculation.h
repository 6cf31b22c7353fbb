#pragma once
// The pressure-loss calculator without a window: the differential pressure from the two
// sides' totals, drops and static heads, and the liquid checks that come before a
// pipe-system window opens. The page reads its controls into these inputs and writes the
// results back; tests call these functions directly.
#include "ValueField.h"

#include <QString>

#include <optional>

class CVornCalculator;

namespace vorn {

// The twins of the calculation as read from the page; a twin that does not read as a
// number is nullopt.
struct DifferentialPressureInputs {
    std::optional<double> totalIn, dropIn, headLengthIn;
    std::optional<double> totalOut, dropOut, headLengthOut;
    std::optional<double> density;
};

// dp = (totalOut + dropOut + hOut) - (totalIn - dropIn + hIn) in Pa, with h the static head
// pressure of each side's head length. A step whose values cannot be read is skipped: a
// head pressure that cannot be computed counts as 0, an outlet side that cannot be read
// leaves 0 before the inlet side is taken off, and an inlet side that cannot be read
// leaves the outlet side alone.
double computeDifferentialPressure(const CVornCalculator& calc,
                                   const DifferentialPressureInputs& in);

enum class PipeSystemSide { Inlet, Outlet };

// What the liquid frame holds when a pipe-system window is asked for.
struct LiquidInputTexts {
    QString flow;      // the flow value box
    QString density;   // the density value box
    QString viscosity; // the viscosity value box
    bool newtonian = true;
    bool nonNewtonian = false;
    QString graph; // the text of the viscosity-graph list
};

enum class LiquidInputField { None, Flow, Density, Viscosity, Graph };

// The first check that fails: the box it names (where the focus goes) and either the check's
// own message or the refusal of the box's text, which the caller names by the box's caption.
struct LiquidCheck {
    LiquidInputField field = LiquidInputField::None; // None when every check passes
    QString message;
    TextRefusal refusal = TextRefusal::None;
};

// The checks before a pipe-system window opens, in order: flow and density given (text not
// empty and not "0"), a Newtonian viscosity given, a graph chosen for a shear-dependent
// liquid; then the flow, the density and a Newtonian viscosity each read as a number the box
// takes (else the refusal of the text) and not zero (else the box's message).
LiquidCheck checkLiquidBeforePipeSystem(const LiquidInputTexts& in, PipeSystemSide side);

} // namespace vorn
