#pragma once
// Binding result tables and unit lists to controls: the liquids tree, labels, a text that
// lists a record's fields by section, combo lists with ids, a one-series chart, the pipe
// numbers and the unit lists. The layout rules are plain functions over result tables so
// they can be checked without a window.
#include "CResultSet.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QObject;

namespace vorn {

class KeyedTree;
class LineChart;

// Keys of the liquids tree: the root, a family ("Root" + LiquidFamilyId) and a liquid
// ("Child" + LiquidId). Other windows cut the prefix off the selected key to get the id.
inline const QString kTreeRootKey = QStringLiteral("MainRoot");
inline const QString kFamilyKeyPrefix = QStringLiteral("Root");
inline const QString kLiquidKeyPrefix = QStringLiteral("Child");

struct TreeNode {
    QString parentKey; // empty for the root
    QString key;
    QString text;
};

// The nodes of the two-level tree in the order they are added: the root, every family
// once (first row wins), then every liquid under its family; a row with an empty child id
// gives no liquid. The id column of a name column is the name without "Name" plus "Id";
// columns are found by case-insensitive containment, column 0 when none matches. nullopt
// when the parent field does not contain "Name".
std::optional<std::vector<TreeNode>> liquidTreeNodes(const CResultSet& rs, const QString& rootText,
                                                     const std::string& parentField,
                                                     const std::string& childField);

// The text that lists the fields of record row 0 that the membership table assigns to
// `section` (membership column 1 the field name, exact; column 2 the section, ignoring
// case), in the record's column order, each as name, ":", two blanks, value, two line
// feeds; empty values left out. An empty section lists every field that has a value.
std::string fieldsByCategoryText(const CResultSet& record, const std::string& section,
                                 const CResultSet* membership);

// Widget routines. Result tables stay the caller's; a null table counts as empty.
bool fillTreeView(KeyedTree* tree, const ResultSetPtr& rs, const QString& rootText,
                  const std::string& parentField, const std::string& childField);
bool setLabelFromRecord(QLabel* lbl, const ResultSetPtr& rs, const std::string& fieldName,
                        std::int32_t row);
// `control` is any control with a text: QLineEdit, QTextEdit, QPlainTextEdit or QLabel.
// With a section, the membership table is read whole through the shared gateway.
bool displayFieldsByCategory(QObject* control, const ResultSetPtr& rs, const std::string& section,
                             const std::string& membershipTable);
bool fillComboFromResultSet(QComboBox* cb, const ResultSetPtr& rs, const std::string& fieldName);
bool fillChartFromResultSet(LineChart* chart, const ResultSetPtr& rs, const std::string& xField,
                            const std::string& yField, const QString& xTitle,
                            const QString& yTitle);
void fillPipeNumberCombo(QComboBox* cb, std::int16_t pipeCount);
// The name pipe `number` goes by in the pipe lists: "Pipe n°" and its number.
QString pipeNumberText(int number);
void fillUnitCombo(QComboBox* cb);

} // namespace vorn
