/*
 * Drives the SNMP rule grid dialog through the SnmpEditorFixture helpers to test its bulk edits.
 * The fixture opens a rule table, clicks cells by row and column, and types or presses keys.
 * shown() reads the grid back as rows of cells indexed by column - 1, and clickOk and expectSaved
 * check the saved file. Each test counts undo steps and checks that hasChanges goes back to false
 * at the opening state. The tests also check that the opening bytes are saved again when every
 * change is undone. prompts answers and records the dialog's questions and errors, so a question
 * the test does not expect shows up as a failure.
 */
#include "core/lang/Msg.h"
#include "gui/snmp/SnmpEditorFixture.h"
#include "support/WidgetLookup.h"

#include <functional>

// Undo and redo, clearing, filling, duplicating and the context menu of the rule grid.

namespace {

using namespace SnmpEditorFixture;
using SnmpBulkEditingTest = SnmpEditorTest;

// Eight edits of different kinds are each recorded, then undone one at a time back to the opening
// grid and redone one at a time to the end.
TEST_F(SnmpBulkEditingTest, EveryKindOfStepUndoesOneByOneToTheOpeningAndRedoesAgain)
{
    open({rule(1), rule(2), rule(3), rule(4)});
    // states[0] is the opening grid, and states[k] is the grid after step k.
    std::vector<Rows> states{shown()};
    const std::vector<std::function<void()>> steps = {
        [&] { // a typed cell
            click(1, Mnemonic);
            typeKeys(QStringLiteral("Pump\t"));
        },
        [&] { // a drop-down pick
            click(2, Mode);
            typeKeys(QStringLiteral("s\t"));
        },
        [&] { // a check box
            // Left moves from the Time cell to its neighbour, a check box, whose tick Space then
            // flips without opening an editor.
            click(3, Time);
            press(Qt::Key_Left);
            press(Qt::Key_Space);
        },
        [&] { // Delete Row after its question
            // The yes answer queued here is checked at the end through allExpectedShown.
            click(2, Oid);
            prompts.expectQuestion(true);
            QTest::mouseClick(widget<PictureButton>(*dialog, "deleteRowButton"), Qt::LeftButton);
        },
        [&] { // Insert Row
            click(1, Oid);
            QTest::mouseClick(widget<PictureButton>(*dialog, "insertRowButton"), Qt::LeftButton);
        },
        [&] { // Copy Row then Paste Row over the blank row, which asks nothing
            click(2, Oid);
            QTest::mouseClick(widget<PictureButton>(*dialog, "copyRowButton"), Qt::LeftButton);
            click(1, Oid);
            QTest::mouseClick(widget<PictureButton>(*dialog, "pasteRowButton"), Qt::LeftButton);
        },
        [&] { // a clear
            // Shift extends the selection into a block from row 3 IP Address to row 4 Community.
            click(3, IpAddress);
            click(4, Community, Qt::ShiftModifier);
            press(Qt::Key_Delete);
        },
        [&] { // a fill
            // The Oid column of rows 1 to 4 is selected, so Ctrl+D copies row 1's Oid into rows 2
            // to 4.
            click(1, Oid);
            click(4, Oid, Qt::ShiftModifier);
            press(Qt::Key_D, Qt::ControlModifier);
        },
    };
    for (const auto &step : steps) {
        step();
        // Every step must change the grid, or the undo loop below would compare against the wrong
        // state. states.size() equals the step's 1-based number at this point.
        ASSERT_NE(shown(), states.back()) << "step " << states.size() << " changed nothing";
        states.push_back(shown());
    }
    EXPECT_TRUE(dialog->hasChanges());
    // With nine states, i runs from 8 down to 1: eight Ctrl+Z presses, each of which must land
    // exactly on the state before it, so every step is a single undo entry.
    for (std::size_t i = states.size() - 1; i > 0; --i) {
        press(Qt::Key_Z, Qt::ControlModifier);
        ASSERT_EQ(shown(), states[i - 1]) << "undo to state " << i - 1;
    }
    // Back at the opening nothing is left to lose, so Escape would not ask.
    EXPECT_FALSE(dialog->hasChanges());
    // One more undo with nothing left to take back must leave the opening grid as it is.
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(shown(), states.front());
    for (std::size_t i = 1; i < states.size(); ++i) {
        // Odd i redoes with Ctrl+Y and even i with Ctrl+Shift+Z, so both redo keys are exercised.
        // For example, i = 1 uses Ctrl+Y and i = 2 uses Ctrl+Shift+Z.
        press(i % 2 ? Qt::Key_Y : Qt::Key_Z, i % 2 ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier);
        ASSERT_EQ(shown(), states[i]) << "redo to state " << i;
    }
    EXPECT_TRUE(dialog->hasChanges());
    ASSERT_TRUE(prompts.allExpectedShown());
}

TEST_F(SnmpBulkEditingTest, UndoneToTheOpeningSavesTheOpeningDocumentAndEscapeDoesNotAsk)
{
    open({rule(1), rule(2)});
    click(1, Mnemonic);
    // Nothing to undo yet: the key does nothing, and opens no editor either.
    press(Qt::Key_Z, Qt::ControlModifier);
    // Focus staying on the grid shows that Ctrl+Z did not open the clicked Mnemonic cell's editor.
    EXPECT_EQ(QApplication::focusWidget(), grid);
    EXPECT_EQ(shown(2), (Rows{rule(1), rule(2)}));
    // The text goes into row 1 Mnemonic, the cell clicked before the undo.
    typeKeys(QStringLiteral("changed\t"));
    click(2, Oid);
    // Backspace on an unedited cell clears it as one undo step, as SnmpClearTest also checks.
    press(Qt::Key_Backspace);
    ASSERT_TRUE(dialog->hasChanges());
    // Two undos take back both edits, so OK must write the file exactly as it was opened.
    press(Qt::Key_Z, Qt::ControlModifier);
    press(Qt::Key_Z, Qt::ControlModifier);
    clickOk();
    EXPECT_EQ(readFileBytes(state.snmpManagerPath()), openingBytes);

    // A second opening, with a single rule, checks Escape after an edit and its undo.
    open({rule(1)});
    click(1, Mnemonic);
    typeKeys(QStringLiteral("changed\t"));
    press(Qt::Key_Z, Qt::ControlModifier);
    press(Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(prompts.shown().empty());
}

// name becomes the test's suffix, and key is the clearing key pressed.
struct ClearCase
{
    const char *name;
    Qt::Key key;
};

class SnmpClearTest : public SnmpBulkEditingTest, public ::testing::WithParamInterface<ClearCase>
{
};

TEST_P(SnmpClearTest, ClearsTheSelectedTextCellsAndLeavesCheckBoxes)
{
    open({rule(1), rule(2), rule(3)});
    // A block from row 1 Type to row 2 On Timer, and row 3 Mnemonic added with Ctrl.
    click(1, Type);
    click(2, OnTimer, Qt::ShiftModifier);
    click(3, Mnemonic, Qt::ControlModifier);
    // Of the block's columns, only Type and Mode are expected to empty in rows 1 and 2; OnTimer
    // and any other check box in the block keep their ticks.
    press(GetParam().key);
    Rows expected = {rule(1), rule(2), rule(3)};
    for (int row = 0; row < 2; ++row) {
        for (const int column : {Type, Mode})
            expected[row][column - 1].clear();
    }
    // Row 3 loses only the Mnemonic cell added with Ctrl.
    expected[2][Mnemonic - 1].clear();
    EXPECT_EQ(shown(3), expected);
    // One step takes the whole clear back.
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(shown(3), (Rows{rule(1), rule(2), rule(3)}));
    // Redone before OK, so the saved file must hold the cleared cells.
    press(Qt::Key_Y, Qt::ControlModifier);
    clickOk();
    expectSaved(expected);
}

INSTANTIATE_TEST_SUITE_P(Keys, SnmpClearTest,
                         ::testing::Values(ClearCase{"Delete", Qt::Key_Delete},
                                           ClearCase{"Backspace", Qt::Key_Backspace}),
                         [](const ::testing::TestParamInfo<ClearCase> &info) { return info.param.name; });

TEST_F(SnmpBulkEditingTest, FillDownCopiesTheTopCellOfEachSelectedColumnIntoTheCellsBelow)
{
    open({rule(1), rule(2), rule(3), rule(4)});
    // Row 1's Community is first changed to "plant7", so the fill visibly copies an edited value
    // rather than the rule's own.
    click(1, Community);
    typeKeys(QStringLiteral("plant7\t"));
    click(1, Community);
    // The block runs from row 1 to row 3 across Community and Oid. Rows 2 and 3 take row 1's
    // values in both columns, and row 4, outside the block, stays as it was.
    click(3, Oid, Qt::ShiftModifier);
    press(Qt::Key_D, Qt::ControlModifier);
    Rows expected = {rule(1), rule(2), rule(3), rule(4)};
    expected[0][Community - 1] = QStringLiteral("plant7");
    for (int row = 1; row < 3; ++row) {
        expected[row][Community - 1] = QStringLiteral("plant7");
        expected[row][Oid - 1] = rule(1)[Oid - 1];
    }
    EXPECT_EQ(shown(4), expected);
    clickOk();
    expectSaved(expected);
}

// Each Ctrl+Shift+D inserts a copy of the selected rows below them, continuing the Oid's last
// number and moving the Position on by 4 per copy.
TEST_F(SnmpBulkEditingTest, DuplicateInsertsTheSelectedRowsWithTheNextNumbersBelowThem)
{
    open({rule(1), rule(2), rule(3)});
    // Rows 1 and 2 by their row numbers, then the next block twice.
    click(1, Number);
    click(2, Number, Qt::ShiftModifier);
    // The second press duplicates again, and the expected rows show the new copies follow the
    // first ones.
    press(Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    press(Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    Rows expected = {rule(1), rule(2)};
    // Traced: block 1 gives rules 1 and 2 with Oid ends 3 and 4 and Position + 4; block 2 gives
    // ends 5 and 6 and Position + 8. Rule 3 ends up in row 7.
    for (int block = 1; block <= 2; ++block) {
        for (int n = 1; n <= 2; ++n) {
            QStringList copy = rule(n);
            copy[Oid - 1] = QStringLiteral("1.3.6.1.4.1.%1").arg(n + 2 * block);
            copy[Position - 1] = QString::number(rule(n)[Position - 1].toInt() + 4 * block);
            expected.append(copy);
        }
    }
    expected.append(rule(3));
    EXPECT_EQ(shown(7), expected);
    // One undo takes away only the second pair: rows 1 to 4 stay, and rule 3 moves back up to row
    // 5.
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(shown(5), expected.mid(0, 4) + Rows{rule(3)});
    press(Qt::Key_Y, Qt::ControlModifier);
    clickOk();
    expectSaved(expected);
}

TEST_F(SnmpBulkEditingTest, DuplicateNeverPushesRulesOffTheEndOfTheTable)
{
    // 511 rules leave only row 512, the table's last, blank.
    Rows full;
    for (int n = 1; n <= 511; ++n)
        full.append(rule(n));
    open(full);
    // Clicking the Number column selects whole rows, here 510 and 511.
    click(510, Number);
    click(511, Number, Qt::ShiftModifier);
    prompts.expect(Kind::Error);
    press(Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    // Two copies need two free rows where one exists, so the error names the count 2 and nothing
    // changes.
    EXPECT_EQ(prompts.texts(), QStringList{state.text(Msg::DuplicateNoRoom).arg(2)});
    EXPECT_FALSE(dialog->hasChanges());
    // One copy fits in the blank last row.
    click(511, Number);
    press(Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    // The single copy of rule 511 takes the next Oid number, 512.
    EXPECT_EQ(dialog->table().cell(512, Oid), QStringLiteral("1.3.6.1.4.1.512"));
}

TEST_F(SnmpBulkEditingTest, TheContextMenuOffersEveryCommandInTheCatalogsWords)
{
    open({rule(1), rule(2)});
    QMenu *menu = openMenuAt(1, Oid);
    ASSERT_NE(menu, nullptr);
    // Each pair links an object name, used only in the failure message, with the catalog entry
    // whose text the menu must offer.
    const std::pair<const char *, int> texts[] = {
        {"undoAction", Msg::EditUndo},
        {"redoAction", Msg::EditRedo},
        {"copyAction", Msg::EditCopy},
        {"pasteAction", Msg::EditPaste},
        {"clearAction", Msg::EditClear},
        {"fillDownAction", Msg::EditFillDown},
        {"duplicateAction", Msg::EditDuplicateSeries},
        {"deleteRowAction", Msg::DeleteRow},
        {"insertRowAction", Msg::InsertRow},
        {"copyRowAction", Msg::CopyRow},
        {"pasteRowAction", Msg::PasteRow},
        {"importReplaceAction", Msg::ImportCsvReplace},
        {"importAppendAction", Msg::ImportCsvAppend},
        {"exportAction", Msg::ExportCsv},
        {"the rule probe", Msg::ProbeCommand},
    };
    QStringList offered;
    for (const QAction *action : menu->actions())
        offered.append(action->text());
    for (const auto &[name, entry] : texts)
        EXPECT_TRUE(offered.contains(state.text(entry))) << name;
    // Picked from the menu: Duplicate on row 1, then Delete Row of row 2 after its question.
    pick(*menu, "duplicateAction");
    EXPECT_EQ(dialog->table().cell(2, Oid), QStringLiteral("1.3.6.1.4.1.2"));
    EXPECT_EQ(dialog->table().cell(3, Oid), rule(2)[Oid - 1]);
    // The menu is opened again, on row 2, to delete the copy just made.
    menu = openMenuAt(2, Oid);
    ASSERT_NE(menu, nullptr);
    prompts.expectQuestion(true);
    pick(*menu, "deleteRowAction");
    // The question names the row being deleted.
    EXPECT_EQ(prompts.texts(Kind::Question), QStringList{QStringLiteral("Are you sure to delete the Row number 2")});
    clickOk();
    // Duplicate and delete cancel out, so the saved rules are the two opened.
    expectSaved({rule(1), rule(2)});
}

TEST_F(SnmpBulkEditingTest, UndoOfDeleteRowPutsBackEveryColumnTheHiddenOneIncluded)
{
    Rows rows = {rule(1), rule(2), rule(3)};
    // OnCommand is the hidden column. A value set only there checks that undoing the delete
    // restores cells the grid never shows.
    rows[1][OnCommand - 1] = QStringLiteral("Y");
    open(rows);
    click(2, Oid);
    prompts.expectQuestion(true);
    QTest::mouseClick(widget<PictureButton>(*dialog, "deleteRowButton"), Qt::LeftButton);
    EXPECT_EQ(shown(2), (Rows{rows[0], rows[2]}));
    press(Qt::Key_Z, Qt::ControlModifier);
    clickOk();
    // Byte equality with the opening file proves the hidden Y came back with the row.
    EXPECT_EQ(readFileBytes(state.snmpManagerPath()).toStdString(), openingBytes.toStdString());
}

} // namespace

namespace {

TEST_F(SnmpBulkEditingTest, CtrlAAndAHeaderClickSelectWholeColumnsForOneClear)
{
    open({rule(1), rule(2), rule(3)});
    // A click on a column's header selects the column: Delete empties it in every row.
    QHeaderView *header = grid->horizontalHeader();
    // The click lands 5 pixels into the Community section, at half the header's height, in the
    // header viewport's coordinates.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(header->sectionViewportPosition(Community) + 5, header->height() / 2));
    // Lets the header click be handled before Delete is pressed.
    QApplication::processEvents();
    press(Qt::Key_Delete);
    Rows expected = {rule(1), rule(2), rule(3)};
    for (QStringList &row : expected)
        row[Community - 1].clear();
    EXPECT_EQ(shown(3), expected);

    // Ctrl+A and Delete leave only the ticks, the hidden column's among them.
    click(1, Oid);
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_Delete);
    for (QStringList &row : expected) {
        // Columns start at 1, leaving out Number, which shown() does not include. Only columns
        // that isCheckBox rejects are emptied.
        for (int column = 1; column < Count; ++column) {
            if (!dialog->table().isCheckBox(column))
                row[column - 1].clear();
        }
    }
    EXPECT_EQ(shown(3), expected);
    // Two undos for the two clears bring back the opening rules.
    press(Qt::Key_Z, Qt::ControlModifier);
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(shown(3), (Rows{rule(1), rule(2), rule(3)}));
}

} // namespace
