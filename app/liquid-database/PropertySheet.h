#pragma once
// What the two property sheets share: bold section labels over text boxes that the main
// window fills, the program's logo, and the printed sheet (logo at the top, caption as
// title, then each non-empty section under its printed heading, wrapped between 20 mm
// margins; a sheet that runs on to further pages keeps 20 mm at their top).
#include "PrinterDevice.h"

#include <QString>

#include <vector>

class QDialog;
class QLabel;
class QPushButton;
class QTextEdit;

namespace vorn {

struct SheetSection {
    const char* box;     // objectName of the text box
    const char* label;   // caption shown above the box
    const char* heading; // heading printed above the section
};

struct SheetControls {
    std::vector<QTextEdit*> boxes; // in section order
    QLabel* Picture1 = nullptr;    // the logo
    QPushButton* btnPrint = nullptr;
};

// Lays the sheet out: the sections in a grid of `columns` columns, the logo and the Print
// button below.
SheetControls buildSheet(QDialog* sheet, const std::vector<SheetSection>& sections, int columns);

struct PrintedSection {
    QString heading;
    QString text;
};

// Where the printed logo stands, 5 mm below the top: the family sheet puts it where the
// caption would start in the printer's font before the title font is set, the liquid
// sheet 15 mm left of the page's centre.
enum class LogoPlace { CaptionStart, LeftOfCentre };

// Prints the sheet on an open printer and ends the document.
void printPropertySheet(PrinterDevice& printer, const QString& caption,
                        const std::vector<PrintedSection>& sections, LogoPlace logo);

// The Print button: asks for the printer and prints the sheet. Cancel prints nothing; any
// other failure of the printer dialog prints on the default printer. A sheet that does not
// reach the printer or its file (a PDF file that cannot be written) is told with the reason.
void printSheetOf(QDialog* sheet, const std::vector<SheetSection>& sections,
                  const std::vector<QTextEdit*>& boxes, LogoPlace logo);

// The default printer that a print falls back on; tests hand out a PDF file instead. An
// empty factory restores the system's default printer. Returns the former factory.
PrinterFactory setDefaultPrinterFactory(PrinterFactory factory);

} // namespace vorn
