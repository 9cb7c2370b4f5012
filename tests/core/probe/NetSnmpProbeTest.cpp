/*
 * Runs NetSnmpProbe against a LocalSnmpAgent on the loopback address, started once for the whole
 * suite. The tests cover single Gets by type and version, large batches, per-agent timeouts, a Set
 * with read-back, cancelling, parallel waits and the probe command reading an SNMP_Manager.xml
 * table. Requests come from rule, and options points them at the agent's port. The timing tests
 * bound the elapsed time to show that a silent agent costs one timeout and that several silent
 * agents wait in parallel.
 */
#include "core/probe/NetSnmpProbe.h"
#include "cli/ProbeCommand.h"
#include "support/CliRun.h"
#include "support/LocalSnmpAgent.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <mutex>
#include <thread>

namespace {

// OIDs in the system group that the local agent serves. SysLocation is the one the Set test writes
// and then reads back.
const QString SysDescr = QStringLiteral("1.3.6.1.2.1.1.1.0");
const QString SysUpTime = QStringLiteral("1.3.6.1.2.1.1.3.0");
const QString SysLocation = QStringLiteral("1.3.6.1.2.1.1.6.0");
const QString SysServices = QStringLiteral("1.3.6.1.2.1.1.7.0");

// Builds a Get request for loopback. version and numBytes stay text, as they are in the table
// file, so bad text can reach the probe.
ProbeRequest rule(int row, const QString &oid, const QString &type, const QString &numBytes,
                  const QString &version = QStringLiteral("2"), const QString &community = QStringLiteral("public"))
{
    ProbeRequest request;
    request.row = row;
    request.address = QStringLiteral("127.0.0.1");
    request.version = version;
    request.community = community;
    request.oid = oid;
    request.type = type;
    request.mode = QStringLiteral("Get");
    request.numBytes = numBytes;
    return request;
}

// One agent for every test of this file; a test that finds none fails, it does not pass.
class LiveAgentTest : public testing::Test
{
protected:
    // The agent lives for the whole suite, so state such as a location written by one test stays
    // visible to the tests after it.
    static void SetUpTestSuite() { agent = new LocalSnmpAgent; }
    static void TearDownTestSuite()
    {
        delete agent;
        agent = nullptr;
    }
    // The ASSERT ends the test when the agent did not start, so no test body runs against a
    // missing agent.
    void SetUp() override { ASSERT_TRUE(agent->isRunning()) << agent->error().toStdString(); }

    // Defaults are a 2000 ms timeout and one retry; the timing tests pass shorter values so their
    // bounds stay small.
    ProbeOptions options(int timeoutMs = 2000, int retries = 1) const
    {
        ProbeOptions result;
        result.timeoutMs = timeoutMs;
        result.retries = retries;
        result.port = agent->port();
        return result;
    }

    static LocalSnmpAgent *agent;
    NetSnmpProbe probe;
};
LocalSnmpAgent *LiveAgentTest::agent = nullptr;

struct GetCase
{
    const char *what;
    ProbeRequest request;
    ProbeStatus status;
    const char *snmpType;
    QString value; // checked when not empty
    QVector<ProbeFinding> findings;
};

class LiveGetTest : public LiveAgentTest, public testing::WithParamInterface<GetCase>
{
};

// One request gives exactly one result carrying the same row. roundTripMs is checked only when the
// agent actually answered.
TEST_P(LiveGetTest, ReportsValueTypeAndFindings)
{
    const GetCase &c = GetParam();
    const QVector<ProbeResult> results = probe.runAll({c.request}, options());
    ASSERT_EQ(results.size(), 1);
    const ProbeResult &result = results.first();
    EXPECT_EQ(result.row, c.request.row);
    EXPECT_EQ(result.status, c.status) << result.detail.toStdString();
    EXPECT_EQ(result.snmpType, QString::fromLatin1(c.snmpType));
    if (!c.value.isEmpty()) {
        EXPECT_EQ(result.value, c.value);
    }
    EXPECT_EQ(result.findings, c.findings);
    if (c.status == ProbeStatus::Answered) {
        EXPECT_GE(result.roundTripMs, 0);
    }
}

using F = ProbeFinding;
using S = ProbeStatus;
const QString Int = QStringLiteral("Int");
const QString Str = QStringLiteral("String");
const QString V1 = QStringLiteral("1");
// Findings do not change the status: a string wider than numBytes, or a type mismatch, is still
// Answered and lists the finding. Version 1 and version 2c both map a missing object to
// NoSuchObject. Version 3 is not testable, and malformed OIDs or addresses are rejected as
// BadRequest before any reply, so no SNMP type is expected.
INSTANTIATE_TEST_SUITE_P(
    Cases, LiveGetTest,
    testing::Values(
        GetCase{"integer v2c", rule(1, SysServices, Int, "1"), S::Answered, "INTEGER", "72", {}},
        GetCase{"integer v1", rule(2, SysServices, Int, "2", V1), S::Answered, "INTEGER", "72", {}},
        GetCase{
            "string v2c", rule(3, SysDescr, Str, "64"), S::Answered, "OCTET STRING", LocalSnmpAgent::Description, {}},
        GetCase{"string v1",
                rule(4, SysDescr, Str, "64", V1),
                S::Answered,
                "OCTET STRING",
                LocalSnmpAgent::Description,
                {}},
        GetCase{"timeticks", rule(5, SysUpTime, Int, "4"), S::Answered, "TimeTicks", QString(), {}},
        GetCase{
            "type mismatch", rule(6, SysDescr, Int, "4"), S::Answered, "OCTET STRING", QString(), {F::TypeMismatch}},
        GetCase{
            "string wider", rule(7, SysDescr, Str, "4"), S::Answered, "OCTET STRING", QString(), {F::StringTooLong}},
        GetCase{"integer wider", rule(8, SysServices, Int, "0"), S::Answered, "INTEGER", "72", {F::IntegerTooWide}},
        GetCase{"no object v2c", rule(9, QStringLiteral("1.3.6.1.2.1.1.99.0"), Int, "4"), S::NoSuchObject, "", {}, {}},
        GetCase{
            "no object v1", rule(10, QStringLiteral("1.3.6.1.2.1.1.99.0"), Int, "4", V1), S::NoSuchObject, "", {}, {}},
        GetCase{"no instance", rule(11, QStringLiteral("1.3.6.1.2.1.1.1.5"), Str, "4"), S::NoSuchInstance, "", {}, {}},
        GetCase{"version 3", rule(12, SysDescr, Str, "4", QStringLiteral("3")), S::NotTestable, "", {}, {}},
        GetCase{"bad oid", rule(13, QStringLiteral("1..3"), Str, "4"), S::BadRequest, "", {}, {}},
        GetCase{"bad address",
                [] {
                    // The lambda runs at once to build a request whose address has only three
                    // parts.
                    ProbeRequest r = rule(14, SysDescr, Str, "4");
                    r.address = QStringLiteral("127.0.0");
                    return r;
                }(),
                S::BadRequest,
                "",
                {},
                {}}),
    [](const testing::TestParamInfo<GetCase> &info) {
        // Test names may hold only letters, digits and underscores, so "integer v2c" becomes
        // "integer_v2c".
        std::string name = info.param.what;
        for (char &c : name)
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

// The agent stays silent for an unknown community. With 300 ms and one retry the wait is about 600
// ms, well under the 3000 ms bound.
TEST_F(LiveAgentTest, AWrongCommunityIsNoAnswerWithinTheTimeout)
{
    QElapsedTimer clock;
    clock.start();
    const QVector<ProbeResult> results =
        probe.runAll({rule(1, SysDescr, Str, "64", QStringLiteral("2"), QStringLiteral("wrong"))}, options(300, 1));
    ASSERT_EQ(results.size(), 1);
    EXPECT_EQ(results.first().status, ProbeStatus::NoAnswer);
    EXPECT_LT(clock.elapsed(), 3000);
}

TEST_F(LiveAgentTest, AClosedPortCostsOneTimeoutForAllItsRules)
{
    ProbeOptions closed = options(300, 0);
    // freePort gives a port nothing listens on. With no retries, each of three batches paying its
    // own 300 ms timeout would already reach the 900 ms bound.
    closed.port = LocalSnmpAgent::freePort();
    QVector<ProbeRequest> requests;
    for (int row = 1; row <= 150; ++row)
        requests.append(rule(row, SysDescr, Str, "64"));
    QElapsedTimer clock;
    clock.start();
    const QVector<ProbeResult> results = probe.runAll(requests, closed);
    // Three batches, one timeout: the agent that did not answer the first is not asked again.
    EXPECT_LT(clock.elapsed(), 900);
    ASSERT_EQ(results.size(), 150);
    for (const ProbeResult &result : results)
        EXPECT_EQ(result.status, ProbeStatus::NoAnswer);
}

// 100 rules alternate between a string and an integer object, and row 50 asks for a missing one.
// For both versions, the missing row must not keep the other 99 from getting their values in row
// order.
TEST_F(LiveAgentTest, ABatchOfHundredRulesAnswersEachInOrderAndNamesTheMissingOne)
{
    for (const QString &version : {QStringLiteral("1"), QStringLiteral("2")}) {
        QVector<ProbeRequest> requests;
        for (int row = 1; row <= 100; ++row)
            requests.append(rule(row, row % 2 ? SysDescr : SysServices, row % 2 ? Str : Int, "64", version));
        requests[49].oid = QStringLiteral("1.3.6.1.2.1.1.99.0");
        const QVector<ProbeResult> results = probe.runAll(requests, options());
        ASSERT_EQ(results.size(), 100);
        for (int i = 0; i < 100; ++i) {
            EXPECT_EQ(results[i].row, i + 1);
            if (i == 49) {
                EXPECT_EQ(results[i].status, ProbeStatus::NoSuchObject) << "version " << version.toStdString();
                continue;
            }
            EXPECT_EQ(results[i].status, ProbeStatus::Answered)
                << "row " << i + 1 << " version " << version.toStdString();
            // Odd rows ask for SysDescr and expect the description. Even rows ask for SysServices
            // and expect "72".
            EXPECT_EQ(results[i].value, (i + 1) % 2 ? LocalSnmpAgent::Description : QStringLiteral("72"));
        }
    }
}

// The Set uses the private community, and the read-back uses version 1 with public, a different
// request path. The same Set with public must not be Answered, though the exact status is not
// pinned. Text "x" for an Int rule must give WrongValue.
TEST_F(LiveAgentTest, ASetIsReadBackAndAReadCommunityCannotWrite)
{
    ProbeRequest location = rule(3, SysLocation, Str, "32", QStringLiteral("2"), QStringLiteral("private"));
    location.mode = QStringLiteral("Set");
    const ProbeResult written = probe.set(location, QStringLiteral("Hall 3"), options());
    EXPECT_EQ(written.status, ProbeStatus::Answered) << written.detail.toStdString();
    EXPECT_EQ(written.value, QStringLiteral("Hall 3"));

    const QVector<ProbeResult> readBack =
        probe.runAll({rule(4, SysLocation, Str, "32", QStringLiteral("1"), QStringLiteral("public"))}, options());
    ASSERT_EQ(readBack.size(), 1);
    EXPECT_EQ(readBack.first().value, QStringLiteral("Hall 3"));

    location.community = QStringLiteral("public");
    const ProbeResult refused = probe.set(location, QStringLiteral("Elsewhere"), options());
    EXPECT_NE(refused.status, ProbeStatus::Answered);
    const ProbeResult notANumber = probe.set(
        rule(5, SysServices, Int, "4", QStringLiteral("2"), QStringLiteral("private")), QStringLiteral("x"), options());
    EXPECT_EQ(notANumber.status, ProbeStatus::WrongValue);
}

// Rows 1 to 10 answer at once, while rows 11 to 20 use an unknown community and would wait 10 s
// each. The thread sets cancel after 300 ms. Every row must still get exactly one callback, either
// Answered or Cancelled.
TEST_F(LiveAgentTest, ACancelEndsTheWaitAndLeavesTheAnsweredRulesAlone)
{
    // A silent agent with a long timeout beside the live one: the cancel must not wait for it.
    QVector<ProbeRequest> requests;
    for (int row = 1; row <= 10; ++row)
        requests.append(rule(row, SysDescr, Str, "64"));
    for (int row = 11; row <= 20; ++row)
        requests.append(rule(row, SysDescr, Str, "64", QStringLiteral("2"), QStringLiteral("nobody")));
    std::atomic_bool cancel{false};
    std::mutex guard;
    QVector<ProbeResult> results;
    std::thread canceller([&cancel] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        cancel = true;
    });
    QElapsedTimer clock;
    clock.start();
    probe.run(requests, options(10000, 0), cancel, [&](const ProbeResult &result) {
        // The lock guards the shared list in case results arrive from more than one thread.
        std::lock_guard<std::mutex> lock(guard);
        results.append(result);
    });
    const qint64 elapsed = clock.elapsed();
    canceller.join();
    EXPECT_LT(elapsed, 2000);
    ASSERT_EQ(results.size(), 20);
    for (const ProbeResult &result : results)
        EXPECT_EQ(result.status, result.row <= 10 ? ProbeStatus::Answered : ProbeStatus::Cancelled) << result.row;
}

// Three rules differ only in community, all unknown to the agent, with 500 ms and no retry.
// Waiting one after another would take 1500 ms, so staying under 1300 ms shows the waits overlap.
TEST_F(LiveAgentTest, ThreeAgentsAreAskedAtTheSameTime)
{
    QVector<ProbeRequest> requests;
    for (const QString &community : {QStringLiteral("nobody1"), QStringLiteral("nobody2"), QStringLiteral("nobody3")})
        requests.append(rule(requests.size() + 1, SysDescr, Str, "64", QStringLiteral("2"), community));
    QElapsedTimer clock;
    clock.start();
    const QVector<ProbeResult> results = probe.runAll(requests, options(500, 0));
    EXPECT_LT(clock.elapsed(), 1300) << "the three timeouts ran one after the other";
    ASSERT_EQ(results.size(), 3);
    for (const ProbeResult &result : results)
        EXPECT_EQ(result.status, ProbeStatus::NoAnswer);
}

// Writes the table file the probe command reads from the given folder. The ASSERT returns from
// this void helper on failure, and the calling test goes on.
void writeTable(const QString &folder, const QStringList &rows)
{
    QFile file(QDir(folder).filePath(QStringLiteral("SNMP_Manager.xml")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<SNMP_Agent_Access>" + rows.join(QString()).toUtf8() + "</SNMP_Agent_Access><!--SW_VERSION = 1.000-->");
}

// Builds one table row element with its attributes; the address is always loopback.
QString row(const char *enable, const char *version, const char *community, const QString &oid, const char *type,
            const char *mode, const char *numBytes)
{
    return QStringLiteral("<row Enable=\"%1\" IP_Address=\"127.0.0.1\" Version=\"%2\" Community_String=\"%3\" "
                          "OID=\"%4\" Type=\"%5\" Mode=\"%6\" Number_Bytes=\"%7\"/>")
        .arg(QLatin1String(enable), QLatin1String(version), QLatin1String(community), oid, QLatin1String(type),
             QLatin1String(mode), QLatin1String(numBytes));
}

// Row 2 is disabled, and row 4 is a Set that is not written without --set, so the first run prints
// rows 1, 3 and 4. Row 3's zero Num Bytes gives the too-wide finding and exit code 1. --rows 2
// selects the disabled row on purpose and prints JSON. --set on row 4 writes it. --set aimed at a
// Get row, or --rows 0, is a usage error with exit code 2.
TEST_F(LiveAgentTest, TheCommandProbesTheEnabledRulesAndSetsOnlyWhenAsked)
{
    QTemporaryDir folder;
    writeTable(folder.path(), {row("Y", "2", "public", SysDescr, "String", "Get", "64"),
                               row("N", "2", "public", SysServices, "Int", "Get", "1"),
                               row("Y", "1", "public", SysServices, "Int", "Get", "0"),
                               row("Y", "2", "private", QStringLiteral("1.3.6.1.2.1.1.4.0"), "String", "Set", "32")});
    const QString port = QString::number(agent->port());
    CliRun run = runCliCommand(runProbeCommand, {folder.path(), QStringLiteral("--port"), port});
    EXPECT_EQ(run.exitCode, 1) << run.err.toStdString(); // row 3 is too wide
    const QStringList lines = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3) << run.out.toStdString();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("row 1  127.0.0.1:") + port +
                                    QStringLiteral(" v2  1.3.6.1.2.1.1.1.0 "
                                                   "(SNMPv2-MIB::sysDescr.0)  OK  OCTET STRING: ")))
        << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("row 3 "))) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].contains(QStringLiteral("[The number needs more bytes than Num Bytes]")));
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("row 4 ")));

    run = runCliCommand(runProbeCommand, {folder.path(), QStringLiteral("--port"), port, QStringLiteral("--rows"),
                                          QStringLiteral("2"), QStringLiteral("--json")});
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("\"row\": 2")));
    EXPECT_TRUE(run.out.contains(QStringLiteral("\"value\": \"72\"")));
    EXPECT_TRUE(run.out.contains(QStringLiteral("\"name\": \"SNMPv2-MIB::sysServices.0\"")));

    run = runCliCommand(runProbeCommand, {folder.path(), QStringLiteral("--port"), port, QStringLiteral("--set"),
                                          QStringLiteral("4=Tarsido team")});
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("OCTET STRING: Tarsido team")));
    // Only a Set rule is written to.
    run = runCliCommand(runProbeCommand, {folder.path(), QStringLiteral("--port"), port, QStringLiteral("--set"),
                                          QStringLiteral("1=x")});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(runCliCommand(runProbeCommand, {folder.path(), QStringLiteral("--rows"), QStringLiteral("0")}).exitCode,
              2);
}

} // namespace
