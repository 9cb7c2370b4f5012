#pragma once

#include "core/seams/EchoClient.h"

#include <QElapsedTimer>

#include <cstdint>

// The echo client over POSIX sockets. An unprivileged ICMP datagram socket is tried first (where
// the system allows it to ordinary users); a raw socket next, which needs the right to open one.
class IcmpEchoClient : public EchoClient
{
public:
    enum class SocketKind { None, Datagram, Raw };
    // Which kinds of socket may be tried; the program tries both, tests one at a time.
    enum class Sockets { DatagramThenRaw, DatagramOnly, RawOnly };

    explicit IcmpEchoClient(Sockets sockets = Sockets::DatagramThenRaw,
                            std::chrono::milliseconds receiveTimeout = ReceiveTimeout);
    ~IcmpEchoClient() override;
    IcmpEchoClient(const IcmpEchoClient &) = delete;
    IcmpEchoClient &operator=(const IcmpEchoClient &) = delete;

    void sendRequest(const QString &host, const QByteArray &payload) override;
    std::optional<int> takeReply() override;

    // The kind of socket in use; None before the first request or after one failed to open.
    SocketKind socketKind() const { return m_kind; }

private:
    void openSocket();
    void closeSocket();
    // The size of the reply to the request still waiting, found among the packets queued on the
    // socket; 0 while none of them is.
    int readMatchingReply();

    Sockets m_sockets;
    std::chrono::milliseconds m_receiveTimeout;
    int m_socket = -1;
    SocketKind m_kind = SocketKind::None;
    std::uint16_t m_identifier;
    std::uint16_t m_sequence;
    std::uint32_t m_target = 0; // network byte order
    QByteArray m_payload;
    QElapsedTimer m_sent;
    QByteArray m_buffer;
    bool m_waiting = false;
};
