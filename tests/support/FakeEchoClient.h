#pragma once

#include "core/seams/EchoClient.h"

#include <QList>

#include <deque>
#include <functional>

// An echo client that never touches the network. Each request is answered at once by the next
// entry of the script (bytes received, 0 for no reply, NoEvent for a reply event that never comes),
// and by the behaviour once the script is used up.
class FakeEchoClient : public EchoClient
{
public:
    enum class Behaviour { Answering, Silent, Failing };
    // A script entry for a request whose reply event never comes, not even its timeout.
    static constexpr int NoEvent = -1;

    struct Request
    {
        QString host;
        QByteArray payload;
    };

    explicit FakeEchoClient(Behaviour behaviour = Behaviour::Answering) : m_behaviour(behaviour) {}

    void setBehaviour(Behaviour behaviour) { m_behaviour = behaviour; }
    void setScript(std::deque<int> bytesPerRequest) { m_script = std::move(bytesPerRequest); }
    // Runs whenever the caller asks for the reply event, that is between its waits.
    void setOnTakeReply(std::function<void()> hook) { m_onTakeReply = std::move(hook); }

    const QList<Request> &requests() const { return m_requests; }

    void sendRequest(const QString &host, const QByteArray &payload) override;
    std::optional<int> takeReply() override;

private:
    Behaviour m_behaviour;
    std::deque<int> m_script;
    std::function<void()> m_onTakeReply;
    QList<Request> m_requests;
    std::optional<int> m_pending;
};
