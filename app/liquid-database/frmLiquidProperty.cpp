/*
 * Builds the liquid's property sheet from a fixed list of six sections and binds each text box the
 * builder returns to the member named for its section. On Print it hands the same list and boxes
 * to the printer, with the logo left of centre.
 */
#include "frmLiquidProperty.h"

#include "PropertySheet.h"

#include <QPushButton>
#include <QTextEdit>

namespace vorn {

namespace {
const std::vector<SheetSection>& sections() {
    static const std::vector<SheetSection> s{
        {"richtxtLiquidIdentification", "Liquid Identification:", "Liquid Identification:"},
        {"richtxtGeneralLiquidInformation",
         "General Liquid Information:", "General Liquid Information:"},
        {"richtxtLiquidAndMetalCombination",
         "Liquid && Metal combinations:", "Liquid and Metal combinations:"},
        {"richtxtLiquidAndNonMetalCombination",
         "Liquid && Non-Metal combinations:", "Liquid and Non Metal combinations:"},
        {"richtxtLiteratureReference", "Literature References:", "Literature references:"},
        {"richtxtSaleReference", "Sales References:", "Sales references:"},
    };
    return s;
}
} // namespace

frmLiquidProperty::frmLiquidProperty(QWidget* parent) : QDialog(parent) {
    setObjectName("frmLiquidProperty");
    setWindowTitle("Liquid Properties");
    const SheetControls controls = buildSheet(this, sections(), 3);
    boxes_ = controls.boxes;
    Picture1 = controls.Picture1;
    btnPrint = controls.btnPrint;
    // These indices follow the section list, so reordering, adding or removing a section means
    // moving these lines with it.
    richtxtLiquidIdentification = boxes_[0];
    richtxtGeneralLiquidInformation = boxes_[1];
    richtxtLiquidAndMetalCombination = boxes_[2];
    richtxtLiquidAndNonMetalCombination = boxes_[3];
    richtxtLiteratureReference = boxes_[4];
    richtxtSaleReference = boxes_[5];
    connect(btnPrint, &QPushButton::clicked, this, [this] { btnPrint_Click(); });
}

void frmLiquidProperty::btnPrint_Click() {
    printSheetOf(this, sections(), boxes_, LogoPlace::LeftOfCentre);
}

} // namespace vorn
