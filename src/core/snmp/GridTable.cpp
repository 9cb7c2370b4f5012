/*
 * Cells are stored row by row and start empty; every column edits as text except column 0, which
 * is fixed.
 */
#include "core/snmp/GridTable.h"

GridTable::GridTable(int rowCount, int columnCount)
    : m_rowCount(rowCount), m_columnCount(columnCount), m_cells(rowCount * columnCount),
      m_editors(columnCount, Editor::Text), m_choices(columnCount)
{
    if (columnCount > 0)
        m_editors[0] = Editor::Fixed;
}
