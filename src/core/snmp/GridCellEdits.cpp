/*
 * Computes bulk edits as lists of changes against a read-only table, for the editor to apply as
 * one step. Both functions first drop cells outside rows 1 .. rowCount()-1 and columns 1 .. C-1.
 * Clearing skips check boxes and cells that are already empty, so no change is a no-op; filling
 * down groups the cells by column.
 */
#include "core/snmp/GridCellEdits.h"

#include "core/snmp/GridTable.h"

#include <algorithm>
#include <map>

namespace {

bool isDataCell(const GridTable &table, const GridCell &cell)
{
    return table.isDataRow(cell.row) && cell.column >= 1 && cell.column < table.columnCount();
}

} // namespace

namespace GridCellEdits {

QVector<CellChange> cleared(const GridTable &table, const QVector<GridCell> &cells)
{
    QVector<CellChange> changes;
    for (const GridCell &cell : cells) {
        if (isDataCell(table, cell) && !table.isCheckBox(cell.column) && !table.cell(cell.row, cell.column).isEmpty())
            changes.append({cell.row, cell.column, QString()});
    }
    return changes;
}

QVector<CellChange> filledDown(const GridTable &table, const QVector<GridCell> &cells)
{
    // A std::map keeps the columns in ascending order, so the changes come column by column. For
    // example, rows 5, 2, 7 of column 3 sort to 2, 5, 7, and row 2's text goes to rows 5 and 7
    // where it differs.
    std::map<int, QVector<int>> rowsByColumn;
    for (const GridCell &cell : cells) {
        if (isDataCell(table, cell))
            rowsByColumn[cell.column].append(cell.row);
    }
    QVector<CellChange> changes;
    for (auto &[column, rows] : rowsByColumn) {
        std::sort(rows.begin(), rows.end());
        const QString &top = table.cell(rows.front(), column);
        for (const int row : rows) {
            if (table.cell(row, column) != top)
                changes.append({row, column, top});
        }
    }
    return changes;
}

} // namespace GridCellEdits
