/*
 * Builds the document's own texts from the report's strings: chart titles for each unit system,
 * the constraints block and the office footer. Numbers are read from locale text with textToNumber
 * and written back with numberToText. A value that is no number drops only the title or line that
 * needs it. Flow arrives in m3/s and pressure in pascal, and both are converted here.
 */
#include "ReportExportTexts.h"

#include "NumberText.h"
#include "Rounding.h"
#include "RuntimeError.h"

#include <cmath>

namespace vorn {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
constexpr double kGallonsPerMinutePerCubicMetreHour = 4.40239;
constexpr double kPsiPerBar = 14.50377;
const double kPascalPerBar = std::pow(10.0, 5);

std::optional<double> num(const QString& text) {
    return textToNumber(text.toStdString());
}

QString text(double value) {
    return QString::fromStdString(numberToText(value));
}

// The value box and its unit, as the titles quote the viscosity.
QString shown(const ReportQuantity& quantity) {
    return quantity.value + " " + quantity.unit;
}

ReportChartTitles metricTitles(const ReportWorkingPoint& w, std::optional<double> q,
                               std::optional<double> p) {
    const ReportPumpRow& pump = w.pump;
    ReportChartTitles titles;
    titles.npsh = "Working Point: " + pump.npshr + " m | " + pump.speed +
                  " rev/min. Visc: " + w.viscositySI + " Pa.s";
    // Without a pressure, neither the power title nor the capacity title is made; the NPSH title
    // does not need one.
    if (!p) {
        return titles;
    }
    // A pressure of 250000 Pa / 100000 gives 2.5 bar, and that same text goes into both the power
    // and capacity titles.
    const QString bar = text(*p / kPascalPerBar);
    titles.power = "Working Point: " + pump.power + " kW | " + pump.speed +
                   " rev/min. Visc: " + shown(w.viscosity) + " | Press: " + bar + " bar";
    if (q) {
        // Flow is in m3/s: 0.0125 m3/s times 3600 gives 45 m3/h, rounded half-even to one decimal.
        titles.capacity = "Working Point: " + text(roundHalfEven(*q * 3600, 1)) + " m3/h | " + bar +
                          " bar. Visc: " + shown(w.viscosity) + " | RPM:" + pump.speed +
                          " rev/min.";
    }
    return titles;
}

// The US titles of the document abbreviate "Work. Point" and write "Press :" with a blank.
ReportChartTitles usTitles(const ReportWorkingPoint& w, std::optional<double> q,
                           std::optional<double> p) {
    const ReportPumpRow& pump = w.pump;
    ReportChartTitles titles;
    // The NPSH title is left out when the SI viscosity is no number. Pa.s times 1000 gives
    // centipoise, so 0.05 reads as 50 Cps.
    if (const auto centipoise = num(w.viscositySI)) {
        titles.npsh = "Work. Point: " + pump.npshr + " PSIa | " + pump.speed +
                      " RPM, Visc: " + text(roundHalfEven(*centipoise * 1000, 1)) + " Cps";
    }
    if (!p) {
        return titles;
    }
    // The power title rounds to one decimal and the capacity title to two, so 250000 Pa reads as
    // 36.3 PSI in one and 36.26 PSI in the other.
    const double psiAfterBar = roundHalfEven(*p / kPascalPerBar * kPsiPerBar, 1);
    titles.power = "Work. Point: " + pump.power + " HP | " + pump.speed +
                   " RPM Visc: " + shown(w.viscosity) + " | Press: " + text(psiAfterBar) + " PSI";
    if (q) {
        // 0.0125 m3/s is 45 m3/h, and times 4.40239 that gives 198.1 GPM.
        const double gpm = roundHalfEven(*q * 3600 * kGallonsPerMinutePerCubicMetreHour, 1);
        const double psi = roundHalfEven(*p * kPsiPerBar / kPascalPerBar, 2);
        titles.capacity = "Work. Point: " + text(gpm) + " GPM | Press : " + text(psi) +
                          " PSI. Visc: " + shown(w.viscosity) + " | Shaft speed:" + pump.speed +
                          " RPM";
    }
    return titles;
}

// An id cell read as a 32-bit whole number; a cell that is none matches no office.
std::optional<std::int32_t> officeId(const std::string& cell) {
    try {
        return textToLong(cell);
    } catch (const RuntimeError&) {
        return std::nullopt;
    }
}

} // namespace

ReportChartTitles exportChartTitles(std::uint8_t system, const ReportWorkingPoint& point) {
    const auto q = num(point.flowSI);
    const auto p = num(point.pressureSI);
    if (system == 1) {
        return metricTitles(point, q, p);
    }
    return system == 2 ? usTitles(point, q, p) : ReportChartTitles{};
}

QString exportConstraintsText(const ReportLimits& limits) {
    QString text;
    if (!limits.maxNpshr.value.isEmpty()) {
        text += "Max. NPSH Pressure: " + shown(limits.maxNpshr);
    }
    text += kCrLf;
    if (!limits.maxVelocity.value.isEmpty()) {
        text += "Max. Velocity Speed: " + shown(limits.maxVelocity);
    }
    text += kCrLf;
    // A particle size that is no number, or not above zero, counts as unset and leaves its line
    // empty.
    if (num(limits.maxParticleSize.value).value_or(0) > 0) {
        text += "Max. Particle Size: " + shown(limits.maxParticleSize);
    }
    text += kCrLf;
    const QString& clearance = limits.clearanceClass;
    // The class "all", in any letter case, narrows nothing and is left out.
    if (!clearance.isEmpty() && clearance.toLower() != QLatin1String("all")) {
        text += "Rotor Clearance Class: " + clearance + kCrLf;
    }
    const QString& slip = limits.slipCorrectionFactor;
    // A factor of exactly 1 changes nothing and is left out. A factor that is no number compares
    // unequal to 1 and is printed as typed.
    if (!slip.isEmpty() && num(slip) != 1.0) {
        text += "Slip Corr. Factor: " + slip + kCrLf;
    }
    return text;
}

std::optional<QString> officeFooterBlock(const CResultSet& offices,
                                         std::optional<std::int32_t> chosenOfficeId) {
    const std::int32_t rows = offices.getNumberOfRows();
    std::int32_t row = 0;
    std::int32_t columns[5] = {0, 0, 0, 0, 0};
    // A row count of -1 skips the lookup, so row and all five columns stay 0. The missing-office
    // case gives no block only when the count is not -1.
    if (rows != -1) {
        if (!chosenOfficeId) {
            return std::nullopt;
        }
        const std::int32_t idColumn = offices.getColumnNumber("TessaroOfficeId");
        for (std::int32_t r = 0; r < rows; ++r) {
            // An id that matches no row leaves row at 0, the first office; among duplicates, the
            // first matching row wins.
            if (officeId(offices.getElement(r, idColumn)) == chosenOfficeId) {
                row = r;
                break;
            }
        }
        const char* names[] = {"TessaroOfficeName", "TessaroOfficeAddress",
                               "TessaroOfficeTelephone", "TessaroOfficeFax", "TessaroOfficeEmail"};
        for (int i = 0; i < 5; ++i) {
            columns[i] = offices.getColumnNumber(names[i]);
        }
    }
    QString block;
    for (const std::int32_t column : columns) {
        block += QString::fromStdString(offices.getElement(row, column)) + kCrLf;
    }
    return block;
}

} // namespace vorn
