#include "core/lang/DefaultTexts.h"
#include "core/lang/MessageCatalog.h"

#include <QStringDecoder>
#include <QStringList>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

// A complete language file: every entry, a version line and a few comments, in Windows-1252.
QByteArray completeLanguageFile()
{
    QByteArray bytes = "//VERSION 1.0\r\n// Tarsido language file\r\n\r\n";
    const QStringList &texts = defaultTexts();
    for (int i = 0; i < texts.size(); ++i) {
        QString text = texts[i];
        if (text.startsWith(QLatin1Char(' ')) || text.endsWith(QLatin1Char(' ')))
            text = QChar(0xB6) + text + QChar(0xB6);
        bytes += QStringEncoder("windows-1252")(QStringLiteral("STR %1 = %2 /#/ entry %1\r\n").arg(i).arg(text));
    }
    return bytes;
}

const QByteArray &languageFile()
{
    static const QByteArray bytes = completeLanguageFile();
    return bytes;
}

// The floor: decoding the same bytes and splitting them into lines, nothing more.
void decodeAndSplit()
{
    QStringDecoder decoder("windows-1252");
    const QString text = decoder(languageFile());
    QStringList lines = text.split(QStringLiteral("\r\n"));
    benchmark::DoNotOptimize(lines);
}

void BM_DecodeAndSplitBaseline(benchmark::State &state)
{
    for (auto _ : state)
        decodeAndSplit();
    state.SetBytesProcessed(state.iterations() * languageFile().size());
}
BENCHMARK(BM_DecodeAndSplitBaseline);

template <typename Work> double secondsPerRun(Work work, int runs)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < runs; ++i)
        work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / runs;
}

// Reports `x_baseline`: the time of a full load over the time of the baseline, both measured
// in this run interleaved, so a busy machine slows both alike.
void BM_ReadCompleteLanguageFile(benchmark::State &state)
{
    MessageCatalog catalog;
    const auto load = [&catalog] {
        catalog.useDefaultTexts();
        catalog.applyLanguageFile(languageFile());
        benchmark::DoNotOptimize(catalog.texts());
    };
    double loadSeconds = 0;
    double baselineSeconds = 0;
    for (auto _ : state) {
        load();
        state.PauseTiming();
        loadSeconds += secondsPerRun(load, 3);
        baselineSeconds += secondsPerRun(decodeAndSplit, 3);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * languageFile().size());
    state.counters["x_baseline"] = loadSeconds / baselineSeconds;
}
BENCHMARK(BM_ReadCompleteLanguageFile);

} // namespace
