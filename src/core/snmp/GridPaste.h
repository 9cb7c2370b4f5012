#pragma once

#include "core/common/DelimitedText.h"
#include "core/snmp/GridCellEdits.h"

#include <QString>
#include <QStringView>
#include <QVector>
#include <optional>

class GridTable;

// Tab-separated text from a spreadsheet, laid over the grid from one cell: record by record
// down the rows, field by field across the columns the user sees, each value as its column
// takes it (GridCellInput). A text that does not fit in full changes nothing.
namespace GridPaste {

struct Plan
{
    QVector<CellChange> changes;
    std::optional<DelimitedText::Error> error; // the line and column of the text that does not fit
    int overwrittenRows = 0;                   // rows where a non-blank text would be replaced
    int firstOverwrittenRow = 0;
};

// `columns`: the data columns as the user sees them, left to right; the paste starts at
// `startColumn` among them (at the first one when it is not among them).
Plan plan(const GridTable &table, QStringView text, int startRow, int startColumn, const QVector<int> &columns);

} // namespace GridPaste
