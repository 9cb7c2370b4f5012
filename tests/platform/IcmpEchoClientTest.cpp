#include "platform/IcmpEchoClient.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <functional>
#include <gtest/gtest.h>
#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

// Every echo in these tests goes to 127.0.0.1, in this machine's network or in a namespace the
// test creates for itself.

namespace {

const QString Loopback = QStringLiteral("127.0.0.1");

// The reply event of the request just sent, polled the way the dialog does.
std::optional<int> awaitReply(EchoClient &client, int limitMs = 2000)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < limitMs) {
        if (const std::optional<int> reply = client.takeReply())
            return reply;
        QThread::msleep(5);
    }
    return std::nullopt;
}

bool writeSysctl(const char *path, const QByteArray &value)
{
    QFile file(QString::fromLatin1(path));
    return file.open(QIODevice::WriteOnly) && file.write(value) == value.size();
}

bool bringLoopbackUp()
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    ifreq request{};
    std::strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
    bool up = ::ioctl(fd, SIOCGIFFLAGS, &request) == 0;
    request.ifr_flags |= IFF_UP;
    up = up && ::ioctl(fd, SIOCSIFFLAGS, &request) == 0;
    ::close(fd);
    return up;
}

// Runs `body` on a thread of its own that has entered a new network namespace with its loopback
// up and the given settings of /proc/sys/net made; the rest of the process stays where it was.
// Returns why that could not be done, or the empty text.
QString inOwnNetworkNamespace(const std::vector<std::pair<const char *, QByteArray>> &settings,
                              const std::function<void()> &body)
{
    QString problem;
    std::thread thread([&] {
        if (::unshare(CLONE_NEWNET) != 0) {
            problem = QStringLiteral("no network namespace of our own may be created here");
            return;
        }
        if (!bringLoopbackUp()) {
            problem = QStringLiteral("the loopback of our namespace cannot be brought up");
            return;
        }
        for (const auto &[path, value] : settings) {
            if (!writeSysctl(path, value)) {
                problem = QStringLiteral("%1 cannot be set in our namespace").arg(QString::fromLatin1(path));
                return;
            }
        }
        body();
    });
    thread.join();
    return problem;
}

TEST(IcmpEchoClientTest, LoopbackAnswersEachRequestWithItsOwnReply)
{
    IcmpEchoClient client;
    const QByteArray payload = Loopback.toUtf8();
    for (int request = 0; request < 3; ++request) {
        try {
            client.sendRequest(Loopback, payload);
        } catch (const EchoError &error) {
            GTEST_SKIP() << "neither ICMP socket kind may be opened in this sandbox: " << error.what();
        }
        const std::optional<int> reply = awaitReply(client);
        ASSERT_TRUE(reply.has_value());
        EXPECT_GE(*reply, 8 + payload.size()) << "request " << request;
        // The event is taken once.
        EXPECT_FALSE(client.takeReply().has_value());
    }
    EXPECT_NE(client.socketKind(), IcmpEchoClient::SocketKind::None);
}

TEST(IcmpEchoClientTest, EachSocketKindFindsItsReply)
{
    // The datagram socket is opened only where the system lets this group use it, which a
    // namespace of our own can allow without touching the machine's setting.
    struct Case
    {
        IcmpEchoClient::Sockets sockets;
        IcmpEchoClient::SocketKind kind;
    };
    const Case cases[] = {{IcmpEchoClient::Sockets::DatagramOnly, IcmpEchoClient::SocketKind::Datagram},
                          {IcmpEchoClient::Sockets::RawOnly, IcmpEchoClient::SocketKind::Raw},
                          {IcmpEchoClient::Sockets::DatagramThenRaw, IcmpEchoClient::SocketKind::Datagram}};
    bool rawRefused = false;
    for (const Case &c : cases) {
        std::optional<int> reply;
        std::optional<int> secondReply;
        IcmpEchoClient::SocketKind kind = IcmpEchoClient::SocketKind::None;
        QString failure;
        const QString problem = inOwnNetworkNamespace({{"/proc/sys/net/ipv4/ping_group_range", "0 2147483647"}}, [&] {
            IcmpEchoClient client(c.sockets);
            try {
                client.sendRequest(Loopback, "first");
                reply = awaitReply(client);
                client.sendRequest(Loopback, "second request");
                secondReply = awaitReply(client);
                kind = client.socketKind();
            } catch (const EchoError &error) {
                failure = QString::fromUtf8(error.what());
            }
        });
        if (!problem.isEmpty())
            GTEST_SKIP() << problem.toStdString();
        if (c.kind == IcmpEchoClient::SocketKind::Raw && failure.startsWith(QStringLiteral("No ICMP socket"))) {
            rawRefused = true; // no right to a raw socket here; the datagram cases still run
            continue;
        }
        ASSERT_EQ(failure, QString());
        EXPECT_EQ(kind, c.kind);
        ASSERT_TRUE(reply.has_value());
        ASSERT_TRUE(secondReply.has_value());
        EXPECT_GT(*reply, 0);
        EXPECT_EQ(*secondReply - *reply, int(sizeof("second request") - sizeof("first")));
    }
    if (rawRefused)
        GTEST_SKIP() << "raw ICMP sockets are not allowed here; only the datagram cases ran";
}

TEST(IcmpEchoClientTest, NoReplyWithinTheReceiveTimeoutGivesZero)
{
    // Our own namespace's loopback is told to ignore echo requests; a raw socket still sees the
    // request itself go by, which must not pass for a reply.
    bool rawRefused = false;
    for (const auto sockets : {IcmpEchoClient::Sockets::DatagramOnly, IcmpEchoClient::Sockets::RawOnly}) {
        std::optional<int> reply;
        qint64 waited = 0;
        QString failure;
        const QString problem = inOwnNetworkNamespace(
            {{"/proc/sys/net/ipv4/ping_group_range", "0 2147483647"}, {"/proc/sys/net/ipv4/icmp_echo_ignore_all", "1"}},
            [&] {
                IcmpEchoClient client(sockets);
                QElapsedTimer clock;
                clock.start();
                try {
                    client.sendRequest(Loopback, Loopback.toUtf8());
                    reply = awaitReply(client);
                } catch (const EchoError &error) {
                    failure = QString::fromUtf8(error.what());
                }
                waited = clock.elapsed();
            });
        if (!problem.isEmpty())
            GTEST_SKIP() << problem.toStdString();
        if (sockets == IcmpEchoClient::Sockets::RawOnly && failure.startsWith(QStringLiteral("No ICMP socket"))) {
            rawRefused = true;
            continue;
        }
        ASSERT_EQ(failure, QString());
        ASSERT_TRUE(reply.has_value());
        EXPECT_EQ(*reply, 0);
        EXPECT_GE(waited, EchoClient::ReceiveTimeout.count());
    }
    if (rawRefused)
        GTEST_SKIP() << "raw ICMP sockets are not allowed here; only the datagram cases ran";
}

TEST(IcmpEchoClientTest, AddressesThatAreNotDottedNumbersFailBeforeAnythingIsSent)
{
    IcmpEchoClient client;
    for (const char *host : {"", "10.0.0", "1.2.3.4.5", "256.1.1.1", "10 .1.2.3", " 10.1.2.3", "a.b.c.d", "localhost",
                             "1.2.3.-4", "0x7f.0.0.1", "1.2.3.0001"}) {
        EXPECT_THROW(client.sendRequest(QString::fromLatin1(host), "x"), EchoError) << host;
        EXPECT_EQ(client.socketKind(), IcmpEchoClient::SocketKind::None) << host;
        EXPECT_FALSE(client.takeReply().has_value());
    }
}

TEST(IcmpEchoClientTest, NoSocketOfTheAllowedKindIsAFailure)
{
    // In a namespace of our own where no group may open a datagram socket.
    QString failure;
    const QString problem = inOwnNetworkNamespace({{"/proc/sys/net/ipv4/ping_group_range", "1 0"}}, [&] {
        IcmpEchoClient client(IcmpEchoClient::Sockets::DatagramOnly);
        try {
            client.sendRequest(Loopback, "x");
        } catch (const EchoError &error) {
            failure = QString::fromUtf8(error.what());
        }
    });
    if (!problem.isEmpty())
        GTEST_SKIP() << problem.toStdString();
    EXPECT_TRUE(failure.startsWith(QStringLiteral("No ICMP socket could be opened"))) << failure.toStdString();
}

} // namespace
