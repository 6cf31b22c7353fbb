// Re-rating of the configured pump at a typed speed or at a graph's viscosity.
#include "frmPumpConfigurator.h"

void frmPumpConfigurator::btnNewRPM_Click() {}

void frmPumpConfigurator::btnComputeNewViscosity_Click() {}
