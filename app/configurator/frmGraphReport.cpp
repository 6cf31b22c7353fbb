#include "frmGraphReport.h"

#include "LineChart.h"
#include "frmPumpConfigurator.h"

#include <QGridLayout>

using vorn::LineChart;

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
    }
}

void frmGraphReport::drawCurves(frmPumpConfigurator& configurator) {
    configurator.computeGraphQp(MSChart1());
    configurator.computeGraphPn(MSChart2());
    configurator.computeGraphNPSHn(MSChart3());
}
