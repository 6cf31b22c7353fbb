/*
 * Builds the texts and item ids of a viscosity graph list from one answer of the shared gateway.
 * fillViscosityGraphList clears the list, reads every graph with its liquid name, turns the rows
 * into texts through graphListTexts, and pairs each text with the id in the same row. Row order is
 * kept throughout, so text r and id r always come from the same row.
 */
#include "ViscosityGraphList.h"

#include "Controls.h"
#include "Declaration.h"
#include "Rounding.h"
#include "SkipErrors.h"

#include <QComboBox>

#include <map>

namespace vorn {

std::vector<std::string> graphListTexts(const CResultSet& graphs) {
    const std::int32_t rows = graphs.getNumberOfRows();
    const std::int32_t nameColumn = graphs.getColumnNumber("ViscosityGraphName");
    const std::int32_t liquidColumn = graphs.getColumnNumber("LiquidName");
    std::vector<std::string> texts;
    if (rows <= 0 || nameColumn < 0) {
        return texts;
    }
    // The names are counted over all rows before any text changes, so the second pass knows which
    // names repeat. For example, names A, A, B with liquids X, empty, Y give "A (X)", "A", "B".
    std::map<std::string, int> uses;
    for (std::int32_t r = 0; r < rows; ++r) {
        texts.push_back(graphs.getElement(r, nameColumn));
        ++uses[texts.back()];
    }
    // Without a "LiquidName" column the condition fails at once, and every text stays the plain
    // name.
    for (std::int32_t r = 0; r < rows && liquidColumn >= 0; ++r) {
        std::string& text = texts[static_cast<std::size_t>(r)];
        const std::string liquid = graphs.getElement(r, liquidColumn);
        if (uses[text] > 1 && !liquid.empty()) {
            text += " (" + liquid + ")";
        }
    }
    return texts;
}

ResultSetPtr readGraphsWithLiquids() {
    if (!oDataMapper) {
        return {};
    }
    return oDataMapper->getRecord(
        "", "(select ViscosityGraph.ViscosityGraphId, ViscosityGraphName, LiquidName "
            "from ViscosityGraph left join Liquid on ViscosityGraph.LiquidId = Liquid.LiquidId) "
            "order by ViscosityGraphId");
}

bool fillViscosityGraphList(QComboBox* list) {
    clearCombo(list);
    const ResultSetPtr graphs = readGraphsWithLiquids();
    // With no gateway or no rows, the list stays emptied and the caller learns that no graph was
    // offered.
    if (!graphs || graphs->getNumberOfRows() <= 0) {
        return false;
    }
    const std::vector<std::string> texts = graphListTexts(*graphs);
    const std::int32_t idColumn = graphs->getColumnNumber("ViscosityGraphId");
    QStringList items;
    QList<int> ids;
    for (std::size_t r = 0; r < texts.size(); ++r) {
        items << QString::fromStdString(texts[r]);
        int id = 0; // an id that is no whole number names no graph
        // If the conversion does not complete, `id` keeps the 0 set above, and the row is still
        // listed.
        skipErrors(
            [&] { id = textToLong(graphs->getElement(static_cast<std::int32_t>(r), idColumn)); });
        ids << id;
    }
    fillCombo(list, items, ids);
    return true;
}

} // namespace vorn
