/*
 * Presents a GridTable to Qt views as a flat table model. rowCount leaves out one table row, and
 * tableRow and indexOf convert between view indexes and table rows. Each column's
 * GridTable::Editor decides what the roles answer and which flags a cell gets. setData turns a
 * check state or typed text into the stored text, then hands it to the editCell hook when one is
 * set, or writes the table itself otherwise.
 */
#include "gui/snmp/GridTableModel.h"

#include "core/snmp/GridTable.h"
#include "core/snmp/RuleRows.h"
#include "core/snmp/SnmpColumns.h"

#include <QBrush>
#include <QPalette>

namespace {
bool isTicked(int column, const QString &text)
{
    // The Enable column reads its text with isEnabledText; every other check-box column reads it
    // with isFlagSet.
    return column == SnmpColumns::Enable ? RuleRows::isEnabledText(text) : RuleRows::isFlagSet(text);
}
} // namespace

GridTableModel::GridTableModel(GridTable &table, QObject *parent) : QAbstractTableModel(parent), m_table(table)
{
}

void GridTableModel::setHeaders(const QStringList &headers)
{
    m_headers = headers;
    // Reported for every column; a header list shorter than the columns simply leaves the rest
    // blank.
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

void GridTableModel::setHeaderHints(const QStringList &hints)
{
    m_hints = hints;
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

void GridTableModel::rowsChanged(int firstTableRow, int lastTableRow)
{
    // One signal for the whole row range and all its columns.
    emit dataChanged(indexOf(firstTableRow, 0), indexOf(lastTableRow, columnCount() - 1));
}

int GridTableModel::rowCount(const QModelIndex &parent) const
{
    // A flat table: child rows under a valid parent do not exist.
    return parent.isValid() ? 0 : m_table.rowCount() - 1;
}

int GridTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_table.columnCount();
}

QVariant GridTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const int column = index.column();
    const GridTable::Editor editor = m_table.editor(column);
    const QString &text = m_table.cell(tableRow(index), column);
    switch (role) {
    case Qt::DisplayRole:
        // A check box shows its tick, not the text it stores.
        return editor == GridTable::Editor::CheckBox ? QVariant() : QVariant(text);
    case Qt::EditRole:
        return text;
    case Qt::CheckStateRole:
        if (editor != GridTable::Editor::CheckBox)
            return {};
        // A Qt::CheckState, never a bool, which would read as partly checked. A hand-edited text
        // shows ticked exactly when the device would take it as set.
        return QVariant::fromValue(isTicked(column, text) ? Qt::Checked : Qt::Unchecked);
    case Qt::TextAlignmentRole:
        if (editor == GridTable::Editor::Fixed)
            return QVariant::fromValue(Qt::AlignCenter);
        return {};
    case Qt::BackgroundRole:
        if (editor == GridTable::Editor::Fixed)
            return QBrush(QPalette().color(QPalette::Button));
        return {};
    case ChoicesRole:
        if (editor == GridTable::Editor::DropDownList || editor == GridTable::Editor::EditableDropDown)
            return m_table.choices(column);
        return {};
    case OnlyChoicesRole:
        return editor == GridTable::Editor::DropDownList;
    case Qt::ToolTipRole: {
        // The tooltip hook is optional; an empty tip becomes an invalid QVariant, so the cell
        // shows no tooltip.
        const QString tip = cellToolTip ? cellToolTip(column, text) : QString();
        return tip.isEmpty() ? QVariant() : QVariant(tip);
    }
    default:
        return {};
    }
}

bool GridTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid())
        return false;
    const int column = index.column();
    const GridTable::Editor editor = m_table.editor(column);
    QString text;
    // Only two pairs are accepted: a check state on a check box, or edit text on a column that is
    // neither fixed nor a check box. Any other pair returns false.
    if (role == Qt::CheckStateRole && editor == GridTable::Editor::CheckBox)
        text = value.toInt() == Qt::Checked ? GridTable::Checked : GridTable::Unchecked;
    else if (role == Qt::EditRole && editor != GridTable::Editor::Fixed && editor != GridTable::Editor::CheckBox)
        text = translateInput ? translateInput(column, value.toString()) : value.toString();
    else
        return false;
    // With the hook set, the table and the view are updated through the step it records. true is
    // returned even when that step turns out to change nothing.
    if (editCell) {
        editCell(tableRow(index), column, text);
        return true;
    }
    // Without the hook, the table is written directly and only this one cell is reported.
    m_table.setCell(tableRow(index), column, text);
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole, Qt::CheckStateRole});
    return true;
}

Qt::ItemFlags GridTableModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Fixed cells can be neither selected nor edited, and check boxes are toggled rather than
    // typed into; every other editor allows typing.
    switch (m_table.editor(index.column())) {
    case GridTable::Editor::Fixed:
        return Qt::ItemIsEnabled;
    case GridTable::Editor::CheckBox:
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
    default:
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
    }
}

QVariant GridTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers keep the base class's default answers.
    if (orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (role) {
    case Qt::DisplayRole:
        return m_headers.value(section);
    case Qt::ToolTipRole: {
        const QString hint = m_hints.value(section);
        return hint.isEmpty() ? QVariant() : QVariant(hint);
    }
    default:
        return {};
    }
}
