/*
 * Times three XML readers (settings file, parameter document, rule table) against the malformed or
 * oversized documents that HostileXml builds, with one registered benchmark per pairing.
 * readHostile wraps the same bytes in a fresh read-only QBuffer on every iteration, hands it to
 * one reader and counts each XmlParseError as a refusal. After the loop it records three counters:
 * the process's peak memory, whether every iteration was refused, and the input size.
 */
#include "core/common/Errors.h"
#include "core/params/ParGenDocument.h"
#include "core/program/SettingsFile.h"
#include "core/snmp/SnmpManagerDocument.h"
#include "support/HostileXml.h"

#include <QBuffer>
#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

// Each hostile document as every reader gets it. Run one case per process
// (--benchmark_filter) to read its peak memory from the peak_rss_mb counter.
template <typename Read> void readHostile(benchmark::State &state, HostileXml::Kind kind, Read read)
{
    // Built once before the loop, so producing the document is never part of the timed work.
    const QByteArray bytes = HostileXml::document(kind);
    int refused = 0;
    for (auto _ : state) {
        // A new buffer per iteration makes every read start at offset zero of an unread device.
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        try {
            read(buffer);
        } catch (const XmlParseError &) {
            ++refused;
        }
    }
    struct rusage usage = {};
    ::getrusage(RUSAGE_SELF, &usage);
    // ru_maxrss is the peak of the whole process, so earlier benchmarks in the same run inflate
    // it; the value is taken as kilobytes and divided by 1024 to give megabytes.
    state.counters["peak_rss_mb"] = double(usage.ru_maxrss) / 1024.0;
    // 1 only when every iteration threw: 10 iterations with 9 refusals report 0.
    state.counters["refused"] = refused == int(state.iterations()) ? 1 : 0;
    state.counters["input_kb"] = double(bytes.size()) / 1024.0;
}

void settings(QIODevice &device)
{
    benchmark::DoNotOptimize(SettingsFile::parse(device, QStringLiteral("Tarsido.xml")));
}

void parameters(QIODevice &device)
{
    benchmark::DoNotOptimize(ParGenDocument::parse(device, QStringLiteral("ParGen.xml")));
}

void table(QIODevice &device)
{
    benchmark::DoNotOptimize(SnmpManagerDocument::parse(device, QStringLiteral("SNMP_Manager.xml")));
}

using Kind = HostileXml::Kind;
// Each capture adds a name suffix, the document kind and the reader that receives it.
BENCHMARK_CAPTURE(readHostile, SettingsEntityAmplification, Kind::EntityAmplification, settings)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(readHostile, ParametersEntityAmplification, Kind::EntityAmplification, parameters)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(readHostile, SettingsDeepNesting, Kind::DeepNesting, settings)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(readHostile, TableDeepNesting, Kind::DeepNesting, table)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(readHostile, TableManyAttributes, Kind::ManyAttributes, table)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(readHostile, TableOversized, Kind::Oversized, table)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(readHostile, TableManyElementsInOneRow, Kind::ManyElementsInOneRow, table)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(readHostile, TableManyRows, Kind::ManyRows, table)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(readHostile, ParametersManyRows, Kind::ManyRows, parameters)->Unit(benchmark::kMillisecond);

} // namespace
