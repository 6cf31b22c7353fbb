#pragma once
// The liquid browser's rules without a window: what a tree key names, the texts of the
// delete confirmations and the physical test of a viscosity graph.
#include "CResultSet.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace vorn {

enum class NodeKind { Root, Family, Liquid, Other };

// Keys are tested by containment, the root first ("MainRoot" contains "Root").
NodeKind nodeKind(const QString& key, Qt::CaseSensitivity cs = Qt::CaseSensitive);
// The id after the key's prefix ("Root" or "Child"), as a 32-bit whole number; nullopt for
// the root, another key or an id that is not a whole number.
std::optional<std::int32_t> nodeId(const QString& key);

// The question asked before deleting a node of this kind ("Liquids List", a family or a
// liquid named `text`).
QString deleteQuestion(NodeKind kind, const QString& text);

inline constexpr const char* kDeleteFailedMessage =
    "Impossible to delete this element from VORN database.";
inline constexpr const char* kNoLiquidShownMessage =
    "No liquid is shown. Click a liquid in the liquids list first.";
inline constexpr const char* kNoFamilyShownMessage =
    "No liquid family is shown. Click a family in the liquids list first.";

enum class GraphTest { NoData, Unstable, Correct, TooManyPoints };

// The points of a "ViscosityCoord" answer (columns "XCoord" and "YCoord" found by name in
// any case) pass when every stored point is usable (readGraphPoint, judged before the
// merge) and, sorted and merged, the shear stress (shear rate times viscosity) never falls
// from one point to the next. A cut graph (graphIsCut) is not tested.
GraphTest testViscosityGraph(const CResultSet& coords);

} // namespace vorn
