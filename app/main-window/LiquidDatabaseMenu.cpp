// The popup menu of the liquids tree, the refresh timers and the property sheets.
#include "LiquidDatabasePage.h"

#include "Adapter.h"
#include "Controls.h"
#include "Declaration.h"
#include "KeyedTree.h"
#include "LiquidDatabaseBrowser.h"
#include "MainWindowAccess.h"
#include "Messages.h"
#include "ModalDisplay.h"
#include "RuntimeError.h"
#include "ViscosityGraphList.h"
#include "frmAddLiquid.h"
#include "frmAddLiquidFamily.h"
#include "frmLiquidFamilyProperty.h"
#include "frmLiquidProperty.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

using namespace vorn;

namespace {

// The row as the database holds it now; nullptr when no id is given or the row was deleted
// since it was shown (a cascade from its family included).
ResultSetPtr storedRow(const std::string& table, const std::optional<std::int32_t>& id) {
    if (!id || !oDataMapper) {
        return {};
    }
    ResultSetPtr row = oDataMapper->getRecord(table + "Id=" + std::to_string(*id), table);
    return row->getNumberOfRows() > 0 ? row : ResultSetPtr{};
}

} // namespace

// --- popup menu -----------------------------------------------------------------------------

void LiquidDatabasePage::addelement_Click() {
    const QString key = tvLiquid->selectedKey();
    switch (nodeKind(key, Qt::CaseInsensitive)) {
    case NodeKind::Root: {
        frmAddLiquidFamily dialog(this);
        showModal(dialog);
        break;
    }
    case NodeKind::Family:
    case NodeKind::Liquid: {
        // A liquid node adds to its own family.
        QString familyKey = key;
        if (nodeKind(key, Qt::CaseInsensitive) == NodeKind::Liquid) {
            QTreeWidgetItem* node = tvLiquid->node(key);
            if (node == nullptr || node->parent() == nullptr) {
                return;
            }
            familyKey = KeyedTree::keyOf(node->parent());
        }
        const std::optional<std::int32_t> familyId = nodeId(familyKey);
        if (!familyId) {
            return;
        }
        frmAddLiquid dialog(this);
        dialog.setLiquidFamilyId(*familyId);
        showModal(dialog);
        break;
    }
    case NodeKind::Other:
        break;
    }
}

// Deletes every family of the tree; the families the database refused stay listed.
bool LiquidDatabasePage::deleteFamilies() {
    QStringList deleted;
    bool all = true;
    const int count = tvLiquid->nodeCount();
    for (int i = 2; i <= count; ++i) {
        const QString key = tvLiquid->nodeKey(i);
        if (nodeKind(key) != NodeKind::Family) {
            continue;
        }
        if (oDataMapper->deleteRecord("LiquidFamily",
                                      key.mid(kFamilyKeyPrefix.size()).toStdString())) {
            deleted << key;
        } else {
            all = false;
        }
    }
    if (all) {
        tvLiquid->clearNodes();
        tvLiquid->addNode({}, kTreeRootKey, "Liquids List");
    } else {
        for (const QString& key : deleted) {
            removeNode(key);
        }
    }
    return all;
}

// A family's liquids go with it. When the liquid the panel shows was one of them, the panel
// is emptied as after the liquid's own delete, so that no graph command acts on a liquid
// that is gone.
void LiquidDatabasePage::emptyLiquidLabelsIfDeleted() {
    if (shownLiquidId_ && !storedRow("Liquid", shownLiquidId_)) {
        emptyLiquidLabels();
    }
}

// A family's liquid nodes go with it.
void LiquidDatabasePage::removeNode(const QString& key) {
    delete tvLiquid->node(key);
    tvLiquid->update();
}

void LiquidDatabasePage::deleteelement_Click() {
    const QString key = tvLiquid->selectedKey();
    const NodeKind kind = nodeKind(key, Qt::CaseInsensitive);
    if (kind == NodeKind::Other || !oDataMapper ||
        (kind == NodeKind::Family && tvLiquid->nodeCount() > 0 && tvLiquid->nodeKey(1) == key)) {
        return;
    }
    if (!askYesNo(deleteQuestion(kind, tvLiquid->selectedText()), "Confirm Deletion")) {
        return;
    }
    bool deleted = false;
    switch (kind) {
    case NodeKind::Root:
        deleted = deleteFamilies();
        emptyFamilyLabels();
        emptyLiquidLabelsIfDeleted();
        break;
    case NodeKind::Family:
        deleted = oDataMapper->deleteRecord("LiquidFamily",
                                            key.mid(kFamilyKeyPrefix.size()).toStdString());
        if (deleted) {
            removeNode(key);
            emptyFamilyLabels();
            emptyLiquidLabelsIfDeleted();
        }
        break;
    case NodeKind::Liquid:
        deleted =
            oDataMapper->deleteRecord("Liquid", key.mid(kLiquidKeyPrefix.size()).toStdString());
        if (deleted) {
            removeNode(key);
            emptyLiquidLabels();
        }
        break;
    case NodeKind::Other:
        break;
    }
    if (!deleted) {
        showCritical(kDeleteFailedMessage);
    }
    // Deleting a family or a liquid deletes its graphs with it: the pressure-loss tab must
    // not offer them any more. (The root's delete may have deleted some families.)
    refillPressureLossGraphs();
}

// --- timers ---------------------------------------------------------------------------------

void LiquidDatabasePage::tmRefreshGUI_Timer() {
    fillLiquidsTree();
    tmRefreshGUI->stop();
}

void LiquidDatabasePage::tmRefreshGraphList_Timer() {
    refillPressureLossGraphs();
    tmRefreshGraphList->stop();
}

void LiquidDatabasePage::refillPressureLossGraphs() {
    if (auto* list = mainControl<QComboBox>("cbNonNewtonianLiquid")) {
        fillViscosityGraphList(list);
    }
}

// --- property sheets --------------------------------------------------------------------------

namespace {

QString nameIn(const ResultSetPtr& row, const char* field) {
    return QString::fromStdString(row->getElement(0, row->getColumnNumber(field)));
}

} // namespace

void LiquidDatabasePage::btnMoreInfo_Click() {
    const ResultSetPtr row = storedRow("Liquid", shownLiquidId_);
    if (!row) {
        showInformation(kNoLiquidShownMessage);
        return;
    }
    frmLiquidProperty sheet(this);
    const std::array<std::pair<QTextEdit*, const char*>, 6> sections{{
        {sheet.richtxtLiquidIdentification, "Liquid Identification"},
        {sheet.richtxtGeneralLiquidInformation, "General Liquid Information"},
        {sheet.richtxtLiquidAndMetalCombination, "Liquid and Metal Combinations"},
        {sheet.richtxtLiquidAndNonMetalCombination, "Liquid and Non-Metal Combinations"},
        {sheet.richtxtLiteratureReference, "Literature References"},
        {sheet.richtxtSaleReference, "Sales references"},
    }};
    for (const auto& [box, section] : sections) {
        displayFieldsByCategory(box, row, section, "LiquidFieldMembership");
    }
    sheet.setWindowTitle("Liquid: " + nameIn(row, "LiquidName"));
    showModal(sheet);
}

void LiquidDatabasePage::btnMoreFamilyInfo_Click() {
    const ResultSetPtr row = storedRow("LiquidFamily", shownFamilyId_);
    if (!row) {
        showInformation(kNoFamilyShownMessage);
        return;
    }
    try {
        frmLiquidFamilyProperty sheet(this);
        displayFieldsByCategory(sheet.richtxtLiquidFamilyGeneralInformation, row,
                                "General Information", "LiquidFamilyFieldMembership");
        displayFieldsByCategory(sheet.richtxtLiquidFamilyLiteratureReference, row,
                                "Literature Reference", "LiquidFamilyFieldMembership");
        sheet.setWindowTitle("Liquid's family: " + nameIn(row, "LiquidFamilyName"));
        showModal(sheet);
    } catch (const RuntimeError& e) {
        showCritical(QString::number(e.number()) + " : " + QString::fromStdString(e.description()),
                     "Error");
    }
}
