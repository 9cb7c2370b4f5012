/*
 * Turns rows of the SNMP access table into probe requests, and parses the command line's row list.
 * The rows come from enabledRows() or parseRowList(), and requests() then reads each row's cells
 * in that order.
 */
#include "core/probe/ProbeRules.h"

#include "core/common/DecimalText.h"
#include "core/snmp/GridTable.h"
#include "core/snmp/SnmpColumns.h"
#include "core/snmp/SnmpManagerDocument.h"

namespace ProbeRules {

QVector<int> enabledRows(const GridTable &table)
{
    QVector<int> rows;
    // Rows are numbered from 1 up to and including the last row a save keeps.
    const int last = SnmpManagerDocument::savedRowCount(table);
    for (int row = 1; row <= last; ++row) {
        if (table.cell(row, SnmpColumns::Enable).trimmed().compare(QLatin1String("Y"), Qt::CaseInsensitive) == 0)
            rows.append(row);
    }
    return rows;
}

QVector<ProbeRequest> requests(const GridTable &table, const QVector<int> &rows)
{
    using namespace SnmpColumns;
    QVector<ProbeRequest> result;
    for (const int row : rows) {
        // A blank address is tested after trimming, but the address is stored untrimmed, as are
        // the other cells.
        if (!table.isDataRow(row) || table.cell(row, IpAddress).trimmed().isEmpty())
            continue;
        ProbeRequest request;
        request.row = row;
        request.address = table.cell(row, IpAddress);
        request.version = table.cell(row, Version);
        request.community = table.cell(row, Community);
        request.oid = table.cell(row, Oid);
        request.type = table.cell(row, Type);
        request.mode = table.cell(row, Mode);
        request.numBytes = table.cell(row, NumBytes);
        result.append(request);
    }
    return result;
}

std::optional<QVector<int>> parseRowList(const QString &text)
{
    QVector<int> rows;
    for (const QString &part : text.split(QLatin1Char(','))) {
        // "5-9" splits into two bounds. "7" gives one bound, which serves as both first and last.
        // "1-2-3" gives three and is refused.
        const QStringList bounds = part.split(QLatin1Char('-'));
        if (bounds.size() > 2)
            return std::nullopt;
        const std::optional<int> first = decimalValue(bounds.first().trimmed());
        const std::optional<int> last = decimalValue(bounds.last().trimmed());
        if (!first || !last || *first < 1 || *last < *first || *last > SnmpColumns::RuleRows)
            return std::nullopt;
        // A row listed twice keeps its first place, so "3,1-3" gives 3, 1, 2.
        for (int row = *first; row <= *last; ++row) {
            if (!rows.contains(row))
                rows.append(row);
        }
    }
    return rows;
}

} // namespace ProbeRules
