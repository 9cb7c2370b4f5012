#pragma once

#include "core/seams/HttpGet.h"

#include <QStringList>
#include <QUrl>

#include <deque>

// An HTTP client that answers from a script: each reply in turn, nothing (a failed request) once
// the script is used up. Records the URLs it was asked for.
class FakeHttpGet : public HttpGet
{
public:
    FakeHttpGet &reply(const QString &body)
    {
        m_replies.emplace_back(body);
        return *this;
    }
    FakeHttpGet &fail()
    {
        m_replies.emplace_back(std::nullopt);
        return *this;
    }

    std::optional<QString> get(const QString &url) override
    {
        m_urls.append(url);
        if (m_replies.empty())
            return std::nullopt;
        const std::optional<QString> next = m_replies.front();
        m_replies.pop_front();
        return next;
    }

    const QStringList &urls() const { return m_urls; }

private:
    std::deque<std::optional<QString>> m_replies;
    QStringList m_urls;
};

// Hands a window's request to a real client, but always to 127.0.0.1: the address is rebuilt from
// the loopback host and the path and query of the requested URL, so nothing leaves the machine.
class ToLoopbackHttpGet : public HttpGet
{
public:
    ToLoopbackHttpGet(HttpGet &client, const QString &loopbackHost) : m_client(client), m_host(loopbackHost) {}

    std::optional<QString> get(const QString &url) override
    {
        m_urls.append(url);
        const QUrl requested(url);
        const QString local =
            QStringLiteral("http://") + m_host + requested.path(QUrl::FullyEncoded) +
            (requested.hasQuery() ? QLatin1Char('?') + requested.query(QUrl::FullyEncoded) : QString());
        return m_client.get(local);
    }

    const QStringList &urls() const { return m_urls; }

private:
    HttpGet &m_client;
    QString m_host;
    QStringList m_urls;
};
