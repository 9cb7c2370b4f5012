/*
 * Answers each echo request at once, from the script or from the behaviour, and takeReply hands
 * out that answer only once.
 */
#include "FakeEchoClient.h"

#include <utility>

void FakeEchoClient::sendRequest(const QString &host, const QByteArray &payload)
{
    // Clearing first stops a reply that was never taken from being seen as the answer to this
    // request.
    m_pending.reset();
    if (m_script.empty() && m_behaviour == Behaviour::Failing)
        throw EchoError(QStringLiteral("no ICMP socket in this test"));
    m_requests.append({host, payload});
    if (!m_script.empty()) {
        if (m_script.front() != NoEvent)
            m_pending = m_script.front();
        m_script.pop_front();
    } else {
        // Answering replies with the payload size plus 28, so a 32-byte payload gives 60. Silent
        // replies with 0.
        m_pending = m_behaviour == Behaviour::Answering ? int(28 + payload.size()) : 0;
    }
}

std::optional<int> FakeEchoClient::takeReply()
{
    if (m_onTakeReply)
        m_onTakeReply();
    // The exchange clears the pending reply, so a second call returns nothing.
    return std::exchange(m_pending, std::nullopt);
}
