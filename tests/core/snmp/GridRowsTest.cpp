/*
 * Checks the row operations of the SNMP grid. Delete and insert shift every data column, hidden
 * OnCommand included, while the row numbers stay put, and copy takes a row's fifteen data columns.
 * Paste writes those columns back; it refuses when nothing was copied since opening or the
 * clipboard has another length, and it asks before overwriting a row in use. ScriptedPrompts
 * supplies the scripted answers and records each message shown, which the tests compare against
 * the catalog's default texts.
 */
#include "core/snmp/GridRows.h"
#include "core/lang/MessageCatalog.h"
#include "core/lang/Msg.h"
#include "core/snmp/GridTable.h"
#include "core/snmp/SnmpColumns.h"
#include "support/ScriptedPrompts.h"

#include <gtest/gtest.h>

namespace {

using namespace SnmpColumns;
using Kind = ScriptedPrompts::Kind;

// Every data cell names its row and column, so a cell that lands beside another row's cells shows.
GridTable markedTable()
{
    // Rows and columns are marked from 1 upwards, so row 0 and column 0 keep what resetRows left.
    GridTable table = createTable();
    resetRows(table);
    for (int row = 1; row < table.rowCount(); ++row) {
        for (int column = 1; column < table.columnCount(); ++column)
            table.setCell(row, column, QStringLiteral("r%1c%2").arg(row).arg(column));
    }
    return table;
}

QString mark(int row, int column)
{
    return QStringLiteral("r%1c%2").arg(row).arg(column);
}

class GridRowsTest : public ::testing::Test
{
protected:
    // Default texts, so the expected prompt texts can be looked up from the same catalog.
    GridRowsTest() { catalog.useDefaultTexts(); }

    MessageCatalog catalog;
    ScriptedPrompts prompts;
};

TEST_F(GridRowsTest, DeleteMovesEveryDataColumnUpAndBlanksTheLastRow)
{
    GridTable table = markedTable();
    // Deleting row 2 loses the r2 marks and pulls every lower row up by one.
    deleteGridRow(2, table);
    for (int column = 1; column < Count; ++column) {
        EXPECT_EQ(table.cell(1, column), mark(1, column));
        for (int row = 2; row < RuleRows; ++row)
            ASSERT_EQ(table.cell(row, column), mark(row + 1, column)) << "row " << row << " column " << column;
        // Enable included: the blanked last row is not ticked.
        EXPECT_EQ(table.cell(RuleRows, column), QString()) << "column " << column;
    }
    // The row numbers do not shift with the data.
    for (int row = 1; row <= RuleRows; ++row)
        ASSERT_EQ(table.cell(row, Number), QString::number(row));
}

TEST_F(GridRowsTest, InsertMovesEveryDataColumnDownAndLosesTheLastRow)
{
    GridTable table = markedTable();
    insertGridRow(2, table);
    for (int column = 1; column < Count; ++column) {
        EXPECT_EQ(table.cell(1, column), mark(1, column));
        // The new row 2 is blank in every column, and the old last row's marks fall off the end.
        EXPECT_EQ(table.cell(2, column), QString());
        for (int row = 3; row <= RuleRows; ++row)
            ASSERT_EQ(table.cell(row, column), mark(row - 1, column)) << "row " << row << " column " << column;
    }
    EXPECT_EQ(table.cell(3, OnCommand), mark(2, OnCommand));
    // The numbering again does not shift.
    EXPECT_EQ(table.cell(RuleRows, Number), QString::number(RuleRows));
}

TEST_F(GridRowsTest, DeletingOrInsertingAtTheLastRowOnlyBlanksIt)
{
    for (const bool insert : {false, true}) {
        GridTable table = markedTable();
        // At the last row there is no row below to move, so both operations blank RuleRows and
        // leave RuleRows - 1 untouched.
        insert ? insertGridRow(RuleRows, table) : deleteGridRow(RuleRows, table);
        for (int column = 1; column < Count; ++column) {
            EXPECT_EQ(table.cell(RuleRows - 1, column), mark(RuleRows - 1, column));
            EXPECT_EQ(table.cell(RuleRows, column), QString());
        }
    }
}

TEST_F(GridRowsTest, RowsOutsideTheDataRowsChangeNothing)
{
    const GridTable before = markedTable();
    GridTable table = markedTable();
    QStringList clipboard = {QStringLiteral("old")};
    // Row 0, a negative row and RowCount all lie outside rows 1 to RuleRows. Each operation there,
    // even a paste of a well-formed clipboard, leaves the table and the clipboard as they were.
    for (const int row : {0, -1, RowCount}) {
        deleteGridRow(row, table);
        insertGridRow(row, table);
        copyGridRow(table, row, clipboard);
        pasteGridRow(table, row, true, QStringList(15, QStringLiteral("x")), prompts, catalog);
    }
    EXPECT_EQ(clipboard, QStringList{QStringLiteral("old")});
    for (int row = 0; row < RowCount; ++row) {
        for (int column = 0; column < Count; ++column)
            ASSERT_EQ(table.cell(row, column), before.cell(row, column));
    }
}

TEST_F(GridRowsTest, CopyTakesTheFifteenDataColumnsAndPasteRestoresThem)
{
    GridTable table = markedTable();
    QStringList clipboard = {QStringLiteral("older")};
    copyGridRow(table, 7, clipboard);
    // The older clipboard is replaced, not added to, and entry i holds column i + 1.
    ASSERT_EQ(clipboard.size(), 15);
    EXPECT_EQ(clipboard.first(), mark(7, 1));
    EXPECT_EQ(clipboard[OnCommand - 1], mark(7, OnCommand));
    EXPECT_EQ(clipboard.last(), mark(7, Mnemonic));

    // Row 3 holds marks, so the paste asks first, and the script answers yes.
    prompts.expectQuestion(true);
    pasteGridRow(table, 3, true, clipboard, prompts, catalog);
    EXPECT_EQ(prompts.texts(), QStringList{catalog.text(Msg::RowAlreadyUsed)});
    for (int column = 1; column < Count; ++column)
        EXPECT_EQ(table.cell(3, column), mark(7, column));
    // The target keeps its own row number, not row 7's.
    EXPECT_EQ(table.cell(3, Number), QStringLiteral("3"));
}

TEST_F(GridRowsTest, PasteRefusesWithoutACopySinceOpeningAndAClipboardOfTheWrongLength)
{
    // Without a copy, the same message appears whatever the clipboard size, so that check comes
    // first. With a copy, clipboards of 0, 14 and 16 entries get the length message.
    const struct
    {
        bool copied;
        int clipboardSize;
        int entry;
    } cases[] = {
        // A clipboard from an earlier opening is still refused.
        {false, 15, 184}, {false, 3, 184}, {true, 0, 183}, {true, 14, 183}, {true, 16, 183},
    };
    for (const auto &c : cases) {
        GridTable table = markedTable();
        ScriptedPrompts shown;
        // Exactly one error prompt is scripted for each case.
        shown.expect(Kind::Error);
        pasteGridRow(table, 4, c.copied, QStringList(c.clipboardSize, QStringLiteral("x")), shown, catalog);
        EXPECT_EQ(shown.texts(), QStringList{catalog.text(c.entry)}) << c.copied << " " << c.clipboardSize;
        // A refused paste leaves the row's data as it was.
        EXPECT_EQ(table.cell(4, Mnemonic), mark(4, Mnemonic));
    }
}

TEST_F(GridRowsTest, ARowInUseIsOverwrittenOnlyAfterYes)
{
    GridTable table = createTable();
    resetRows(table);
    QStringList clipboard;
    table.setCell(1, IpAddress, QStringLiteral("10.0.0.1"));
    copyGridRow(table, 1, clipboard);

    table.setCell(2, Mnemonic, QStringLiteral("mine"));
    // Answering no keeps row 2 unchanged.
    prompts.expectQuestion(false);
    pasteGridRow(table, 2, true, clipboard, prompts, catalog);
    EXPECT_EQ(table.cell(2, Mnemonic), QStringLiteral("mine"));
    EXPECT_EQ(table.cell(2, IpAddress), QString());

    prompts.expectQuestion(true);
    pasteGridRow(table, 2, true, clipboard, prompts, catalog);
    // Yes replaces the whole row, so the mnemonic, which the clipboard lacked, is emptied.
    EXPECT_EQ(table.cell(2, Mnemonic), QString());
    EXPECT_EQ(table.cell(2, IpAddress), QStringLiteral("10.0.0.1"));
}

TEST_F(GridRowsTest, BlanksAndTickedBoxesDoNotPutARowInUse)
{
    GridTable table = createTable();
    resetRows(table);
    QStringList clipboard;
    table.setCell(1, IpAddress, QStringLiteral("10.0.0.1"));
    copyGridRow(table, 1, clipboard);

    // A fresh row (Enable ticked) with ticked boxes and blanks is pasted over without a question.
    for (const int column : {OnChange, OnCommand, OnTimer})
        table.setCell(3, column, GridTable::Checked);
    table.setCell(3, Mnemonic, QStringLiteral("  "));
    // A row holding only ticks and blanks is not in use.
    EXPECT_FALSE(isRowInUse(table, 3));
    pasteGridRow(table, 3, true, clipboard, prompts, catalog);
    EXPECT_EQ(table.cell(3, IpAddress), QStringLiteral("10.0.0.1"));
    // The pasted row replaces the ticks as well.
    EXPECT_EQ(table.cell(3, OnTimer), QString());
    EXPECT_TRUE(prompts.texts().isEmpty());
}

} // namespace
