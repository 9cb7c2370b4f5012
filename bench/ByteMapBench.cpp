#include "core/bytemap/ByteMapAnalysis.h"
#include "core/bytemap/MappedRule.h"
#include "core/lang/MessageCatalog.h"
#include "core/snmp/GridTable.h"
#include "core/snmp/SnmpByteCounts.h"
#include "core/snmp/SnmpColumns.h"
#include "gui/bytemap/ByteMapView.h"
#include "gui/bytemap/ByteMapWindow.h"

#include <QImage>
#include <benchmark/benchmark.h>

// Goals: the analysis of a full table of 512 rules under 1 ms, and the byte map's redraw after one
// edit (analysis, findings list and painting both areas) under 16 ms, one frame.

namespace {

// 512 enabled rules of 2 bytes, Get and Set in turn, packed into 244 bytes each way so that most
// bytes are shared: the analysis has every kind of work to do.
GridTable fullTable()
{
    using namespace SnmpColumns;
    GridTable table = createTable();
    resetRows(table);
    for (int row = 1; row <= RuleRows; ++row) {
        table.setCell(row, IpAddress, QStringLiteral("192.168.%1.%2").arg(row / 200).arg(row % 200 + 1));
        table.setCell(row, Oid, QStringLiteral("1.3.6.1.4.1.2021.10.1.3.%1").arg(row));
        table.setCell(row, Type, QStringLiteral("Int"));
        table.setCell(row, Mode, row % 2 ? QStringLiteral("Get") : QStringLiteral("Set"));
        table.setCell(row, OnTimer, QStringLiteral("Y"));
        table.setCell(row, Time, QStringLiteral("1000"));
        table.setCell(row, Position, QString::number((row * 2) % 242));
        table.setCell(row, NumBytes, QStringLiteral("2"));
        table.setCell(row, ConvertFrom, QStringLiteral("None"));
        table.setCell(row, Mnemonic, QStringLiteral("Rule number %1").arg(row));
    }
    return table;
}

void BM_ByteMapAnalysisOf512Rules(benchmark::State &state)
{
    const GridTable table = fullTable();
    const SnmpByteCounts counts;
    for (auto _ : state) {
        ByteMapResult result = ByteMapAnalysis::analyse(MappedRules::fromTable(table), counts);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_ByteMapAnalysisOf512Rules)->Unit(benchmark::kMicrosecond);

void BM_ByteMapRedrawAfterOneEdit(benchmark::State &state)
{
    GridTable table = fullTable();
    MessageCatalog catalog;
    catalog.useDefaultTexts();
    ByteMapWindow window(catalog, nullptr);
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.show();
    const SnmpByteCounts counts;
    QImage canvas(window.view()->sizeHint(), QImage::Format_ARGB32_Premultiplied);
    int edit = 0;
    for (auto _ : state) {
        table.setCell(1, SnmpColumns::Position, QString::number(edit++ % 200));
        window.refresh(MappedRules::fromTable(table), counts);
        window.view()->render(&canvas);
        benchmark::DoNotOptimize(canvas.bits());
    }
}
BENCHMARK(BM_ByteMapRedrawAfterOneEdit)->Unit(benchmark::kMillisecond);

} // namespace
