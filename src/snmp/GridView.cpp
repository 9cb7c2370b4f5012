#include "snmp/GridView.h"

#include <QKeyEvent>

void GridView::keyPressEvent(QKeyEvent *event)
{
    if (keyPressHandler && keyPressHandler(event->key())) {
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void GridView::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    QTableView::closeEditor(editor, hint);
    // The delegates end an edit with SubmitModelCache only for Enter or Return.
    if (hint == QAbstractItemDelegate::SubmitModelCache && keyPressHandler)
        keyPressHandler(Qt::Key_Return);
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
