#pragma once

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
#include "support/WidgetLookup.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDir>
#include <QHeaderView>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

// The SNMP access table editor opened on a document of valid rules, driven as a user drives it:
// clicks on the grid's viewport, keys with their modifiers, the context menu; then OK, and the
// saved document is compared with one written from the table the user meant.
namespace SnmpEditorFixture {

using namespace SnmpColumns;
using Kind = ScriptedPrompts::Kind;
using Rows = QVector<QStringList>;

// A valid enabled rule, different in every column for every n.
inline QStringList rule(int n)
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

inline GridTable tableOf(const Rows &rows)
{
    GridTable table = createTable();
    resetRows(table);
    for (int i = 0; i < rows.size(); ++i) {
        for (int column = 1; column < Count; ++column)
            table.setCell(i + 1, column, rows[i][column - 1]);
    }
    return table;
}

class SnmpEditorTest : public ::testing::Test, protected FakeServices
{
protected:
    SnmpEditorTest()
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
        SnmpManagerDocument::save(tableOf(rows), state.snmpManagerPath());
        openingBytes = readFileBytes(state.snmpManagerPath());
        dialog = std::make_unique<SnmpTableDialog>(state, services, nullptr);
        ASSERT_TRUE(dialog->prepareToShow());
        ASSERT_TRUE(showActive(*dialog));
        grid = widget<GridView>(*dialog, "grid");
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
        QTest::mouseClick(widget<PictureButton>(*dialog, "okButton"), Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_FALSE(dialog->isVisible()) << prompts.texts().join(QLatin1Char('\n')).toStdString();
    }
    // The document OK saved is the one the same rows give when saved straight from a table.
    void expectSaved(const Rows &rows)
    {
        const QString expectedPath = programFolder.filePath(QStringLiteral("expected.xml"));
        SnmpManagerDocument::save(tableOf(rows), expectedPath);
        EXPECT_EQ(readFileBytes(state.snmpManagerPath()), readFileBytes(expectedPath));
    }

    QTemporaryDir programFolder;
    ProgramState state{programFolder.path()};
    std::unique_ptr<SnmpTableDialog> dialog;
    GridView *grid = nullptr;
    QByteArray openingBytes;
};

} // namespace SnmpEditorFixture
