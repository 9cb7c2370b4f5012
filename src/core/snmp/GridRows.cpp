/*
 * Moves, copies and pastes whole rows of a GridTable by copying cell texts of columns 1 .. C-1
 * between rows, never resizing the table. Deleting and inserting shift rows one at a time through
 * copyRow, then fill the freed row through blankRow. Pasting checks the clipboard, asks through
 * Prompts when needed, and only then writes.
 */
#include "core/snmp/GridRows.h"
#include "core/lang/Msg.h"

#include "core/lang/MessageCatalog.h"
#include "core/seams/Prompts.h"
#include "core/snmp/GridTable.h"
#include "core/snmp/RuleRows.h"

namespace {

constexpr Msg::Id RowAlreadyUsed = Msg::RowAlreadyUsed;
constexpr Msg::Id CopyValuesWrong = Msg::CopyValidRowFirst;
constexpr Msg::Id NothingCopied = Msg::CopyValidRowBeforePaste;

void copyRow(GridTable &table, int from, int to)
{
    for (int column = 1; column < table.columnCount(); ++column)
        table.setCell(to, column, table.cell(from, column));
}

void blankRow(GridTable &table, int row)
{
    for (int column = 1; column < table.columnCount(); ++column)
        table.setCell(row, column, QString());
}

} // namespace

void deleteGridRow(int row, GridTable &table)
{
    if (!table.isDataRow(row))
        return;
    const int last = table.rowCount() - 1;
    // This runs top-down, so each row is read before the row below it is copied over it.
    for (int i = row; i < last; ++i)
        copyRow(table, i + 1, i);
    blankRow(table, last);
}

void insertGridRow(int row, GridTable &table)
{
    if (!table.isDataRow(row))
        return;
    // This runs bottom-up from the second-to-last row, so each row is copied before the one above
    // lands on it. For example, with rowCount 5 and row 2, rows 3 then 2 move down and the old row
    // 4 is lost.
    for (int i = table.rowCount() - 2; i >= row; --i)
        copyRow(table, i, i + 1);
    blankRow(table, row);
}

void copyGridRow(const GridTable &table, int row, QStringList &rowClipboard)
{
    if (!table.isDataRow(row))
        return;
    rowClipboard.clear();
    for (int column = 1; column < table.columnCount(); ++column)
        rowClipboard.append(table.cell(row, column));
}

void pasteGridRow(GridTable &table, int row, bool copied, const QStringList &rowClipboard, Prompts &prompts,
                  const MessageCatalog &catalog)
{
    if (!table.isDataRow(row))
        return;
    if (!copied) {
        prompts.error(catalog.text(NothingCopied));
        return;
    }
    if (rowClipboard.size() != table.columnCount() - 1) {
        prompts.error(catalog.text(CopyValuesWrong));
        return;
    }
    if (isRowInUse(table, row) && !prompts.question(catalog.text(RowAlreadyUsed)))
        return;
    for (int column = 1; column < table.columnCount(); ++column)
        table.setCell(row, column, rowClipboard[column - 1]);
}

bool isRowInUse(const GridTable &table, int row)
{
    for (int column = 1; column < table.columnCount(); ++column) {
        // A text of blanks only counts as empty, and a check box's Y or N never makes a row used.
        if (!table.isCheckBox(column) && !RuleRows::trimmed(table.cell(row, column)).isEmpty())
            return true;
    }
    return false;
}
