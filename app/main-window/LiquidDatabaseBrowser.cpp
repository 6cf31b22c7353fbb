/*
 * Applies the browser's rules without a window: a tree key is classified by the marker it
 * contains, its id is read after the matching prefix, a node kind picks its delete question, and a
 * stored viscosity graph is judged by its points. nodeId calls nodeKind with its case-sensitive
 * default, so the prefix length it skips is that of the kind found.
 */
#include "LiquidDatabaseBrowser.h"

#include "Adapter.h"
#include "ViscosityGraph.h"

namespace vorn {

NodeKind nodeKind(const QString& key, Qt::CaseSensitivity cs) {
    if (key.contains(kTreeRootKey, cs)) {
        return NodeKind::Root;
    }
    if (key.contains(kFamilyKeyPrefix, cs)) {
        return NodeKind::Family;
    }
    if (key.contains(kLiquidKeyPrefix, cs)) {
        return NodeKind::Liquid;
    }
    return NodeKind::Other;
}

std::optional<std::int32_t> nodeId(const QString& key) {
    qsizetype prefix = 0;
    switch (nodeKind(key)) {
    case NodeKind::Family:
        prefix = kFamilyKeyPrefix.size();
        break;
    case NodeKind::Liquid:
        prefix = kLiquidKeyPrefix.size();
        break;
    default:
        return std::nullopt;
    }
    bool ok = false;
    // For example, a key of kLiquidKeyPrefix followed by "42" gives 42, while "42a" or an empty
    // rest makes toInt fail and gives nullopt.
    const int id = key.mid(prefix).toInt(&ok);
    return ok ? std::optional<std::int32_t>(id) : std::nullopt;
}

QString deleteQuestion(NodeKind kind, const QString& text) {
    switch (kind) {
    case NodeKind::Root:
        return "You're going to delete the complete liquids list. Confirm ?";
    case NodeKind::Family:
        return "You're going to delete the liquid's family\" " + text +
               " \" and all of its children. Confirm ?";
    case NodeKind::Liquid:
        return "You're going to delete the liquid \" " + text + " \". Confirm ?";
    case NodeKind::Other:
        break;
    }
    // Any other key gets an empty question.
    return {};
}

GraphTest testViscosityGraph(const CResultSet& coords) {
    const std::int32_t rows = coords.getNumberOfRows();
    if (rows <= 0 || coords.getColumnNumber("XCoord") < 0 || coords.getColumnNumber("YCoord") < 0) {
        return GraphTest::NoData;
    }
    if (graphIsCut(coords)) {
        return GraphTest::TooManyPoints;
    }
    // The points as the pressure drop takes them: a stored point it cannot use fails the
    // test as a falling stress does.
    const CalculationGraph graph = graphPointsForCalculation(coords);
    if (graph.fault != GraphPointFault::None) {
        return GraphTest::Unstable;
    }
    const PointArray& merged = graph.points;
    for (size_t i = 1; i + 1 < merged.size(); ++i) {
        // Stress is shear rate times viscosity: (10, 500) gives 5000, so a following point (20,
        // 200), 4000, in the middle of the graph makes it Unstable.
        if (merged[i][0] * merged[i][1] < merged[i - 1][0] * merged[i - 1][1]) {
            return GraphTest::Unstable;
        }
    }
    return GraphTest::Correct;
}

} // namespace vorn
