/*
 * Builds and searches a per-thread catalogue of measurement quantities and their units.
 * buildUnitTable records the measurement system, then refills entries 0 to 10 through fill, each
 * unit holding a factor, hyperbolic factor, offset and hyperbolic offset, and empties entry 11.
 * unitTypes and measurementSystem report what the last build on this thread left behind.
 * findQuantity gives the index that findUnit expects, and both compare names with ASCII-only case
 * folding. Because the state is thread_local, a build on one thread leaves the tables of other
 * threads untouched.
 */
#include "UnitCatalogue.h"

#include <algorithm>

namespace vorn::calc {

namespace {

// One calculator per thread is the program's model; a table per thread keeps threads that
// create calculators of their own (tests, tools) out of each other's way.
thread_local UnitTypeTable tTable;
// Reads 0 until this thread calls buildUnitTable.
thread_local std::uint8_t tMeasurementSystem = 0;

// The brace list in fill hands these fields to UnitRecord in exactly this order, so reordering
// them here would move each value into a different UnitRecord member.
struct UnitRow {
    const char* name;
    double factor;
    double hyperFactor;
    double offset;
    double hyperOffset;
};

// Sizes the units vector to one more than the row count and leaves the extra record
// default-constructed. That spare sits past iNumberOfUnit, so findUnit's loop never reaches it.
// For example, Flow has 6 rows, gets 7 records, and record 6 is the spare. assign discards earlier
// contents, so a rebuild replaces the units rather than appending to them.
void fill(UnitType& type, const char* name, std::initializer_list<UnitRow> rows) {
    const auto n = static_cast<std::int16_t>(rows.size());
    type.units.assign(static_cast<std::size_t>(n) + 1, UnitRecord{});
    type.sName = name;
    type.iNumberOfUnit = n;
    std::size_t j = 0;
    for (const auto& row : rows) {
        type.units[j++] = {row.name, row.factor, row.hyperFactor, row.offset, row.hyperOffset};
    }
}

// Only 'A' to 'Z' are shifted. Bytes of the UTF-8 degree, micro and e-acute signs fall outside
// that range and pass through unchanged, so those names must match byte for byte.
char lowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

const UnitTypeTable& unitTypes() {
    return tTable;
}

std::uint8_t measurementSystem() {
    return tMeasurementSystem;
}

// Overwrites the whole table of the calling thread, including for calculators already created on
// it. Its only return gives true.
bool buildUnitTable(std::uint8_t iMeasurementSystem) {
    tMeasurementSystem = iMeasurementSystem;
    // Any system other than 1 or 2 leaves the milli unit with an empty name, and findUnit then
    // matches it for an empty unit string.
    const char* milli = iMeasurementSystem == 1 ? "mPas" : iMeasurementSystem == 2 ? "Cps" : "";
    // The fractions are divided here, in double precision, as the catalogue defines them.
    const double perHour = 1.0 / 3600.0;
    const double perMinute = 0.001 / 60.0;
    const double fiveNinths = 5.0 / 9.0;
    // With the factor 5/9, 100 °F gives 500/9 - 160/9 = 340/9 = 37.777... °C.
    const double fahrenheit = -160.0 / 9.0;
    // 491.67 °R times 5/9 is 273.15, and this offset is -273.15, so 491.67 °R maps to 0 °C.
    const double rankine = -2458.35 / 9.0;

    // Kinematic viscosity units; the empirical laws of the efflux viscometers carry a
    // hyperbolic term.
    const UnitRow kinematicBase{"m2/s", 1, 0, 0, 0};
    const UnitRow centistokes{"cSt", 1e-6, 0, 0, 0};
    // The offsets are 0, so the base value is 2.1867e-7 x - 1.6586e-4 / x. For x = 100 that is
    // 2.1867e-5 - 1.6586e-6 = 2.02084e-5 m2/s.
    const UnitRow saybolt{"Saybolt", 2.1867e-7, -1.6586e-4, 0, 0};
    const UnitRow redwood{"Redwood", 2.4965e-7, -1.5399e-4, 0, 0};
    const UnitRow engler{"\u00B0Engler", 7.7008e-6, -7.3453e-6, 0, 0};

    auto& t = tTable;
    fill(t[0], "Flow",
         {{"m3/s", 1, 0, 0, 0},
          {"m3/h", perHour, 0, 0, 0},
          {"l/min", perMinute, 0, 0, 0},
          {"l/s", 0.001, 0, 0, 0},
          {"UKgal/min", 7.5776e-5, 0, 0, 0},
          {"USgal/min", 6.30971e-5, 0, 0, 0}});
    // The Baumé row has factor 0, so only the hyperbolic term counts: -145000 / (x - 145). x = 10
    // gives 1074.07 kg/m3. x = 145 makes the denominator 0, the term is dropped, and the result is
    // 0.
    fill(t[1], "Density",
         {{"kg/m3", 1, 0, 0, 0},
          {"kg/l", 1000, 0, 0, 0},
          {"lb/ft3", 16.01842, 0, 0, 0},
          {"lb/in3", 27680, 0, 0, 0},
          {"\u00B0Baum\u00E9", 0, -145000, 0, -145}});
    fill(t[2], "Pressure",
         {{"Pa", 1, 0, 0, 0},
          {"bar", 100000, 0, 0, 0},
          {"PSI", 6894.76, 0, 0, 0},
          {"mmHg", 133.33, 0, 0, 0},
          {"mWk", 9810, 0, 0, 0},
          {"m", 9.81, 0, 0, 0}});
    // "µ in" is a micro-inch: a millionth of 0.0254 m.
    fill(t[3], "Length",
         {{"m", 1, 0, 0, 0},
          {"mm", 0.001, 0, 0, 0},
          {"ft", 0.3048, 0, 0, 0},
          {"in", 0.0254, 0, 0, 0},
          {"\u00B5 in", 2.54e-8, 0, 0, 0}});
    fill(t[4], "Mass",
         {{"kg", 1, 0, 0, 0},
          {"lb", 0.45359, 0, 0, 0},
          {"ounce", 0.02835, 0, 0, 0},
          {"ton(UK)", 1016.1, 0, 0, 0}});
    fill(t[5], "Area",
         {{"m2", 1, 0, 0, 0},
          {"mm2", 1e-6, 0, 0, 0},
          {"ft2", 0.092903, 0, 0, 0},
          {"in2", 6.45159e-4, 0, 0, 0},
          {"yd2", 0.83613, 0, 0, 0}});
    // The offset also stands as the hyperbolic offset; with no hyperbolic factor it only
    // decides whether the (zero) hyperbolic term is left out.
    fill(t[6], "Temperature",
         {{"\u00B0C", 1, 0, 0, 0},
          {"\u00B0K", 1, 0, -273.15, -273.15},
          {"\u00B0F", fiveNinths, 0, fahrenheit, fahrenheit},
          {"\u00B0R", fiveNinths, 0, rankine, rankine}});
    // The milli unit is index 5 here but index 1 in DynamicViscosity, so callers that index by
    // position must use different indices for the two quantities.
    fill(t[7], "Viscosity",
         {kinematicBase, centistokes, saybolt, redwood, engler, {milli, 0.001, 0, 0, 0}});
    fill(t[8], "Power",
         {{"W", 1, 0, 0, 0},
          {"kW", 1000, 0, 0, 0},
          {"HP", 735.5, 0, 0, 0},
          {"cal/s", 4.1868, 0, 0, 0},
          {"kcal/h", 1.163, 0, 0, 0}});
    fill(t[9], "Volume",
         {{"m3", 1, 0, 0, 0},
          {"dm3", 0.001, 0, 0, 0},
          {"ft3", 0.0283169, 0, 0, 0},
          {"in3", 1.6387e-5, 0, 0, 0},
          {"UKgal", 0.00454656, 0, 0, 0},
          {"USgal", 0.00378583, 0, 0, 0}});
    // The kinematic units follow the dynamic ones, and the kinematic base m2/s comes last, at
    // index 6.
    fill(t[10], "DynamicViscosity",
         {{"Pas", 1, 0, 0, 0},
          {milli, 0.001, 0, 0, 0},
          centistokes,
          saybolt,
          redwood,
          engler,
          kinematicBase});
    // Clears any units left from an earlier build, so the spare entry stays empty.
    t[11] = UnitType{};
    return true;
}

// The size check runs first, so std::equal never reads past the end of b.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return lowerAscii(x) == lowerAscii(y);
           });
}

// Searches only entries 0 to 10 and returns the first match. Every quantity name is non-empty, so
// an empty sType gives -1.
int findQuantity(std::string_view sType) {
    for (int i = 0; i < kNumberOfQuantities; ++i) {
        if (equalsIgnoringCase(tTable[i].sName, sType)) {
            return i;
        }
    }
    return -1;
}

// The pointer refers into the vector that the next buildUnitTable refills, so it must not be kept
// across a rebuild. When two units share a name, the earlier index wins.
const UnitRecord* findUnit(int q, std::string_view sUnit) {
    if (q < 0 || q >= kNumberOfQuantities) {
        return nullptr;
    }
    const auto& type = tTable[q];
    for (int j = 0; j < type.iNumberOfUnit; ++j) {
        if (equalsIgnoringCase(type.units[j].sName, sUnit)) {
            return &type.units[j];
        }
    }
    return nullptr;
}

} // namespace vorn::calc
