#include "gui/snmp/GridView.h"

#include <QAction>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

GridView::GridView(QWidget *parent) : QTableView(parent)
{
    // An OID breaks at every dot, so a wrapped cell would show only its first arc.
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
}

void GridView::keyPressEvent(QKeyEvent *event)
{
    if (state() != EditingState && (triggerKeyAction(event) || (keyPressHandler && keyPressHandler(event->key())))) {
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

bool GridView::triggerKeyAction(QKeyEvent *event)
{
    const QKeySequence pressed(event->keyCombination());
    for (QAction *action : std::as_const(m_keyActions)) {
        // A disabled command still takes its key, which would otherwise open the cell's editor.
        if (action->shortcuts().contains(pressed)) {
            if (action->isEnabled())
                action->trigger();
            return true;
        }
    }
    return false;
}

void GridView::mousePressEvent(QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && index.isValid() && index.column() == 0 && model()) {
        selectRowsTo(index.row(), event->modifiers());
        setFocus(Qt::MouseFocusReason);
        event->accept();
        return;
    }
    QTableView::mousePressEvent(event);
}

void GridView::selectRowsTo(int row, Qt::KeyboardModifiers modifiers)
{
    const bool extend = modifiers.testFlag(Qt::ShiftModifier) && m_rowAnchor >= 0;
    if (!extend)
        m_rowAnchor = row;
    const int first = std::min(m_rowAnchor, row);
    const int last = std::max(m_rowAnchor, row);
    const QItemSelection rows(model()->index(first, 0), model()->index(last, model()->columnCount() - 1));
    const auto command =
        modifiers.testFlag(Qt::ControlModifier) ? QItemSelectionModel::Select : QItemSelectionModel::ClearAndSelect;
    // The current cell goes to the row in the column the user was in, never the row number.
    const int column = currentIndex().isValid() && currentIndex().column() > 0 ? currentIndex().column() : 1;
    selectionModel()->setCurrentIndex(model()->index(row, column), QItemSelectionModel::NoUpdate);
    selectionModel()->select(rows, command);
}

void GridView::commitAndCloseEditor()
{
    if (state() != EditingState)
        return;
    QWidget *editor = indexWidget(currentIndex());
    if (!editor)
        return;
    commitData(editor);
    QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
}
