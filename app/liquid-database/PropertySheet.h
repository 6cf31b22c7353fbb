#pragma once
// What the two property sheets share: bold section labels over text boxes that the main
// window fills, and the printed sheet (caption as title, then each non-empty section under
// its printed heading, wrapped between 20 mm margins).
#include <QString>

#include <vector>

class QDialog;
class QPushButton;
class QTextEdit;

namespace vorn {

class PrinterDevice;

struct SheetSection {
    const char* box;     // objectName of the text box
    const char* label;   // caption shown above the box
    const char* heading; // heading printed above the section
};

struct SheetControls {
    std::vector<QTextEdit*> boxes; // in section order
    QPushButton* btnPrint = nullptr;
};

// Lays the sheet out: the sections in a grid of `columns` columns, the Print button below.
SheetControls buildSheet(QDialog* sheet, const std::vector<SheetSection>& sections, int columns);

struct PrintedSection {
    QString heading;
    QString text;
};

// Prints the sheet on an open printer and ends the document.
void printPropertySheet(PrinterDevice& printer, const QString& caption,
                        const std::vector<PrintedSection>& sections);

// The Print button: asks for the printer (cancel prints nothing) and prints the sheet.
void printSheetOf(QDialog* sheet, const std::vector<SheetSection>& sections,
                  const std::vector<QTextEdit*>& boxes);

} // namespace vorn
