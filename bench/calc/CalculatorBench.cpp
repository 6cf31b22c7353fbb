/*
 * Three timings of CVornCalculator: a chain of pump model formulas, the non-Newtonian pressure
 * drop over a generated viscosity graph, and equivalent pipe lengths of ten pipes read from an
 * in-memory element table. Every input is built before the timed loop, so only the calculator
 * calls are measured, and each result passes through DoNotOptimize so the compiler keeps the work.
 */
#include "CVornCalculator.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

namespace {

// The model chain of one pump size as the search evaluates it. Targets: well under 1 us.
void pumpModelChain(benchmark::State& state) {
    const CVornCalculator calc;
    const double flow = 0.002;     // m3/s
    const double pressure = 6e5;   // Pa
    const double viscosity = 0.25; // Pa s
    const double displacement = 2e-4;
    double sink = 0;
    for (auto _ : state) {
        // Order matters: the slip is added to the delivered flow to give the theoretical flow, the
        // speed n comes from that, and every later step feeds on n, the hydraulic power or the
        // shaft power.
        const double slip = calc.computeSlipCapacity(pressure, viscosity, 1.2e-6, 0.01);
        const double theoretical = flow + slip;
        const double n = calc.computeRotationalSpeed(theoretical, displacement);
        const double friction = calc.computeFrictionPower(viscosity, n, 3.1, 2.2, 1.4, 0.3);
        const double hydraulic = calc.computeHydraulicPower(displacement, pressure, n);
        const double shaft = calc.computeShaftPower(hydraulic, friction);
        const double torque = calc.computeTorque(shaft, n);
        const double peripheral = calc.computeRotorPeripheralSpeed(n, 0.12);
        const double npshr = calc.computeNPSHr(viscosity, n, 0.01, 0.02, 0.3, 1.5);
        const double mechanical = calc.computeMechanicalHydraulicalEfficiency(hydraulic, shaft);
        const double volumetric = calc.computeVolumetricEfficiency(flow, theoretical);
        const double total = calc.computeTotalEfficiency(mechanical, volumetric);
        const double shear = calc.computeShearRate(peripheral, 2e-4);
        const double minimum = calc.computeMinimumViscosity(0.8, n, pressure);
        // Summing into sink and passing it to DoNotOptimize keeps each result of the chain alive,
        // so no step can be dropped as unused.
        sink += torque + npshr + total + shear + minimum;
        benchmark::DoNotOptimize(sink);
    }
}
BENCHMARK(pumpModelChain);

// A shear-thinning graph of `points` points (viscosity 10 x^-0.4 from 0.1 to 10000 1/s)
// and the spare row.
CVornCalculator::PointArray shearThinning(int points) {
    CVornCalculator::PointArray graph;
    for (int i = 0; i < points; ++i) {
        // The exponent runs from 0 to 5, so x goes from 0.1 to 10000; with 4 points x is about
        // 0.1, 4.64, 215 and 10000. std::max keeps the divisor at 1 when there is a single point.
        const double x = 0.1 * std::pow(10.0, 5.0 * i / std::max(points - 1, 1));
        // The viscosity falls from about 25.1 at x = 0.1 to about 0.251 at x = 10000; the third
        // field is always 0.
        graph.push_back({x, 10 * std::pow(x, -0.4), 0});
    }
    // The returned graph holds points + 1 rows, the last one all zeros.
    graph.push_back({0, 0, 0});
    return graph;
}

// Per pipe. Target: under 1 ms.
void shearDependentPressureDrop(benchmark::State& state) {
    const CVornCalculator calc;
    // The argument is 4 or 50, as registered below.
    const auto graph = shearThinning(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            calc.computePressureDropForNonNewtonianLiquid(0.001, graph, 0.05, 10));
    }
}
BENCHMARK(shearDependentPressureDrop)->Arg(4)->Arg(50)->Unit(benchmark::kMicrosecond);

// The 39 pipe elements as the database gives them, in memory.
CResultSet pipeElements() {
    CResultSet t;
    t.setNumberOfColumns(4);
    t.setFieldName(0, "PipeElementId");
    t.setFieldName(1, "PipeElementName");
    t.setFieldName(2, "K1Coeff");
    t.setFieldName(3, "K2Coeff");
    // Each cell is text, as the database returns it; row e holds id e + 1, K1 500 + 100e and K2
    // 0.25, so row 0 reads "1", "element 0", "500", "0.25".
    t.setNumberOfRows(CVornCalculator::kNumberOfPipeElements);
    for (int e = 0; e < CVornCalculator::kNumberOfPipeElements; ++e) {
        t.setElement(e, 0, std::to_string(e + 1));
        t.setElement(e, 1, "element " + std::to_string(e));
        t.setElement(e, 2, std::to_string(500 + 100 * e));
        t.setElement(e, 3, "0.25");
    }
    return t;
}

// A system of 10 pipes with a few fittings each and diameter changes between them.
void equivalentLengthsOfTenPipes(benchmark::State& state) {
    const CVornCalculator calc;
    const CResultSet elements = pipeElements();
    const int pipes = 10;
    // Each vector has one entry beyond the ten pipes, and that entry stays 0.
    std::vector<double> rey(pipes + 1, 0), lambda(pipes + 1, 0), length(pipes + 1, 0),
        diameter(pipes + 1, 0);
    // Each pipe has 40 element slots, all starting at 0.
    CVornCalculator::ElementQuantityArray quantity(pipes + 1, std::vector<std::int32_t>(40, 0));
    for (int p = 0; p < pipes; ++p) {
        rey[p] = 20000 + 1000 * p;
        lambda[p] = 0.025;
        length[p] = 5 + p;
        // The diameters alternate between 0.05 and 0.08, so every pipe differs in diameter from
        // the one before it.
        diameter[p] = p % 2 == 0 ? 0.05 : 0.08;
        // Pipe p gets two of element p and one each of 20 + p, 33 and 35 + p % 4; for pipe 3 that
        // is two of 3 and one each of 23, 33 and 38.
        quantity[p][p] = 2;
        quantity[p][20 + p] = 1;
        quantity[p][33] = 1;
        quantity[p][35 + p % 4] = 1;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(calc.computeEquivalentPipeLength(elements, pipes, rey, lambda,
                                                                  quantity, length, diameter));
    }
}
BENCHMARK(equivalentLengthsOfTenPipes)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
