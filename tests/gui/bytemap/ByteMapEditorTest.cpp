/*
 * Drives the SNMP table dialog's byte map through real clicks and key presses. The fixture writes
 * three rules into a temporary configuration before the dialog is built, so every test starts from
 * the same table. The tests check that editing a cell updates the overlap findings, the summary
 * count, the byte colours and the hover hint straight away. They also check that clicking a byte
 * or a finding selects the matching grid rows. Tests that use the map call open() first. typeInto
 * asserts that the cell took the text, so later checks always see a committed edit.
 */
#include "core/lang/Msg.h"
#include "core/program/ProgramState.h"
#include "core/seams/Services.h"
#include "core/snmp/SnmpColumns.h"
#include "gui/bytemap/ByteMapView.h"
#include "gui/bytemap/ByteMapWindow.h"
#include "gui/snmp/GridTableModel.h"
#include "gui/snmp/GridView.h"
#include "gui/snmp/SnmpTableDialog.h"
#include "gui/widgets/PictureButton.h"
#include "support/ConfigurationDocuments.h"
#include "support/FakeEchoClient.h"
#include "support/FakeServices.h"
#include "support/HttpDoubles.h"
#include "support/RecordingProgramRunner.h"
#include "support/ScriptedPrompts.h"
#include "support/WidgetLookup.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace SnmpColumns;

// The SNMP editor over a table of two Get rules side by side (bytes 0..3 and 4..7 of 8 sent to
// the master) and one Set rule filling the 4 bytes received.
class ByteMapEditorTest : public ::testing::Test, protected FakeServices
{
protected:
    // programFolder is declared before state, so the temporary folder exists when state is rooted
    // in it, and each test gets its own configuration tree.
    ByteMapEditorTest() : state(programFolder.path())
    {
        // The built-in texts are the ones the finding, summary and hint strings below are compared
        // against.
        state.catalog.useDefaultTexts();
        // The configuration folder is created before it is opened, and parGenPath and
        // snmpManagerPath are only called after the open.
        QDir().mkpath(state.configurationFolder(QStringLiteral("Plant")));
        state.openConfiguration(QStringLiteral("Plant"));
        // NB_IN of 4 and NB_OUT of 8 give the two area sizes the class comment names: 4 bytes
        // received and 8 bytes sent to the master.
        writeParGenDocument(state.parGenPath(),
                            editorParGen({{"PROFIBUS_Slave_NB_IN", "4"}, {"PROFIBUS_Slave_NB_OUT", "8"}}));
        // Row 1 gives no OID or Position and takes editorRow's defaults for them; the hint test
        // later finds its OID there. Rows 1 and 2 are 4-byte Get rules at 0 and 4, so they touch
        // without sharing a byte. Row 3 is the Set rule.
        writeSnmpManagerDocument(state.snmpManagerPath(),
                                 {editorRow({{"Number_Bytes", "4"}, {"Mnemonic", "Level"}}),
                                  editorRow({{"OID", "1.3.6.1.2.1.1.6.0"}, {"Position", "4"}, {"Number_Bytes", "4"}}),
                                  editorRow({{"OID", "1.3.6.1.2.1.1.7.0"}, {"Mode", "Set"}, {"Number_Bytes", "4"}})});
        // WA_DontShowOnScreen lets show() make the dialog visible to Qt without putting a window
        // on the display.
        dialog = std::make_unique<SnmpTableDialog>(state, services, nullptr);
        dialog->setAttribute(Qt::WA_DontShowOnScreen);
    }

    void open()
    {
        // A failed ASSERT inside this void helper returns from open() only; gtest has already
        // marked the test failed, but the test body keeps running.
        ASSERT_TRUE(dialog->prepareToShow());
        dialog->show();
        // Activating the dialog gives the simulated click and the later key presses a focused
        // window to land in.
        QApplication::setActiveWindow(dialog.get());
        QTest::mouseClick(&dialog->byteMapButton(), Qt::LeftButton);
        // The map only becomes visible through the button click, so this checks that the click
        // reached it.
        ASSERT_TRUE(dialog->byteMap().isVisible());
    }

    // Tests name cells by table row and column. selectedRows maps grid indexes back the same way,
    // through GridTableModel::tableRow.
    QModelIndex index(int row, int column) { return dialog->model().indexOf(row, column); }
    // Types a value over a cell as a user does: click it, F2, select the old text, type, Enter.
    void typeInto(int row, int column, const QString &text)
    {
        GridView *grid = widget<GridView>(*dialog, "grid");
        QApplication::setActiveWindow(dialog.get()); // where a real click into the grid puts it
        // Scrolling first makes visualRect return the cell's on-screen rectangle for the click.
        grid->scrollTo(index(row, column));
        // A click on the current cell would start the view's own delayed edit; F2 is enough there.
        if (grid->currentIndex() != index(row, column))
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index(row, column)).center());
        // F2 opens an editor on the current cell, and that editor takes the focus the next lines
        // rely on.
        QTest::keyClick(grid, Qt::Key_F2);
        // The focus widget must be a new editor, not the grid itself; otherwise the keys below
        // would go to the grid.
        QWidget *editor = QApplication::focusWidget();
        ASSERT_NE(editor, nullptr);
        ASSERT_NE(editor, grid);
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        // Lets any queued work from the commit run before the cell is read back and before the
        // caller inspects the map.
        QApplication::processEvents();
        ASSERT_EQ(dialog->table().cell(row, column), text) << dialog->table().cell(row, column).toStdString();
    }
    QStringList findings() const
    {
        QStringList texts;
        // Reads the findings in the list's own order, so a comparison also checks their order.
        for (int i = 0; i < dialog->byteMap().findingsList()->count(); ++i)
            texts.append(dialog->byteMap().findingsList()->item(i)->text());
        return texts;
    }
    QVector<int> selectedRows() const
    {
        QVector<int> rows;
        // selectedRows gives one index per fully selected row. These are turned into table rows
        // and sorted, so comparisons ignore the order of selection.
        for (const QModelIndex &selected : widget<GridView>(*dialog, "grid")->selectionModel()->selectedRows())
            rows.append(GridTableModel::tableRow(selected));
        std::sort(rows.begin(), rows.end());
        return rows;
    }

    QTemporaryDir programFolder;
    ProgramState state;
    std::unique_ptr<SnmpTableDialog> dialog;
};

TEST_F(ByteMapEditorTest, AnEditShowsTheOverlapAtOnceAndMendingItClearsIt)
{
    open();
    ByteMapView *view = dialog->byteMap().view();
    EXPECT_EQ(findings(), QStringList());
    EXPECT_EQ(dialog->byteMapSummary().text(), QStringLiteral("Byte map: 0 errors, 0 warnings"));
    // Byte 5 is covered by row 2 alone here. Its colour is kept so the test can check it comes
    // back once the overlap is mended.
    const QColor secondRule = view->byteColour(MappedRule::Area::ToMaster, 5);

    // With 6 bytes, row 1 covers bytes 0..5, and row 2 covers 4..7, so bytes 4 and 5 are claimed
    // twice. That gives exactly one error naming rows 1, 2 and bytes 4..5.
    typeInto(1, NumBytes, QStringLiteral("6"));
    EXPECT_EQ(findings(), QStringList({QStringLiteral("Error - rows 1, 2; bytes 4..5 to the master: rules that send "
                                                      "data to the master write the same bytes")}));
    EXPECT_EQ(dialog->byteMapSummary().text(), QStringLiteral("Byte map: 1 errors, 0 warnings"));
    // An overlapped byte is drawn in the error colour instead of its rule's own colour.
    EXPECT_EQ(view->byteColour(MappedRule::Area::ToMaster, 5), QColor(220, 40, 40));
    EXPECT_NE(view->byteColour(MappedRule::Area::ToMaster, 5), secondRule);
    // The hint over a shared byte lists both rules: row 1 by mnemonic, agent and OID, and row 2 by
    // its name.
    const QString hint = view->hintAt(view->byteRect(MappedRule::Area::ToMaster, 5).center());
    EXPECT_TRUE(hint.contains(QStringLiteral("Row 1: Level, agent 192.168.1.20, OID 1.3.6.1.2.1.1.5.0")))
        << hint.toStdString();
    EXPECT_TRUE(hint.contains(QStringLiteral("Row 2: System name"))) << hint.toStdString();

    // Back at 4 bytes, rows 1 and 2 meet at bytes 3 and 4 without sharing one, so the finding, the
    // error count and the red all go away.
    typeInto(1, NumBytes, QStringLiteral("4"));
    EXPECT_EQ(findings(), QStringList());
    EXPECT_EQ(dialog->byteMapSummary().text(), QStringLiteral("Byte map: 0 errors, 0 warnings"));
    EXPECT_EQ(view->byteColour(MappedRule::Area::ToMaster, 5), secondRule);
    dialog->reject();
}

TEST_F(ByteMapEditorTest, AClickOnAByteSelectsItsRuleInTheGrid)
{
    open();
    ByteMapView *view = dialog->byteMap().view();
    // Byte 2 of the area from the master lies only in row 3's 4-byte Set rule. So the grid's
    // current row and its only selected row both become table row 3.
    QTest::mouseClick(view, Qt::LeftButton, {}, view->byteRect(MappedRule::Area::FromMaster, 2).center());
    EXPECT_EQ(GridTableModel::tableRow(widget<GridView>(*dialog, "grid")->currentIndex()), 3);
    EXPECT_EQ(selectedRows(), QVector<int>({3}));
    // Byte 5 to the master belongs to row 2 alone (bytes 4..7). The selection is replaced, not
    // extended.
    QTest::mouseClick(view, Qt::LeftButton, {}, view->byteRect(MappedRule::Area::ToMaster, 5).center());
    EXPECT_EQ(selectedRows(), QVector<int>({2}));
    dialog->reject();
}

TEST_F(ByteMapEditorTest, ADoubleClickOnAFindingSelectsItsRows)
{
    open();
    typeInto(1, NumBytes, QStringLiteral("6"));
    QListWidget *list = dialog->byteMap().findingsList();
    // MatchContains finds the single finding that names rows 1, 2 without depending on its full
    // wording.
    const auto found = list->findItems(QStringLiteral("rows 1, 2"), Qt::MatchContains);
    ASSERT_EQ(found.size(), 1) << findings().join(QLatin1Char('\n')).toStdString();
    list->scrollToItem(found[0]);
    const QPoint centre = list->visualItemRect(found[0]).center();
    // A single click comes first and then the double click, as a user makes them. The double click
    // selects both rows the finding names.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
    EXPECT_EQ(selectedRows(), QVector<int>({1, 2}));
    dialog->reject();
}

TEST_F(ByteMapEditorTest, F9OpensTheMapAndTheEditorKeepsItsLayout)
{
    // Opened without open(), so the map starts hidden and the test can see F9 show it.
    ASSERT_TRUE(dialog->prepareToShow());
    dialog->show();
    QApplication::setActiveWindow(dialog.get());
    EXPECT_FALSE(dialog->byteMap().isVisible());
    // The grid gets the key, as it does when the user works in the table.
    QTest::keyClick(widget<GridView>(*dialog, "grid"), Qt::Key_F9);
    EXPECT_TRUE(dialog->byteMap().isVisible());
    // The button and the count sit in the title panel, clear of the six buttons along the bottom.
    EXPECT_EQ(dialog->byteMapButton().parentWidget(), widget<QWidget>(*dialog, "titleBar"));
    EXPECT_EQ(dialog->byteMapSummary().parentWidget(), widget<QWidget>(*dialog, "titleBar"));
    // Exactly six buttons stay in the bottom bar, so the map button has not been added among them.
    EXPECT_EQ(widget<QWidget>(*dialog, "buttonBar")->findChildren<PictureButton *>().size(), 6);
    EXPECT_EQ(dialog->byteMapButton().text(), state.text(Msg::ByteMapButton));
    dialog->reject();
}

} // namespace
