#pragma once

#include <QString>
#include <QVector>

class GridTable;

// A cell of a grid by table row and column.
struct GridCell
{
    int row = 0;
    int column = 0;
    friend bool operator==(const GridCell &a, const GridCell &b) { return a.row == b.row && a.column == b.column; }
};

// A text a cell is to take.
struct CellChange
{
    int row = 0;
    int column = 0;
    QString text;
};

// Edits of many cells at once, computed without touching the table, so the editor can apply
// them, and take them back, as one step. Cells outside the data cells are left out.
namespace GridCellEdits {

// The selected cells emptied; check boxes keep their tick.
QVector<CellChange> cleared(const GridTable &table, const QVector<GridCell> &cells);

// In each column, the text of its topmost selected cell into its other selected cells.
QVector<CellChange> filledDown(const GridTable &table, const QVector<GridCell> &cells);

} // namespace GridCellEdits
