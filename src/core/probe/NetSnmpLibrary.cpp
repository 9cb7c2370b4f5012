#include "core/probe/NetSnmpLibrary.h"

// clang-format off
#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>
// clang-format on

#include <cstdlib>

namespace NetSnmpLibrary {

namespace {

// Sessions on other threads may log at any time, so the capture has its own lock.
std::mutex logMutex;
QStringList *capturedLines = nullptr;

int logLine(int, int, void *message, void *)
{
    const auto *logged = static_cast<const snmp_log_message *>(message);
    if (!logged)
        return 0;
    std::lock_guard<std::mutex> lock(logMutex);
    if (capturedLines && logged->msg && logged->priority <= LOG_WARNING)
        capturedLines->append(QString::fromLocal8Bit(logged->msg).trimmed());
    return 0;
}

} // namespace

std::mutex &mibMutex()
{
    static std::mutex mutex;
    return mutex;
}

void initialise()
{
    static std::once_flag once;
    std::call_once(once, [] {
        std::lock_guard<std::mutex> lock(mibMutex());
        // An empty module list: init_snmp() reads no MIB; the folders are set when MIBs are loaded.
        ::setenv("MIBS", "", 1);
        netsnmp_set_mib_directory("");
        netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DONT_READ_CONFIGS, 1);
        netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_MIB_ERRORS, 1);
        netsnmp_ds_set_int(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_MIB_WARNINGS, 1);
        netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DISABLE_PERSISTENT_LOAD, 1);
        netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DISABLE_PERSISTENT_SAVE, 1);
        // With a handler of our own the library adds no stderr log of its own.
        snmp_register_callback(SNMP_CALLBACK_LIBRARY, SNMP_CALLBACK_LOGGING, logLine, nullptr);
        snmp_enable_calllog();
        init_snmp("tarsido");
        netsnmp_ds_set_int(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_OID_OUTPUT_FORMAT, NETSNMP_OID_OUTPUT_MODULE);
    });
}

LogCapture::LogCapture()
{
    std::lock_guard<std::mutex> lock(logMutex);
    capturedLines = new QStringList;
}

LogCapture::~LogCapture()
{
    std::lock_guard<std::mutex> lock(logMutex);
    delete capturedLines;
    capturedLines = nullptr;
}

QStringList LogCapture::lines() const
{
    std::lock_guard<std::mutex> lock(logMutex);
    return capturedLines ? *capturedLines : QStringList();
}

} // namespace NetSnmpLibrary
