#include "core/probe/NetSnmpProbe.h"
#include "support/LocalSnmpAgent.h"

#include <QProcess>
#include <QStandardPaths>
#include <benchmark/benchmark.h>

namespace {

// One local snmpd for every probe benchmark, started at the first that needs it.
LocalSnmpAgent &agent()
{
    static LocalSnmpAgent shared;
    return shared;
}

// 100 objects the agent has: the seven scalars of the system group, in turn.
QStringList hundredOids()
{
    QStringList oids;
    for (int i = 0; i < 100; ++i)
        oids.append(QStringLiteral("1.3.6.1.2.1.1.%1.0").arg(i % 7 + 1));
    return oids;
}

QVector<ProbeRequest> rules(const QStringList &communities, int perAgent)
{
    QVector<ProbeRequest> requests;
    const QStringList oids = hundredOids();
    for (const QString &community : communities) {
        for (int i = 0; i < perAgent; ++i) {
            ProbeRequest request;
            request.row = int(requests.size()) + 1;
            request.address = QStringLiteral("127.0.0.1");
            request.version = QStringLiteral("2");
            request.community = community;
            request.oid = oids[i % oids.size()];
            request.type = QStringLiteral("String");
            request.numBytes = QStringLiteral("244");
            requests.append(request);
        }
    }
    return requests;
}

bool agentUp(benchmark::State &state)
{
    if (!agent().isRunning()) {
        state.SkipWithError(agent().error().toStdString().c_str());
        return false;
    }
    return true;
}

void runProbe(benchmark::State &state, const QStringList &communities, int timeoutMs)
{
    if (!agentUp(state))
        return;
    NetSnmpProbe probe;
    ProbeOptions options;
    options.port = agent().port();
    options.timeoutMs = timeoutMs;
    options.retries = 0;
    const QVector<ProbeRequest> requests = rules(communities, 100);
    for (auto _ : state) {
        const QVector<ProbeResult> results = probe.runAll(requests, options);
        benchmark::DoNotOptimize(results.size());
    }
}

void ProbeHundredGetsOneAgent(benchmark::State &state)
{
    runProbe(state, {QStringLiteral("public")}, 2000);
}
BENCHMARK(ProbeHundredGetsOneAgent)->Unit(benchmark::kMillisecond);

// The same 100 OIDs from one snmpget process: the yardstick for the line above.
void SnmpgetHundredOids(benchmark::State &state)
{
    if (!agentUp(state))
        return;
    const QString snmpget = QStandardPaths::findExecutable(QStringLiteral("snmpget"));
    if (snmpget.isEmpty()) {
        state.SkipWithError("snmpget is not installed (scripts/deps.sh installs it)");
        return;
    }
    QStringList arguments = {QStringLiteral("-v2c"),
                             QStringLiteral("-c"),
                             QStringLiteral("public"),
                             QStringLiteral("-On"),
                             QStringLiteral("-m"),
                             QString(),
                             QStringLiteral("127.0.0.1:%1").arg(agent().port())};
    arguments += hundredOids();
    for (auto _ : state) {
        QProcess process;
        process.start(snmpget, arguments);
        process.waitForFinished(10000);
        benchmark::DoNotOptimize(process.readAllStandardOutput().size());
    }
}
BENCHMARK(SnmpgetHundredOids)->Unit(benchmark::kMillisecond);

// Three agents of 100 rules each: the agent is the community, so snmpd answers all three.
void ProbeHundredGetsThreeAgents(benchmark::State &state)
{
    runProbe(state, {QStringLiteral("public"), QStringLiteral("public2"), QStringLiteral("public3")}, 2000);
}
BENCHMARK(ProbeHundredGetsThreeAgents)->Unit(benchmark::kMillisecond);

// 100 rules of an agent that never answers (a community snmpd ignores), timeout 200 ms: the
// cost is one timeout, not one per rule or per batch.
void ProbeHundredRulesNoAnswer(benchmark::State &state)
{
    runProbe(state, {QStringLiteral("nobody")}, 200);
}
BENCHMARK(ProbeHundredRulesNoAnswer)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
