// The report window's charts button and the two-page printed report.
#include "frmPumpReport.h"

void frmPumpReport::btnShowGraph_Click() {}

void frmPumpReport::btnPrint_Click() {}
