/*
 * Describes the converter's rows and derives the order in which Tab visits their boxes. Each row
 * pairs a quantity name, which the conversions look up, with the names of its widgets, its
 * decimals and one caption per unit. A caption's position is the unit index its box converts with,
 * so caption order follows that quantity's order in the unit table. boxTabOrder reads the caption
 * counts to learn how many boxes each row has.
 */
#include "ConverterRows.h"

#include <algorithm>

namespace vorn::unitrix {

const std::array<ConverterRow, kRowCount>& converterRows() {
    // A function-local static, built on the first call and returned by reference after that.
    static const std::array<ConverterRow, kRowCount> rows = {{
        {"Flow",
         "txtFlow",
         "lblFlow",
         5,
         {{"m3/s", false},
          {"m3/h", false},
          {"l/min", false},
          {"l/s", false},
          {"UK Gal/min", true},
          {"US Gal/min", true}}},
        {"Density",
         "txtDensity",
         "lblDensity",
         5,
         {{"kg/m3", false},
          {"kg/l", false},
          {"lb/ft3", false},
          {"lb/in3", false},
          {"°Baumé", false}}},
        {"Pressure",
         "txtPressure",
         "lblPressure",
         5,
         {{"N/m2", false},
          {"bar", false},
          {"PSI", false},
          {"mm Hg", false},
          {"mWk", false},
          {"Pa", false}}},
        {"Length",
         "txtLength",
         "lblLength",
         5,
         {{"m", false}, {"mm", false}, {"ft", false}, {"in", false}, {"µ in", false}}},
        {"Mass",
         "txtMass",
         "lblMass",
         5,
         {{"kg", false}, {"lb", false}, {"ounce  (oz) ", true}, {"ton (UK)", true}}},
        {"Area",
         "txtArea",
         "lblArea",
         5,
         {{"m2", false}, {"mm2", false}, {"ft2", false}, {"in2", false}, {"yd2", false}}},
        {"Temperature",
         "txtTemperature",
         "lblTemperature",
         5,
         {{"°C", false}, {"°K", false}, {"°F", false}, {"°R", false}}},
        // Viscosities are small numbers in m2/s: one more decimal.
        {"Viscosity",
         "txtViscosity",
         "lblViscosity",
         6,
         {{"m2/s", false},
          {"cSt", false},
          {"Saybolt U", true},
          {"Red WoodI", true},
          {"°Engler", false},
          {"mPas (cP)", true}}},
        {"Power",
         "txtPower",
         "lblPower",
         5,
         {{"W", false}, {"kW", false}, {"HP", false}, {"cal/s", false}, {"kcal/h", false}}},
        {"Volume",
         "txtVolume",
         "lblVolume",
         5,
         {{"m3", false},
          {"dm3 (l)", true},
          {"ft3", false},
          {"in3", false},
          {"UK Gallon", true},
          {"US Gallon", true}}},
    }};
    return rows;
}

std::string indexedName(const char* name, int index) {
    return std::string(name) + "(" + std::to_string(index) + ")";
}

// For example, the Pressure row contributes unit 0 in the first pass, units 1 to 3 in the second,
// and units 4 and 5 only at the end.
std::vector<std::pair<int, int>> boxTabOrder() {
    // These four come at the end of the Tab order, where users are used to them.
    const std::vector<std::pair<int, int>> last = {
        {kPressureRow, 4}, {kAreaRow, 4}, {kPressureRow, 5}, {kLengthRow, 4}};
    std::vector<std::pair<int, int>> order;
    // First pass: the base-unit box of every row, top to bottom.
    for (int row = 0; row < kRowCount; ++row) {
        order.emplace_back(row, 0);
    }
    for (int row = 0; row < kRowCount; ++row) {
        const int count = static_cast<int>(converterRows()[row].captions.size());
        for (int i = 1; i < count; ++i) {
            // A linear search is enough for four entries. Each (row, unit) pair appears exactly
            // once in the result, which makes 52 pairs for the current captions.
            if (std::find(last.begin(), last.end(), std::pair{row, i}) == last.end()) {
                order.emplace_back(row, i);
            }
        }
    }
    // Appended in the listed order, so Tab ends on the Length row's micro-inch box.
    order.insert(order.end(), last.begin(), last.end());
    return order;
}

} // namespace vorn::unitrix
