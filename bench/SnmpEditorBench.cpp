#include "OfflineServices.h"
#include "core/program/ProgramState.h"
#include "gui/snmp/SnmpTableDialog.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>

// Goals: opening the editor on a full table (prepareToShow, reading included) within 4 times what
// QDomDocument alone needs to parse the same file, and checking plus saving it within 3 times.
// The editor benchmarks report that ratio as the counter "x_dom_parse".

namespace {

using Clock = std::chrono::steady_clock;

// A configuration whose table holds 512 valid rules, every attribute filled.
struct FullConfiguration
{
    FullConfiguration() : state(programFolder.path())
    {
        state.catalog.useDefaultTexts();
        QDir().mkpath(state.configurationFolder(QStringLiteral("Bench")));
        state.openConfiguration(QStringLiteral("Bench"));
        QFile parGenFile(state.parGenPath());
        parGenFile.open(QIODevice::WriteOnly);
        parGenFile.write("<Par_Gen><PROFIBUS_Slave_NB_IN>200</PROFIBUS_Slave_NB_IN>"
                         "<PROFIBUS_Slave_NB_OUT>244</PROFIBUS_Slave_NB_OUT></Par_Gen><!--SW_VERSION = 1.000-->");
        QFile table(state.snmpManagerPath());
        table.open(QIODevice::WriteOnly);
        table.write("<SNMP_Agent_Access>");
        for (int row = 1; row <= 512; ++row) {
            table.write(QStringLiteral("<row Enable=\"Y\" IP_Address=\"192.168.%1.%2\" Version=\"2\" "
                                       "Community_String=\"Public\" OID=\"1.3.6.1.4.1.2021.10.1.3.%3\" Type=\"Int\" "
                                       "Mode=\"%4\" On_Change=\"N\" On_Command=\"N\" On_Timer=\"Y\" Time=\"1000\" "
                                       "Position=\"%5\" Number_Bytes=\"2\" ConvertFrom=\"Float * 10\" "
                                       "Mnemonic=\"Rule number %3 of the pump station\"/>")
                            .arg(row / 256)
                            .arg(row % 256)
                            .arg(row)
                            .arg(row % 2 ? QStringLiteral("Get") : QStringLiteral("Set"))
                            .arg(row % 120)
                            .toUtf8());
        }
        table.write("</SNMP_Agent_Access><!--SW_VERSION = 1.000-->");
    }

    QTemporaryDir programFolder;
    ProgramState state;
    OfflineServices offline{true};
    Services &services = offline.services();
};

FullConfiguration &configuration()
{
    static FullConfiguration instance;
    return instance;
}

void parseWithDom(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    QDomDocument document;
    const bool parsed = bool(document.setContent(&file));
    benchmark::DoNotOptimize(parsed);
}

// The time of one plain parse, measured once and shared by the editor benchmarks.
double domParseSeconds()
{
    static const double seconds = [] {
        const QString path = configuration().state.snmpManagerPath();
        for (int i = 0; i < 20; ++i)
            parseWithDom(path);
        constexpr int Runs = 200;
        const auto start = Clock::now();
        for (int i = 0; i < Runs; ++i)
            parseWithDom(path);
        return std::chrono::duration<double>(Clock::now() - start).count() / Runs;
    }();
    return seconds;
}

void reportRatio(benchmark::State &state, Clock::duration measured)
{
    const double perIteration = std::chrono::duration<double>(measured).count() / double(state.iterations());
    state.counters["x_dom_parse"] = perIteration / domParseSeconds();
}

void BM_QDomDocumentParse512Rows(benchmark::State &state)
{
    const QString path = configuration().state.snmpManagerPath();
    for (auto _ : state)
        parseWithDom(path);
}
BENCHMARK(BM_QDomDocumentParse512Rows)->Unit(benchmark::kMillisecond);

void BM_SnmpEditorFormShow512Rows(benchmark::State &state)
{
    FullConfiguration &config = configuration();
    domParseSeconds();
    SnmpTableDialog dialog(config.state, config.services, nullptr);
    Clock::duration measured{};
    for (auto _ : state) {
        const auto start = Clock::now();
        const bool opened = dialog.prepareToShow();
        measured += Clock::now() - start;
        benchmark::DoNotOptimize(opened);
    }
    reportRatio(state, measured);
}
BENCHMARK(BM_SnmpEditorFormShow512Rows)->Unit(benchmark::kMillisecond);

void BM_SnmpEditorValidateAndSave512Rows(benchmark::State &state)
{
    FullConfiguration &config = configuration();
    domParseSeconds();
    SnmpTableDialog dialog(config.state, config.services, nullptr);
    dialog.prepareToShow();
    Clock::duration measured{};
    for (auto _ : state) {
        dialog.setResult(QDialog::Rejected);
        const auto start = Clock::now();
        dialog.confirm();
        measured += Clock::now() - start;
        if (dialog.result() != QDialog::Accepted)
            state.SkipWithError("the table did not pass its checks or was not saved");
    }
    reportRatio(state, measured);
}
BENCHMARK(BM_SnmpEditorValidateAndSave512Rows)->Unit(benchmark::kMillisecond);

} // namespace
