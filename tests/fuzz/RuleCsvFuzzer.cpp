#include "core/common/DelimitedText.h"
#include "core/snmp/GridTable.h"
#include "core/snmp/RuleCsv.h"
#include "core/snmp/SnmpByteCounts.h"
#include "core/snmp/SnmpColumns.h"

#include <QByteArray>
#include <cstdlib>

namespace {

// The rows an export writes; below the last row in use only unticked boxes can differ.
bool sameRowsInUse(const GridTable &a, const GridTable &b)
{
    const int last = RuleCsv::lastRowInUse(a);
    if (RuleCsv::lastRowInUse(b) != last)
        return false;
    for (int row = 0; row <= last; ++row) {
        for (int column = 0; column < a.columnCount(); ++column) {
            if (a.cell(row, column) != b.cell(row, column))
                return false;
        }
    }
    return true;
}

} // namespace

// Any file either fails with a place inside it, or gives a table that a second export and import
// give back unchanged; the clipboard reader's records always come back through the writer.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));

    GridTable table = SnmpColumns::openedTable(SnmpByteCounts());
    const RuleCsv::Import import = RuleCsv::parse(bytes, table, RuleCsv::Mode::Replace);
    if (import.error) {
        if (import.error->line < 1 || import.error->column < 1 || import.error->what.isEmpty())
            std::abort();
    } else {
        RuleCsv::apply(import, table);
        GridTable again = SnmpColumns::openedTable(SnmpByteCounts());
        const RuleCsv::Import second = RuleCsv::parse(RuleCsv::write(table), again, RuleCsv::Mode::Replace);
        if (second.error)
            std::abort();
        RuleCsv::apply(second, again);
        if (!sameRowsInUse(table, again))
            std::abort();
    }

    const QString text = QString::fromUtf8(bytes);
    const DelimitedText::Records records = DelimitedText::parse(text, u'\t', 600);
    if (!records.error) {
        QString written;
        for (const QStringList &record : records.records)
            written += DelimitedText::formatRecord(record, u'\t') + QStringLiteral("\r\n");
        if (DelimitedText::parse(written, u'\t', 600).records != records.records)
            std::abort();
    }
    return 0;
}
