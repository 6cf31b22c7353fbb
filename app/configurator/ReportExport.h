#pragma once
// The report window's export of the selection report to a word-processor document.
#include "ReportExportDocument.h"

class frmPumpReport;

namespace vorn {

// What the export button does, saving by the report's mode: 1 where the user says in the
// Save dialog, 2 in the user's temporary folder and then opened. A failure is told in a
// message with its reason; a cancelled dialog saves nothing and says nothing.
void exportWordReport(frmPumpReport& report);

// The document's content as the report window and its configurator hold it now. The
// charts are drawn into a new hidden charts window, which stays in the report's
// oGraphReport, and titled with their working points.
ReportDocumentContent reportDocumentContent(frmPumpReport& report);

} // namespace vorn
