#pragma once

#include <QStringList>

#include <mutex>

// net-snmp keeps its MIB tree, its settings and its log handlers in globals. This is the one place
// that sets them up: once, before any session, reading no snmp.conf (neither /etc/snmp nor the
// user's ~/.snmp) and no MIB but the ones we ask for, so names resolve the same on every machine.
namespace NetSnmpLibrary {

void initialise();

// Held while the MIB tree is read or changed.
std::mutex &mibMutex();

// Collects the error and warning lines net-snmp logs while it lives, for a caller that holds
// mibMutex(). Outside a capture the library logs nothing.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    QStringList lines() const;
};

} // namespace NetSnmpLibrary
