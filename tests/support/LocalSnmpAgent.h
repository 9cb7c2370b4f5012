#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// Debian's snmpd, started for a test in the foreground on 127.0.0.1 at a free high port, with a
// configuration of its own: read communities "public", "public2", "public3", write community
// "private", sysDescr "Tarsido test agent", sysServices 72, and sysContact and sysLocation left
// writable. It reads no system or user configuration and stops with the object.
class LocalSnmpAgent
{
public:
    static inline const QString Description = QStringLiteral("Tarsido test agent");
    static constexpr int Services = 72;

    LocalSnmpAgent();
    ~LocalSnmpAgent();

    // False, with the reason in error(), when snmpd is missing or did not start.
    bool isRunning() const { return m_running; }
    const QString &error() const { return m_error; }
    int port() const { return m_port; }

    // A UDP port on 127.0.0.1 that nothing listens on at the time of the call.
    static int freePort();

private:
    QTemporaryDir m_folder;
    QProcess m_process;
    int m_port = 0;
    bool m_running = false;
    QString m_error;
};
