/*
 * Checks the SNMP access table editor through its model, its grid view and its picture buttons,
 * with the message boxes replaced by the scripted prompts of FakeServices, which record each text
 * shown and give the scripted answer. Each test gets a fresh ProgramState over a temporary program
 * folder with the configuration "Plant" opened, and a dialog that can be shown without reaching
 * the screen. prepareToShow loads the manager document and the byte counts from the parameter
 * document and must come before any cell is read. OK checks the rows, may ask about dropped rows,
 * and only then writes snmpManagerPath, whose bytes the tests compare. The last test reaches the
 * same editor through the main window's button.
 */
#include "gui/snmp/SnmpTableDialog.h"
#include "core/lang/Msg.h"
#include "core/program/ProgramState.h"
#include "core/seams/ProgramRunner.h"
#include "core/seams/Services.h"
#include "core/snmp/SnmpColumns.h"
#include "core/snmp/SnmpManagerDocument.h"
#include "gui/AppHarness.h"
#include "gui/main/AppWindows.h"
#include "gui/main/MainWindow.h"
#include "gui/snmp/GridTableModel.h"
#include "gui/snmp/GridView.h"
#include "gui/widgets/PictureButton.h"
#include "support/FakeEchoClient.h"
#include "support/FakeServices.h"
#include "support/HttpDoubles.h"
#include "support/RecordingProgramRunner.h"
#include "support/ScriptedPrompts.h"
#include "support/TestFiles.h"
#include "support/WidgetLookup.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace SnmpColumns;
using Kind = ScriptedPrompts::Kind;

// Fixture shared by the dialog tests; the dialog is built once per test, so a test that calls
// prepareToShow again reuses it the way a second opening would.
class SnmpTableDialogTest : public ::testing::Test, protected FakeServices
{
protected:
    // state is built from programFolder.path(), which works only because programFolder is
    // declared, and so constructed, before state.
    SnmpTableDialogTest() : state(programFolder.path())
    {
        state.catalog.useDefaultTexts();
        QDir().mkpath(state.configurationFolder(QStringLiteral("Plant")));
        state.openConfiguration(QStringLiteral("Plant"));
        dialog = std::make_unique<SnmpTableDialog>(state, services, nullptr);
        // Lets show() make the dialog visible, so key and popup behaviour runs, without a window
        // appearing on screen.
        dialog->setAttribute(Qt::WA_DontShowOnScreen);
    }

    // Reads the table's stored text directly, so a check box cell gives "Y" or "N" rather than a
    // check state.
    QString cell(int row, int column) { return dialog->table().cell(row, column); }
    QModelIndex index(int row, int column) { return dialog->model().indexOf(row, column); }
    // Edits go through the model as a delegate's commit would, and the assertion fails the test if
    // the model refuses the value.
    void setCell(int row, int column, const QString &text)
    {
        ASSERT_TRUE(dialog->model().setData(index(row, column), text, Qt::EditRole));
    }
    // Fills a row that passes OK's checks. The six values land in consecutive columns starting at
    // IpAddress, ending with Mode set to Get; Enable keeps its default "Y".
    void setValidRule(int row)
    {
        const QStringList values = {"10.0.0.1", "2", "Public", "1.3.6.1.2.1.1.5.0", "Int", "Get"};
        for (int i = 0; i < values.size(); ++i)
            setCell(row, IpAddress + i, values[i]);
        // OnTimer is set by check state, the way the view sets it, not by writing "Y" as text.
        dialog->model().setData(index(row, OnTimer), Qt::Checked, Qt::CheckStateRole);
        setCell(row, Time, QStringLiteral("1000"));
        setCell(row, Position, QStringLiteral("0"));
        setCell(row, NumBytes, QStringLiteral("2"));
        setCell(row, ConvertFrom, QStringLiteral("None"));
    }
    // Delivers a key press synchronously to the given widget, with no release and no dependence on
    // keyboard focus.
    void pressKey(QWidget *target, int key)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
    }
    // Opens the column's editor as a lasting index widget and returns it as a combo box, or null
    // when the delegate made some other editor.
    QComboBox *openCombo(int row, int column)
    {
        widget<GridView>(*dialog, "grid")->openPersistentEditor(index(row, column));
        return qobject_cast<QComboBox *>(widget<GridView>(*dialog, "grid")->indexWidget(index(row, column)));
    }
    QStringList items(const QComboBox *combo)
    {
        QStringList result;
        for (int i = 0; i < combo->count(); ++i)
            result.append(combo->itemText(i));
        return result;
    }

    QTemporaryDir programFolder;
    ProgramState state;
    std::unique_ptr<SnmpTableDialog> dialog;
};

// The edit made before prepareToShow must be gone afterwards: preparing resets all 512 rows to
// their number and a ticked Enable, even with no document on disk.
TEST_F(SnmpTableDialogTest, OpensWithoutADocumentOnNumberedTickedRowsAndSavesAnEmptyTable)
{
    setCell(4, Mnemonic, QStringLiteral("left from the last opening"));
    ASSERT_TRUE(dialog->prepareToShow());
    EXPECT_EQ(dialog->model().rowCount(), 512);
    EXPECT_EQ(dialog->model().columnCount(), 16);
    for (int row = 1; row <= 512; ++row) {
        ASSERT_EQ(cell(row, Number), QString::number(row));
        ASSERT_EQ(cell(row, Enable), QStringLiteral("Y"));
        for (int column = IpAddress; column < Count; ++column)
            ASSERT_EQ(cell(row, column), QString()) << row << " " << column;
    }
    // The check state reads back both as the enum and as its int value, so the model's variant
    // type matters.
    const QVariant ticked = index(1, Enable).data(Qt::CheckStateRole);
    EXPECT_EQ(ticked.value<Qt::CheckState>(), Qt::Checked);
    EXPECT_EQ(ticked.toInt(), int(Qt::Checked));
    // Enable shows only its box, no "Y" text, and Mode, a drop-down column, has no check state at
    // all.
    EXPECT_FALSE(index(1, Enable).data(Qt::DisplayRole).isValid());
    EXPECT_EQ(index(1, OnTimer).data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Unchecked);
    EXPECT_FALSE(index(1, Mode).data(Qt::CheckStateRole).isValid());
    EXPECT_TRUE(widget<GridView>(*dialog, "grid")->isColumnHidden(OnCommand));

    // With no rule entered, OK saves an empty root element followed by the version comment.
    widget<PictureButton>(*dialog, "okButton")->click();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(readFileBytes(state.snmpManagerPath()), QByteArray("<SNMP_Agent_Access/><!--SW_VERSION = 1.000-->"));
}

TEST_F(SnmpTableDialogTest, ShowsTheColumnsWithTheirHeadersWidthsAndHintsOfTheVisibleColumns)
{
    ASSERT_TRUE(dialog->prepareToShow());
    const QAbstractItemModel &model = dialog->model();
    // Widths by column; the hidden OnCommand column's entry is not compared, since a hidden
    // section reports no width.
    const int widths[Count] = {40, 50, 90, 60, 106, 100, 65, 65, 75, 50, 65, 65, 75, 75, 95, 90};
    const int headers[Count] = {193, 194, 195, 196, 197, 198, 199, 200, 201, 202, 203, 204, 205, 206, 269, 207};
    // Hints by column; OnCMD is hidden and the row-number column has none.
    const int hints[Count] = {0, 208, 209, 210, 211, 212, 213, 214, 215, 0, 217, 218, 219, 220, 270, 221};
    for (int column = 0; column < Count; ++column) {
        if (column != OnCommand) {
            EXPECT_EQ(widget<GridView>(*dialog, "grid")->columnWidth(column), widths[column]) << column;
        }
        EXPECT_EQ(model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString(), state.text(headers[column]));
        // An entry of 0 means the header must have no tooltip.
        const QString hint = hints[column] ? state.text(hints[column]) : QString();
        EXPECT_EQ(model.headerData(column, Qt::Horizontal, Qt::ToolTipRole).toString(), hint) << column;
    }
    // The client area leaves out the hidden column's 50 pixels.
    EXPECT_EQ(dialog->width(), 1140);
    EXPECT_EQ(dialog->height(), 337);
    EXPECT_EQ(dialog->windowTitle(), state.text(Msg::SnmpTableTitle));
    EXPECT_EQ(widget<PictureButton>(*dialog, "deleteRowButton")->text(), state.text(Msg::DeleteRow));
    EXPECT_EQ(widget<PictureButton>(*dialog, "pasteRowButton")->toolTip(), state.text(Msg::PasteRowHint));
    EXPECT_EQ(widget<PictureButton>(*dialog, "copyRowButton")->geometry(), QRect(488, 6, 110, 28));
}

// Every attribute, the hidden On_Command included, must load into the table and be written back
// byte for byte, in the same attribute order and with the trailing version comment.
TEST_F(SnmpTableDialogTest, LoadsEveryColumnWithTheHiddenOneAndSavesItBack)
{
    const QByteArray document = "<SNMP_Agent_Access><row Enable=\"Y\" IP_Address=\"10.0.0.1\" Version=\"2\" "
                                "Community_String=\"Private\" OID=\"1.3.6\" Type=\"Int\" Mode=\"Set\" On_Change=\"Y\" "
                                "On_Command=\"Y\" On_Timer=\"N\" Time=\"\" Position=\"3\" Number_Bytes=\"4\" "
                                "ConvertFrom=\"Float * 100\" Mnemonic=\"valve\"/></SNMP_Agent_Access>"
                                "<!--SW_VERSION = 1.000-->";
    writeFileBytes(state.snmpManagerPath(), document);
    ASSERT_TRUE(dialog->prepareToShow());
    EXPECT_EQ(cell(1, OnCommand), QStringLiteral("Y"));
    EXPECT_EQ(index(1, Mnemonic).data().toString(), QStringLiteral("valve"));
    EXPECT_EQ(index(1, OnChange).data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Checked);

    // Removing the file first makes sure the compared bytes come from this OK and not from the
    // original file.
    QFile::remove(state.snmpManagerPath());
    widget<PictureButton>(*dialog, "okButton")->click();
    EXPECT_EQ(readFileBytes(state.snmpManagerPath()), document);
}

// A hand-edited Enable shows ticked exactly when the device image would take the row, and OK
// then checks it.
TEST_F(SnmpTableDialogTest, HandEditedEnableShowsAsTheImageReadsIt)
{
    // Row 1 has no Enable attribute, row 2 has a lowercase y padded with spaces, row 3 has "Y"
    // followed by non-ASCII bytes, row 4 has "N".
    writeFileBytes(state.snmpManagerPath(), "<SNMP_Agent_Access><row IP_Address=\"10.0.0.1\" OID=\"1..3\"/>"
                                            "<row Enable=\" y \" IP_Address=\"10.0.0.1\"/>"
                                            "<row Enable=\"Y\xC2\xA0\" IP_Address=\"10.0.0.1\"/>"
                                            "<row Enable=\"N\" IP_Address=\"10.0.0.1\"/></SNMP_Agent_Access>");
    ASSERT_TRUE(dialog->prepareToShow());
    const Qt::CheckState expected[] = {Qt::Checked, Qt::Checked, Qt::Unchecked, Qt::Unchecked};
    for (int row = 1; row <= 4; ++row)
        EXPECT_EQ(index(row, Enable).data(Qt::CheckStateRole).value<Qt::CheckState>(), expected[row - 1]) << row;

    // Row 1's OID "1..3" fails, and only one error is shown, naming row 1.
    prompts.expect(Kind::Error);
    widget<PictureButton>(*dialog, "okButton")->click();
    ASSERT_EQ(prompts.texts(Kind::Error).size(), 1);
    EXPECT_TRUE(prompts.texts(Kind::Error).first().startsWith(QStringLiteral("Error row 1")))
        << prompts.texts(Kind::Error).first().toStdString();
}

TEST_F(SnmpTableDialogTest, CheckBoxesStoreYAndNAndDropDownsOfferTheirChoices)
{
    ASSERT_TRUE(dialog->prepareToShow());
    GridTableModel &model = dialog->model();
    EXPECT_TRUE(model.flags(index(1, Enable)).testFlag(Qt::ItemIsUserCheckable));
    EXPECT_FALSE(model.flags(index(1, Enable)).testFlag(Qt::ItemIsEditable));
    EXPECT_FALSE(model.flags(index(1, Number)).testFlag(Qt::ItemIsEditable));
    // Unticking stores "N" in the cell, and ticking OnTimer stores "Y".
    ASSERT_TRUE(model.setData(index(1, Enable), Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_EQ(cell(1, Enable), QStringLiteral("N"));
    ASSERT_TRUE(model.setData(index(1, OnTimer), QVariant::fromValue(Qt::Checked), Qt::CheckStateRole));
    EXPECT_EQ(cell(1, OnTimer), QStringLiteral("Y"));
    // The space bar toggles the box through the view and its delegate.
    widget<GridView>(*dialog, "grid")->setCurrentIndex(index(2, OnChange));
    pressKey(widget<GridView>(*dialog, "grid"), Qt::Key_Space);
    EXPECT_EQ(cell(2, OnChange), QStringLiteral("Y"));
    pressKey(widget<GridView>(*dialog, "grid"), Qt::Key_Space);
    EXPECT_EQ(cell(2, OnChange), QStringLiteral("N"));

    // Only the community list accepts typed text; the other lists allow only their fixed choices.
    const struct
    {
        int column;
        bool editable;
        QStringList choices;
    } combos[] = {
        {Version, false, {"1", "2", "3"}},
        {Community, true, {"Public", "Private"}},
        {Type, false, {"String", "Int"}},
        {Mode, false, {"Get", "Set", "Trap"}},
        {ConvertFrom, false, {"None", "Float", "Float * 10", "Float * 100"}},
    };
    for (const auto &c : combos) {
        QComboBox *combo = openCombo(2, c.column);
        ASSERT_NE(combo, nullptr) << c.column;
        EXPECT_EQ(combo->isEditable(), c.editable) << c.column;
        EXPECT_EQ(items(combo), c.choices) << c.column;
    }
    // An empty Mode cell opens its list with nothing selected.
    EXPECT_EQ(qobject_cast<QComboBox *>(widget<GridView>(*dialog, "grid")->indexWidget(index(2, Mode)))->currentIndex(),
              -1);

    // Keys only move the choice shown; a pick with the mouse from the open list is committed at once.
    dialog->show();
    QComboBox *mode = qobject_cast<QComboBox *>(widget<GridView>(*dialog, "grid")->indexWidget(index(2, Mode)));
    // Down on the closed list moves the shown choice to Get but leaves the cell empty.
    QTest::keyClick(mode, Qt::Key_Down);
    EXPECT_EQ(mode->currentIndex(), 0);
    EXPECT_EQ(cell(2, Mode), QString());
    mode->showPopup();
    QAbstractItemView *list = mode->view();
    ASSERT_TRUE(list->isVisible());
    // Down twice in the open list, then Enter, picks Trap as a click on it would.
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(cell(2, Mode), QString());
    QTest::keyClick(list, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(cell(2, Mode), QStringLiteral("Trap"));
    // The community list also takes typed text.
    QComboBox *community =
        qobject_cast<QComboBox *>(widget<GridView>(*dialog, "grid")->indexWidget(index(2, Community)));
    community->setEditText(QStringLiteral("plant7"));
    // Calls the delegate's commit directly, as the view would when the editor closes.
    widget<GridView>(*dialog, "grid")->itemDelegate()->setModelData(community, &model, index(2, Community));
    EXPECT_EQ(cell(2, Community), QStringLiteral("plant7"));

    // A fixed list never writes a text of its own over one that is none of its choices.
    setCell(3, Type, QStringLiteral("Float"));
    // "Float" is not one of Type's choices, so the list opens with nothing selected, and
    // committing it leaves the text as it was.
    QComboBox *type = openCombo(3, Type);
    EXPECT_EQ(type->currentIndex(), -1);
    widget<GridView>(*dialog, "grid")->itemDelegate()->setModelData(type, &model, index(3, Type));
    EXPECT_EQ(cell(3, Type), QStringLiteral("Float"));
    dialog->hide();
}

TEST_F(SnmpTableDialogTest, PositionChoicesFollowTheByteCountsAtEachOpening)
{
    // The parameter document's slave input count becomes the manager's output bytes, and its
    // output count becomes the manager's input bytes.
    writeFileBytes(state.parGenPath(), "<Par_Gen><PROFIBUS_Slave_NB_IN>10</PROFIBUS_Slave_NB_IN>"
                                       "<PROFIBUS_Slave_NB_OUT>20</PROFIBUS_Slave_NB_OUT></Par_Gen>");
    ASSERT_TRUE(dialog->prepareToShow());
    EXPECT_EQ(dialog->byteCounts().managerOutputBytes, 10);
    EXPECT_EQ(dialog->byteCounts().managerInputBytes, 20);
    QComboBox *position = openCombo(1, Position);
    ASSERT_NE(position, nullptr);
    EXPECT_FALSE(position->isEditable());
    QStringList expected;
    // With the default Get mode the position list runs from 0 to one less than the 20 input bytes.
    for (int i = 0; i < 20; ++i)
        expected.append(QString::number(i));
    EXPECT_EQ(items(position), expected);
    // Closed so the row can be edited through the model below without a lasting editor on it.
    widget<GridView>(*dialog, "grid")->closePersistentEditor(index(1, Position));

    // A Set rule at 15 lies beyond the 10 bytes it takes from the master.
    setValidRule(1);
    setCell(1, Mode, QStringLiteral("Set"));
    setCell(1, Position, QStringLiteral("15"));
    prompts.expect(Kind::Error);
    widget<PictureButton>(*dialog, "okButton")->click();
    // A Set rule is limited by the 10 output bytes, so a position of 15 is out of range.
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Error row 1!! Position must be between 0 and 9")});

    writeFileBytes(state.parGenPath(), "<Par_Gen><PROFIBUS_Slave_NB_IN>0</PROFIBUS_Slave_NB_IN>"
                                       "<PROFIBUS_Slave_NB_OUT>0</PROFIBUS_Slave_NB_OUT></Par_Gen>");
    ASSERT_TRUE(dialog->prepareToShow());
    // With both counts 0, the position list has no choices.
    EXPECT_EQ(openCombo(1, Position)->count(), 0);
    QFile::remove(state.parGenPath());
    // With no parameter document, the input bytes fall back to 244, and the list holds positions 0
    // to 243.
    ASSERT_TRUE(dialog->prepareToShow());
    EXPECT_EQ(dialog->byteCounts().managerInputBytes, 244);
    EXPECT_EQ(openCombo(2, Position)->count(), 244);
}

TEST_F(SnmpTableDialogTest, PasteNeedsACopyMadeSinceThisOpening)
{
    ASSERT_TRUE(dialog->prepareToShow());
    setValidRule(1);
    widget<GridView>(*dialog, "grid")->setCurrentIndex(index(1, IpAddress));
    // The copy takes the current row's 15 data columns into the program-wide clipboard, whatever
    // cell of the row is current.
    widget<PictureButton>(*dialog, "copyRowButton")->click();
    EXPECT_EQ(state.rowClipboard.size(), 15);

    // The clipboard survives the reopening, the right to paste it does not.
    ASSERT_TRUE(dialog->prepareToShow());
    EXPECT_EQ(state.rowClipboard.size(), 15);
    widget<GridView>(*dialog, "grid")->setCurrentIndex(index(2, Oid));
    prompts.expect(Kind::Error);
    // Pasting with a clipboard left from the previous opening is refused with an error, and row 2
    // stays empty.
    widget<PictureButton>(*dialog, "pasteRowButton")->click();
    EXPECT_EQ(prompts.texts(), QStringList{state.text(Msg::CopyValidRowBeforePaste)});
    EXPECT_EQ(cell(2, IpAddress), QString());

    setValidRule(3);
    widget<GridView>(*dialog, "grid")->setCurrentIndex(index(3, Mnemonic));
    widget<PictureButton>(*dialog, "copyRowButton")->click();
    widget<GridView>(*dialog, "grid")->setCurrentIndex(index(2, Oid));
    // The whole copied row is pasted into the current row, not only the current cell, so the
    // address appears as well.
    widget<PictureButton>(*dialog, "pasteRowButton")->click();
    EXPECT_EQ(cell(2, Oid), QStringLiteral("1.3.6.1.2.1.1.5.0"));
    EXPECT_EQ(index(2, IpAddress).data().toString(), QStringLiteral("10.0.0.1"));
}

TEST_F(SnmpTableDialogTest, DeleteAsksWithTheRowNumberAndInsertDoesNot)
{
    ASSERT_TRUE(dialog->prepareToShow());
    setCell(2, Mnemonic, QStringLiteral("two"));
    setCell(3, Mnemonic, QStringLiteral("three"));
    widget<GridView>(*dialog, "grid")->setCurrentIndex(index(2, Mnemonic));

    // Answer No to the confirmation: the row stays as it was.
    prompts.expectQuestion(false);
    widget<PictureButton>(*dialog, "deleteRowButton")->click();
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Are you sure to delete the Row number 2")});
    EXPECT_EQ(cell(2, Mnemonic), QStringLiteral("two"));

    prompts.expectQuestion(true);
    widget<PictureButton>(*dialog, "deleteRowButton")->click();
    // After Yes, the rows below move up one, and row 512 is left blank, without even the default
    // "Y" in Enable.
    EXPECT_EQ(cell(2, Mnemonic), QStringLiteral("three"));
    EXPECT_EQ(index(2, Mnemonic).data().toString(), QStringLiteral("three"));
    EXPECT_EQ(cell(512, Enable), QString());

    // Insert asks nothing. It puts a blank row at the current row, pushes the rest down and
    // numbers the rows again.
    widget<PictureButton>(*dialog, "insertRowButton")->click();
    EXPECT_EQ(cell(2, Mnemonic), QString());
    EXPECT_EQ(cell(3, Mnemonic), QStringLiteral("three"));
    EXPECT_EQ(cell(2, Number), QStringLiteral("2"));
}

TEST_F(SnmpTableDialogTest, EnterJumpsToTheNextVisibleCellOnlyWithTheSettingOn)
{
    ASSERT_TRUE(dialog->prepareToShow());
    GridView *grid = widget<GridView>(*dialog, "grid");
    grid->setCurrentIndex(index(5, OnChange));

    // With the setting off, Return leaves the current cell where it is.
    state.settings.jumpFieldTables = false;
    pressKey(grid, Qt::Key_Return);
    EXPECT_EQ(grid->currentIndex(), index(5, OnChange));

    // Read at the key press: no reopening needed.
    state.settings.jumpFieldTables = true;
    pressKey(grid, Qt::Key_Return);
    EXPECT_EQ(grid->currentIndex(), index(5, OnTimer)) << "the hidden OnCMD column is passed over";
    pressKey(grid, Qt::Key_Enter);
    EXPECT_EQ(grid->currentIndex(), index(5, Time));

    grid->setCurrentIndex(index(5, Mnemonic));
    pressKey(grid, Qt::Key_Return);
    // From the last column the jump goes to Enable on the next row, skipping the row-number
    // column, and from row 512 it wraps to row 1.
    EXPECT_EQ(grid->currentIndex(), index(6, Enable));
    grid->setCurrentIndex(index(512, Mnemonic));
    pressKey(grid, Qt::Key_Return);
    EXPECT_EQ(grid->currentIndex(), index(1, Enable));

    // On the row-number column nothing moves, but the key is still taken.
    grid->setCurrentIndex(index(7, Number));
    pressKey(grid, Qt::Key_Return);
    EXPECT_EQ(grid->currentIndex(), index(7, Number));
}

TEST_F(SnmpTableDialogTest, EnterInACellEditorCommitsAndThenJumpsOnce)
{
    ASSERT_TRUE(dialog->prepareToShow());
    dialog->show();
    GridView *grid = widget<GridView>(*dialog, "grid");
    // One line-edit column, one editable list and one fixed list. Each is given a text and the
    // column that Enter should move to when the setting is on.
    const struct
    {
        int column;
        const char *text;
        int next;
    } cells[] = {{Oid, "1.3.6", Type}, {Community, "plant7", Oid}, {Mode, "Set", OnChange}};
    for (const bool jump : {false, true}) {
        state.settings.jumpFieldTables = jump;
        for (const auto &c : cells) {
            // Each pass uses its own row, so cells already committed in the first pass cannot
            // satisfy the second.
            const int row = jump ? 3 : 4;
            grid->setCurrentIndex(index(row, c.column));
            grid->edit(index(row, c.column));
            QWidget *editor = grid->indexWidget(index(row, c.column));
            ASSERT_NE(editor, nullptr) << c.column;
            QWidget *keyTarget = editor;
            if (auto *lineEdit = qobject_cast<QLineEdit *>(editor)) {
                lineEdit->setText(QString::fromLatin1(c.text));
            } else {
                auto *combo = qobject_cast<QComboBox *>(editor);
                ASSERT_NE(combo, nullptr);
                if (combo->isEditable()) {
                    combo->setEditText(QString::fromLatin1(c.text));
                    // An editable list takes keys in its inner line edit, so Return goes there.
                    keyTarget = combo->lineEdit();
                } else {
                    combo->setCurrentIndex(combo->findText(QString::fromLatin1(c.text)));
                }
            }
            pressKey(keyTarget, Qt::Key_Return);
            QApplication::processEvents();
            EXPECT_EQ(cell(row, c.column), QString::fromLatin1(c.text)) << c.column;
            // After Enter the cell holds the new text and the editor is closed. The current cell
            // has moved once to the next visible column only when the setting is on.
            EXPECT_EQ(grid->currentIndex(), index(row, jump ? c.next : c.column)) << c.column << " " << jump;
            EXPECT_EQ(grid->indexWidget(index(row, c.column)), nullptr) << "the editor closed";
        }
    }
    dialog->hide();
}

TEST_F(SnmpTableDialogTest, DoubleClickOnAHeaderFitsTheColumnOnlyWithTheSettingOn)
{
    ASSERT_TRUE(dialog->prepareToShow());
    const QString longText = QStringLiteral("A rather long description of this SNMP rule");
    setCell(9, Mnemonic, longText);
    const int before = widget<GridView>(*dialog, "grid")->columnWidth(Mnemonic);

    state.settings.autoSizeOnDoubleClick = false;
    // The header signal is emitted directly; with the setting off the width stays as it was.
    emit widget<GridView>(*dialog, "grid")->horizontalHeader()->sectionDoubleClicked(Mnemonic);
    EXPECT_EQ(widget<GridView>(*dialog, "grid")->columnWidth(Mnemonic), before);

    state.settings.autoSizeOnDoubleClick = true;
    GridView *grid = widget<GridView>(*dialog, "grid");
    grid->scrollTo(index(9, Mnemonic));
    // A double-click on a cell opens its editor but leaves the column width alone.
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index(9, Mnemonic)).center());
    grid->closePersistentEditor(index(9, Mnemonic));
    EXPECT_EQ(widget<GridView>(*dialog, "grid")->columnWidth(Mnemonic), before);
    emit widget<GridView>(*dialog, "grid")->horizontalHeader()->sectionDoubleClicked(Mnemonic);
    const int fitted = widget<GridView>(*dialog, "grid")->columnWidth(Mnemonic);
    EXPECT_GT(fitted, before);
    // The text shows whole in the room the style leaves it inside the cell's margins.
    QStyleOptionViewItem option;
    option.initFrom(widget<GridView>(*dialog, "grid")->viewport());
    option.widget = widget<GridView>(*dialog, "grid");
    option.font = widget<GridView>(*dialog, "grid")->font();
    option.rect = QRect(0, 0, fitted - 1, 22);
    option.text = longText;
    option.features = QStyleOptionViewItem::HasDisplay;
    const QRect textRoom =
        widget<GridView>(*dialog, "grid")
            ->style()
            ->subElementRect(QStyle::SE_ItemViewItemText, &option, widget<GridView>(*dialog, "grid"));
    EXPECT_GE(textRoom.width(), QFontMetrics(option.font).horizontalAdvance(longText));

    // A double-click on the border between two headers is one on the header row as well.
    widget<GridView>(*dialog, "grid")->setColumnWidth(Mnemonic, before);
    state.settings.autoSizeOnDoubleClick = false;
    emit widget<GridView>(*dialog, "grid")->horizontalHeader()->sectionHandleDoubleClicked(Mnemonic);
    EXPECT_EQ(widget<GridView>(*dialog, "grid")->columnWidth(Mnemonic), before);
    state.settings.autoSizeOnDoubleClick = true;
    emit widget<GridView>(*dialog, "grid")->horizontalHeader()->sectionHandleDoubleClicked(Mnemonic);
    // With the setting on, the border double-click gives the same width as the header
    // double-click.
    EXPECT_EQ(widget<GridView>(*dialog, "grid")->columnWidth(Mnemonic), fitted);
}

TEST_F(SnmpTableDialogTest, OkWithAFailingRowShowsOneErrorSavesNothingAndStaysOpen)
{
    ASSERT_TRUE(dialog->prepareToShow());
    dialog->show();
    setValidRule(1);
    // Row 2 has an address but no OID, so it fails first. Row 3's bad OID is never reported, since
    // only the first failing row is named.
    setCell(2, IpAddress, QStringLiteral("10.0.0.2"));
    setCell(3, IpAddress, QStringLiteral("10.0.0.3"));
    setCell(3, Oid, QStringLiteral("1..2"));
    prompts.expect(Kind::Error);
    widget<PictureButton>(*dialog, "okButton")->click();
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Error row 2!! OID string cannot be empty")});
    EXPECT_TRUE(dialog->isVisible());
    // Nothing is written when a row fails, and the edits are kept.
    EXPECT_FALSE(QFile::exists(state.snmpManagerPath()));
    EXPECT_EQ(cell(3, Oid), QStringLiteral("1..2"));
    dialog->hide();
}

TEST_F(SnmpTableDialogTest, RowsBelowTheFirstRowWithoutAnAddressAreDroppedOnlyAfterYes)
{
    ASSERT_TRUE(dialog->prepareToShow());
    dialog->show();
    setValidRule(1);
    setValidRule(2);
    // Row 3 has no address, so row 5 lies below it. Row 5's OID is not valid, yet it draws no
    // error, because it is not checked.
    setCell(5, IpAddress, QStringLiteral("10.0.0.5"));
    setCell(5, Oid, QStringLiteral("not checked"));

    prompts.expectQuestion(false);
    widget<PictureButton>(*dialog, "okButton")->click();
    ASSERT_EQ(prompts.texts(Kind::Question).size(), 1);
    // The question names the first row without an address and the first row below it that would be
    // lost.
    EXPECT_TRUE(prompts.texts().first().contains(QStringLiteral("(row 3)")));
    EXPECT_TRUE(prompts.texts().first().contains(QStringLiteral("Row 5 ")));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(QFile::exists(state.snmpManagerPath()));

    prompts.expectQuestion(true);
    // After Yes, only rows 1 and 2 are saved and the dialog closes as accepted.
    widget<PictureButton>(*dialog, "okButton")->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    const auto rows = SnmpManagerDocument::read(state.snmpManagerPath());
    ASSERT_EQ(rows.size(), 2);

    // Reopened, row 5 is gone.
    ASSERT_TRUE(dialog->prepareToShow());
    EXPECT_EQ(cell(5, IpAddress), QString());
    EXPECT_EQ(cell(2, IpAddress), QStringLiteral("10.0.0.1"));
}

TEST_F(SnmpTableDialogTest, TheDroppedRowsQuestionAndTheEmptyOidComeFromTheLanguage)
{
    // A translation may put the numbers in any order; a stray "%3" stays as written.
    state.catalog.applyLanguageFile("STR " + QByteArray::number(Msg::RowsBelowNotSaved) +
                                    " = Ab Zeile %2 geht verloren, Zeile %1 ist leer %3\r\n" + "STR " +
                                    QByteArray::number(Msg::OidEmpty) + " = !! OID leer\r\n");
    ASSERT_TRUE(dialog->prepareToShow());
    dialog->show();
    setValidRule(1);
    setCell(3, IpAddress, QStringLiteral("10.0.0.3"));
    prompts.expectQuestion(false);
    widget<PictureButton>(*dialog, "okButton")->click();
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Ab Zeile 3 geht verloren, Zeile 2 ist leer %3")});

    // Row 2 now has an address but no OID, so the translated empty-OID text follows "Error row 2".
    setCell(2, IpAddress, QStringLiteral("10.0.0.2"));
    prompts.expect(Kind::Error);
    widget<PictureButton>(*dialog, "okButton")->click();
    EXPECT_EQ(prompts.texts(Kind::Error), QStringList{QStringLiteral("Error row 2!! OID leer")});
    dialog->hide();
}

TEST_F(SnmpTableDialogTest, AFailedSaveIsReportedAndTheDialogStaysOpen)
{
    ASSERT_TRUE(dialog->prepareToShow());
    dialog->show();
    setValidRule(1);
    // A folder where the document should be: nothing can replace it.
    QDir().mkpath(state.snmpManagerPath());
    // The failed write is reported once as a failure naming the path with native separators. The
    // dialog stays open with the edits kept.
    prompts.expect(Kind::Failure);
    widget<PictureButton>(*dialog, "okButton")->click();
    ASSERT_EQ(prompts.texts(Kind::Failure).size(), 1);
    EXPECT_TRUE(prompts.texts().first().contains(QDir::toNativeSeparators(state.snmpManagerPath())));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(cell(1, IpAddress), QStringLiteral("10.0.0.1"));
    dialog->hide();
}

TEST_F(SnmpTableDialogTest, ADocumentThatIsNotWellFormedKeepsTheEditorClosed)
{
    // First a bad manager document, then a bad parameter document, the manager one having been
    // removed in the first pass. Either way exec returns Rejected without showing the editor, and
    // the failure names the file and the line of the error.
    for (const bool parameters : {false, true}) {
        const QString path = parameters ? state.parGenPath() : state.snmpManagerPath();
        writeFileBytes(path, "<root>\n<row>\n</root>");
        prompts.expect(Kind::Failure);
        EXPECT_EQ(dialog->exec(), QDialog::Rejected);
        ASSERT_EQ(prompts.texts().size(), 1);
        EXPECT_TRUE(prompts.texts().first().contains(QDir::toNativeSeparators(path)));
        EXPECT_TRUE(prompts.texts().first().contains(QStringLiteral("line 3")));
        EXPECT_FALSE(dialog->isVisible());
        prompts.clear();
        QFile::remove(path);
    }
}

TEST_F(SnmpTableDialogTest, CancelClosesAtOnceWithoutSaving)
{
    ASSERT_TRUE(dialog->prepareToShow());
    dialog->show();
    setValidRule(1);
    // Cancel asks nothing even with an edited row, and writes no document.
    widget<PictureButton>(*dialog, "cancelButton")->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_FALSE(QFile::exists(state.snmpManagerPath()));
}

} // namespace

namespace {

TEST(SnmpManagerAccessFromMainWindowTest, TheSnmpManagerButtonOpensTheEditorOnTheOpenConfiguration)
{
    // Starts the whole application with its windows, so the editor is the one the main window
    // owns.
    AppHarness app;
    AppWindows &windows = app.start();
    ProgramState &state = app.state;
    QDir().mkpath(state.configurationFolder(QStringLiteral("Plant")));
    state.openConfiguration(QStringLiteral("Plant"));
    writeFileBytes(state.snmpManagerPath(), "<SNMP_Agent_Access><row IP_Address=\"10.9.8.7\"/></SNMP_Agent_Access>");

    SnmpTableDialog &editor = windows.snmpTableDialog();
    editor.setAttribute(Qt::WA_DontShowOnScreen);
    bool shown = false;
    QString loaded;
    // The modal loop is left at once from inside.
    QTimer::singleShot(0, &editor, [&] {
        shown = editor.isVisible();
        loaded = editor.table().cell(1, IpAddress);
        editor.reject();
    });
    QTest::mouseClick(widget<PictureButton>(windows.main(), "snmpTableButton"), Qt::LeftButton);
    EXPECT_TRUE(shown);
    EXPECT_EQ(loaded, QStringLiteral("10.9.8.7"));
    // The editor loaded the document of the configuration open at the time of the click, and it is
    // hidden again after the reject.
    EXPECT_FALSE(editor.isVisible());
}

} // namespace
