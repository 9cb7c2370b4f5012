#include "core/snmp/GridTable.h"
#include "core/snmp/RuleCsv.h"
#include "core/snmp/SnmpByteCounts.h"
#include "core/snmp/SnmpColumns.h"

#include <benchmark/benchmark.h>
#include <cstdlib>

// Goal: exporting and importing a table of 512 full rules take under 10 ms each.

namespace {

// Every cell filled, with quotes, separators, a line break and non-ASCII in the free texts so
// the writer quotes and the reader unquotes on every row.
GridTable fullTable()
{
    using namespace SnmpColumns;
    GridTable table = SnmpColumns::openedTable(SnmpByteCounts());
    for (int row = 1; row <= RuleRows; ++row) {
        const QStringList cells = {
            row % 3 ? "Y" : "N",
            QStringLiteral("192.168.%1.%2").arg(row / 256).arg(row % 256),
            "2",
            QStringLiteral("Public;\"plant\", north"),
            QStringLiteral("1.3.6.1.4.1.2021.10.1.3.%1").arg(row),
            "Int",
            row % 2 ? "Get" : "Set",
            "N",
            "Y",
            "Y",
            "1000",
            QString::number(row % 240),
            "2",
            "Float * 10",
            QStringLiteral("Füllstand Tank %1,\r\n\"Nord\" – =A%1").arg(row),
        };
        for (int column = 1; column < Count; ++column)
            table.setCell(row, column, cells[column - 1]);
    }
    return table;
}

void BM_RuleCsvExport512Rows(benchmark::State &state)
{
    const GridTable table = fullTable();
    for (auto _ : state) {
        const QByteArray csv = RuleCsv::write(table);
        benchmark::DoNotOptimize(csv.data());
    }
}
BENCHMARK(BM_RuleCsvExport512Rows)->Unit(benchmark::kMillisecond);

void BM_RuleCsvImport512Rows(benchmark::State &state)
{
    const QByteArray csv = RuleCsv::write(fullTable());
    GridTable table = SnmpColumns::openedTable(SnmpByteCounts());
    for (auto _ : state) {
        const RuleCsv::Import import = RuleCsv::parse(csv, table, RuleCsv::Mode::Replace);
        if (import.error || import.rows.size() != SnmpColumns::RuleRows)
            std::abort();
        RuleCsv::apply(import, table);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RuleCsvImport512Rows)->Unit(benchmark::kMillisecond);

} // namespace
