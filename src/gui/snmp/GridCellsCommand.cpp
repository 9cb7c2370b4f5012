/*
 * Builds and replays one undoable step of grid cell edits. create keeps only the requested changes
 * that land on a data row and data column and would really alter the text, storing each cell's old
 * and new text. The constructor notes the row span those cells cover. redo writes the new texts in
 * order, undo writes the old ones in reverse, and each then reports that span to the model once.
 */
#include "gui/snmp/GridCellsCommand.h"

#include "core/snmp/GridTable.h"
#include "gui/snmp/GridTableModel.h"

#include <algorithm>

std::unique_ptr<GridCellsCommand> GridCellsCommand::create(GridTable &table, GridTableModel &model,
                                                           const QVector<CellChange> &changes)
{
    QVector<Cell> cells;
    cells.reserve(changes.size());
    for (const CellChange &change : changes) {
        // Column 0 and any row isDataRow rejects are dropped one by one, so the rest of the step
        // still goes through.
        if (!table.isDataRow(change.row) || change.column < 1 || change.column >= table.columnCount())
            continue;
        const QString &before = table.cell(change.row, change.column);
        if (before != change.text)
            cells.append({change.row, change.column, before, change.text});
    }
    if (cells.isEmpty())
        return nullptr;
    return std::make_unique<GridCellsCommand>(table, model, std::move(cells));
}

GridCellsCommand::GridCellsCommand(GridTable &table, GridTableModel &model, QVector<Cell> cells)
    : m_table(table), m_model(model), m_cells(std::move(cells))
{
    // Only the row span matters for the single rowsChanged report; with no cells both bounds stay
    // 0.
    const auto [lowest, highest] = std::minmax_element(m_cells.cbegin(), m_cells.cend(),
                                                       [](const Cell &a, const Cell &b) { return a.row < b.row; });
    if (lowest != m_cells.cend()) {
        m_firstRow = lowest->row;
        m_lastRow = highest->row;
    }
}

void GridCellsCommand::undo()
{
    apply(false);
}

void GridCellsCommand::redo()
{
    apply(true);
}

void GridCellsCommand::apply(bool forward)
{
    if (m_cells.isEmpty())
        return;
    // Backwards on undo, so a cell named twice ends as it began.
    if (forward) {
        for (const Cell &cell : m_cells)
            m_table.setCell(cell.row, cell.column, cell.after);
    } else {
        for (auto cell = m_cells.crbegin(); cell != m_cells.crend(); ++cell)
            m_table.setCell(cell->row, cell->column, cell->before);
    }
    // One report per step, covering every column of the rows from the lowest touched row to the
    // highest, however many cells changed.
    m_model.rowsChanged(m_firstRow, m_lastRow);
}
