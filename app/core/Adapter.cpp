/*
 * Fills Qt controls from database result tables and from the calculator's unit lists. The tree
 * layout and the section text are computed by plain functions over result tables (liquidTreeNodes,
 * fieldsByCategoryText), and the widget routines then apply them. Most routines treat a null
 * table, or one reporting -1 rows, as an empty answer and return false. Per-cell work that may
 * throw runs inside skipErrors, so one bad cell does not stop the rest. All calls to fillTreeView
 * share one static re-entry flag.
 */
#include "Adapter.h"

#include "Controls.h"
#include "Declaration.h"
#include "KeyedTree.h"
#include "LineChart.h"
#include "NumberText.h"
#include "Rounding.h"
#include "SkipErrors.h"
#include "ValueField.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <cmath>
#include <limits>
#include <unordered_set>

namespace vorn {

namespace {

// Both sides of each name comparison go through this, which makes the column lookups
// case-insensitive.
QString lower(const std::string& s) {
    return QString::fromStdString(s).toLower();
}

// First column whose name contains `part` ignoring case; column 0 when none does.
int columnContaining(const CResultSet& rs, const std::string& part) {
    const QString wanted = lower(part);
    for (int c = 0; c < rs.getNumberOfColumns(); ++c) {
        if (lower(rs.getFieldName(c)).contains(wanted)) {
            return c;
        }
    }
    // A missing column silently reads column 0 instead of failing.
    return 0;
}

// First (or, with `last`, last) column whose name equals `name` exactly; -1 when none.
int columnNamed(const CResultSet& rs, const std::string& name, bool last = false) {
    int found = -1;
    for (int c = 0; c < rs.getNumberOfColumns(); ++c) {
        if (rs.getFieldName(c) == name) {
            found = c;
            // Without `last`, the first match wins; with it, the loop keeps overwriting, so of two
            // columns with the same name the later one is returned.
            if (!last) {
                break;
            }
        }
    }
    return found;
}

// "LiquidFamilyName" -> "LiquidFamilyId".
std::string idFieldOf(const std::string& nameField) {
    // Cuts the last four characters, whatever they are: "LiquidFamilyName" (16 chars) keeps 12,
    // "LiquidFamily", then gets "Id". A name shorter than four characters gives just "Id".
    return nameField.substr(0, nameField.size() >= 4 ? nameField.size() - 4 : 0) + "Id";
}

QString cell(const CResultSet& rs, int row, int column) {
    return QString::fromStdString(rs.getElement(row, column));
}

// Tried in this order; a control of any other type is left unchanged without error.
void setControlText(QObject* control, const QString& text) {
    if (auto* line = qobject_cast<QLineEdit*>(control)) {
        line->setText(text);
    } else if (auto* rich = qobject_cast<QTextEdit*>(control)) {
        rich->setPlainText(text);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(control)) {
        plain->setPlainText(text);
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        showPlain(label, text);
    }
}

bool isEmptyAnswer(const ResultSetPtr& rs) {
    // The gateway reports an empty answer as -1 rows.
    return !rs || rs->getNumberOfRows() == -1;
}

// Re-entry guard: a handler that runs while the tree is being rebuilt (a selection change
// raised by clearing it) must not start a second rebuild of the same tree.
class ReentryGuard {
public:
    // Only the outermost guard sees the flag clear, so only it counts as entered; an inner guard
    // leaves the flag set, and its destructor does not reset it, so the outer run stays protected
    // until it ends.
    explicit ReentryGuard(bool& flag) : flag_(flag), entered_(!flag) { flag_ = true; }
    ~ReentryGuard() {
        if (entered_) {
            flag_ = false;
        }
    }
    ReentryGuard(const ReentryGuard&) = delete;
    ReentryGuard& operator=(const ReentryGuard&) = delete;
    bool entered() const { return entered_; }

private:
    bool& flag_;
    bool entered_;
};

} // namespace

std::optional<std::vector<TreeNode>> liquidTreeNodes(const CResultSet& rs, const QString& rootText,
                                                     const std::string& parentField,
                                                     const std::string& childField) {
    if (!lower(parentField).contains(QStringLiteral("name"))) {
        return std::nullopt;
    }
    // The root always comes first, with an empty parent key, so even an empty table gives a
    // one-node tree.
    std::vector<TreeNode> nodes{{QString(), kTreeRootKey, rootText}};
    const int rows = rs.getNumberOfRows();
    if (rows == -1) {
        return nodes;
    }
    // For example, with parentField "LiquidFamilyName" the id column is the first whose name
    // contains "liquidfamilyid".
    const int parentName = columnContaining(rs, parentField);
    const int childName = columnContaining(rs, childField);
    const int parentId = columnContaining(rs, idFieldOf(parentField));
    const int childId = columnContaining(rs, idFieldOf(childField));
    std::unordered_set<QString> families;
    for (int i = 0; i < rows; ++i) {
        const QString key = kFamilyKeyPrefix + cell(rs, i, parentId);
        // insert reports whether the key is new, so each family is added once, with the name from
        // its first row.
        if (families.insert(key).second) {
            nodes.push_back({kTreeRootKey, key, cell(rs, i, parentName)});
        }
    }
    // A second pass puts every family node ahead of every liquid, whatever the order of the rows.
    for (int i = 0; i < rows; ++i) {
        const QString id = cell(rs, i, childId);
        // A row with an empty child id still produced its family above but adds no liquid.
        if (!id.isEmpty()) {
            nodes.push_back({kFamilyKeyPrefix + cell(rs, i, parentId), kLiquidKeyPrefix + id,
                             cell(rs, i, childName)});
        }
    }
    return nodes;
}

std::string fieldsByCategoryText(const CResultSet& record, const std::string& section,
                                 const CResultSet* membership) {
    const QString wantedSection = lower(section);
    std::string text;
    for (int c = 0; c < record.getNumberOfColumns(); ++c) {
        const std::string field = record.getFieldName(c);
        // Only row 0 of the record is read.
        const std::string value = record.getElement(0, c);
        if (value.empty()) {
            continue;
        }
        const std::string entry = field + ":  " + value + "\n\n";
        if (section.empty() || membership == nullptr) {
            text += entry;
            continue;
        }
        // A field is appended once for each matching membership row, so a duplicated membership
        // row repeats it in the text.
        for (int k = 0; k < membership->getNumberOfRows(); ++k) {
            if (membership->getElement(k, 1) == field &&
                lower(membership->getElement(k, 2)) == wantedSection) {
                text += entry;
            }
        }
    }
    return text;
}

bool fillTreeView(KeyedTree* tree, const ResultSetPtr& rs, const QString& rootText,
                  const std::string& parentField, const std::string& childField) {
    // The flag is static, so a fill of any tree blocks a nested fill of any other tree, not just
    // the same one.
    static bool filling = false;
    ReentryGuard guard(filling);
    if (!guard.entered()) {
        // A nested call returns without touching the tree.
        return false;
    }
    try {
        const CResultSet empty;
        const auto nodes = liquidTreeNodes(rs ? *rs : empty, rootText, parentField, childField);
        if (!nodes) {
            tree->clearNodes();
            return false;
        }
        // Built in one pass with painting held back; no events run while it fills.
        tree->setUpdatesEnabled(false);
        tree->clearNodes();
        for (const TreeNode& node : *nodes) {
            tree->addNode(node.parentKey, node.key, node.text);
        }
        tree->expandNode(kTreeRootKey);
        tree->setUpdatesEnabled(true);
        tree->update();
        // True only for a non-null table with rows; an empty answer still leaves the root node
        // shown.
        return !isEmptyAnswer(rs);
    } catch (const std::exception&) {
        tree->clearNodes();
        tree->setUpdatesEnabled(true);
        return false;
    }
}

bool setLabelFromRecord(QLabel* lbl, const ResultSetPtr& rs, const std::string& fieldName,
                        std::int32_t row) {
    // With 3 rows, rows 0..2 are accepted and row 3 clears the label and returns false.
    if (isEmptyAnswer(rs) || row > rs->getNumberOfRows() - 1) {
        lbl->clear();
        return false;
    }
    lbl->clear();
    // When the field is not found, the label stays cleared and the call still returns true.
    const int column = columnNamed(*rs, fieldName);
    if (column >= 0 && !skipErrors([&] { showPlain(lbl, cell(*rs, row, column)); })) {
        lbl->clear(); // a row the table refuses
        return false;
    }
    return true;
}

bool displayFieldsByCategory(QObject* control, const ResultSetPtr& rs, const std::string& section,
                             const std::string& membershipTable) {
    if (isEmptyAnswer(rs)) {
        return false;
    }
    // Cleared first, so any later false return leaves the control empty.
    setControlText(control, {});
    ResultSetPtr membership;
    if (!section.empty()) {
        if (!oDataMapper) {
            return false;
        }
        membership = oDataMapper->getRecord("", membershipTable);
        // Reached only with a section; without one, membership stays null and every non-empty
        // field is listed.
        if (membership->getNumberOfRows() == -1) {
            return false;
        }
    }
    setControlText(control,
                   QString::fromStdString(fieldsByCategoryText(*rs, section, membership.get())));
    return true;
}

bool fillComboFromResultSet(QComboBox* cb, const ResultSetPtr& rs, const std::string& fieldName) {
    if (isEmptyAnswer(rs)) {
        return false;
    }
    // When the field is missing, the texts come from column 0, the same column as the ids.
    int column = columnNamed(*rs, fieldName);
    if (column < 0) {
        column = 0;
    }
    // Items are appended; the combo box is not cleared first.
    for (int i = 0; i < rs->getNumberOfRows(); ++i) {
        int id = 0;
        // If the id text fails to convert, id keeps 0 and the item is still added.
        skipErrors([&] { id = textToLong(rs->getElement(i, 0)); });
        skipErrors([&] { addComboItem(cb, cell(*rs, i, column), id); });
    }
    return true;
}

bool fillChartFromResultSet(LineChart* chart, const ResultSetPtr& rs, const std::string& xField,
                            const std::string& yField, const QString& xTitle,
                            const QString& yTitle) {
    // Hidden first, so every false return leaves the chart hidden.
    chart->hide();
    if (isEmptyAnswer(rs)) {
        return false;
    }
    // The last column with each name is used.
    const int xColumn = columnNamed(*rs, xField, true);
    const int yColumn = columnNamed(*rs, yField, true);
    if (xColumn < 0 || yColumn < 0) {
        return false;
    }
    // Returns skipErrors' result; the chart is shown again only when every step inside ran without
    // error.
    return skipErrors([&] {
        chart->setXAxisTitle(xTitle);
        chart->setYAxisTitle(yTitle);
        QStringList labels;
        QList<double> values;
        for (int i = 0; i < rs->getNumberOfRows(); ++i) {
            labels << cell(*rs, i, xColumn);
            // A cell that is no number is a point without value.
            values << textToNumber(rs->getElement(i, yColumn))
                          .value_or(std::numeric_limits<double>::quiet_NaN());
        }
        chart->setData(labels, values);
        chart->show();
    });
}

void fillPipeNumberCombo(QComboBox* cb, std::int16_t pipeCount) {
    // A count of zero or less leaves the combo box empty after clearing.
    clearCombo(cb);
    for (int i = 0; i < pipeCount; ++i) {
        // For example, a count of 3 adds "Pipe n°0" to "Pipe n°2"; the pipe number is also the
        // item's id.
        addComboItem(cb, pipeNumberText(i), i, i);
    }
}

QString pipeNumberText(int number) {
    return QStringLiteral("Pipe n°") + QString::number(number);
}

void fillUnitCombo(QComboBox* cb) {
    // Without a calculator the combo box is left as it is.
    if (!oCalculator) {
        return;
    }
    const auto units =
        oCalculator->getTypeUnit(quantityOfUnitCombo(cb->objectName().toStdString()));
    // The last entry of the unit list is never added: 4 units give 3 items. Writing the bound as k
    // + 1 < size avoids underflow on an empty list.
    for (std::size_t k = 0; k + 1 < units.size(); ++k) {
        addComboItem(cb, QString::fromStdString(units[k]), 0, static_cast<int>(k));
    }
}

} // namespace vorn
