/*
 * Builds the four CR LF-ended texts of the selection report from what the configurator and the
 * main window show. The readers (reportPumpRow, reportDuty, mainWindowLimits) copy grid cells and
 * control texts into plain structs. buildReportTexts then turns those structs into text through a
 * per-system label table, so none of the formatting functions touch a window. reportTextsOf joins
 * the two steps and uses the global iMeasurementSystem for both. A text is parsed as a number only
 * where a value is tested or cut to a whole number, and a text that is no number throws
 * RuntimeError with errTypeMismatch.
 */
#include "ReportTexts.h"

#include "Declaration.h"
#include "FlexGrid.h"
#include "Locale.h"
#include "MainWindowAccess.h"
#include "NumberText.h"
#include "PumpGrid.h"
#include "RuntimeError.h"
#include "frmPumpConfigurator.h"

#include <QComboBox>
#include <QLineEdit>

#include <cmath>

namespace vorn {

namespace {

const QString kLineEnd = QStringLiteral("\r\n");

// Converts with textToNumber and throws errTypeMismatch for any text it rejects instead of reading
// it as zero. This is why callers that treat an empty value as "not set" test for empty before
// calling it.
double numberOf(const QString& text) {
    const std::optional<double> number = textToNumber(text.toStdString());
    if (!number) {
        throw RuntimeError(errTypeMismatch);
    }
    return *number;
}

// One report line is the label, the value, a single space, the unit and CR LF. For example,
// "Viscosity: " with {"100", "cP"} gives "Viscosity: 100 cP\r\n". An empty unit still leaves the
// trailing space.
QString line(const QString& label, const ReportQuantity& quantity) {
    return label + quantity.value + ' ' + quantity.unit + kLineEnd;
}

// A missing control reads as an empty text, so the reader never dereferences null. The value box
// and the unit list are checked independently, so one of them can be empty while the other is not.
ReportQuantity shown(const QLineEdit* value, const QComboBox* unit) {
    return {value != nullptr ? value->text() : QString(),
            unit != nullptr ? unit->currentText() : QString()};
}

// Looks up the main window's value box and unit list by object name. When mainControl gives null
// for either one, that half of the quantity is empty.
ReportQuantity mainQuantity(const char* value, const char* unit) {
    return shown(mainControl<QLineEdit>(value), mainControl<QComboBox>(unit));
}

// The system-dependent wording of the report. Unit strings carry their own leading space because
// pumpResultsText appends them directly after the value.
struct Labels {
    const char* flow;
    const char* density;
    const char* speed;
    const char* speedUnit;
    const char* power;
    const char* torque;
    const char* npshr;
    const char* npshrUnit;
};

// System 1 selects the metric table and 2 the US table. Any other value gives nullptr, and the
// text builders turn that into empty output.
const Labels* labelsOf(std::uint8_t system) {
    static const Labels metric = {
        "Liquid Flow: ", "Liquid's Density: ", "RPM: ", " rev./min", " kW", " Nm", "NPSHr: ", " m"};
    static const Labels us = {
        "Capacity: ", "Specific Gravity: ", "Shaft speed: ", " RPM", " HP", " ft lb", "NIPR: ",
        " PSIa"};
    return system == 1 ? &metric : system == 2 ? &us : nullptr;
}

} // namespace

QString wholeText(const QString& text) {
    // Adding 0 turns the -0 that cutting -0.5 gives into 0, which is what the user reads.
    return QString::fromStdString(numberToText(std::trunc(numberOf(text)) + 0.0));
}

QString pumpModelText(std::uint8_t system, const ReportPumpRow& pump) {
    // The pump's name appears only for a known system. Otherwise the text is just CR LF, so the
    // model text is never completely empty.
    return (labelsOf(system) != nullptr ? pump.name : QString()) + kLineEnd;
}

QString inputParametersText(std::uint8_t system, const ReportDuty& duty) {
    const Labels* labels = labelsOf(system);
    if (labels == nullptr) {
        return {};
    }
    QString text = line(labels->flow, duty.flow) +
                   line(QStringLiteral("Differential Pressure: "), duty.pressure) +
                   line(QStringLiteral("Max. Temperature: "), duty.maxTemperature) +
                   line(QStringLiteral("Viscosity: "), duty.viscosity);
    // Density is left out when it is blank or exactly "0". The comparison is on text, so "0.0" is
    // still printed.
    if (!duty.density.value.isEmpty() && duty.density.value != QLatin1String("0")) {
        text += line(labels->density, duty.density);
    }
    return text;
}

QString constraintsText(const ReportLimits& limits) {
    QString text;
    if (!limits.maxNpshr.value.isEmpty()) {
        text += line(QStringLiteral("Max. NPSH Pressure: "), limits.maxNpshr);
    }
    if (!limits.maxVelocity.value.isEmpty()) {
        text += line(QStringLiteral("Max. Periph. Velocity Speed: "), limits.maxVelocity);
    }
    // The && short-circuits, so the value is parsed only when it is not empty. A size of 0 or less
    // is treated as no limit.
    if (!limits.maxParticleSize.value.isEmpty() && numberOf(limits.maxParticleSize.value) > 0) {
        text += line(QStringLiteral("Max. Particle Size: "), limits.maxParticleSize);
    }
    // A clearance class of "all", in any letter case, means no restriction and is skipped.
    if (!limits.clearanceClass.isEmpty() &&
        limits.clearanceClass.toLower() != QLatin1String("all")) {
        text += QStringLiteral("Rotor Clearance Class: ") + limits.clearanceClass + kLineEnd;
    }
    // A slip factor equal to 1 changes nothing and is skipped; "1.0" parses to 1 and is skipped as
    // well. A factor that is no number throws.
    if (!limits.slipCorrectionFactor.isEmpty() && numberOf(limits.slipCorrectionFactor) != 1) {
        text += QStringLiteral("Slip Corr. Factor: ") + limits.slipCorrectionFactor + kLineEnd;
    }
    return text;
}

QString pumpResultsText(std::uint8_t system, const ReportPumpRow& pump) {
    const Labels* labels = labelsOf(system);
    if (labels == nullptr) {
        return {};
    }
    // Speed, torque and shear rate pass through wholeText and can throw; power, efficiency and
    // NPSHr are copied exactly as the grid shows them. Units come from the label table, except for
    // the fixed " %" and " /s".
    return labels->speed + wholeText(pump.speed) + labels->speedUnit + kLineEnd +
           QStringLiteral("Shaft Power: ") + pump.power + labels->power + kLineEnd +
           QStringLiteral("Torque: ") + wholeText(pump.torque) + labels->torque + kLineEnd +
           QStringLiteral("Efficiency: ") + pump.efficiency + QStringLiteral(" %") + kLineEnd +
           labels->npshr + pump.npshr + labels->npshrUnit + kLineEnd +
           QStringLiteral("Shear Rate: ") + wholeText(pump.shearRate) + QStringLiteral(" /s") +
           kLineEnd;
}

// For Metric the pattern is built around localeDateSeparator, so a separator "." gives the pattern
// "dd.MM.yyyy".
QString reportDate(std::uint8_t system, const QDate& today) {
    if (system == 1) {
        const QString sep = localeDateSeparator();
        return today.toString("dd" + sep + "MM" + sep + "yyyy");
    }
    return system == 2 ? today.toString(QStringLiteral("MM-dd-yyyy")) : QString();
}

// A throw from constraintsText or pumpResultsText propagates out of here, so the caller never
// receives a partly filled ReportTexts.
ReportTexts buildReportTexts(std::uint8_t system, const ReportPumpRow& pump, const ReportDuty& duty,
                             const ReportLimits& limits) {
    ReportTexts texts;
    texts.model = pumpModelText(system, pump);
    texts.parameters = inputParametersText(system, duty);
    texts.constraints = constraintsText(limits);
    texts.results = pumpResultsText(system, pump);
    return texts;
}

// Reads only row 1 of the grid and finds each column by its header text. US grids use different
// headers for the name, speed and NPSH columns.
ReportPumpRow reportPumpRow(FlexGrid* grid, std::uint8_t system) {
    const bool us = system == 2;
    auto cell = [grid](const char* header) {
        return getGridCell(grid, 1, findGridColumn(grid, QString::fromLatin1(header)));
    };
    ReportPumpRow row;
    row.name = cell(us ? "Pump Type" : "Pump Name");
    row.speed = cell(us ? "Shaft Speed (RPM)" : "RPM");
    row.power = cell("Power");
    row.torque = cell("Torque");
    row.efficiency = cell("Efficiency");
    row.npshr = cell(us ? "NIPR" : "NPSHr");
    row.shearRate = cell("Shear Rate");
    return row;
}

ReportDuty reportDuty(const frmPumpConfigurator& configurator) {
    const frmPumpConfigurator& c = configurator;
    // The braces fill ReportDuty in field order (flow, pressure, maxTemperature, viscosity,
    // density), so these pairs must stay in the struct's order.
    return {shown(c.txtInputFlow, c.cbInputFlow), shown(c.txtInputPressure, c.cbInputPressure),
            shown(c.txtMaxTemperature, c.cbMaxTemperature),
            shown(c.txtInputDynamicViscosity, c.cbInputDynamicViscosity),
            shown(c.txtInputDensity, c.cbInputDensity)};
}

ReportLimits mainWindowLimits() {
    ReportLimits limits;
    // The control names are passed exactly as they stand. A name that matches no control yields an
    // empty quantity, which constraintsText reads as no limit.
    limits.maxNpshr = mainQuantity("txtMaxNpshrPressure", "cbMaxNphsrPressure");
    limits.maxVelocity = mainQuantity("txtMaxVelocitySpeed", "cbMaxVelocitySpeed");
    limits.maxParticleSize = mainQuantity("txtMaxParticleLength", "cbMaxParticleLength");
    // Clearance class and slip factor stay empty, meaning not set, when their control is missing.
    if (const auto* clearance = mainControl<QComboBox>("cbClearanceClass")) {
        limits.clearanceClass = clearance->currentText();
    }
    if (const auto* slip = mainControl<QLineEdit>("txtSlipCorrectionFactor")) {
        limits.slipCorrectionFactor = slip->text();
    }
    return limits;
}

ReportTexts reportTextsOf(frmPumpConfigurator& configurator) {
    // iMeasurementSystem goes to both the reader and the builder, so the grid columns looked up
    // and the labels printed belong to the same system.
    return buildReportTexts(iMeasurementSystem,
                            reportPumpRow(configurator.pumpList(), iMeasurementSystem),
                            reportDuty(configurator), mainWindowLimits());
}

} // namespace vorn
