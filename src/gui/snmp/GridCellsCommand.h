#pragma once

#include "core/snmp/GridCellEdits.h"

#include <QString>
#include <QUndoCommand>
#include <QVector>

#include <memory>

class GridTable;
class GridTableModel;

// One step of the editor's history: the cells it changed, each with its text before and after,
// so undo puts back exactly what was there and nothing else.
class GridCellsCommand : public QUndoCommand
{
public:
    struct Cell
    {
        int row = 0;
        int column = 0;
        QString before;
        QString after;
    };

    // The step of `changes` on the table as it is now; changes that keep a cell's text are left
    // out. Null when nothing would change.
    static std::unique_ptr<GridCellsCommand> create(GridTable &table, GridTableModel &model,
                                                    const QVector<CellChange> &changes);
    GridCellsCommand(GridTable &table, GridTableModel &model, QVector<Cell> cells);

    void undo() override;
    void redo() override;

    const QVector<Cell> &cells() const { return m_cells; }

private:
    void apply(bool forward);

    GridTable &m_table;
    GridTableModel &m_model;
    QVector<Cell> m_cells;
    int m_firstRow = 0;
    int m_lastRow = 0;
};
