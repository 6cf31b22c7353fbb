#include "PressureLossCalculation.h"

#include "CVornCalculator.h"
#include "NumberText.h"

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

// A text that reads as 0, or not as a number at all.
bool zeroOrNoNumber(const QString& s) {
    const std::optional<double> v = textToNumber(s.toStdString());
    return !v || *v == 0;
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
    if (zeroOrNoNumber(in.flow)) {
        return flow;
    }
    if (zeroOrNoNumber(in.density)) {
        return density;
    }
    // A Newtonian viscosity of "0.0" would give the pipe window nothing to compute with.
    if (in.newtonian && zeroOrNoNumber(in.viscosity)) {
        return viscosity;
    }
    return {};
}

} // namespace vorn
