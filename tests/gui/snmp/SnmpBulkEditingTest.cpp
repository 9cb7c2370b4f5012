#include "core/lang/Msg.h"
#include "core/program/ProgramState.h"
#include "core/snmp/GridTable.h"
#include "core/snmp/SnmpColumns.h"
#include "core/snmp/SnmpManagerDocument.h"
#include "gui/KeyboardTyping.h"
#include "gui/snmp/GridTableModel.h"
#include "gui/snmp/GridView.h"
#include "gui/snmp/SnmpTableDialog.h"
#include "gui/widgets/PictureButton.h"
#include "support/FakeServices.h"
#include "support/TestFiles.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// The bulk editing of the SNMP access table driven as a user drives it: clicks on the grid's
// viewport, keys with their modifiers, the system clipboard and the context menu; then OK, and
// the saved document is compared with one written from the table the user meant.

namespace {

using namespace SnmpColumns;
using Kind = ScriptedPrompts::Kind;
using Rows = QVector<QStringList>;

// A valid enabled rule, different in every column for every n.
QStringList rule(int n)
{
    return {QStringLiteral("Y"),
            QStringLiteral("10.0.%1.%2").arg(n / 200).arg(n % 200 + 1),
            QStringLiteral("2"),
            QStringLiteral("Public"),
            QStringLiteral("1.3.6.1.4.1.%1").arg(n),
            QStringLiteral("Int"),
            QStringLiteral("Get"),
            QStringLiteral("N"),
            n % 2 ? QStringLiteral("Y") : QStringLiteral("N"),
            QStringLiteral("Y"),
            QStringLiteral("%1").arg(1000 + n),
            QStringLiteral("%1").arg(n * 2 % 240),
            QStringLiteral("2"),
            QStringLiteral("None"),
            QStringLiteral("tag %1").arg(n)};
}

GridTable tableOf(const Rows &rows)
{
    GridTable table = createTable();
    resetRows(table);
    for (int i = 0; i < rows.size(); ++i) {
        for (int column = 1; column < Count; ++column)
            table.setCell(i + 1, column, rows[i][column - 1]);
    }
    return table;
}

class SnmpBulkEditingTest : public ::testing::Test, protected FakeServices
{
protected:
    SnmpBulkEditingTest()
    {
        state.catalog.useDefaultTexts();
        QDir().mkpath(state.configurationFolder(QStringLiteral("Plant")));
        state.openConfiguration(QStringLiteral("Plant"));
    }
    void TearDown() override
    {
        if (dialog && dialog->isVisible())
            dialog->reject();
    }

    // Saves `rows` as the document and opens the editor on it, the keyboard in the grid.
    void open(const Rows &rows)
    {
        SnmpManagerDocument::save(tableOf(rows), state.SnmpManagerPath);
        openingBytes = readFileBytes(state.SnmpManagerPath);
        dialog = std::make_unique<SnmpTableDialog>(state, services, nullptr);
        ASSERT_TRUE(dialog->prepareToShow());
        ASSERT_TRUE(showActive(*dialog));
        grid = dialog->m_grid;
        grid->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), grid);
    }
    QModelIndex index(int row, int column) { return dialog->model().indexOf(row, column); }
    void click(int row, int column, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
               Qt::MouseButton button = Qt::LeftButton)
    {
        grid->scrollTo(index(row, column));
        QTest::mouseClick(grid->viewport(), button, modifiers, grid->visualRect(index(row, column)).center());
        QApplication::processEvents();
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        QApplication::processEvents();
    }
    QMenu *openMenuAt(int row, int column)
    {
        // The press selects the cell; the window system then asks for the menu.
        click(row, column, Qt::NoModifier, Qt::RightButton);
        const QPoint position = grid->visualRect(index(row, column)).center();
        QContextMenuEvent request(QContextMenuEvent::Mouse, position, grid->viewport()->mapToGlobal(position));
        QApplication::sendEvent(grid->viewport(), &request);
        QApplication::processEvents();
        auto *menu = grid->findChild<QMenu *>(QStringLiteral("gridMenu"));
        return menu && menu->isVisible() ? menu : nullptr;
    }
    void pick(QMenu &menu, const char *actionName)
    {
        auto *action = menu.findChild<QAction *>(QLatin1String(actionName));
        if (!action)
            action = dialog->findChild<QAction *>(QLatin1String(actionName));
        ASSERT_NE(action, nullptr) << actionName;
        ASSERT_TRUE(menu.actions().contains(action)) << actionName;
        QTest::mouseClick(&menu, Qt::LeftButton, Qt::NoModifier, menu.actionGeometry(action).center());
        QApplication::processEvents();
    }
    // Rows 1 .. count of the table as the editor holds it, data columns only.
    Rows shown(int count = 8)
    {
        Rows rows;
        for (int row = 1; row <= count; ++row) {
            QStringList cells;
            for (int column = 1; column < Count; ++column)
                cells.append(dialog->table().cell(row, column));
            rows.append(cells);
        }
        return rows;
    }
    void clickOk()
    {
        QTest::mouseClick(dialog->m_okButton, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_FALSE(dialog->isVisible()) << prompts.texts().join(QLatin1Char('\n')).toStdString();
    }
    // The document OK saved is the one the same rows give when saved straight from a table.
    void expectSaved(const Rows &rows)
    {
        const QString expectedPath = programFolder.filePath(QStringLiteral("expected.xml"));
        SnmpManagerDocument::save(tableOf(rows), expectedPath);
        EXPECT_EQ(readFileBytes(state.SnmpManagerPath), readFileBytes(expectedPath));
    }

    QTemporaryDir programFolder;
    ProgramState state{programFolder.path()};
    std::unique_ptr<SnmpTableDialog> dialog;
    GridView *grid = nullptr;
    QByteArray openingBytes;
};

TEST_F(SnmpBulkEditingTest, EveryKindOfStepUndoesOneByOneToTheOpeningAndRedoesAgain)
{
    open({rule(1), rule(2), rule(3), rule(4)});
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
            click(3, Time);
            press(Qt::Key_Left);
            press(Qt::Key_Space);
        },
        [&] { // Delete Row after its question
            click(2, Oid);
            prompts.expectQuestion(true);
            QTest::mouseClick(dialog->m_deleteRowButton, Qt::LeftButton);
        },
        [&] { // Insert Row
            click(1, Oid);
            QTest::mouseClick(dialog->m_insertRowButton, Qt::LeftButton);
        },
        [&] { // Copy Row then Paste Row over the blank row, which asks nothing
            click(2, Oid);
            QTest::mouseClick(dialog->m_copyRowButton, Qt::LeftButton);
            click(1, Oid);
            QTest::mouseClick(dialog->m_pasteRowButton, Qt::LeftButton);
        },
        [&] { // a clear
            click(3, IpAddress);
            click(4, Community, Qt::ShiftModifier);
            press(Qt::Key_Delete);
        },
        [&] { // a fill
            click(1, Oid);
            click(4, Oid, Qt::ShiftModifier);
            press(Qt::Key_D, Qt::ControlModifier);
        },
    };
    for (const auto &step : steps) {
        step();
        ASSERT_NE(shown(), states.back()) << "step " << states.size() << " changed nothing";
        states.push_back(shown());
    }
    EXPECT_TRUE(dialog->hasChanges());
    for (std::size_t i = states.size() - 1; i > 0; --i) {
        press(Qt::Key_Z, Qt::ControlModifier);
        ASSERT_EQ(shown(), states[i - 1]) << "undo to state " << i - 1;
    }
    // Back at the opening nothing is left to lose, so Escape would not ask.
    EXPECT_FALSE(dialog->hasChanges());
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(shown(), states.front());
    for (std::size_t i = 1; i < states.size(); ++i) {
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
    typeKeys(QStringLiteral("changed\t"));
    click(2, Oid);
    press(Qt::Key_Backspace);
    ASSERT_TRUE(dialog->hasChanges());
    press(Qt::Key_Z, Qt::ControlModifier);
    press(Qt::Key_Z, Qt::ControlModifier);
    clickOk();
    EXPECT_EQ(readFileBytes(state.SnmpManagerPath), openingBytes);

    open({rule(1)});
    click(1, Mnemonic);
    typeKeys(QStringLiteral("changed\t"));
    press(Qt::Key_Z, Qt::ControlModifier);
    press(Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(prompts.shown().empty());
}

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
    press(GetParam().key);
    Rows expected = {rule(1), rule(2), rule(3)};
    for (int row = 0; row < 2; ++row) {
        for (const int column : {Type, Mode})
            expected[row][column - 1].clear();
    }
    expected[2][Mnemonic - 1].clear();
    EXPECT_EQ(shown(3), expected);
    // One step takes the whole clear back.
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(shown(3), (Rows{rule(1), rule(2), rule(3)}));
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
    click(1, Community);
    typeKeys(QStringLiteral("plant7\t"));
    click(1, Community);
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

TEST_F(SnmpBulkEditingTest, DuplicateInsertsTheSelectedRowsWithTheNextNumbersBelowThem)
{
    open({rule(1), rule(2), rule(3)});
    // Rows 1 and 2 by their row numbers, then the next block twice.
    click(1, Number);
    click(2, Number, Qt::ShiftModifier);
    press(Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    press(Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    Rows expected = {rule(1), rule(2)};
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
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(shown(5), expected.mid(0, 4) + Rows{rule(3)});
    press(Qt::Key_Y, Qt::ControlModifier);
    clickOk();
    expectSaved(expected);
}

TEST_F(SnmpBulkEditingTest, DuplicateNeverPushesRulesOffTheEndOfTheTable)
{
    Rows full;
    for (int n = 1; n <= 511; ++n)
        full.append(rule(n));
    open(full);
    click(510, Number);
    click(511, Number, Qt::ShiftModifier);
    prompts.expect(Kind::Error);
    press(Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(prompts.texts(), QStringList{state.text(Msg::DuplicateNoRoom).arg(2)});
    EXPECT_FALSE(dialog->hasChanges());
    // One copy fits in the blank last row.
    click(511, Number);
    press(Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(dialog->table().cell(512, Oid), QStringLiteral("1.3.6.1.4.1.512"));
}

TEST_F(SnmpBulkEditingTest, TheContextMenuOffersEveryCommandInTheCatalogsWords)
{
    open({rule(1), rule(2)});
    QMenu *menu = openMenuAt(1, Oid);
    ASSERT_NE(menu, nullptr);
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
    menu = openMenuAt(2, Oid);
    ASSERT_NE(menu, nullptr);
    prompts.expectQuestion(true);
    pick(*menu, "deleteRowAction");
    EXPECT_EQ(prompts.texts(Kind::Question), QStringList{QStringLiteral("Are you sure to delete the Row number 2")});
    clickOk();
    expectSaved({rule(1), rule(2)});
}

TEST_F(SnmpBulkEditingTest, UndoOfDeleteRowPutsBackEveryColumnTheHiddenOneIncluded)
{
    Rows rows = {rule(1), rule(2), rule(3)};
    rows[1][OnCommand - 1] = QStringLiteral("Y");
    open(rows);
    click(2, Oid);
    prompts.expectQuestion(true);
    QTest::mouseClick(dialog->m_deleteRowButton, Qt::LeftButton);
    EXPECT_EQ(shown(2), (Rows{rows[0], rows[2]}));
    press(Qt::Key_Z, Qt::ControlModifier);
    clickOk();
    EXPECT_EQ(readFileBytes(state.SnmpManagerPath).toStdString(), openingBytes.toStdString());
}

} // namespace
