/*
 * Parses arbitrary bytes as SNMP.xml rows, loads them into a freshly created SNMP table, then
 * writes that table back out. A TarsidoError anywhere counts as an accepted rejection. Writing is
 * attempted only when firstUnwritableCell returns an empty string for the loaded table.
 */
#include "core/common/Errors.h"
#include "core/snmp/GridTable.h"
#include "core/snmp/SnmpColumns.h"
#include "core/snmp/SnmpManagerDocument.h"

#include <QBuffer>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QBuffer buffer;
    buffer.setData(reinterpret_cast<const char *>(data), static_cast<int>(size));
    buffer.open(QIODevice::ReadOnly);
    try {
        const QVector<SnmpManagerDocument::Row> rows = SnmpManagerDocument::parse(buffer, QStringLiteral("SNMP.xml"));
        GridTable table = SnmpColumns::createTable();
        SnmpManagerDocument::loadInto(rows, table);
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        // An empty result here is the gate for writing, so the writer only sees tables that pass
        // this check.
        if (SnmpManagerDocument::firstUnwritableCell(table).isEmpty())
            SnmpManagerDocument::write(table, out);
    } catch (const TarsidoError &) {
    }
    return 0;
}
