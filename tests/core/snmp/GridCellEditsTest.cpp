/*
 * Checks the two bulk edits on selected SNMP grid cells, clearing and filling down, on a table
 * whose rows 1 to 4 are filled. Both edits return a list of cell changes rather than altering the
 * table, and describe flattens each change to row,column=text for comparison.
 */
#include "core/snmp/GridCellEdits.h"
#include "core/snmp/GridTable.h"
#include "core/snmp/SnmpColumns.h"

#include <gtest/gtest.h>

namespace {

using namespace SnmpColumns;

GridTable filledTable()
{
    GridTable table = createTable();
    resetRows(table);
    for (int row = 1; row <= 4; ++row) {
        table.setCell(row, IpAddress, QStringLiteral("10.0.0.%1").arg(row));
        table.setCell(row, Mode, QStringLiteral("Get"));
        // Odd rows are ticked and even rows are not.
        table.setCell(row, OnTimer, row % 2 ? QStringLiteral("Y") : QStringLiteral("N"));
        table.setCell(row, Mnemonic, QStringLiteral("m%1").arg(row));
    }
    return table;
}

QStringList describe(const QVector<CellChange> &changes)
{
    QStringList result;
    for (const CellChange &change : changes)
        result.append(QStringLiteral("%1,%2=%3").arg(change.row).arg(change.column).arg(change.text));
    return result;
}

TEST(GridCellEditsTest, ClearingEmptiesTextAndDropDownCellsOnly)
{
    const GridTable table = filledTable();
    const QVector<GridCell> cells = {{1, IpAddress}, {1, OnTimer}, {1, Mode},       {2, Enable},  {2, Time},
                                     {0, IpAddress}, {3, Number},  {513, Mnemonic}, {4, Mnemonic}};
    // Only the IP address, the Mode drop-down and row 4's mnemonic are cleared. The check boxes,
    // the already empty Time cell, header row 0, the Number column and row 513 give no change.
    EXPECT_EQ(describe(GridCellEdits::cleared(table, cells)),
              (QStringList{QStringLiteral("1,2="), QStringLiteral("1,7="), QStringLiteral("4,15=")}));
}

TEST(GridCellEditsTest, FillDownTakesEachColumnsTopSelectedCell)
{
    const GridTable table = filledTable();
    // Selected out of order, with a gap at row 3 in the Mnemonic column.
    const QVector<GridCell> cells = {{4, Mnemonic}, {2, Mnemonic}, {2, OnTimer}, {3, OnTimer},
                                     {4, OnTimer},  {1, Mode},     {2, Mode},    {6, IpAddress}};
    // Mnemonic copies row 2's m2 to row 4 and leaves the unselected row 3 alone. OnTimer copies
    // row 2's N to row 3, while row 4 already holds N. The Mode cells and the lone IP cell change
    // nothing.
    EXPECT_EQ(describe(GridCellEdits::filledDown(table, cells)),
              (QStringList{QStringLiteral("3,10=N"), QStringLiteral("4,15=m2")}));
}

TEST(GridCellEditsTest, NothingSelectedChangesNothing)
{
    const GridTable table = filledTable();
    EXPECT_TRUE(GridCellEdits::cleared(table, {}).isEmpty());
    EXPECT_TRUE(GridCellEdits::filledDown(table, {}).isEmpty());
    // A single cell has nothing below it to fill.
    EXPECT_TRUE(GridCellEdits::filledDown(table, {{1, Mnemonic}}).isEmpty());
}

} // namespace
