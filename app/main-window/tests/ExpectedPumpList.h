/*
 * Rebuilds, row by row, what the search grid should hold. Each stored pump is first checked
 * against its pressure-temperature rating line. Its named coefficient columns then feed the
 * model's working point, and a pump over its speed or torque limit is dropped. The rows that
 * remain are formatted, scaled by the US factors when system 2 is chosen, and ordered by speed.
 * cellNumber turns an unreadable cell into NaN, and every comparison with NaN is false, so a NaN
 * limit never rejects a row.
 */
#pragma once
// The pump list a search must show, worked out from a family's stored rows with the model's
// formulas and the search's rules, independently of the search's own code.
#include "CResultSet.h"
#include "NumberText.h"
#include "PumpModelFormulas.h"
#include "Rounding.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <vector>

namespace vorn::test {

struct Duty {
    // Only p and T meet the rating check; all five values go to workingPoint, with K at 1 unless
    // it is set.
    double Q, p, mu, T, K = 1;
};

inline double cellNumber(const CResultSet& rs, int row, const char* column) {
    return textToNumber(rs.getElement(row, rs.getColumnNumber(column))).value_or(NAN);
}

inline PumpCoefficients coefficientsOf(const CResultSet& rs, int row) {
    PumpCoefficients k;
    k.dDisplacement = cellNumber(rs, row, "Displacement");
    k.dRotorDiameter = cellNumber(rs, row, "RotorDiameter");
    k.dClearance = cellNumber(rs, row, "Clearance");
    k.dHydro = cellNumber(rs, row, "HydrodynamicLubricationCoeff");
    // Coefficients 1 to 10 are filled from their columns; c[0] keeps whatever PumpCoefficients
    // starts it with.
    for (int i = 1; i <= 10; ++i) {
        k.c[i] = cellNumber(rs, row, coefficientColumn(i).c_str());
    }
    return k;
}

// Rows (columns 1..11) of the pumps that pass the pressure-temperature rating, the speed and
// the torque limits (no optional limits), sorted by speed.
inline std::vector<std::vector<QString>> expectedPumpList(const CResultSet& rs, const Duty& d,
                                                          int system, bool lubricationShown) {
    std::vector<std::pair<double, std::vector<QString>>> rows;
    for (int i = 0; i < rs.getNumberOfRows(); ++i) {
        const double pH = cellNumber(rs, i, "PressureHigh");
        const double pL = cellNumber(rs, i, "PressureLow");
        // A -1 in either pressure column means the row has no rating, and the rating check is
        // skipped.
        if (pH != -1 && pL != -1) {
            const double tH = cellNumber(rs, i, "TemperatureHigh");
            const double tL = cellNumber(rs, i, "TemperatureLow");
            // Slope of the line from (tL, pH) to (tH, pL): with pH 16, pL 10, tL 20 and tH 120, a
            // is -0.06, so at T 70 the allowed pressure is 16 - 3 = 13.
            const double a = (pL - pH) / (tH - tL);
            if (d.p > pH || d.T > tH || a * (d.T - tL) + pH < d.p) {
                continue;
            }
        }
        const auto w = workingPoint(coefficientsOf(rs, i), d.Q, d.p, d.mu, d.K);
        if (w.n > cellNumber(rs, i, "MaxRotationalSpeed") ||
            w.dTorque > cellNumber(rs, i, "MaxTorque")) {
            continue;
        }
        const bool us = system == 2;
        auto text = [](double x) { return QString::fromStdString(numberToText(x)); };
        std::vector<QString> row = {
            QString::fromStdString(rs.getElement(i, rs.getColumnNumber("PumpId"))),
            QString::fromStdString(rs.getElement(i, rs.getColumnNumber("PumpName"))),
            QString::fromStdString(rs.getElement(i, rs.getColumnNumber("ClearanceClass"))),
            text(std::floor(w.n * 60)),
            text(roundHalfEven(w.dPs * 1e-3 * (us ? 1.35962 : 1), 2)),
            text(std::floor(w.dTorque * (us ? 0.738912616 : 1))),
            text(roundHalfEven(w.dNpshr * (us ? 1.42282 : 1), 1)),
            text(roundHalfEven(w.dVelocity * (us ? 3.28084 : 1), 1)),
            text(std::floor(w.dShearRate)),
            text(roundHalfEven(w.dEta * 100, 1)),
            lubricationShown ? (d.mu >= w.dMuMin ? "Yes" : "No") : ""};
        // The key is the speed before the *60 of the shown column, so ties are judged on the
        // unrounded value.
        rows.emplace_back(w.n, row);
    }
    // A stable sort keeps the stored order among pumps of equal speed.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::vector<QString>> out;
    for (auto& r : rows) {
        out.push_back(r.second);
    }
    return out;
}

} // namespace vorn::test
