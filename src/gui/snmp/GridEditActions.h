#pragma once

#include "core/snmp/GridCellEdits.h"

#include <QObject>
#include <QVector>

#include <functional>

class GridTable;
class GridTableModel;
class GridView;
class MessageCatalog;
class Prompts;
class QAction;
class QMenu;
class QUndoStack;

// The bulk editing of a rule grid: its history of changes with undo and redo, the spreadsheet
// clipboard, clearing, filling down, duplicating rules as the next of a series, CSV import and
// export, and the grid's context menu that offers them all. Every change of the table passes
// through here as one step of the history.
class GridEditActions : public QObject
{
    Q_OBJECT
public:
    GridEditActions(GridTable &table, GridTableModel &model, GridView &grid, Prompts &prompts,
                    const MessageCatalog &catalog, QObject *parent);

    void retranslate();
    // Forgets every step, at each opening; the table as it is now counts as unchanged.
    void clearHistory();
    bool hasChanges() const;

    // The folder the CSV file dialogs start in.
    void setCsvFolder(const QString &folder) { m_csvFolder = folder; }
    // Actions of the window that the context menu offers after the grid's own.
    void addMenuActions(const QList<QAction *> &actions);

    // Applies `changes` as one step; a step that changes nothing is not recorded.
    void apply(const QVector<CellChange> &changes);
    // Runs `change`, which may alter rows first .. last of the table only, and records what it
    // did as one step.
    void record(int firstRow, int lastRow, const std::function<void()> &change);

    void undo();
    void redo();
    void copySelection();
    void pasteAtCurrentCell();
    void clearSelection();
    void fillDown();
    void duplicateSelectedRows();
    void importCsv(bool append);
    void exportCsv();

private:
    QAction *createAction(const char *name, const QList<QKeySequence> &shortcuts, void (GridEditActions::*slot)());
    QVector<GridCell> selectedCells() const;
    QVector<int> selectedRows() const;
    QVector<int> visibleDataColumns(int fromColumn) const;
    QString text(int entry) const;
    void showMenu(const QPoint &position);
    void selectTableRows(int first, int last);

    GridTable &m_table;
    GridTableModel &m_model;
    GridView &m_grid;
    Prompts &m_prompts;
    const MessageCatalog &m_catalog;
    QUndoStack *m_history;
    QMenu *m_menu;
    QString m_csvFolder;
    QAction *m_undo;
    QAction *m_redo;
    QAction *m_copy;
    QAction *m_paste;
    QAction *m_clear;
    QAction *m_fillDown;
    QAction *m_duplicate;
    QAction *m_importReplace;
    QAction *m_importAppend;
    QAction *m_export;
};
