#pragma once

#include <QString>

#include <chrono>

class Clock;
class EchoClient;

// Looks for the device with echo requests sent one after another, each waiting for its own reply
// event or its receive timeout. The run ends once two requests were answered or the run limit has
// passed, and the device counts as found when the last request was answered: a device that
// stopped answering is not found on the strength of an earlier reply.
class PingRun
{
public:
    static constexpr std::chrono::milliseconds DefaultRunLimit{10000};
    static constexpr std::chrono::milliseconds WaitStep{10};

    enum class Outcome { Found, NotFound, Error };

    struct Result
    {
        Outcome outcome = Outcome::NotFound;
        int requests = 0;
        int replies = 0;
        // Why no request could be made; empty unless the outcome is Error.
        QString error;
    };

    PingRun(EchoClient &echoClient, Clock &clock, std::chrono::milliseconds runLimit = DefaultRunLimit);

    // Pings `host`, whose text is also each request's payload. Never throws.
    Result run(const QString &host);

private:
    EchoClient &m_echoClient;
    Clock &m_clock;
    std::chrono::milliseconds m_runLimit;
};
