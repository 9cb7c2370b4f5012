#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <optional>
#include <stdexcept>

// An echo request that could not be made: the host cannot be resolved, no ICMP socket can be
// had, or the request cannot be sent.
class EchoError : public std::runtime_error
{
public:
    explicit EchoError(const QString &reason) : std::runtime_error(reason.toStdString()) {}
};

// ICMP echo (ping) over IPv4, one request at a time. Sending never waits; the caller polls for
// the reply event between its own waits, so a window can keep handling its messages meanwhile.
class EchoClient
{
public:
    static constexpr std::chrono::milliseconds ReceiveTimeout{400};

    virtual ~EchoClient() = default;

    // Sends one echo request to `host` with `payload` as its data; a reply still due to an earlier
    // request is forgotten. Throws EchoError.
    virtual void sendRequest(const QString &host, const QByteArray &payload) = 0;

    // The reply event of the last request, without waiting: the number of bytes received once its
    // reply is there, 0 once the receive timeout has passed without one. Nothing while neither has
    // happened yet, and nothing once the event has been taken.
    virtual std::optional<int> takeReply() = 0;
};
