#pragma once
// The texts the report document builds for itself rather than taking them from the report
// window: the working-point titles of its three charts, its constraints block (worded
// apart from the window's), the sales office's footer block and the date.
#include "CResultSet.h"
#include "ReportTexts.h"
#include "frmGraphReport.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace vorn {

// The document's titles for Metric (1) and US (2), worded apart from those of the charts
// window; none for any other system.
ReportChartTitles exportChartTitles(std::uint8_t system, const ReportWorkingPoint& point);

// The constraints block: three lines that stay (empty when their limit is not set), then
// the clearance class and the slip correction factor only where they narrow the search.
QString exportConstraintsText(const ReportLimits& limits);

// The footer block of the office whose id was chosen: name, address, telephone, fax and
// e-mail, each followed by CR LF. An office table without rows gives five empty lines;
// an id that no row carries gives the first office; no chosen office while the table has
// rows gives no block at all.
std::optional<QString> officeFooterBlock(const CResultSet& offices,
                                         std::optional<std::int32_t> chosenOfficeId);

} // namespace vorn
