/*
 * Computes the pressure drop over a chain of pipes for a Newtonian or a non-Newtonian liquid, and
 * keeps the fixed pipe slots packed. computePipeSystem first checks the liquid and the exact
 * column names, stopping at the first cause it finds. For a Newtonian liquid it computes speed,
 * Reynolds number and lambda for every pipe, then the equivalent lengths once, then the drops. For
 * a non-Newtonian liquid each pipe repeats those steps through settleApparentViscosity until the
 * apparent viscosity settles. The cause of a failure stays in the result, and failureNotice turns
 * it into a message, or into none.
 */
#include "PipeSystemCalculation.h"

#include "ViscosityGraph.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vorn {

// A slot outside 0..kSlots-1 is ignored. Only the slot is zeroed: pipeCount is left as it was.
void PipeSystemData::clearPipe(int n) {
    if (n < 0 || n >= kSlots) {
        return;
    }
    const auto slot = static_cast<size_t>(n);
    pipeLengths[slot] = 0;
    pipeDiameters[slot] = 0;
    pipeMaterials[slot] = 0;
    elementQuantities[slot].fill(0);
}

// Shifts every later pipe down one slot. For example, with pipeCount 3, deleting 0 moves slots 1
// and 2 to 0 and 1, and the count becomes 2.
void PipeSystemData::deletePipe(int n) {
    if (pipeCount <= 0 || n < 0 || n >= pipeCount) {
        return;
    }
    for (int i = n; i < pipeCount - 1; ++i) {
        const auto to = static_cast<size_t>(i);
        pipeLengths[to] = pipeLengths[to + 1];
        pipeDiameters[to] = pipeDiameters[to + 1];
        pipeMaterials[to] = pipeMaterials[to + 1];
        elementQuantities[to] = elementQuantities[to + 1];
    }
    --pipeCount;
    // The old last slot still holds a copy of the pipe moved down from it, so it is zeroed.
    clearPipe(pipeCount);
}

namespace {

// One row per pipe in use, capped at kSlots. Each row is cut to the first kNumberOfPipeElements
// quantities, the number the calculator reads.
CVornCalculator::ElementQuantityArray quantitiesOf(const PipeSystemData& pipes) {
    CVornCalculator::ElementQuantityArray q;
    for (int p = 0; p < pipes.pipeCount && p < PipeSystemData::kSlots; ++p) {
        const auto& row = pipes.elementQuantities[static_cast<size_t>(p)];
        q.emplace_back(row.begin(), row.begin() + CVornCalculator::kNumberOfPipeElements);
    }
    return q;
}

// Only the first count values are kept, capped at kSlots. The only caller passes n > 0.
std::vector<double> firstPipes(const std::array<double, PipeSystemData::kSlots>& a, int count) {
    return {a.begin(), a.begin() + std::min(count, PipeSystemData::kSlots)};
}

} // namespace

// At least one pass runs even when maxPasses is 0 or less. A pass settles once the relative change
// is at most 5%: 1.00 to 1.04 settles, 1.00 to 1.10 runs another pass. A previous value of 0
// settles at once, so nothing is divided by zero.
Settling settleApparentViscosity(double first,
                                 const std::function<std::optional<double>(double)>& pass,
                                 int maxPasses) {
    double mu = first;
    for (int n = 0; n < std::max(maxPasses, 1); ++n) {
        const double muOld = mu;
        const std::optional<double> next = pass(muOld);
        // A pass that gives no value ends the loop as Refused, whatever passes remain.
        if (!next) {
            return Settling::Refused;
        }
        mu = *next;
        if (muOld == 0 || !(std::abs(mu - muOld) / muOld > 0.05)) {
            return Settling::Settled;
        }
    }
    return Settling::NotSettled;
}

namespace {

// The calculator reads these columns by their exact names and quietly gives 0 without them.
bool hasExactColumn(const CResultSet& table, const std::string& name) {
    // Names are compared exactly, so a column named with other letter case counts as missing.
    for (std::int32_t c = 0; c < table.getNumberOfColumns(); ++c) {
        if (table.getFieldName(c) == name) {
            return true;
        }
    }
    return false;
}

// The materials column is checked before the two element columns. Only the first missing name is
// returned.
std::optional<std::string> missingColumn(const CResultSet& materials, const CResultSet& elements) {
    if (!hasExactColumn(materials, "PipeMaterialRoughnessCoeff")) {
        return "PipeMaterialRoughnessCoeff";
    }
    for (const char* name : {"K1Coeff", "K2Coeff"}) {
        if (!hasExactColumn(elements, name)) {
            return name;
        }
    }
    return std::nullopt;
}

// What the liquid and the tables must give before any pipe is computed.
PipeSystemFailure checkInputs(const CResultSet& materials, const CResultSet& elements,
                              const PipeLiquid& liquid, PipeSystemResult& r) {
    // Written as !(x > 0) so that a NaN density is refused too.
    if (!(liquid.density > 0)) {
        return PipeSystemFailure::LiquidDensity;
    }
    // Only a Newtonian liquid needs a kinematic viscosity. A non-Newtonian one takes its viscosity
    // from the graph.
    if (!liquid.nonNewtonian && !(liquid.kinematicViscosity > 0)) {
        return PipeSystemFailure::LiquidViscosity;
    }
    if (const auto column = missingColumn(materials, elements)) {
        r.missingColumn = *column;
        return PipeSystemFailure::MissingColumn;
    }
    // The graph checks run only for a non-Newtonian liquid. Their order decides which failure is
    // reported when more than one applies.
    if (liquid.nonNewtonian && liquid.graphCut) {
        return PipeSystemFailure::GraphCut;
    }
    if (liquid.nonNewtonian && liquid.graphFault != GraphPointFault::None) {
        r.graphFault = liquid.graphFault;
        return PipeSystemFailure::UnusableGraph;
    }
    if (liquid.nonNewtonian && liquid.graph.size() < 2) {
        return PipeSystemFailure::NoGraphPoints;
    }
    return PipeSystemFailure::None;
}

// The calculator answers a graph it cannot use with 0 (after its message); over a length
// above 0 a usable graph never gives 0, as the least gradient it returns is 100 Pa/m.
bool refusedByCalculator(double pressureDrop, double length) {
    return pressureDrop == 0 && length > 0;
}

} // namespace

PipeSystemResult computePipeSystem(const CVornCalculator& calc, const CResultSet& materials,
                                   const CResultSet& elements, const PipeSystemData& pipes,
                                   const PipeLiquid& liquid) {
    const int n = std::min<int>(pipes.pipeCount, PipeSystemData::kSlots);
    PipeSystemResult r;
    // Every vector gets n + 1 zeroed entries. When n <= 0 the result is returned with those zeros
    // and its other defaults, and no input is checked.
    for (auto* v : {&r.velocity, &r.reynold, &r.lambda, &r.equivalentLength, &r.pressureDrop}) {
        v->assign(static_cast<size_t>(std::max(n, 0)) + 1, 0.0);
    }
    if (n <= 0) {
        return r;
    }
    r.failure = checkInputs(materials, elements, liquid, r);
    if (!r.succeeded()) {
        return r;
    }
    const auto quantities = quantitiesOf(pipes);
    const auto lengths = firstPipes(pipes.pipeLengths, n);
    const auto diameters = firstPipes(pipes.pipeDiameters, n);
    // Uses the current reynold and lambda of the first count pipes. The copy stops at whichever
    // vector is shorter.
    auto equivalentLengths = [&](int count) {
        std::vector<double> leq =
            calc.computeEquivalentPipeLength(elements, static_cast<std::int16_t>(count), r.reynold,
                                             r.lambda, quantities, lengths, diameters);
        for (size_t i = 0; i < leq.size() && i < r.equivalentLength.size(); ++i) {
            r.equivalentLength[i] = leq[i];
        }
    };
    // The viscosity passed here is kinematic. The non-Newtonian loop divides its dynamic value by
    // the density first.
    auto hydraulics = [&](size_t i, double viscosity) {
        r.velocity[i] = calc.computeSpeed(liquid.flow, diameters[i]);
        r.reynold[i] = calc.computeReynoldNumber(viscosity, diameters[i], r.velocity[i]);
        r.lambda[i] =
            calc.computeLambda(materials, r.reynold[i], diameters[i], pipes.pipeMaterials[i]);
    };

    if (!liquid.nonNewtonian) {
        for (size_t i = 0; i < static_cast<size_t>(n); ++i) {
            hydraulics(i, liquid.kinematicViscosity);
        }
        equivalentLengths(n);
        for (size_t i = 0; i < static_cast<size_t>(n); ++i) {
            r.pressureDrop[i] = calc.computePressureDrop(
                r.lambda[i], r.equivalentLength[i], diameters[i], r.velocity[i], liquid.density);
        }
    } else {
        for (size_t i = 0; i < static_cast<size_t>(n); ++i) {
            // First estimate over the straight length, then the equivalent length of the
            // fittings at the apparent viscosity, until that viscosity settles.
            r.pressureDrop[i] = calc.computePressureDropForNonNewtonianLiquid(
                liquid.flow, liquid.graph, diameters[i], lengths[i]);
            // A drop of 0 over a length above 0 means the calculator refused the graph.
            if (refusedByCalculator(r.pressureDrop[i], lengths[i])) {
                r.failure = PipeSystemFailure::UnstableGraph;
                return r;
            }
            const double first = calc.computeApparentViscosity(liquid.flow, r.pressureDrop[i],
                                                               diameters[i], lengths[i]);
            const Settling settling =
                settleApparentViscosity(first, [&](double mu) -> std::optional<double> {
                    hydraulics(i, mu / liquid.density);
                    // Recomputes the equivalent lengths of pipes 0..i. The earlier pipes already
                    // hold their settled reynold and lambda, so their values stay the same.
                    equivalentLengths(static_cast<int>(i) + 1);
                    r.pressureDrop[i] = calc.computePressureDropForNonNewtonianLiquid(
                        liquid.flow, liquid.graph, diameters[i], r.equivalentLength[i]);
                    // The same refusal test, now over the equivalent length. It ends the settling
                    // as Refused.
                    if (refusedByCalculator(r.pressureDrop[i], r.equivalentLength[i])) {
                        return std::nullopt;
                    }
                    return calc.computeApparentViscosity(liquid.flow, r.pressureDrop[i],
                                                         diameters[i], r.equivalentLength[i]);
                });
            // Refused maps to UnstableGraph. Running out of passes maps to NoConvergence with the
            // zero-based pipe index. Later pipes are left at 0.
            if (settling != Settling::Settled) {
                r.failure = settling == Settling::Refused ? PipeSystemFailure::UnstableGraph
                                                          : PipeSystemFailure::NoConvergence;
                r.failedPipe = static_cast<int>(i);
                return r;
            }
        }
    }
    // The total is summed only after every pipe has succeeded.
    for (size_t i = 0; i < static_cast<size_t>(n); ++i) {
        r.totalPressureDrop += r.pressureDrop[i];
    }
    return r;
}

std::optional<MessageRequest> failureNotice(const PipeSystemResult& result) {
    const auto notice = [](std::string text, MessageIcon icon) {
        MessageRequest m;
        m.text = std::move(text);
        m.icon = icon;
        return m;
    };
    const std::string cannot = "Cannot compute the pressure drop. Reason: ";
    switch (result.failure) {
    case PipeSystemFailure::LiquidDensity:
        return notice(cannot + "the liquid's density must be a positive value !",
                      MessageIcon::Information);
    case PipeSystemFailure::LiquidViscosity:
        return notice(cannot + "the liquid's viscosity must be a positive value !",
                      MessageIcon::Information);
    case PipeSystemFailure::MissingColumn:
        return notice(cannot + "the column " + result.missingColumn +
                          " is missing from the pipe tables of the database !",
                      MessageIcon::Critical);
    case PipeSystemFailure::NoGraphPoints:
        return notice(kNoCoordinatesMessage, MessageIcon::Critical);
    case PipeSystemFailure::UnusableGraph:
        return notice(cannot + "the viscosity graph holds " + unusablePointText(result.graphFault) +
                          " !",
                      MessageIcon::Information);
    case PipeSystemFailure::GraphCut:
        return notice(tooManyPointsMessage("No pressure drop is computed from it.").toStdString(),
                      MessageIcon::Information);
    case PipeSystemFailure::NoConvergence:
        // The pipe number shown is failedPipe as stored, so the first pipe is shown as n°0.
        return notice(cannot + "the apparent viscosity of pipe n°" +
                          std::to_string(result.failedPipe) + " does not settle within " +
                          std::to_string(kMaxViscosityPasses) + " passes !",
                      MessageIcon::Information);
    // None and UnstableGraph give no message. For UnstableGraph the calculator has already shown
    // its own message.
    case PipeSystemFailure::None:
    case PipeSystemFailure::UnstableGraph:
        break;
    }
    return std::nullopt;
}

} // namespace vorn
