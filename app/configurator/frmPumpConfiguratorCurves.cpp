// The performance curves of the configured pump and the buttons that show them.
#include "frmPumpConfigurator.h"

void frmPumpConfigurator::computeGraphQp(vorn::LineChart*) {}

void frmPumpConfigurator::computeGraphPn(vorn::LineChart*) {}

void frmPumpConfigurator::computeGraphNPSHn(vorn::LineChart*) {}

void frmPumpConfigurator::btnGraphQn_Click() {}

void frmPumpConfigurator::btnGraphPn_Click() {}

void frmPumpConfigurator::btnGraphNpshn_Click() {}
