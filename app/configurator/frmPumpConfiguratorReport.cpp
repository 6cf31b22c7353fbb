// The report button of the configurator: the four report texts and the report window.
#include "frmPumpConfigurator.h"

void frmPumpConfigurator::btnShowReport_Click() {}
