/*
 * Pings a host by sending echo requests through EchoClient one at a time and polling for each
 * reply. Clock gives every time reading and every wait. Requests and replies are counted in one
 * Result. Any std::exception from either seam ends the run as an Error.
 */
#include "core/update/PingRun.h"

#include "core/seams/Clock.h"
#include "core/seams/EchoClient.h"

#include <exception>
#include <optional>

PingRun::PingRun(EchoClient &echoClient, Clock &clock, std::chrono::milliseconds runLimit)
    : m_echoClient(echoClient), m_clock(clock), m_runLimit(runLimit)
{
}

PingRun::Result PingRun::run(const QString &host)
{
    Result result;
    const std::chrono::milliseconds runStart = m_clock.now();
    try {
        const QByteArray payload = host.toUtf8();
        bool lastAnswered = false;
        do {
            const std::chrono::milliseconds requestStart = m_clock.now();
            m_echoClient.sendRequest(host, payload);
            ++result.requests;
            // Each request is settled by its own reply event, so a device that stopped answering
            // is not counted again on an earlier reply.
            std::optional<int> reply;
            do {
                // Waits one step before the first poll, so each request takes at least WaitStep.
                // Polling ends on a reply, or once more than ReceiveTimeout has passed since this
                // request went out.
                m_clock.wait(WaitStep);
                reply = m_echoClient.takeReply();
            } while (!reply && m_clock.now() - requestStart <= EchoClient::ReceiveTimeout);
            // Two answered requests end the run even with misses between them. For example,
            // answer, miss, answer gives 3 requests, 2 replies and Found.
            lastAnswered = reply.value_or(0) > 0;
            if (lastAnswered)
                ++result.replies;
        } while (result.replies < 2 && m_clock.now() - runStart <= m_runLimit);
        result.outcome = lastAnswered ? Outcome::Found : Outcome::NotFound;
    } catch (const std::exception &error) {
        result.outcome = Outcome::Error;
        result.error = QString::fromUtf8(error.what());
    }
    return result;
}
