/*
 * Runs a real snmpd on a loopback port for tests. The constructor finds the program, writes a
 * configuration with the communities, description and services, and points its home and persistent
 * folders into the agent's own folder. It then starts snmpd on a free port and watches its log
 * until it reports its version. m_running and m_error tell a test whether the agent came up, and
 * the destructor stops the process.
 */
#include "LocalSnmpAgent.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

int LocalSnmpAgent::freePort()
{
    // Binds a UDP socket to loopback with port 0, so the system picks a free port, reads that port
    // back and closes the socket. The result is 0 if the bind or the lookup fails.
    const int socket = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (::bind(socket, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0 &&
        ::getsockname(socket, reinterpret_cast<sockaddr *>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(socket);
    return port;
}

LocalSnmpAgent::LocalSnmpAgent()
{
    const QString snmpd = QStandardPaths::findExecutable(
        QStringLiteral("snmpd"), {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/local/sbin")});
    // Each early return leaves m_running false and m_error set.
    if (snmpd.isEmpty()) {
        m_error = QStringLiteral("snmpd is not installed (scripts/deps.sh installs it)");
        return;
    }
    const QString configPath = m_folder.filePath(QStringLiteral("snmpd.conf"));
    QFile config(configPath);
    if (!config.open(QIODevice::WriteOnly)) {
        m_error = QStringLiteral("cannot write ") + configPath;
        return;
    }
    config.write("rocommunity public 127.0.0.1\n"
                 "rocommunity public2 127.0.0.1\n"
                 "rocommunity public3 127.0.0.1\n"
                 "rwcommunity private 127.0.0.1\n"
                 "dontLogTCPWrappersConnects yes\n"
                 "sysdescr " +
                 Description.toUtf8() + "\nsysservices " + QByteArray::number(Services) + "\n");
    config.close();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("SNMP_PERSISTENT_DIR"), m_folder.filePath(QStringLiteral("persistent")));
    environment.insert(QStringLiteral("HOME"), m_folder.path());
    m_process.setProcessEnvironment(environment);
    // The log goes to a file: a pipe that nobody reads once the agent is up would fill and stall it.
    const QString logPath = m_folder.filePath(QStringLiteral("snmpd.log"));
    m_process.setStandardOutputFile(QProcess::nullDevice());
    m_process.setStandardErrorFile(QProcess::nullDevice());
    // A port taken between freePort() and the start makes snmpd exit; another port then.
    for (int attempt = 0; attempt < 3 && !m_running; ++attempt) {
        m_port = freePort();
        // Arguments keep snmpd in the foreground with its log in logPath, and use only the written
        // configuration and the agent's folder for MIBs. It listens on the chosen loopback port.
        m_process.start(snmpd, {QStringLiteral("-f"), QStringLiteral("-Lf"), logPath, QStringLiteral("-C"),
                                QStringLiteral("-c"), configPath, QStringLiteral("-M"), m_folder.path(),
                                QStringLiteral("-m"), QString(), QStringLiteral("udp:127.0.0.1:%1").arg(m_port)});
        if (!m_process.waitForStarted(5000)) {
            m_error = QStringLiteral("snmpd did not start: ") + m_process.errorString();
            // A failed start ends the attempts at once. Only a process that started and then
            // failed to come up is tried again.
            return;
        }
        QByteArray output;
        const QDeadlineTimer deadline(10000);
        while (!deadline.hasExpired() && m_process.state() == QProcess::Running &&
               !output.contains("NET-SNMP version")) {
            // waitForFinished(50) serves as a 50 ms pause that ends early if snmpd exits. The loop
            // then reads up to 64 KiB of the log, and repeats for at most 10 seconds.
            m_process.waitForFinished(50);
            QFile log(logPath);
            if (log.open(QIODevice::ReadOnly))
                output = log.read(64 * 1024);
        }
        m_running = m_process.state() == QProcess::Running && output.contains("NET-SNMP version");
        if (!m_running) {
            // m_error keeps the last failure's log text, even if a later attempt succeeds.
            m_error = QStringLiteral("snmpd did not come up: ") + QString::fromLocal8Bit(output);
            m_process.kill();
            m_process.waitForFinished(2000);
        }
    }
}

LocalSnmpAgent::~LocalSnmpAgent()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    // The process gets 5 seconds to end after terminate before it is killed.
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished(2000);
    }
}
