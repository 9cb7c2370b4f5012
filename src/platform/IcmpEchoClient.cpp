#include "platform/IcmpEchoClient.h"

#include <QRandomGenerator>
#include <QStringList>

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr std::uint8_t EchoReply = 0;
constexpr std::uint8_t EchoRequest = 8;
constexpr int IcmpHeaderSize = 8;
constexpr int MinimalIpHeaderSize = 20;

QString systemText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Only a dotted decimal address is taken, each part read in decimal (so "010" is ten, as the
// address check reads it, not eight). Names are not looked up: a device is addressed by number,
// and a name lookup would hold the window up for as long as the resolver takes.
bool parseAddress(const QString &host, std::uint32_t &address)
{
    const QStringList parts = host.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    std::uint32_t value = 0;
    for (const QString &part : parts) {
        if (part.isEmpty() || part.size() > 3)
            return false;
        for (QChar c : part) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
        }
        const uint byte = part.toUInt();
        if (byte > 255)
            return false;
        value = (value << 8) | byte;
    }
    address = htonl(value);
    return true;
}

std::uint16_t checksum(const QByteArray &data)
{
    std::uint32_t sum = 0;
    const auto *bytes = reinterpret_cast<const unsigned char *>(data.constData());
    for (qsizetype i = 0; i + 1 < data.size(); i += 2)
        sum += (bytes[i] << 8) | bytes[i + 1];
    if (data.size() % 2 != 0)
        sum += bytes[data.size() - 1] << 8;
    while (sum >> 16)
        sum = (sum & 0xffff) + (sum >> 16);
    return static_cast<std::uint16_t>(~sum);
}

void putWord(QByteArray &data, int offset, std::uint16_t value)
{
    data[offset] = static_cast<char>(value >> 8);
    data[offset + 1] = static_cast<char>(value & 0xff);
}

std::uint16_t word(const unsigned char *bytes)
{
    return static_cast<std::uint16_t>((bytes[0] << 8) | bytes[1]);
}

} // namespace

IcmpEchoClient::IcmpEchoClient(Sockets sockets, std::chrono::milliseconds receiveTimeout)
    : m_sockets(sockets), m_receiveTimeout(receiveTimeout),
      m_identifier(static_cast<std::uint16_t>(QRandomGenerator::global()->bounded(0x10000))),
      m_sequence(static_cast<std::uint16_t>(QRandomGenerator::global()->bounded(0x10000)))
{
}

IcmpEchoClient::~IcmpEchoClient()
{
    closeSocket();
}

void IcmpEchoClient::openSocket()
{
    int error = 0;
    if (m_sockets != Sockets::RawOnly) {
        m_socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_ICMP);
        if (m_socket >= 0) {
            m_kind = SocketKind::Datagram;
            return;
        }
        error = errno;
    }
    if (m_sockets != Sockets::DatagramOnly) {
        m_socket = ::socket(AF_INET, SOCK_RAW | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_ICMP);
        if (m_socket >= 0) {
            m_kind = SocketKind::Raw;
            return;
        }
        error = errno;
    }
    throw EchoError(QStringLiteral("No ICMP socket could be opened: %1").arg(systemText(error)));
}

void IcmpEchoClient::closeSocket()
{
    if (m_socket >= 0)
        ::close(m_socket);
    m_socket = -1;
    m_kind = SocketKind::None;
}

void IcmpEchoClient::sendRequest(const QString &host, const QByteArray &payload)
{
    m_waiting = false;
    std::uint32_t target = 0;
    if (!parseAddress(host, target))
        throw EchoError(QStringLiteral("The address \"%1\" cannot be resolved").arg(host));
    if (m_socket < 0)
        openSocket();

    ++m_sequence;
    QByteArray packet(IcmpHeaderSize, '\0');
    packet[0] = static_cast<char>(EchoRequest);
    // A datagram socket puts its own identifier in; a raw socket sends ours as it stands.
    putWord(packet, 4, m_identifier);
    putWord(packet, 6, m_sequence);
    packet.append(payload);
    putWord(packet, 2, checksum(packet));

    sockaddr_in destination{};
    destination.sin_family = AF_INET;
    destination.sin_addr.s_addr = target;
    ssize_t sent = -1;
    do {
        sent = ::sendto(m_socket, packet.constData(), static_cast<size_t>(packet.size()), 0,
                        reinterpret_cast<const sockaddr *>(&destination), sizeof destination);
    } while (sent < 0 && errno == EINTR);
    if (sent < 0)
        throw EchoError(QStringLiteral("The echo request to %1 could not be sent: %2").arg(host, systemText(errno)));

    m_target = target;
    m_payload = payload;
    m_sent.start();
    m_waiting = true;
}

std::optional<int> IcmpEchoClient::takeReply()
{
    if (!m_waiting)
        return std::nullopt;
    if (const int bytes = readMatchingReply(); bytes > 0) {
        m_waiting = false;
        return bytes;
    }
    if (m_sent.elapsed() >= m_receiveTimeout.count()) {
        m_waiting = false;
        return 0;
    }
    return std::nullopt;
}

int IcmpEchoClient::readMatchingReply()
{
    // Room for the largest IPv4 packet, so no reply is ever cut short.
    static constexpr int BufferSize = 65536;
    if (m_buffer.size() != BufferSize)
        m_buffer.resize(BufferSize);
    auto *bytes = reinterpret_cast<unsigned char *>(m_buffer.data());
    for (;;) {
        sockaddr_in source{};
        socklen_t sourceLength = sizeof source;
        const ssize_t received =
            ::recvfrom(m_socket, bytes, BufferSize, MSG_DONTWAIT, reinterpret_cast<sockaddr *>(&source), &sourceLength);
        if (received < 0) {
            if (errno == EINTR)
                continue;
            // Nothing queued, or an error the network reported for some packet: either way the
            // reply is not there (yet), and the receive timeout settles it.
            return 0;
        }
        if (source.sin_addr.s_addr != m_target)
            continue;

        // A raw socket hands over the IP header too, and sees every ICMP packet of the host,
        // our own requests to a local address included.
        int offset = 0;
        if (m_kind == SocketKind::Raw) {
            if (received < MinimalIpHeaderSize)
                continue;
            offset = (bytes[0] & 0x0f) * 4;
        }
        if (received < offset + IcmpHeaderSize)
            continue;
        const unsigned char *icmp = bytes + offset;
        if (icmp[0] != EchoReply || icmp[1] != 0)
            continue;
        // The kernel rewrites the identifier of a datagram socket's requests, and delivers only
        // replies to that socket's own, so there the sequence number and the data identify it.
        if (m_kind == SocketKind::Raw && word(icmp + 4) != m_identifier)
            continue;
        if (word(icmp + 6) != m_sequence)
            continue;
        const int dataSize = static_cast<int>(received) - offset - IcmpHeaderSize;
        if (dataSize != m_payload.size() ||
            std::memcmp(icmp + IcmpHeaderSize, m_payload.constData(), static_cast<size_t>(dataSize)) != 0)
            continue;
        return static_cast<int>(received);
    }
}
