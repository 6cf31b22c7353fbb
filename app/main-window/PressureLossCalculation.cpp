#include "PressureLossCalculation.h"

#include "CVornCalculator.h"
#include "ValueField.h"

#include <optional>
#include <string>

namespace vorn {

double computeDifferentialPressure(const CVornCalculator& calc,
                                   const DifferentialPressureInputs& in) {
    auto headPressure = [&](const std::optional<double>& length) {
        return length && in.density ? calc.computeStaticHeadPressure(*length, *in.density) : 0.0;
    };
    const double hIn = headPressure(in.headLengthIn);
    const double hOut = headPressure(in.headLengthOut);
    double dp = 0;
    if (in.totalOut && in.dropOut) {
        dp = *in.totalOut + *in.dropOut + hOut;
    }
    if (in.totalIn && in.dropIn) {
        dp = dp - *in.totalIn + *in.dropIn - hIn;
    }
    return dp;
}

namespace {

bool emptyOrZeroText(const QString& s) {
    return s.isEmpty() || s == QLatin1String("0");
}

} // namespace

LiquidCheck checkLiquidBeforePipeSystem(const LiquidInputTexts& in, PipeSystemSide side) {
    const QString system = side == PipeSystemSide::Inlet ? "inlet" : "outlet";
    const LiquidCheck flow{LiquidInputField::Flow,
                           "Please specify value of throughput desired, before creating the " +
                               system + " pipes system"};
    const LiquidCheck density{LiquidInputField::Density,
                              "Please specify value of liquid's density, before creating the " +
                                  system + " pipes system"};
    if (emptyOrZeroText(in.flow)) {
        return flow;
    }
    if (emptyOrZeroText(in.density)) {
        return density;
    }
    const LiquidCheck viscosity{LiquidInputField::Viscosity,
                                "Please specify value of liquid's viscosity before creating the " +
                                    system + " pipes system"};
    if (in.newtonian && emptyOrZeroText(in.viscosity)) {
        return viscosity;
    }
    if (in.nonNewtonian && in.graph.isEmpty()) {
        return {LiquidInputField::Graph,
                "Please select a viscosity graph before creating the " + system + " pipes system"};
    }
    // Each box read by the rule of every number box: a text the box refused left its twin on
    // an older value than the one on screen, and the pipe window would compute with a liquid
    // the tab no longer shows. A zero written otherwise than "0" ("0.0") gets the box's own
    // message; a Newtonian viscosity of it would give the window nothing to compute with.
    auto numberGiven = [](const QString& text,
                          const LiquidCheck& zero) -> std::optional<LiquidCheck> {
        const std::string s = text.toStdString();
        const TextRefusal refusal = actionTextRefusal(s, SignRule::NotNegative);
        if (refusal != TextRefusal::None) {
            return LiquidCheck{zero.field, {}, refusal};
        }
        if (*numberOfValueText(s) == 0) {
            return zero;
        }
        return std::nullopt;
    };
    if (auto failed = numberGiven(in.flow, flow)) {
        return *failed;
    }
    if (auto failed = numberGiven(in.density, density)) {
        return *failed;
    }
    if (in.newtonian) {
        if (auto failed = numberGiven(in.viscosity, viscosity)) {
            return *failed;
        }
    }
    return {};
}

} // namespace vorn
