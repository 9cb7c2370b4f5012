/*
 * Checks CurlHttpGet against a LoopbackHttpServer on this machine. The client's two durations act
 * as a connect limit and a total limit, as the timeout tests show. The server records each raw
 * request and replies with a scripted response, stays silent, or leaves connections waiting in its
 * backlog. get() returns the body text only for a successful reply, and nothing on any failure.
 */
#include "platform/CurlHttpGet.h"
#include "core/lang/VersionCheck.h"

#include "support/LoopbackHttpServer.h"

#include <QElapsedTimer>
#include <QList>
#include <gtest/gtest.h>

#include <cstdlib>

using namespace std::chrono_literals;

namespace {

// server.host() is used unchanged, both here and in the expected Host header.
QString urlOn(const LoopbackHttpServer &server, const char *path = "/version")
{
    return QStringLiteral("http://") + server.host() + QString::fromLatin1(path);
}

// Splits a raw request head into lines, drops each trailing CR, and removes the empty lines left
// by the blank line that ends the head.
QList<QByteArray> headLines(const QByteArray &head)
{
    QList<QByteArray> lines = head.split('\n');
    for (QByteArray &line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

TEST(CurlHttpGetTest, SendsOneHttp10GetWithExactlyTheVersionServiceHeaders)
{
    LoopbackHttpServer server(LoopbackHttpServer::response("VER. 1.002"));
    CurlHttpGet client(1000ms, 3000ms);
    // checkVersion must build its own URL on the given host and send exactly one request.
    EXPECT_TRUE(VersionCheck::checkVersion(client, server.host()));

    const QList<QByteArray> requests = server.requests();
    ASSERT_EQ(requests.size(), 1);
    const QList<QByteArray> lines = headLines(requests.first());
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first(), QByteArray("GET /home/download/GetversionSW.asp?nomesw=SW40213 HTTP/1.0"));
    QList<QByteArray> headers = lines.mid(1);
    // Headers are sorted so their order does not matter. Any header beyond these three fails the
    // comparison.
    std::sort(headers.begin(), headers.end());
    const QList<QByteArray> expected = {
        "Accept: text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8",
        "Host: " + server.host().toLatin1(),
        "User-Agent: Mozilla/3.0 (compatible; Indy Library)",
    };
    EXPECT_EQ(headers, expected);
}

TEST(CurlHttpGetTest, ReturnsTheBodyOfASuccessAsText)
{
    LoopbackHttpServer server(LoopbackHttpServer::response("VER. 1.002\r\n"));
    CurlHttpGet client(1000ms, 3000ms);
    // The body comes back verbatim, including its CRLF.
    EXPECT_EQ(client.get(urlOn(server)), std::optional<QString>(QStringLiteral("VER. 1.002\r\n")));
}

TEST(CurlHttpGetTest, KeepsNoCookieFromOneRequestToTheNext)
{
    LoopbackHttpServer server(
        "HTTP/1.0 200 OK\r\nSet-Cookie: session=abc; Path=/\r\nContent-Length: 10\r\n\r\nVER. 1.000");
    CurlHttpGet client(1000ms, 3000ms);
    ASSERT_TRUE(client.get(urlOn(server)).has_value());
    ASSERT_TRUE(client.get(urlOn(server)).has_value());
    const QList<QByteArray> requests = server.requests();
    ASSERT_EQ(requests.size(), 2);
    // The first reply sets a cookie. The second request must carry no header whose name contains
    // "cookie", in any letter case.
    EXPECT_FALSE(requests[1].toLower().contains("cookie")) << requests[1].constData();
}

TEST(CurlHttpGetTest, AnythingButASuccessStatusIsAFailure)
{
    const QByteArray statusLines[] = {"HTTP/1.0 404 Not Found", "HTTP/1.0 500 Internal Server Error",
                                      "HTTP/1.0 204 No Content"};
    // Each status gets a fresh server. 404 and 500 are failures. 204 is a success with no body, so
    // it yields an empty text rather than nothing.
    for (const QByteArray &status : statusLines) {
        LoopbackHttpServer server(LoopbackHttpServer::response("VER. 1.002", status));
        CurlHttpGet client(1000ms, 3000ms);
        const std::optional<QString> reply = client.get(urlOn(server));
        if (status.contains(" 204 "))
            EXPECT_EQ(reply, std::optional<QString>(QString())) << status.constData();
        else
            EXPECT_FALSE(reply.has_value()) << status.constData();
    }
}

TEST(CurlHttpGetTest, FollowsNoRedirect)
{
    LoopbackHttpServer server("HTTP/1.0 302 Found\r\nLocation: /elsewhere\r\nContent-Length: 0\r\n\r\n");
    CurlHttpGet client(1000ms, 3000ms);
    // The 302 is not followed: the call fails and the server sees only the one request.
    EXPECT_FALSE(client.get(urlOn(server)).has_value());
    EXPECT_EQ(server.requests().size(), 1);
}

TEST(CurlHttpGetTest, GivesUpOnAReplyTooLongToBeAVersion)
{
    // A body one byte longer than MaxReplySize must make the call fail.
    LoopbackHttpServer server(LoopbackHttpServer::response(QByteArray(CurlHttpGet::MaxReplySize + 1, 'x')));
    CurlHttpGet client(1000ms, 3000ms);
    EXPECT_FALSE(client.get(urlOn(server)).has_value());
}

TEST(CurlHttpGetTest, StopsWaitingForASilentServerAtTheTotalLimit)
{
    LoopbackHttpServer server({}, LoopbackHttpServer::Mode::Silent);
    // The silent server accepts the connection and never replies, so only the 300 ms total limit
    // can end the call. The lower bound of 250 allows for timer coarseness, and the single
    // recorded request shows the connection was made.
    CurlHttpGet client(1000ms, 300ms);
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(client.get(urlOn(server)).has_value());
    EXPECT_GE(clock.elapsed(), 250);
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_EQ(server.requests().size(), 1);
}

TEST(CurlHttpGetTest, StopsWaitingForAConnectionAtTheConnectLimit)
{
    LoopbackHttpServer server({}, LoopbackHttpServer::Mode::Backlog);
    // In Backlog mode the connection is left pending. A 20 s total limit leaves the 300 ms connect
    // limit as the only thing that can stop the wait this early.
    CurlHttpGet client(300ms, 20000ms);
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(client.get(urlOn(server)).has_value());
    EXPECT_GE(clock.elapsed(), 250) << "the connection was refused instead of left waiting";
    EXPECT_LT(clock.elapsed(), 5000);
}

TEST(CurlHttpGetTest, FailsAtOnceWhereNoServerListens)
{
    CurlHttpGet client(1000ms, 3000ms);
    // An unused port refuses the connection. No timing is asserted, only the failure.
    const QString url = QStringLiteral("http://127.0.0.1:%1/version").arg(LoopbackHttpServer::unusedPort());
    EXPECT_FALSE(client.get(url).has_value());
}

TEST(CurlHttpGetTest, GoesDirectlyToTheServerWhateverProxyTheEnvironmentNames)
{
    // Both proxy variables point to an unused port, so a reply can only arrive if the client
    // ignores them. They are unset again right after the call so later tests are not affected.
    const QByteArray proxy = "http://127.0.0.1:" + QByteArray::number(LoopbackHttpServer::unusedPort());
    qputenv("http_proxy", proxy);
    qputenv("HTTP_PROXY", proxy);
    LoopbackHttpServer server(LoopbackHttpServer::response("VER. 1.000"));
    CurlHttpGet client(1000ms, 3000ms);
    const std::optional<QString> reply = client.get(urlOn(server));
    qunsetenv("http_proxy");
    qunsetenv("HTTP_PROXY");
    EXPECT_EQ(reply, std::optional<QString>(QStringLiteral("VER. 1.000")));
}

} // namespace
