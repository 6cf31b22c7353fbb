/*
 * Fills the three charts of the graph report and builds their working-point titles. The
 * constructor lays out the charts and configures them through Form_Load; drawCurves has the
 * configurator compute each curve into its chart, and setTitles applies titles that
 * workingPointTitles derives from a ReportWorkingPoint gathered by reportWorkingPoint. Each title
 * is built only when the numbers it quotes parse, so an unreadable value leaves that chart's
 * existing title in place.
 */
#include "frmGraphReport.h"

#include "Controls.h"
#include "Declaration.h"
#include "LineChart.h"
#include "NumberText.h"
#include "Rounding.h"
#include "frmPumpConfigurator.h"

#include <QGridLayout>
#include <QLineEdit>

#include <array>
#include <cmath>
#include <iterator>

using vorn::LineChart;
using vorn::ReportChartTitles;
using vorn::ReportWorkingPoint;

namespace {

// Empty when the text holds no number; the titles test this before quoting a value.
std::optional<double> number(const QString& text) {
    return vorn::textToNumber(text.toStdString());
}

QString text(double value) {
    return QString::fromStdString(vorn::numberToText(value));
}

// Rounds half to even: 2.25 to one decimal gives 2.2.
QString rounded(double value, int decimals) {
    return text(vorn::roundHalfEven(value, decimals));
}

QString shown(const vorn::ReportQuantity& quantity) {
    return quantity.value + ' ' + quantity.unit;
}

} // namespace

namespace vorn {

ReportWorkingPoint reportWorkingPoint(frmPumpConfigurator& configurator) {
    ReportWorkingPoint point;
    point.pump = reportPumpRow(configurator.pumpList(), iMeasurementSystem);
    point.viscosity = reportDuty(configurator).viscosity;
    point.viscositySI = configurator.txtInputDynamicViscositySI->text();
    point.pressureSI = configurator.txtInputPressureSI->text();
    point.flowSI = configurator.txtInputFlowSI->text();
    return point;
}

} // namespace vorn

// charts_[2] sits top left, charts_[1] top right, and charts_[0] spans both columns of the bottom
// row.
frmGraphReport::frmGraphReport(QWidget* parent) : QDialog(parent) {
    setObjectName("frmGraphReport");
    setWindowTitle("Graph Report");
    auto* layout = new QGridLayout(this);
    for (int i = 0; i < 3; ++i) {
        charts_[i] = new LineChart(this);
        charts_[i]->setObjectName(QString("MSChart%1").arg(i + 1));
    }
    layout->addWidget(charts_[2], 0, 0);
    layout->addWidget(charts_[1], 0, 1);
    layout->addWidget(charts_[0], 1, 0, 1, 2);
    resize(730, 680);
    Form_Load();
}

void frmGraphReport::Form_Load() {
    for (LineChart* chart : charts_) {
        chart->setChartType(LineChart::kChartType2dLine);
        // A label and a tick at every second category keeps the small charts readable.
        chart->setCategoryScale(false, 2, 2, true);
        // The working-point titles are longer than a small chart is wide.
        chart->setTitleWordWrap(true);
    }
}

// Runs on every show, so the minimum sizes are recomputed each time from the designed twips.
void frmGraphReport::showEvent(QShowEvent* event) {
    // Each chart's size in the designed window, in the order of charts_.
    static constexpr std::array<QSize, 3> kDesign = {kCapacityChartTwips, kPowerChartTwips,
                                                     kNpshChartTwips};
    for (std::size_t i = 0; i < std::size(charts_); ++i) {
        const QSize design = vorn::twipsToPixels(kDesign[i]);
        charts_[i]->setMinimumSize(charts_[i]->smallestWholeSize(design));
    }
    QDialog::showEvent(event);
}

void frmGraphReport::drawCurves(frmPumpConfigurator& configurator) {
    configurator.computeGraphQp(MSChart1());
    configurator.computeGraphPn(MSChart2());
    configurator.computeGraphNPSHn(MSChart3());
}

// The table holds pointers to the optionals, so no title is copied; an empty one leaves its chart
// as it is.
void frmGraphReport::setTitles(const ReportChartTitles& titles) {
    const std::pair<LineChart*, const std::optional<QString>*> order[] = {
        {MSChart3(), &titles.npsh}, {MSChart2(), &titles.power}, {MSChart1(), &titles.capacity}};
    for (const auto& [chart, title] : order) {
        if (title->has_value()) {
            chart->setTitleText(**title);
        }
    }
}

// Each call appends, so a second call adds a second reference to the caption.
void frmGraphReport::setReportReference(const QString& reference) {
    setWindowTitle(windowTitle() + "     Report's reference: " + reference);
}

ReportChartTitles frmGraphReport::workingPointTitles(std::uint8_t system,
                                                     const ReportWorkingPoint& point) {
    const vorn::ReportPumpRow& pump = point.pump;
    const std::optional<double> p = number(point.pressureSI);
    const std::optional<double> q = number(point.flowSI);
    // Pressure comes in pascals; 100000 Pa is one bar, so 250000 Pa is quoted as 2.5 bar.
    const double bar = std::pow(10.0, 5);
    ReportChartTitles titles;
    if (system == 1) {
        // The NPSH title quotes only texts, so in this system it is always set.
        titles.npsh = "Working Point: " + pump.npshr + " m | " + pump.speed +
                      " rev/min. Visc: " + point.viscositySI + " Pa.s";
        if (p) {
            titles.power = "Working Point: " + pump.power + " kW | " + pump.speed +
                           " rev/min. Visc: " + shown(point.viscosity) +
                           " | Press: " + text(*p / bar) + " bar";
        }
        if (p && q) {
            // Flow in m3/s times 3600 gives m3/h: 0.01 m3/s is 36.0 m3/h.
            titles.capacity = "Working Point: " + rounded(*q * 3600, 1) + " m3/h | " +
                              text(*p / bar) + " bar. Visc: " + shown(point.viscosity) +
                              " | RPM:" + pump.speed + " rev/min.";
        }
    } else if (system == 2) {
        // The NIPR title gives the viscosity in cP whatever unit the value box shows.
        if (const std::optional<double> viscosity = number(point.viscositySI)) {
            titles.npsh = "Working Point: " + pump.npshr + " PSIa | " + pump.speed +
                          " RPM, Visc: " + rounded(*viscosity * 1000, 1) + " Cps";
        }
        if (p) {
            titles.power = "Working Point: " + pump.power + " HP | " + pump.speed +
                           " RPM Visc: " + shown(point.viscosity) +
                           " | Press: " + rounded(*p / bar * 14.50377, 1) + " PSI";
        }
        if (p && q) {
            // Flow is turned into m3/h and then scaled by 4.40239 for GPM: 0.01 m3/s is 36 m3/h,
            // 158.48604, shown as 158.5. This title rounds the pressure to two decimals, the power
            // title to one.
            titles.capacity = "Working Point: " + rounded(*q * 3600 * 4.40239, 1) +
                              " GPM | Press: " + rounded(*p * 14.50377 / bar, 2) +
                              " PSI | Visc: " + shown(point.viscosity) +
                              " | Shaft speed:" + pump.speed + " RPM";
        }
    }
    // For any system other than 1 or 2 every title is empty, so setTitles changes none.
    return titles;
}
