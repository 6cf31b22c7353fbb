/*
 * Builds the liquid family's property sheet from a fixed list of two sections and keeps the text
 * boxes the builder returns in section order. Print hands that same list and those boxes to the
 * printer, with the logo at the caption's start.
 */
#include "frmLiquidFamilyProperty.h"

#include "PropertySheet.h"

#include <QPushButton>
#include <QTextEdit>

namespace vorn {

namespace {
const std::vector<SheetSection>& sections() {
    // Built once, on the first call. Construction and printing read this same list, so a box's
    // index always matches its section.
    static const std::vector<SheetSection> s{
        {"richtxtLiquidFamilyGeneralInformation",
         "General Liquid's Family Information:", "Liquid's Family General Information:"},
        {"richtxtLiquidFamilyLiteratureReference",
         "Literature References:", "Literature References:"},
    };
    return s;
}
} // namespace

frmLiquidFamilyProperty::frmLiquidFamilyProperty(QWidget* parent) : QDialog(parent) {
    setObjectName("frmLiquidFamilyProperty");
    setWindowTitle("Liquid's family properties");
    const SheetControls controls = buildSheet(this, sections(), 2);
    boxes_ = controls.boxes;
    Picture1 = controls.Picture1;
    btnPrint = controls.btnPrint;
    richtxtLiquidFamilyGeneralInformation = boxes_[0];
    richtxtLiquidFamilyLiteratureReference = boxes_[1];
    connect(btnPrint, &QPushButton::clicked, this, [this] { btnPrint_Click(); });
}

void frmLiquidFamilyProperty::btnPrint_Click() {
    printSheetOf(this, sections(), boxes_, LogoPlace::CaptionStart);
}

} // namespace vorn
