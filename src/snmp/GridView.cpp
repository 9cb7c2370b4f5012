/*
 * Lets a window handler take keys ahead of the table view while no in-place edit is open, and
 * commits an open cell editor before closing it.
 */
#include "snmp/GridView.h"

#include <QKeyEvent>

void GridView::keyPressEvent(QKeyEvent *event)
{
    if (state() != EditingState && keyPressHandler && keyPressHandler(event->key())) {
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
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
