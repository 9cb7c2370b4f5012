#include "gui/snmp/GridView.h"

#include <QKeyEvent>

GridView::GridView(QWidget *parent) : QTableView(parent)
{
    // An OID breaks at every dot, so a wrapped cell would show only its first arc.
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
}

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
