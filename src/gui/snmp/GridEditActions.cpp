/*
 * Owns the rule grid's undo history and context menu, and carries out its bulk edits. Each command
 * is a QAction in the menu, and those with keys are also handed to the grid. Most handlers first
 * close any open cell editor, then work out a list of CellChange and pass it to apply, which turns
 * it into one GridCellsCommand on the undo stack. Edits made through the model take the same road
 * through the editCell hook. CSV import instead changes the table directly inside record, which
 * compares every data cell before and after to build the step.
 */
#include "gui/snmp/GridEditActions.h"

#include "core/common/DelimitedText.h"
#include "core/common/Errors.h"
#include "core/lang/MessageCatalog.h"
#include "core/lang/Msg.h"
#include "core/seams/Prompts.h"
#include "core/snmp/GridPaste.h"
#include "core/snmp/GridRows.h"
#include "core/snmp/GridTable.h"
#include "core/snmp/RuleCsv.h"
#include "core/snmp/RuleSeries.h"
#include "gui/snmp/GridCellsCommand.h"
#include "gui/snmp/GridTableModel.h"
#include "gui/snmp/GridView.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QItemSelection>
#include <QMenu>
#include <QMimeData>
#include <QUndoStack>

#include <algorithm>
#include <set>

GridEditActions::GridEditActions(GridTable &table, GridTableModel &model, GridView &grid, Prompts &prompts,
                                 const MessageCatalog &catalog, QObject *parent)
    : QObject(parent), m_table(table), m_model(model), m_grid(grid), m_prompts(prompts), m_catalog(catalog),
      m_history(new QUndoStack(this)), m_menu(new QMenu(&grid))
{
    m_menu->setObjectName(QStringLiteral("gridMenu"));
    m_undo = createAction("undoAction", {QKeySequence(Qt::CTRL | Qt::Key_Z)}, &GridEditActions::undo);
    m_redo =
        createAction("redoAction", {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
                     &GridEditActions::redo);
    m_menu->addSeparator();
    m_copy = createAction("copyAction", {QKeySequence(Qt::CTRL | Qt::Key_C)}, &GridEditActions::copySelection);
    m_paste = createAction("pasteAction", {QKeySequence(Qt::CTRL | Qt::Key_V)}, &GridEditActions::pasteAtCurrentCell);
    m_clear = createAction("clearAction", {QKeySequence(Qt::Key_Delete), QKeySequence(Qt::Key_Backspace)},
                           &GridEditActions::clearSelection);
    m_fillDown = createAction("fillDownAction", {QKeySequence(Qt::CTRL | Qt::Key_D)}, &GridEditActions::fillDown);
    m_duplicate = createAction("duplicateAction", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D)},
                               &GridEditActions::duplicateSelectedRows);
    m_menu->addSeparator();
    // Both import actions pass no slot, because importCsv needs its mode; each is wired to its own
    // lambda just below.
    m_importReplace = createAction("importReplaceAction", {}, nullptr);
    connect(m_importReplace, &QAction::triggered, this, [this] { importCsv(false); });
    m_importAppend = createAction("importAppendAction", {}, nullptr);
    connect(m_importAppend, &QAction::triggered, this, [this] { importCsv(true); });
    m_export = createAction("exportAction", {}, &GridEditActions::exportCsv);

    // Off at first because the history starts empty; after that the stack's canUndoChanged and
    // canRedoChanged signals keep them in step.
    m_undo->setEnabled(false);
    m_redo->setEnabled(false);
    connect(m_history, &QUndoStack::canUndoChanged, m_undo, &QAction::setEnabled);
    connect(m_history, &QUndoStack::canRedoChanged, m_redo, &QAction::setEnabled);

    m_grid.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&m_grid, &QWidget::customContextMenuRequested, this, &GridEditActions::showMenu);
    // Sends every edit made through the model, such as a typed cell or a ticked box, into apply,
    // so it becomes one undoable step instead of a direct write to the table.
    m_model.editCell = [this](int row, int column, const QString &text) { apply({{row, column, text}}); };
}

QAction *GridEditActions::createAction(const char *name, const QList<QKeySequence> &shortcuts,
                                       void (GridEditActions::*slot)())
{
    auto *action = new QAction(m_menu);
    action->setObjectName(QLatin1String(name));
    action->setShortcuts(shortcuts);
    // The grid answers the keys itself, and only while no cell editor has them.
    action->setShortcutContext(Qt::WidgetShortcut);
    action->setShortcutVisibleInContextMenu(true);
    if (slot)
        connect(action, &QAction::triggered, this, slot);
    m_menu->addAction(action);
    // Only actions with keys go to the grid; the import and export actions are reached through the
    // menu alone.
    if (!shortcuts.isEmpty())
        m_grid.addKeyAction(action);
    return action;
}

void GridEditActions::addMenuActions(const QList<QAction *> &actions)
{
    // The window's actions go between the grid's edit commands and the import/export group, with a
    // separator on each side.
    m_menu->insertSeparator(m_importReplace);
    m_menu->insertActions(m_importReplace, actions);
    m_menu->insertSeparator(m_importReplace);
}

QString GridEditActions::text(int entry) const
{
    return m_catalog.text(entry);
}

void GridEditActions::retranslate()
{
    m_undo->setText(text(Msg::EditUndo));
    m_redo->setText(text(Msg::EditRedo));
    m_copy->setText(text(Msg::EditCopy));
    m_paste->setText(text(Msg::EditPaste));
    m_clear->setText(text(Msg::EditClear));
    m_fillDown->setText(text(Msg::EditFillDown));
    m_duplicate->setText(text(Msg::EditDuplicateSeries));
    m_importReplace->setText(text(Msg::ImportCsvReplace));
    m_importAppend->setText(text(Msg::ImportCsvAppend));
    m_export->setText(text(Msg::ExportCsv));
}

void GridEditActions::clearHistory()
{
    // Clearing and then marking clean makes the empty history the unchanged state, so hasChanges
    // reads false until the next step is pushed.
    m_history->clear();
    m_history->setClean();
}

bool GridEditActions::hasChanges() const
{
    return !m_history->isClean();
}

void GridEditActions::showMenu(const QPoint &position)
{
    m_menu->popup(m_grid.viewport()->mapToGlobal(position));
}

void GridEditActions::apply(const QVector<CellChange> &changes)
{
    // create returns null when no cell would change, so retyping a cell's own text leaves no step
    // behind.
    if (std::unique_ptr<GridCellsCommand> command = GridCellsCommand::create(m_table, m_model, changes))
        m_history->push(command.release());
}

void GridEditActions::record(int firstRow, int lastRow, const std::function<void()> &change)
{
    // Clamped to the data rows, 1 to rowCount() - 1, and only columns from 1 are compared, so row
    // 0 and column 0 never enter a step.
    firstRow = std::max(firstRow, 1);
    lastRow = std::min(lastRow, m_table.rowCount() - 1);
    QVector<QString> before;
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = 1; column < m_table.columnCount(); ++column)
            before.append(m_table.cell(row, column));
    }
    change();
    // The second pass walks rows and columns in the same order as the first, so index i always
    // meets its own cell's old text. With 5 columns and firstRow 1, cell (3, 2) sits at (3 - 1) *
    // 4 + (2 - 1) = 9.
    QVector<GridCellsCommand::Cell> cells;
    qsizetype i = 0;
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = 1; column < m_table.columnCount(); ++column, ++i) {
            if (before[i] != m_table.cell(row, column))
                cells.append({row, column, before[i], m_table.cell(row, column)});
        }
    }
    if (cells.isEmpty())
        return;
    // Pushing redoes the change, which is already made, and tells the view once.
    m_history->push(new GridCellsCommand(m_table, m_model, std::move(cells)));
}

void GridEditActions::undo()
{
    // The open cell editor is closed first so its pending text is settled before the history
    // moves; most handlers below start the same way.
    m_grid.commitAndCloseEditor();
    m_history->undo();
}

void GridEditActions::redo()
{
    m_grid.commitAndCloseEditor();
    m_history->redo();
}

QVector<GridCell> GridEditActions::selectedCells() const
{
    QVector<GridCell> cells;
    // Column 0 and hidden columns are skipped, so a whole-row selection acts only on visible data
    // cells. If nothing is left, the current cell stands in, unless it too is in column 0.
    const QModelIndexList indexes = m_grid.selectionModel()->selectedIndexes();
    for (const QModelIndex &index : indexes) {
        if (index.column() > 0 && !m_grid.isColumnHidden(index.column()))
            cells.append({GridTableModel::tableRow(index), index.column()});
    }
    const QModelIndex current = m_grid.currentIndex();
    if (cells.isEmpty() && current.isValid() && current.column() > 0)
        cells.append({GridTableModel::tableRow(current), current.column()});
    return cells;
}

QVector<int> GridEditActions::selectedRows() const
{
    // A std::set sorts the rows and drops repeats, so they come back ascending and each only once;
    // duplicateSelectedRows relies on rows.back() being the lowest selected row on screen.
    std::set<int> rows;
    for (const GridCell &cell : selectedCells())
        rows.insert(cell.row);
    const QModelIndex current = m_grid.currentIndex();
    // Covers a current cell in column 0, which selectedCells leaves out.
    if (rows.empty() && current.isValid())
        rows.insert(GridTableModel::tableRow(current));
    return QVector<int>(rows.begin(), rows.end());
}

QVector<int> GridEditActions::visibleDataColumns(int fromColumn) const
{
    QVector<int> columns;
    // Never starts below column 1, whatever fromColumn is passed.
    for (int column = std::max(fromColumn, 1); column < m_table.columnCount(); ++column) {
        if (!m_grid.isColumnHidden(column))
            columns.append(column);
    }
    return columns;
}

void GridEditActions::clearSelection()
{
    m_grid.commitAndCloseEditor();
    apply(GridCellEdits::cleared(m_table, selectedCells()));
}

void GridEditActions::fillDown()
{
    m_grid.commitAndCloseEditor();
    apply(GridCellEdits::filledDown(m_table, selectedCells()));
}

void GridEditActions::duplicateSelectedRows()
{
    m_grid.commitAndCloseEditor();
    const QVector<int> rows = selectedRows();
    if (rows.isEmpty())
        return;
    // One copy per entry comes back, each holding the texts of columns 1 onwards only.
    const QVector<QStringList> copies = RuleSeries::nextRules(m_table, rows);
    const int count = int(copies.size());
    const int lastRow = m_table.rowCount() - 1;
    // The copies go right below the block, and the rows under it move down to make room; rules
    // are never pushed off the end of the table.
    const int first = rows.back() + 1;
    // Everything below the block moves down by count, so the last count rows of the table must be
    // empty. With lastRow 10, rows {3, 4} and count 2: first is 5, 5 + 1 <= 10 holds, and rows
    // max(5, 9) = 9 and 10 are checked. A block that would end past row 10 fails at once.
    bool fits = first + count - 1 <= lastRow;
    for (int row = std::max(first, lastRow - count + 1); fits && row <= lastRow; ++row)
        fits = !isRowInUse(m_table, row);
    if (!fits) {
        m_prompts.error(text(Msg::DuplicateNoRoom).arg(count));
        return;
    }
    QVector<CellChange> changes;
    // Walks from the bottom up, with row r taking row r - count's text. All texts are read before
    // any change is applied, so the shift cannot copy a row that has already moved.
    for (int row = lastRow; row >= first + count; --row) {
        for (int column = 1; column < m_table.columnCount(); ++column)
            changes.append({row, column, m_table.cell(row - count, column)});
    }
    // The copies then overwrite rows first to first + count - 1, which the shift has already
    // copied further down.
    for (int i = 0; i < count; ++i) {
        // copies[i] holds data columns only, so table column c is found at c - 1.
        for (int column = 1; column < m_table.columnCount(); ++column)
            changes.append({first + i, column, copies[i][column - 1]});
    }
    apply(changes);
    // Selects the new copies so the user sees where they went.
    selectTableRows(first, first + count - 1);
}

void GridEditActions::selectTableRows(int first, int last)
{
    // The selection spans every model column, 0 included, while the current cell keeps the user's
    // column but never goes below 1.
    const QItemSelection rows(m_model.indexOf(first, 0), m_model.indexOf(last, m_model.columnCount() - 1));
    const int column = m_grid.currentIndex().isValid() ? std::max(m_grid.currentIndex().column(), 1) : 1;
    // NoUpdate moves the current cell without touching the selection, which the next line then
    // replaces as a whole.
    m_grid.selectionModel()->setCurrentIndex(m_model.indexOf(first, column), QItemSelectionModel::NoUpdate);
    m_grid.selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect);
    m_grid.scrollTo(m_model.indexOf(last, column));
}

void GridEditActions::copySelection()
{
    m_grid.commitAndCloseEditor();
    const QVector<GridCell> cells = selectedCells();
    if (cells.isEmpty())
        return;
    std::set<int> rows;
    std::set<int> columns;
    // Only the cells the user actually picked get text; the other pairs in the closed-up block
    // stay empty.
    std::set<std::pair<int, int>> chosen;
    for (const GridCell &cell : cells) {
        rows.insert(cell.row);
        columns.insert(cell.column);
        chosen.insert({cell.row, cell.column});
    }
    // The rows and columns of the selection, closed up, as a spreadsheet copies a selection
    // of whole rows or columns; a cell inside them the user did not pick stays empty.
    QString tabText;
    QString csvText;
    // For picked cells (2, 1) and (4, 3), rows {2, 4} and columns {1, 3} give a 2 by 2 block: row
    // 2 is [cell, empty] and row 4 is [empty, cell].
    for (const int row : rows) {
        QStringList fields;
        for (const int column : columns)
            fields.append(chosen.count({row, column}) ? m_table.cell(row, column) : QString());
        // Plain text gets tab-separated lines ending in a newline; the text/csv form gets commas
        // and CRLF line ends.
        tabText += DelimitedText::formatRecord(fields, QLatin1Char('\t')) + QLatin1Char('\n');
        csvText += DelimitedText::formatRecord(fields, QLatin1Char(',')) + QLatin1String("\r\n");
    }
    auto *data = new QMimeData;
    data->setText(tabText);
    data->setData(QStringLiteral("text/csv"), csvText.toUtf8());
    // The clipboard takes ownership of the QMimeData, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
}

void GridEditActions::pasteAtCurrentCell()
{
    m_grid.commitAndCloseEditor();
    const QModelIndex current = m_grid.currentIndex();
    if (!current.isValid())
        return;
    const int startRow = GridTableModel::tableRow(current);
    // Every visible data column is passed, so the plan can pass over hidden columns when it
    // spreads a pasted row across the grid.
    const GridPaste::Plan plan = GridPaste::plan(m_table, QGuiApplication::clipboard()->text(), startRow,
                                                 current.column(), visibleDataColumns(1));
    if (plan.error) {
        m_prompts.error(DelimitedText::describe(*plan.error, text(Msg::ClipboardSource), m_catalog));
        return;
    }
    // Rules that would be overwritten need a yes first; the question is filled in with their count
    // and the first such row.
    if (plan.overwrittenRows > 0) {
        const QString question =
            DelimitedText::fillIn(text(Msg::PasteOverwriteQuestion),
                                  {QString::number(plan.overwrittenRows), QString::number(plan.firstOverwrittenRow)});
        if (!m_prompts.question(question))
            return;
    }
    apply(plan.changes);
}

void GridEditActions::importCsv(bool append)
{
    m_grid.commitAndCloseEditor();
    const QString filePath = m_prompts.openFileName(m_csvFolder, text(Msg::CsvFileFilter));
    // An empty path is taken as no file chosen, and nothing happens.
    if (filePath.isEmpty())
        return;
    RuleCsv::Import import;
    // A thrown TarsidoError is reported as a failure, and a format error in the file as an error
    // naming the file.
    try {
        import = RuleCsv::read(filePath, m_table, append ? RuleCsv::Mode::Append : RuleCsv::Mode::Replace);
    } catch (const TarsidoError &error) {
        m_prompts.failure(error.text());
        return;
    }
    if (import.error) {
        m_prompts.error(DelimitedText::describe(*import.error, QDir::toNativeSeparators(filePath), m_catalog));
        return;
    }
    // The whole data range is compared, so whatever rows the import touched become one undoable
    // step.
    record(1, m_table.rowCount() - 1, [&] { RuleCsv::apply(import, m_table); });
}

void GridEditActions::exportCsv()
{
    m_grid.commitAndCloseEditor();
    QString filePath = m_prompts.saveFileName(m_csvFolder, text(Msg::CsvFileFilter));
    if (filePath.isEmpty())
        return;
    // A name with no suffix gets ".csv": "rules" becomes "rules.csv", while "rules.txt" stays as
    // it is.
    if (QFileInfo(filePath).suffix().isEmpty())
        filePath += QStringLiteral(".csv");
    // Checked after the suffix is added, so the overwrite question concerns the file that will
    // actually be written.
    if (QFileInfo::exists(filePath) && !m_prompts.question(text(Msg::GsdFileExists)))
        return;
    try {
        RuleCsv::save(m_table, filePath);
    } catch (const TarsidoError &error) {
        m_prompts.failure(error.text());
    }
}
