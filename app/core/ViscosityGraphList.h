#pragma once
// The lists that offer every viscosity graph of the database: the pressure-loss tab's and the
// configurator's. A graph name is unique only within its liquid, so two liquids may each have
// a graph called "Falling"; where two entries of such a list would read the same, each names
// its liquid after the graph, "Falling (Honey)", and the user can tell them apart. A name no
// other graph carries stays plain.
#include "CResultSet.h"

#include <string>
#include <vector>

class QComboBox;

namespace vorn {

// The entry texts, one per row of `graphs` and in its order: the "ViscosityGraphName" cell,
// followed by " (" the "LiquidName" cell ")" where another row holds the same name (and the
// graph has a liquid name). Columns are found by name; an answer without rows gives none.
std::vector<std::string> graphListTexts(const CResultSet& graphs);

// Every graph of the database with the name of its liquid, through the shared gateway, in
// stored order: columns "ViscosityGraphId", "ViscosityGraphName" and "LiquidName".
ResultSetPtr readGraphsWithLiquids();

// Empties `list` and fills it with every graph (texts as above, item data the graph's
// ViscosityGraphId), leaving no entry chosen. False when the database gave no graph.
bool fillViscosityGraphList(QComboBox* list);

} // namespace vorn
