// The report as a word-processor document.
#include "frmPumpReport.h"

void frmPumpReport::BtnExportWord_Click() {}
