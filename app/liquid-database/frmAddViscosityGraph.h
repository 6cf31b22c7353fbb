#pragma once
// The viscosity graph editor: the graph's name, its client reference and its points (shear
// rate in 1/s, viscosity in mPa.s) typed into a grid of 50 point rows, which grows for a
// longer graph, or imported from a coordinate file; Save stores the graph for the liquid
// through the editor's own connection and brings the main window's graph lists up to date.
#include "ViscosityPointGrid.h"

#include <QDialog>

#include <cstdint>
#include <vector>

class QLineEdit;
class QPushButton;

namespace vorn {

class FlexGrid;
class FlexGridView;

class frmAddViscosityGraph : public QDialog {
    Q_OBJECT
public:
    // Takes the liquid from the node selected in the main window's liquids tree.
    explicit frmAddViscosityGraph(QWidget* parent = nullptr);

    // The liquid the graph belongs to, when the opener knows it better than the tree's
    // current selection (the liquid shown in the main window's panel).
    void setLiquid(std::int32_t liquidId, const QString& liquidName);
    std::int32_t liquidId() const { return lLiquidId; }

    FlexGrid* grid() const;

    void btnSave_Click();
    void btnCancel_Click();
    void btnGetCoordinateFromFile_Click();
    // Shows these points, all of them, in place of the grid's (the modify command).
    void setPoints(const std::vector<PointText>& points);
    // Replaces the grid's points by those of a coordinate file. The whole file is read and
    // checked first: a file of more points than the editor holds, or one that cannot be read
    // whole (a point missing, a text that is no number), is refused with nothing changed.
    void importCoordinateFile(const QString& fileName);

    // Typing into the grid: the first character typed into a newly reached cell replaces
    // its text, the following ones extend it; Ctrl+Tab moves to the next cell, Delete
    // empties the cell and Backspace takes its last character away.
    void MSFlexGridCoordinate_KeyDown(int key, Qt::KeyboardModifiers modifiers);
    void MSFlexGridCoordinate_KeyPress(const QString& text);

    QLineEdit* txtViscosityGraphName;
    QLineEdit* txtClientReference;
    FlexGridView* MSFlexGridCoordinate;
    QPushButton* btnSave;
    QPushButton* btnGetCoordinateFromFile;
    QPushButton* btnCancel;

private:
    void refreshMainWindowGraphs();
    void fitGridToItsHeaders();
    void moveToNextCell();

    std::int32_t lLiquidId = 0;
    int iEditRow = 0;
    int iEditColumn = 0;
};

} // namespace vorn
