#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <atomic>
#include <mutex>
#include <thread>

// A tiny HTTP server on 127.0.0.1 for tests of the HTTP client. It serves one canned response to
// every connection, or answers nothing at all, and records each request head it read.
class LoopbackHttpServer
{
public:
    enum class Mode {
        Reply,   // sends `response` and closes
        Silent,  // reads the request and never answers
        Backlog, // never accepts; the listen queue fills, so a later connect waits
    };

    explicit LoopbackHttpServer(const QByteArray &response, Mode mode = Mode::Reply);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer &) = delete;
    LoopbackHttpServer &operator=(const LoopbackHttpServer &) = delete;

    // A complete response with the given status line and body, closed by the server.
    static QByteArray response(const QByteArray &body, const QByteArray &statusLine = "HTTP/1.0 200 OK");

    quint16 port() const { return m_port; }
    // "127.0.0.1:port", to stand for a host name in a URL.
    QString host() const;
    QList<QByteArray> requests() const;

    // A port on 127.0.0.1 where nothing listens.
    static quint16 unusedPort();

private:
    void serve();
    void handle(int connection);
    bool stopping() const { return m_stop.load(); }

    QByteArray m_response;
    Mode m_mode;
    int m_listener = -1;
    int m_queueFiller = -1;
    quint16 m_port = 0;
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_mutex;
    QList<QByteArray> m_requests;
    std::thread m_thread;
};
