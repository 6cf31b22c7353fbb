#pragma once
// The "&Liquid Database" tab: the liquids tree with its popup menu "Manage Elements", the
// panel of the family or liquid chosen in the tree (by a click or by the keys), the viscosity type
// of a liquid with the commands on its viscosity graphs, the property sheets, and the two one-shot
// refresh timers that the add dialogs and the graph editor switch on after a save.
//
// Every control keeps its name as objectName(); the public methods are the handlers,
// connected to the controls' signals, so tests call them directly.
#include "CResultSet.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <optional>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class QTimer;

namespace vorn {
class KeyedTree;
} // namespace vorn

class LiquidDatabasePage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRefreshIntervalMs = 2000;

    explicit LiquidDatabasePage(QWidget* parent);

    // Reads the families with their liquids and fills the tree; false when the tree could
    // not be filled.
    bool fillLiquidsTree();

    // --- tree, menu and panel ----------------------------------------------------------------
    void tvLiquid_NodeClick(const QString& key);
    void tvLiquid_MouseDown(int button, const QPoint& position);
    void addelement_Click();
    void deleteelement_Click();
    void tmRefreshGUI_Timer();
    void tmRefreshGraphList_Timer();
    // Refills the graph list of the pressure-loss tab from the database, at once (the
    // timer's work, also done after every delete).
    void refillPressureLossGraphs();
    void lblLiquidInfo_Change(int index);
    void radioNewtonian_Click();
    void radioNonNewtonian_Click();
    void btnMoreInfo_Click();
    void btnMoreFamilyInfo_Click();

    // --- viscosity graphs of the shown liquid -----------------------------------------------
    void btnAddViscosityGraph_Click();
    void btnModifyViscoData_Click();
    void btnDeleteViscosityGraph_Click();
    void btnTestViscoData_Click();
    void btnViscosityList_Click();

    // The row of the family or liquid last chosen.
    ResultSetPtr selectedElementResultSet() const { return selectedElementResultSet_; }
    // The liquid the panel shows; the graph commands act on it.
    std::optional<std::int32_t> shownLiquidId() const { return shownLiquidId_; }

    vorn::KeyedTree* tvLiquid;
    QGroupBox* frameLiquidFamilyProperty;
    QGroupBox* frameLiquidProperty;
    QGroupBox* frameViscosityType;
    std::array<QLabel*, 3> lblLiquidFamilyInfo{};
    std::array<QLabel*, 3> lblLiquidFamilyInfoLabel{};
    std::array<QLabel*, 7> lblLiquidInfo{};
    std::array<QLabel*, 7> lblLiquidInfoLabel{};
    QRadioButton* radioNewtonian;
    QRadioButton* radioNonNewtonian;
    QLabel* labSelectViscoGraph;
    QComboBox* cbViscosityGraph;
    QPushButton* btnViscosityList;
    QPushButton* btnTestViscoData;
    QPushButton* btnModifyViscoData;
    QPushButton* btnAddViscosityGraph;
    QPushButton* btnDeleteViscosityGraph;
    QPushButton* btnMoreInfo;
    QPushButton* btnMoreFamilyInfo;
    QMenu* manager;
    QAction* addelement;
    QAction* deleteelement;
    QTimer* tmRefreshGUI;
    QTimer* tmRefreshGraphList;

private:
    QGroupBox* buildFamilyFrame();
    QGroupBox* buildLiquidFrame();
    QGroupBox* buildViscosityFrame(QWidget* parent);
    void showFamily(std::int32_t id);
    void showLiquid(std::int32_t id, const QString& name);
    void setLiquidLabel(int index, const ResultSetPtr& rs, const char* field);
    void emptyFamilyLabels();
    void emptyLiquidLabels();
    void emptyLiquidLabelsIfDeleted();
    void selectOption(QRadioButton* option);
    void rebuildGraphList(std::int32_t liquidId);
    void setGraphControlsVisible(bool visible);
    bool deleteFamilies();
    void removeNode(const QString& key);
    bool requireShownLiquid() const;
    bool requireChosenGraph(const char* message) const;
    int chosenGraphId() const;

    ResultSetPtr selectedElementResultSet_;
    std::optional<std::int32_t> shownLiquidId_;
    QString shownLiquidName_;
    // The family the panel shows; its property sheet acts on it.
    std::optional<std::int32_t> shownFamilyId_;
};
