#include "PipeSystemCalculation.h"

#include "NumberText.h"
#include "ViscosityGraph.h"

#include <cmath>

namespace vorn {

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
    clearPipe(pipeCount);
}

namespace {

CVornCalculator::ElementQuantityArray quantitiesOf(const PipeSystemData& pipes) {
    CVornCalculator::ElementQuantityArray q;
    for (int p = 0; p < pipes.pipeCount && p < PipeSystemData::kSlots; ++p) {
        const auto& row = pipes.elementQuantities[static_cast<size_t>(p)];
        q.emplace_back(row.begin(), row.begin() + CVornCalculator::kNumberOfPipeElements);
    }
    return q;
}

std::vector<double> firstPipes(const std::array<double, PipeSystemData::kSlots>& a, int count) {
    return {a.begin(), a.begin() + std::min(count, PipeSystemData::kSlots)};
}

} // namespace

PipeSystemResult computePipeSystem(const CVornCalculator& calc, const CResultSet& materials,
                                   const CResultSet& elements, const PipeSystemData& pipes,
                                   const PipeLiquid& liquid) {
    const int n = std::min<int>(pipes.pipeCount, PipeSystemData::kSlots);
    PipeSystemResult r;
    for (auto* v : {&r.velocity, &r.reynold, &r.lambda, &r.equivalentLength, &r.pressureDrop}) {
        v->assign(static_cast<size_t>(std::max(n, 0)) + 1, 0.0);
    }
    if (n <= 0) {
        return r;
    }
    const auto quantities = quantitiesOf(pipes);
    const auto lengths = firstPipes(pipes.pipeLengths, n);
    const auto diameters = firstPipes(pipes.pipeDiameters, n);
    auto equivalentLengths = [&](int count) {
        std::vector<double> leq =
            calc.computeEquivalentPipeLength(elements, static_cast<std::int16_t>(count), r.reynold,
                                             r.lambda, quantities, lengths, diameters);
        for (size_t i = 0; i < leq.size() && i < r.equivalentLength.size(); ++i) {
            r.equivalentLength[i] = leq[i];
        }
    };
    auto hydraulics = [&](size_t i, double viscosity) {
        r.velocity[i] = calc.computeSpeed(liquid.flow, diameters[i]);
        r.reynold[i] = calc.computeReynoldNumber(viscosity, diameters[i], r.velocity[i]);
        r.lambda[i] =
            calc.computeLambda(materials, r.reynold[i], diameters[i], pipes.pipeMaterials[i] + 1);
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
            double mu = calc.computeApparentViscosity(liquid.flow, r.pressureDrop[i], diameters[i],
                                                      lengths[i]);
            for (int pass = 0; pass < kMaxViscosityPasses; ++pass) {
                const double muOld = mu;
                hydraulics(i, liquid.density != 0 ? mu / liquid.density : 0.0);
                equivalentLengths(static_cast<int>(i) + 1);
                r.pressureDrop[i] = calc.computePressureDropForNonNewtonianLiquid(
                    liquid.flow, liquid.graph, diameters[i], r.equivalentLength[i]);
                mu = calc.computeApparentViscosity(liquid.flow, r.pressureDrop[i], diameters[i],
                                                   r.equivalentLength[i]);
                if (muOld == 0 || !(std::abs(mu - muOld) / muOld > 0.05)) {
                    break;
                }
            }
        }
    }
    for (size_t i = 0; i < static_cast<size_t>(n); ++i) {
        r.totalPressureDrop += r.pressureDrop[i];
    }
    return r;
}

CVornCalculator::PointArray graphPointsForCalculation(const CResultSet& coords) {
    const std::int32_t rows = coords.getNumberOfRows();
    const std::int32_t x = coords.getColumnNumber("XCoord");
    const std::int32_t y = coords.getColumnNumber("YCoord");
    CVornCalculator::PointArray points(static_cast<size_t>(std::max(rows, 0)) + 1, {0, 0, 0});
    if (rows <= 0 || x < 0 || y < 0) {
        return CVornCalculator::PointArray(1, {0, 0, 0});
    }
    for (std::int32_t k = 0; k < rows; ++k) {
        const auto row = static_cast<size_t>(k);
        points[row][0] = textToNumber(coords.getElement(k, x)).value_or(0.0);
        points[row][1] = textToNumber(coords.getElement(k, y)).value_or(0.0) * 0.001;
    }
    return sortAndMergePoints(points);
}

} // namespace vorn
