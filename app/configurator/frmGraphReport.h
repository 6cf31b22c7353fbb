#pragma once
// The three performance curves of a report side by side: NPSH required (MSChart3, top
// left), shaft power (MSChart2, top right) and effective capacity (MSChart1, bottom). The
// report shows it, or draws into it without showing it for the print and the export.
#include <QDialog>

namespace vorn {
class LineChart;
}
class frmPumpConfigurator;

class frmGraphReport : public QDialog {
    Q_OBJECT
public:
    explicit frmGraphReport(QWidget* parent = nullptr);

    void Form_Load();
    // Draws the configurator's three curves, computed anew: capacity into MSChart1, shaft
    // power into MSChart2, NPSH required into MSChart3.
    void drawCurves(frmPumpConfigurator& configurator);
    vorn::LineChart* MSChart1() const { return charts_[0]; }
    vorn::LineChart* MSChart2() const { return charts_[1]; }
    vorn::LineChart* MSChart3() const { return charts_[2]; }

private:
    vorn::LineChart* charts_[3];
};
