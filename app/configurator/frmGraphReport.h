#pragma once
// The three performance curves of a report side by side: NPSH required (MSChart3, top
// left), shaft power (MSChart2, top right) and effective capacity (MSChart1, bottom). The
// report shows it, or draws into it without showing it for the print and the export.
#include "ReportTexts.h"

#include <QDialog>
#include <QSize>
#include <QString>

#include <cstdint>
#include <optional>

namespace vorn {
class LineChart;
}
class frmPumpConfigurator;

namespace vorn {

// What the charts' working-point titles quote of the configured pump: its listed row, the
// viscosity as shown (value box and unit list) and the texts of three SI twins.
struct ReportWorkingPoint {
    ReportPumpRow pump;
    ReportQuantity viscosity;
    QString viscositySI; // Pa.s
    QString pressureSI;  // Pa
    QString flowSI;      // m3/s
};

// One title per chart; a chart without a title here keeps the one it has (a number the
// title needs was no number).
struct ReportChartTitles {
    std::optional<QString> capacity; // MSChart1
    std::optional<QString> power;    // MSChart2
    std::optional<QString> npsh;     // MSChart3
};

ReportWorkingPoint reportWorkingPoint(frmPumpConfigurator& configurator);

} // namespace vorn

class frmGraphReport : public QDialog {
    Q_OBJECT
public:
    // The charts' sizes in the designed window, in twips; the print and the document place
    // the charts' pictures at these sizes.
    static constexpr QSize kCapacityChartTwips{10935, 5055}; // MSChart1
    static constexpr QSize kPowerChartTwips{5415, 5055};     // MSChart2
    static constexpr QSize kNpshChartTwips{5535, 5055};      // MSChart3

    explicit frmGraphReport(QWidget* parent = nullptr);

    void Form_Load();
    // Draws the configurator's three curves, computed anew: capacity into MSChart1, shaft
    // power into MSChart2, NPSH required into MSChart3.
    void drawCurves(frmPumpConfigurator& configurator);
    // Sets the titles that are present, NPSH first, then power, then capacity.
    void setTitles(const vorn::ReportChartTitles& titles);
    // The caption names the report it belongs to.
    void setReportReference(const QString& reference);
    vorn::LineChart* MSChart1() const { return charts_[0]; }
    vorn::LineChart* MSChart2() const { return charts_[1]; }
    vorn::LineChart* MSChart3() const { return charts_[2]; }

    // The working-point titles of the shown window, by measurement system (1 Metric, 2 US;
    // none for any other).
    static vorn::ReportChartTitles workingPointTitles(std::uint8_t system,
                                                      const vorn::ReportWorkingPoint& point);

protected:
    // The window may grow, but shrinks no further than its charts show their titles whole.
    void showEvent(QShowEvent* event) override;

private:
    vorn::LineChart* charts_[3];
};
