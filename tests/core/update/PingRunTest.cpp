/*
 * Runs PingRun against a fake echo client and a fake clock, so timeouts cost no real time and
 * every run is repeatable. The client's behaviour and script choose how each request is answered,
 * and the run limit decides how long it keeps sending. Each case checks the outcome, the counts of
 * requests and replies, the time taken on the fake clock, and that every request went to the given
 * host with the host text as its payload. An error text is expected exactly when the outcome is
 * Error.
 */
#include "core/update/PingRun.h"

#include "support/FakeClock.h"
#include "support/FakeEchoClient.h"

#include <gtest/gtest.h>

#include <deque>
#include <ostream>

namespace {

using Behaviour = FakeEchoClient::Behaviour;
using Outcome = PingRun::Outcome;
using std::chrono::milliseconds;

// The script value that makes a request get no event at all, so it waits out the receive timeout.
constexpr int NoEvent = FakeEchoClient::NoEvent;

// One run: the fake's setup and limit, and what the run must end with.
struct PingCase
{
    const char *name;
    Behaviour behaviour;
    std::deque<int> script;
    milliseconds runLimit;
    Outcome outcome;
    int requests;
    int replies;
    // Time the run took on the fake clock.
    milliseconds took;
};

// Lets a failing case print its name instead of the raw bytes of the struct.
void PrintTo(const PingCase &c, std::ostream *os)
{
    *os << c.name;
}

class PingRunTest : public ::testing::TestWithParam<PingCase>
{
};

TEST_P(PingRunTest, EndsOnTheLastRequestsOutcome)
{
    const PingCase &c = GetParam();
    FakeEchoClient echo(c.behaviour);
    echo.setScript(c.script);
    FakeClock clock;
    const milliseconds start = clock.now();

    // The host text is both the target and the payload that every request must carry.
    const PingRun::Result result = PingRun(echo, clock, c.runLimit).run(QStringLiteral("10.0.0.1"));

    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_EQ(result.requests, c.requests);
    EXPECT_EQ(result.replies, c.replies);
    // Compares counts because the fake clock's start need not be zero.
    EXPECT_EQ((clock.now() - start).count(), c.took.count());
    EXPECT_EQ(result.error.isEmpty(), c.outcome != Outcome::Error);
    // The run's own count must match what the fake recorded, so no request goes uncounted.
    EXPECT_EQ(echo.requests().size(), c.requests);
    for (const FakeEchoClient::Request &request : echo.requests()) {
        EXPECT_EQ(request.host, QStringLiteral("10.0.0.1"));
        EXPECT_EQ(request.payload, QByteArray("10.0.0.1"));
    }
}

// Each wait is 10 ms. A reply event that never comes holds its request until 410 ms have passed,
// the first wait beyond the 400 ms receive timeout; the run sends again while it has taken no more
// than its limit.
INSTANTIATE_TEST_SUITE_P(
    Runs, PingRunTest,
    ::testing::Values(
        PingCase{"answering", Behaviour::Answering, {}, milliseconds(100), Outcome::Found, 2, 2, milliseconds(20)},
        PingCase{"silent", Behaviour::Silent, {}, milliseconds(100), Outcome::NotFound, 11, 0, milliseconds(110)},
        PingCase{"silentRunLimitRoundsUp",
                 Behaviour::Silent,
                 {},
                 milliseconds(95),
                 Outcome::NotFound,
                 10,
                 0,
                 milliseconds(100)},
        PingCase{"answeredOnceThenNever",
                 Behaviour::Silent,
                 {60},
                 milliseconds(100),
                 Outcome::NotFound,
                 11,
                 1,
                 milliseconds(110)},
        PingCase{"twoAnswersWithAMissBetween",
                 Behaviour::Silent,
                 {60, 0, 60},
                 milliseconds(100),
                 Outcome::Found,
                 3,
                 2,
                 milliseconds(30)},
        PingCase{"missesFirstThenAnswers",
                 Behaviour::Answering,
                 {0, 0, 0},
                 milliseconds(100),
                 Outcome::Found,
                 5,
                 2,
                 milliseconds(50)},
        PingCase{"noEventHoldsTheRequestToItsTimeout",
                 Behaviour::Answering,
                 {NoEvent},
                 milliseconds(1000),
                 Outcome::Found,
                 3,
                 2,
                 milliseconds(430)},
        PingCase{"answeredThenNoEventPastTheLimit",
                 Behaviour::Answering,
                 {60, NoEvent},
                 milliseconds(100),
                 Outcome::NotFound,
                 2,
                 1,
                 milliseconds(420)},
        PingCase{"failing", Behaviour::Failing, {}, milliseconds(100), Outcome::Error, 0, 0, milliseconds(0)},
        PingCase{
            "failingAfterAReply", Behaviour::Failing, {60}, milliseconds(100), Outcome::Error, 1, 1, milliseconds(10)}),
    [](const ::testing::TestParamInfo<PingCase> &info) { return std::string(info.param.name); });

// 410 ms are spent on the request that gets no event; after that each silent request takes 10 ms.
TEST_F(PingRunTest, TheDefaultLimitGivesASilentDeviceTenSeconds)
{
    FakeEchoClient echo(Behaviour::Silent);
    echo.setScript({NoEvent});
    FakeClock clock;
    const milliseconds start = clock.now();
    const PingRun::Result result = PingRun(echo, clock).run(QStringLiteral("192.168.2.205"));
    EXPECT_EQ(result.outcome, Outcome::NotFound);
    // 410 ms for the request without an event, then 10 ms for each further one up to 10010 ms.
    EXPECT_EQ((clock.now() - start).count(), 10010);
    // Requests are sent at 410, 420, …, 10000 ms, which is 961 in all, the last one ending at
    // 10010 ms.
    EXPECT_EQ(result.requests, 1 + (10010 - 410) / 10);
}

// The error text is the one the failing fake gives, passed through unchanged.
TEST_F(PingRunTest, TheErrorNamesWhyNoRequestCouldBeMade)
{
    FakeEchoClient echo(Behaviour::Failing);
    FakeClock clock;
    // A failing client never gets to send, so the host name is never checked.
    const PingRun::Result result = PingRun(echo, clock).run(QStringLiteral("no.such.host"));
    EXPECT_EQ(result.outcome, Outcome::Error);
    EXPECT_EQ(result.error, QStringLiteral("no ICMP socket in this test"));
}

} // namespace
