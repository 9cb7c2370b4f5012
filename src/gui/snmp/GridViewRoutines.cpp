#include "gui/snmp/GridViewRoutines.h"

#include "core/program/ProgramSettings.h"

#include <QAbstractItemDelegate>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyleOptionViewItem>
#include <QTableView>

bool jumpOnEnter(QTableView &grid, const ProgramSettings &settings, int key)
{
    if (!settings.jumpFieldTables || (key != Qt::Key_Return && key != Qt::Key_Enter))
        return false;
    QAbstractItemModel *model = grid.model();
    const QModelIndex current = grid.currentIndex();
    // Every model row is a data row: the header row is the view's header.
    if (!model || !current.isValid() || current.column() < 1)
        return true;
    for (int column = current.column() + 1; column < model->columnCount(); ++column) {
        if (!grid.isColumnHidden(column)) {
            grid.setCurrentIndex(model->index(current.row(), column));
            return true;
        }
    }
    const int nextRow = current.row() + 1 < model->rowCount() ? current.row() + 1 : 0;
    grid.setCurrentIndex(model->index(nextRow, 1));
    return true;
}

void fitColumnOnDoubleClick(QTableView &grid, const ProgramSettings &settings, int row, int column)
{
    if (!settings.autoSizeOnDoubleClick || row != 0)
        return;
    const QAbstractItemModel *model = grid.model();
    if (!model || column < 0 || column >= model->columnCount())
        return;
    // Measured as the view draws: the delegate's size of each cell and the header's size of its
    // section both hold the margins around the text, which a bare text width leaves out.
    QStyleOptionViewItem option;
    option.initFrom(grid.viewport());
    option.widget = &grid;
    option.font = grid.font();
    option.fontMetrics = QFontMetrics(grid.font());
    option.textElideMode = grid.textElideMode();
    QAbstractItemDelegate *delegate = grid.itemDelegateForColumn(column);
    if (!delegate)
        delegate = grid.itemDelegate();
    int widest = grid.horizontalHeader()->sectionSizeHint(column);
    for (int r = 0; r < model->rowCount(); ++r)
        widest = std::max(widest, delegate->sizeHint(option, model->index(r, column)).width());
    // The grid line takes a pixel of the column.
    grid.setColumnWidth(column, widest + (grid.showGrid() ? 1 : 0));
}
