#pragma once
// The four texts of the selection report: the pump model, the input parameters (the duty as
// the configurator shows it), the constraints (the limits set in the main window) and the
// pump's results at its working point. Every line ends with CR LF.
//
// The rules are plain functions over the texts the controls show, so the report window, the
// print and the document export share them and tests check them without windows; the
// readers below fetch those texts from the configurator and the main window.
#include <QDate>
#include <QString>

#include <cstdint>

class frmPumpConfigurator;

namespace vorn {

class FlexGrid;

// A value box's text with the text of its unit list, as shown.
struct ReportQuantity {
    QString value;
    QString unit;
};

// The duty of the configurator, as its value boxes and unit lists show it.
struct ReportDuty {
    ReportQuantity flow;
    ReportQuantity pressure;
    ReportQuantity maxTemperature;
    ReportQuantity viscosity;
    ReportQuantity density;
};

// The optional limits of the main window, as typed; an empty value means no limit.
struct ReportLimits {
    ReportQuantity maxNpshr;
    ReportQuantity maxVelocity;
    ReportQuantity maxParticleSize;
    QString clearanceClass;
    QString slipCorrectionFactor;
};

// Row 1 of the configurator's pump list, each cell as the list shows it.
struct ReportPumpRow {
    QString name;
    QString speed;
    QString power;
    QString torque;
    QString efficiency;
    QString npshr;
    QString shearRate;
};

struct ReportTexts {
    QString model;
    QString parameters;
    QString constraints;
    QString results;
};

// The number a text reads as (user's separator), cut toward zero, as whole-number text:
// "1450.9" gives "1450", "-3.7" gives "-3". A text that is no number throws RuntimeError 13.
QString wholeText(const QString& text);

// Metric (1) and US (2) have their own labels and units; for any other system the
// parameters and results are empty and the model is only the line end.
QString pumpModelText(std::uint8_t system, const ReportPumpRow& pump);
QString inputParametersText(std::uint8_t system, const ReportDuty& duty);
// Only the limits that are set; a particle size or slip factor that is no number throws
// RuntimeError 13.
QString constraintsText(const ReportLimits& limits);
// Speed, torque and shear rate cut to whole numbers, the others as listed; a cut cell that
// is no number throws RuntimeError 13.
QString pumpResultsText(std::uint8_t system, const ReportPumpRow& pump);
// The report's date, as the window shows it and the document carries it: Metric
// day/month/year with the user's date separator, US month-day-year; empty for any other
// system.
QString reportDate(std::uint8_t system, const QDate& today);

ReportTexts buildReportTexts(std::uint8_t system, const ReportPumpRow& pump, const ReportDuty& duty,
                             const ReportLimits& limits);

// Readers. Columns of the pump list are found by a part of their header, as the
// measurement system names them.
ReportPumpRow reportPumpRow(FlexGrid* grid, std::uint8_t system);
ReportDuty reportDuty(const frmPumpConfigurator& configurator);
// Without a main window every limit reads as not set.
ReportLimits mainWindowLimits();
// The four texts of the configurator's pump for the run's measurement system; throws as
// buildReportTexts does.
ReportTexts reportTextsOf(frmPumpConfigurator& configurator);

} // namespace vorn
