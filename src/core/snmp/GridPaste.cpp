/*
 * Plans a paste of tab-separated text without touching the table. DelimitedText parses the text
 * with limits set by the room below the start row and to the right of the start column, and each
 * field goes through GridCellInput. The first value that is refused or does not fit turns the
 * whole plan into an error with no changes. A successful plan lists only the cells whose text
 * would change, and counts the rows where non-blank text would be lost, so the editor can ask
 * before applying it.
 */
#include "core/snmp/GridPaste.h"

#include "core/lang/Msg.h"
#include "core/snmp/GridCellInput.h"
#include "core/snmp/GridTable.h"
#include "core/snmp/RuleRows.h"
#include "core/snmp/SnmpColumns.h"

#include <algorithm>

namespace GridPaste {

Plan plan(const GridTable &table, QStringView text, int startRow, int startColumn, const QVector<int> &columns)
{
    Plan result;
    const auto refused = [](const DelimitedText::Error &error) {
        Plan failed;
        failed.error = error;
        return failed;
    };
    const int lastRow = table.rowCount() - 1;
    if (!table.isDataRow(startRow) || columns.isEmpty())
        return result;
    // indexOf gives -1 when startColumn is not among the columns, and max turns that into the
    // first column.
    const qsizetype firstField = std::max<qsizetype>(columns.indexOf(startColumn), 0);
    // For example, with 11 rows (lastRow 10) and startRow 8, three records fit.
    const int roomForRows = lastRow - startRow + 1;

    const int roomForFields = int(columns.size() - firstField);
    DelimitedText::Records records = DelimitedText::parse(text, QLatin1Char('\t'), roomForRows, roomForFields);
    if (records.error) {
        DelimitedText::Error &error = *records.error;
        // The reader's general limit messages become paste messages. Too many rows names the last
        // row and points to the first field of the line.
        if (error.message == Msg::CsvTooManyRows)
            error = DelimitedText::error(error.line, 1, Msg::PastePastLastRow, {QString::number(lastRow)});
        else if (error.message == Msg::CsvTooManyValues)
            error = DelimitedText::error(error.line, error.column, Msg::PastePastLastColumn);
        return refused(error);
    }

    for (qsizetype record = 0; record < records.records.size(); ++record) {
        const QStringList &fields = records.records[record];
        const int row = startRow + int(record);
        const int line = records.firstLines[record];
        bool overwrites = false;
        for (qsizetype field = 0; field < fields.size(); ++field) {
            if (firstField + field >= columns.size())
                return refused(DelimitedText::error(line, int(field) + 1, Msg::PastePastLastColumn));
            const int column = columns[firstField + field];
            const std::optional<QString> accepted = GridCellInput::accept(table, column, fields[field]);
            if (!accepted) {
                // Cut short, so a value that swallowed half the text does not fill the message.
                constexpr int Longest = 40;
                const QString &value = fields[field];
                const QString shown = value.size() <= Longest ? value : value.left(Longest) + QChar(0x2026);
                return refused(DelimitedText::error(line, int(field) + 1, Msg::CellValueRefused,
                                                    {shown, SnmpColumns::attributeName(column)}));
            }
            const QString &before = table.cell(row, column);
            if (*accepted == before)
                continue;
            if (!table.isCheckBox(column) && !RuleRows::trimmed(before).isEmpty())
                overwrites = true;
            result.changes.append({row, column, *accepted});
        }
        // A row counts once, however many of its cells would be overwritten, and check boxes never
        // count.
        if (overwrites) {
            if (result.overwrittenRows++ == 0)
                result.firstOverwrittenRow = row;
        }
    }
    return result;
}

} // namespace GridPaste
