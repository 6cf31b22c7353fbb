/*
 * Fills, clears, copies and reads the pump list grid through its single current cell: each routine
 * moves the cursor with setRow and setCol, then reads or writes text(), so every text access
 * depends on the moves just before it. Most steps run inside skipErrors, so a refused move leaves
 * the cursor where it was and the next step works on that cell. setPumpListHeader depends on the
 * measurement system and the main window's pump family, and addGridRow shows or hides the
 * lubrication column from each row's last text.
 */
#include "PumpGrid.h"

#include "Declaration.h"
#include "FlexGrid.h"
#include "Messages.h"
#include "SkipErrors.h"

#include <QComboBox>

namespace vorn {

namespace {

// Column 1 holds the pump id; addGridRow looks for an empty row by testing this column.
constexpr int kIdColumn = 1;
constexpr int kNameColumn = 2;
constexpr int kNameWidth = 1500;

// The families whose pumps give no lubrication verdict.
bool familyWithoutLubrication(const QString& family) {
    // The combo text must match exactly, including case.
    return family == QStringLiteral("Belmo") || family == QStringLiteral("Cendra");
}

QString mainPumpFamilyText() {
    // Without a main window the family reads as empty, so the lubrication column stays shown.
    if (frmMain == nullptr) {
        return {};
    }
    const auto* family = frmMain->findChild<QComboBox*>(QStringLiteral("cbPumpFamily"));
    return family == nullptr ? QString() : family->currentText();
}

} // namespace

const PumpListTexts& metricPumpListHeaders() {
    // Entry k-1 is the header of column k; the last entry heads column 11.
    static const PumpListTexts headers = {
        "PumpId",           "Pump Name",      "Clearance Class", "RPM",
        "Power (kW)",       "Torque (Nm)",    "NPSHr (m)",       "Periph. Vel.(m/s)",
        "Shear Rate (1/s)", "Efficiency (%)", "Hydro. Lubric."};
    return headers;
}

const PumpListTexts& usPumpListHeaders() {
    static const PumpListTexts headers = {
        "PumpId",           "Pump Type",      "Clearance Class", "Shaft Speed (RPM)",
        "Power (HP)",       "Torque (ft lb)", "NIPR (PSIa)",     "Periph. Vel.ft/s)",
        "Shear Rate (1/s)", "Efficiency (%)", "Hydro. Lubric."};
    return headers;
}

void addGridRow(FlexGrid* grid, const PumpListTexts& texts) {
    // Only the row moves in the search below, so the column is set once; a refused setRow keeps
    // the previous row current and tests it again.
    skipErrors([&] { grid->setCol(kIdColumn); });
    // The default is the index of the row added below: with a header and two full rows, row 3 is
    // written once the grid grows to 4 rows.
    int row = grid->rows();
    for (int r = 1; r < grid->rows(); ++r) {
        skipErrors([&] { grid->setRow(r); });
        if (grid->text().isEmpty()) {
            row = r;
            break;
        }
    }
    // The grid grows even when an empty row was found, so it gains one row every time.
    skipErrors([&] { grid->setRows(grid->rows() + 1); });
    skipErrors([&] { grid->setRow(row); });
    // Columns 1..10 take texts[0..9]; column 11 is written after its width is set.
    for (int c = 1; c < kLubricationColumn; ++c) {
        skipErrors([&] { grid->setCol(c); });
        skipErrors([&] { grid->setText(texts[static_cast<std::size_t>(c - 1)]); });
    }
    const QString& lubrication = texts.back();
    skipErrors([&] {
        grid->setColWidth(kLubricationColumn, lubrication.isEmpty() ? 0 : kPumpListValueWidth);
    });
    skipErrors([&] { grid->setCol(kLubricationColumn); });
    skipErrors([&] { grid->setText(lubrication); });
}

void clearGrid(FlexGrid* grid) {
    try {
        // Emptying every cell through the cursor and then dropping the rows leaves what
        // dropping them alone leaves (rows that come back are empty), with the cursor on
        // the last cell the emptying visited. A list of a thousand pumps is gone in one
        // step instead of eleven thousand cursor moves.
        if (grid->rows() > 1 && grid->cols() > 1) {
            grid->setRow(grid->rows() - 1);
            grid->setCol(grid->cols() - 1);
        }
        grid->setRows(1);
    } catch (const std::exception& e) {
        showCritical(QString::fromUtf8(e.what()));
    }
}

void copyGridRow(FlexGrid* destination, FlexGrid* source, int row) {
    clearGrid(destination);
    // Two rows: the header and the single copy at row 1.
    skipErrors([&] { destination->setRows(2); });
    skipErrors([&] { destination->setRow(1); });
    skipErrors([&] { source->setRow(row); });
    for (int k = 1; k < source->cols(); ++k) {
        skipErrors([&] { destination->setCol(k); });
        skipErrors([&] { source->setCol(k); });
        skipErrors([&] { destination->setText(source->text()); });
    }
}

int findGridColumn(FlexGrid* grid, const QString& header) {
    // Matching is by substring, so the first column that contains the text wins: "rpm" finds
    // column 4 under both the metric "RPM" and the US "Shaft Speed (RPM)".
    skipErrors([&] { grid->setRow(0); });
    const QString wanted = header.toLower();
    for (int k = 1; k < grid->cols(); ++k) {
        skipErrors([&] { grid->setCol(k); });
        if (grid->text().toLower().contains(wanted)) {
            return k;
        }
    }
    return -1;
}

void setPumpListHeader(FlexGrid* grid) {
    skipErrors([&] { grid->setColWidth(0, 0); });
    skipErrors([&] { grid->setColWidth(kIdColumn, 0); });
    skipErrors([&] { grid->setColWidth(kNameColumn, kNameWidth); });
    for (int k = kNameColumn + 1; k < grid->cols(); ++k) {
        skipErrors([&] { grid->setColWidth(k, kPumpListValueWidth); });
    }
    skipErrors([&] { grid->setRow(0); });
    // A measurement system other than 1 or 2 leaves the header texts unchanged but still sets the
    // widths.
    const PumpListTexts* headers = iMeasurementSystem == 1   ? &metricPumpListHeaders()
                                   : iMeasurementSystem == 2 ? &usPumpListHeaders()
                                                             : nullptr;
    if (headers != nullptr) {
        for (int k = 1; k <= kLubricationColumn; ++k) {
            skipErrors([&] { grid->setCol(k); });
            skipErrors([&] { grid->setText((*headers)[static_cast<std::size_t>(k - 1)]); });
        }
    }
    skipErrors([&] {
        grid->setColWidth(kLubricationColumn,
                          familyWithoutLubrication(mainPumpFamilyText()) ? 0 : kPumpListValueWidth);
    });
}

QString getGridCell(FlexGrid* grid, int row, int column) {
    skipErrors([&] { grid->setRow(row); });
    skipErrors([&] { grid->setCol(column); });
    return grid->text();
}

} // namespace vorn
