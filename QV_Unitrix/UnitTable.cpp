#include "UnitTable.h"

#include <algorithm>
#include <initializer_list>
#include <new>

namespace vorn::unitrix {

namespace {

UnitType quantity(const char* name, std::initializer_list<UnitRecord> units) {
    UnitType t;
    t.sName = name;
    t.iNumberOfUnit = static_cast<std::int16_t>(units.size());
    t.units.assign(units);
    t.units.push_back(UnitRecord{}); // the spare position after the last unit
    return t;
}

// The converter's constants, rounded textbook values included (a metric horsepower of
// 735.5 W, a US gallon of 0.00378583 m3): a converted value is what a hand calculation with
// these figures gives. The divisions are evaluated, not written out.
UnitTable buildTable() {
    UnitTable t;
    t[0] = quantity("Flow", {{"m3/s", 1, 0, 0, 0},
                             {"m3/h", 1.0 / 3600, 0, 0, 0},
                             {"l/min", 0.001 / 60, 0, 0, 0},
                             {"l/sec", 0.001, 0, 0, 0},
                             {"UKgal/min", 7.5776e-05, 0, 0, 0},
                             {"USgal/min", 6.30971e-05, 0, 0, 0}});
    t[1] = quantity("Density", {{"kg/m3", 1, 0, 0, 0},
                                {"kg/l", 1000, 0, 0, 0},
                                {"lb/ft3", 16.01842, 0, 0, 0},
                                {"lb/in3", 27680, 0, 0, 0},
                                {"Baum", 0, -145000, 0, -145}});
    t[2] = quantity("Pressure", {{"N/m2", 1, 0, 0, 0},
                                 {"bar", 100000, 0, 0, 0},
                                 {"PSI", 6894.76, 0, 0, 0},
                                 {"mmHg", 133.33, 0, 0, 0},
                                 {"mWk", 9810, 0, 0, 0},
                                 {"Pa", 1, 0, 0, 0}});
    // A micro-inch is a millionth of an inch.
    t[3] = quantity("Length", {{"m", 1, 0, 0, 0},
                               {"mm", 0.001, 0, 0, 0},
                               {"ft", 0.3048, 0, 0, 0},
                               {"in", 0.0254, 0, 0, 0},
                               {"µ in", 2.54e-08, 0, 0, 0}});
    t[4] = quantity("Mass", {{"kg", 1, 0, 0, 0},
                             {"lb", 0.45359, 0, 0, 0},
                             {"ounce", 0.02835, 0, 0, 0},
                             {"ton(UK)", 1016.1, 0, 0, 0}});
    t[5] = quantity("Area", {{"m2", 1, 0, 0, 0},
                             {"mm2", 1e-06, 0, 0, 0},
                             {"ft2", 0.092903, 0, 0, 0},
                             {"in2", 0.000645159, 0, 0, 0},
                             {"yd2", 0.83613, 0, 0, 0}});
    // The offsets also sit in dHyperOffset; with dHyperFactor 0 that term adds nothing.
    t[6] = quantity("Temperature", {{"C", 1, 0, 0, 0},
                                    {"K", 1, 0, -273.15, -273.15},
                                    {"F", 5.0 / 9, 0, -160.0 / 9, -160.0 / 9},
                                    {"R", 5.0 / 9, 0, -2458.35 / 9, -2458.35 / 9}});
    // Saybolt, Redwood and Engler seconds follow the usual empirical a*t + b/t forms.
    // "mPas" gives Pa.s; the conversions divide by the density to reach m2/s.
    t[7] = quantity("Viscosity", {{"m2/s", 1, 0, 0, 0},
                                  {"cSt", 1e-06, 0, 0, 0},
                                  {"Saybolt", 2.1867e-07, -0.00016586, 0, 0},
                                  {"Redwood", 2.4965e-07, -0.00015399, 0, 0},
                                  {"Engler", 7.7008e-06, -7.3453e-06, 0, 0},
                                  {"mPas", 0.001, 0, 0, 0}});
    t[8] = quantity("Power", {{"W", 1, 0, 0, 0},
                              {"kW", 1000, 0, 0, 0},
                              {"HP", 735.5, 0, 0, 0},
                              {"cal/s", 4.1868, 0, 0, 0},
                              {"kcal/h", 1.163, 0, 0, 0}});
    t[9] = quantity("Volume", {{"m3", 1, 0, 0, 0},
                               {"dm3", 0.001, 0, 0, 0},
                               {"ft3", 0.0283169, 0, 0, 0},
                               {"in3", 1.6387e-05, 0, 0, 0},
                               {"UKgal", 0.00454656, 0, 0, 0},
                               {"USgal", 0.00378583, 0, 0, 0}});
    return t;
}

UnitTable& sharedTable() {
    static UnitTable table = buildTable();
    return table;
}

} // namespace

std::string lowerCase(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : static_cast<char>(c);
    });
    return s;
}

const UnitTable& unitTypes() {
    return sharedTable();
}

bool InitUnitTable() {
    try {
        sharedTable() = buildTable();
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

const UnitType* findQuantity(const std::string& type) {
    const std::string wanted = lowerCase(type);
    const UnitTable& table = unitTypes();
    for (int slot = 0; slot < kQuantityCount; ++slot) {
        if (lowerCase(table[slot].sName) == wanted) {
            return &table[slot];
        }
    }
    return nullptr;
}

} // namespace vorn::unitrix
