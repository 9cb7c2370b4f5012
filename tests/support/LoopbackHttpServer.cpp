#include "LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace {

// Each poll waits at most this long, so the serving thread sees the stop flag within about 20 ms.
constexpr int PollStepMs = 20;

// Port 0 lets the kernel choose a free port, and getsockname then reads it back into `port`. On
// any failure the socket is closed and an exception is thrown.
int listenOnLoopback(int backlog, quint16 &port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        throw std::runtime_error("socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) != 0 || ::listen(fd, backlog) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) != 0) {
        ::close(fd);
        throw std::runtime_error("bind/listen on 127.0.0.1");
    }
    port = ntohs(address.sin_port);
    return fd;
}

// Returns -1 if the socket cannot be made or the connect fails.
int connectTo(quint16 port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

LoopbackHttpServer::LoopbackHttpServer(const QByteArray &response, Mode mode) : m_response(response), m_mode(mode)
{
    if (m_mode == Mode::Backlog) {
        // A queue of one taken by a connection nobody accepts: further handshakes get no answer.
        m_listener = listenOnLoopback(0, m_port);
        m_queueFiller = connectTo(m_port);
        return;
    }
    // The listener and port are set before the thread starts, because serve() reads m_listener at
    // once.
    m_listener = listenOnLoopback(8, m_port);
    m_thread = std::thread([this] { serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    // The thread is stopped and joined before the listener is closed, so serve() never polls a
    // closed descriptor.
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    if (m_queueFiller >= 0)
        ::close(m_queueFiller);
    if (m_listener >= 0)
        ::close(m_listener);
}

// For example, body "hi" gives "HTTP/1.0 200 OK\r\nContent-Type: text/html\r\nContent-Length:
// 2\r\n\r\nhi".
QByteArray LoopbackHttpServer::response(const QByteArray &body, const QByteArray &statusLine)
{
    return statusLine + "\r\nContent-Type: text/html\r\nContent-Length: " + QByteArray::number(body.size()) +
           "\r\n\r\n" + body;
}

QString LoopbackHttpServer::host() const
{
    return QStringLiteral("127.0.0.1:%1").arg(m_port);
}

// Returns a copy made under the mutex, because the serving thread may append at the same time.
QList<QByteArray> LoopbackHttpServer::requests() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

// Binds a kernel-chosen port and closes it at once, so nothing listens there when the number is
// returned.
quint16 LoopbackHttpServer::unusedPort()
{
    quint16 port = 0;
    ::close(listenOnLoopback(1, port));
    return port;
}

void LoopbackHttpServer::serve()
{
    while (!stopping()) {
        pollfd waiting{m_listener, POLLIN, 0};
        if (::poll(&waiting, 1, PollStepMs) <= 0)
            continue;
        const int connection = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0)
            continue;
        handle(connection);
        ::close(connection);
    }
}

void LoopbackHttpServer::handle(int connection)
{
    QByteArray head;
    char buffer[4096];
    // Reads until the blank line that ends the head, until the peer closes, or until stop. The
    // head is stored even if incomplete, and it is empty if the client sent nothing.
    while (!stopping() && !head.contains("\r\n\r\n")) {
        pollfd readable{connection, POLLIN, 0};
        if (::poll(&readable, 1, PollStepMs) <= 0)
            continue;
        const ssize_t got = ::recv(connection, buffer, sizeof(buffer), 0);
        if (got <= 0)
            break;
        head.append(buffer, got);
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_requests.append(head);
    }
    if (m_mode == Mode::Silent) {
        // Holds the connection open, without a word, until the client gives up or the test ends.
        while (!stopping()) {
            pollfd closed{connection, POLLIN, 0};
            // Readable data followed by a zero or failed recv means the client closed; any data
            // that does arrive is thrown away.
            if (::poll(&closed, 1, PollStepMs) > 0 && ::recv(connection, buffer, sizeof(buffer), 0) <= 0)
                return;
        }
        return;
    }
    qsizetype sent = 0;
    // send may write only part of the buffer, so the loop continues from `sent`. MSG_NOSIGNAL
    // turns a write to a closed peer into an error return instead of SIGPIPE.
    while (sent < m_response.size()) {
        const ssize_t wrote = ::send(connection, m_response.constData() + sent, m_response.size() - sent, MSG_NOSIGNAL);
        if (wrote <= 0)
            return;
        sent += wrote;
    }
    ::shutdown(connection, SHUT_WR);
}
