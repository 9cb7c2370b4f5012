/*
 * Translates between dotted decimal OIDs and "MODULE::name.index" names, in both directions. The
 * built-in table is always consulted first, and net-snmp's MIB tree is consulted only after
 * loadMibFolder() has run once on a folder with readable files and set m_mibsLoaded. Before that,
 * nameOf() and numberOf() answer from the table alone. Every call into net-snmp's MIB tree,
 * whether loading or lookup, holds NetSnmpLibrary::mibMutex(), so lookups from several threads
 * never meet a load in progress.
 */
#include "core/probe/OidNames.h"

#include "core/probe/NetSnmpLibrary.h"
#include "core/probe/OidText.h"

// clang-format off
#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>
// clang-format on

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

// The table is a function-local static, built once on the first call and shared by every OidNames
// instance. Both lookups scan it linearly. numberOf() returns the first entry whose name matches,
// and longestBuiltInPrefix() keeps the first of two equally long prefixes.
const std::vector<OidNames::Entry> &OidNames::builtIn()
{
    static const std::vector<Entry> entries = {
        {"SNMPv2-MIB", "system", "1.3.6.1.2.1.1"},
        {"SNMPv2-MIB", "sysDescr", "1.3.6.1.2.1.1.1"},
        {"SNMPv2-MIB", "sysObjectID", "1.3.6.1.2.1.1.2"},
        {"SNMPv2-MIB", "sysUpTime", "1.3.6.1.2.1.1.3"},
        {"SNMPv2-MIB", "sysContact", "1.3.6.1.2.1.1.4"},
        {"SNMPv2-MIB", "sysName", "1.3.6.1.2.1.1.5"},
        {"SNMPv2-MIB", "sysLocation", "1.3.6.1.2.1.1.6"},
        {"SNMPv2-MIB", "sysServices", "1.3.6.1.2.1.1.7"},
        {"SNMPv2-MIB", "sysORLastChange", "1.3.6.1.2.1.1.8"},
        {"IF-MIB", "ifNumber", "1.3.6.1.2.1.2.1"},
        {"IF-MIB", "ifTable", "1.3.6.1.2.1.2.2"},
        {"IF-MIB", "ifEntry", "1.3.6.1.2.1.2.2.1"},
        {"IF-MIB", "ifIndex", "1.3.6.1.2.1.2.2.1.1"},
        {"IF-MIB", "ifDescr", "1.3.6.1.2.1.2.2.1.2"},
        {"IF-MIB", "ifType", "1.3.6.1.2.1.2.2.1.3"},
        {"IF-MIB", "ifMtu", "1.3.6.1.2.1.2.2.1.4"},
        {"IF-MIB", "ifSpeed", "1.3.6.1.2.1.2.2.1.5"},
        {"IF-MIB", "ifPhysAddress", "1.3.6.1.2.1.2.2.1.6"},
        {"IF-MIB", "ifAdminStatus", "1.3.6.1.2.1.2.2.1.7"},
        {"IF-MIB", "ifOperStatus", "1.3.6.1.2.1.2.2.1.8"},
        {"IF-MIB", "ifLastChange", "1.3.6.1.2.1.2.2.1.9"},
        {"IF-MIB", "ifInOctets", "1.3.6.1.2.1.2.2.1.10"},
        {"IF-MIB", "ifInUcastPkts", "1.3.6.1.2.1.2.2.1.11"},
        {"IF-MIB", "ifInNUcastPkts", "1.3.6.1.2.1.2.2.1.12"},
        {"IF-MIB", "ifInDiscards", "1.3.6.1.2.1.2.2.1.13"},
        {"IF-MIB", "ifInErrors", "1.3.6.1.2.1.2.2.1.14"},
        {"IF-MIB", "ifInUnknownProtos", "1.3.6.1.2.1.2.2.1.15"},
        {"IF-MIB", "ifOutOctets", "1.3.6.1.2.1.2.2.1.16"},
        {"IF-MIB", "ifOutUcastPkts", "1.3.6.1.2.1.2.2.1.17"},
        {"IF-MIB", "ifOutNUcastPkts", "1.3.6.1.2.1.2.2.1.18"},
        {"IF-MIB", "ifOutDiscards", "1.3.6.1.2.1.2.2.1.19"},
        {"IF-MIB", "ifOutErrors", "1.3.6.1.2.1.2.2.1.20"},
        {"IF-MIB", "ifOutQLen", "1.3.6.1.2.1.2.2.1.21"},
        {"IF-MIB", "ifXTable", "1.3.6.1.2.1.31.1.1"},
        {"IF-MIB", "ifXEntry", "1.3.6.1.2.1.31.1.1.1"},
        {"IF-MIB", "ifName", "1.3.6.1.2.1.31.1.1.1.1"},
        {"IF-MIB", "ifInMulticastPkts", "1.3.6.1.2.1.31.1.1.1.2"},
        {"IF-MIB", "ifInBroadcastPkts", "1.3.6.1.2.1.31.1.1.1.3"},
        {"IF-MIB", "ifOutMulticastPkts", "1.3.6.1.2.1.31.1.1.1.4"},
        {"IF-MIB", "ifOutBroadcastPkts", "1.3.6.1.2.1.31.1.1.1.5"},
        {"IF-MIB", "ifHCInOctets", "1.3.6.1.2.1.31.1.1.1.6"},
        {"IF-MIB", "ifHCInUcastPkts", "1.3.6.1.2.1.31.1.1.1.7"},
        {"IF-MIB", "ifHCInMulticastPkts", "1.3.6.1.2.1.31.1.1.1.8"},
        {"IF-MIB", "ifHCInBroadcastPkts", "1.3.6.1.2.1.31.1.1.1.9"},
        {"IF-MIB", "ifHCOutOctets", "1.3.6.1.2.1.31.1.1.1.10"},
        {"IF-MIB", "ifHCOutUcastPkts", "1.3.6.1.2.1.31.1.1.1.11"},
        {"IF-MIB", "ifHCOutMulticastPkts", "1.3.6.1.2.1.31.1.1.1.12"},
        {"IF-MIB", "ifHCOutBroadcastPkts", "1.3.6.1.2.1.31.1.1.1.13"},
        {"IF-MIB", "ifLinkUpDownTrapEnable", "1.3.6.1.2.1.31.1.1.1.14"},
        {"IF-MIB", "ifHighSpeed", "1.3.6.1.2.1.31.1.1.1.15"},
        {"IF-MIB", "ifPromiscuousMode", "1.3.6.1.2.1.31.1.1.1.16"},
        {"IF-MIB", "ifConnectorPresent", "1.3.6.1.2.1.31.1.1.1.17"},
        {"IF-MIB", "ifAlias", "1.3.6.1.2.1.31.1.1.1.18"},
        {"IF-MIB", "ifCounterDiscontinuityTime", "1.3.6.1.2.1.31.1.1.1.19"},
        {"HOST-RESOURCES-MIB", "hrSystemUptime", "1.3.6.1.2.1.25.1.1"},
        {"HOST-RESOURCES-MIB", "hrMemorySize", "1.3.6.1.2.1.25.2.2"},
        {"HOST-RESOURCES-MIB", "hrStorageTable", "1.3.6.1.2.1.25.2.3"},
        {"HOST-RESOURCES-MIB", "hrStorageEntry", "1.3.6.1.2.1.25.2.3.1"},
        {"HOST-RESOURCES-MIB", "hrStorageIndex", "1.3.6.1.2.1.25.2.3.1.1"},
        {"HOST-RESOURCES-MIB", "hrStorageType", "1.3.6.1.2.1.25.2.3.1.2"},
        {"HOST-RESOURCES-MIB", "hrStorageDescr", "1.3.6.1.2.1.25.2.3.1.3"},
        {"HOST-RESOURCES-MIB", "hrStorageAllocationUnits", "1.3.6.1.2.1.25.2.3.1.4"},
        {"HOST-RESOURCES-MIB", "hrStorageSize", "1.3.6.1.2.1.25.2.3.1.5"},
        {"HOST-RESOURCES-MIB", "hrStorageUsed", "1.3.6.1.2.1.25.2.3.1.6"},
        {"HOST-RESOURCES-MIB", "hrStorageAllocationFailures", "1.3.6.1.2.1.25.2.3.1.7"},
        {"HOST-RESOURCES-MIB", "hrProcessorTable", "1.3.6.1.2.1.25.3.3"},
        {"HOST-RESOURCES-MIB", "hrProcessorEntry", "1.3.6.1.2.1.25.3.3.1"},
        {"HOST-RESOURCES-MIB", "hrProcessorFrwID", "1.3.6.1.2.1.25.3.3.1.1"},
        {"HOST-RESOURCES-MIB", "hrProcessorLoad", "1.3.6.1.2.1.25.3.3.1.2"},
        {"UPS-MIB", "upsIdentManufacturer", "1.3.6.1.2.1.33.1.1.1"},
        {"UPS-MIB", "upsIdentModel", "1.3.6.1.2.1.33.1.1.2"},
        {"UPS-MIB", "upsIdentUPSSoftwareVersion", "1.3.6.1.2.1.33.1.1.3"},
        {"UPS-MIB", "upsIdentAgentSoftwareVersion", "1.3.6.1.2.1.33.1.1.4"},
        {"UPS-MIB", "upsIdentName", "1.3.6.1.2.1.33.1.1.5"},
        {"UPS-MIB", "upsBatteryStatus", "1.3.6.1.2.1.33.1.2.1"},
        {"UPS-MIB", "upsSecondsOnBattery", "1.3.6.1.2.1.33.1.2.2"},
        {"UPS-MIB", "upsEstimatedMinutesRemaining", "1.3.6.1.2.1.33.1.2.3"},
        {"UPS-MIB", "upsEstimatedChargeRemaining", "1.3.6.1.2.1.33.1.2.4"},
        {"UPS-MIB", "upsBatteryVoltage", "1.3.6.1.2.1.33.1.2.5"},
        {"UPS-MIB", "upsBatteryCurrent", "1.3.6.1.2.1.33.1.2.6"},
        {"UPS-MIB", "upsBatteryTemperature", "1.3.6.1.2.1.33.1.2.7"},
        {"UPS-MIB", "upsInputLineBads", "1.3.6.1.2.1.33.1.3.1"},
        {"UPS-MIB", "upsInputNumLines", "1.3.6.1.2.1.33.1.3.2"},
        {"UPS-MIB", "upsInputTable", "1.3.6.1.2.1.33.1.3.3"},
        {"UPS-MIB", "upsInputEntry", "1.3.6.1.2.1.33.1.3.3.1"},
        {"UPS-MIB", "upsInputLineIndex", "1.3.6.1.2.1.33.1.3.3.1.1"},
        {"UPS-MIB", "upsInputFrequency", "1.3.6.1.2.1.33.1.3.3.1.2"},
        {"UPS-MIB", "upsInputVoltage", "1.3.6.1.2.1.33.1.3.3.1.3"},
        {"UPS-MIB", "upsInputCurrent", "1.3.6.1.2.1.33.1.3.3.1.4"},
        {"UPS-MIB", "upsInputTruePower", "1.3.6.1.2.1.33.1.3.3.1.5"},
        {"UPS-MIB", "upsOutputSource", "1.3.6.1.2.1.33.1.4.1"},
        {"UPS-MIB", "upsOutputFrequency", "1.3.6.1.2.1.33.1.4.2"},
        {"UPS-MIB", "upsOutputNumLines", "1.3.6.1.2.1.33.1.4.3"},
        {"UPS-MIB", "upsOutputTable", "1.3.6.1.2.1.33.1.4.4"},
        {"UPS-MIB", "upsOutputEntry", "1.3.6.1.2.1.33.1.4.4.1"},
        {"UPS-MIB", "upsOutputLineIndex", "1.3.6.1.2.1.33.1.4.4.1.1"},
        {"UPS-MIB", "upsOutputVoltage", "1.3.6.1.2.1.33.1.4.4.1.2"},
        {"UPS-MIB", "upsOutputCurrent", "1.3.6.1.2.1.33.1.4.4.1.3"},
        {"UPS-MIB", "upsOutputPower", "1.3.6.1.2.1.33.1.4.4.1.4"},
        {"UPS-MIB", "upsOutputPercentLoad", "1.3.6.1.2.1.33.1.4.4.1.5"},
        {"ENTITY-SENSOR-MIB", "entPhySensorTable", "1.3.6.1.2.1.99.1.1"},
        {"ENTITY-SENSOR-MIB", "entPhySensorEntry", "1.3.6.1.2.1.99.1.1.1"},
        {"ENTITY-SENSOR-MIB", "entPhySensorType", "1.3.6.1.2.1.99.1.1.1.1"},
        {"ENTITY-SENSOR-MIB", "entPhySensorScale", "1.3.6.1.2.1.99.1.1.1.2"},
        {"ENTITY-SENSOR-MIB", "entPhySensorPrecision", "1.3.6.1.2.1.99.1.1.1.3"},
        {"ENTITY-SENSOR-MIB", "entPhySensorValue", "1.3.6.1.2.1.99.1.1.1.4"},
        {"ENTITY-SENSOR-MIB", "entPhySensorOperStatus", "1.3.6.1.2.1.99.1.1.1.5"},
        {"ENTITY-SENSOR-MIB", "entPhySensorUnitsDisplay", "1.3.6.1.2.1.99.1.1.1.6"},
        {"ENTITY-SENSOR-MIB", "entPhySensorValueTimeStamp", "1.3.6.1.2.1.99.1.1.1.7"},
        {"ENTITY-SENSOR-MIB", "entPhySensorValueUpdateRate", "1.3.6.1.2.1.99.1.1.1.8"},
    };
    return entries;
}

namespace {

// Only the success of the parse matters here; the parsed arcs are thrown away.
bool isDottedDecimal(const QString &text)
{
    return OidText::parse(text).has_value();
}

// The longest entry of the built-in table that is `number` or a prefix of it.
const OidNames::Entry *longestBuiltInPrefix(const QString &number)
{
    const OidNames::Entry *best = nullptr;
    int bestLength = 0;
    for (const OidNames::Entry &entry : OidNames::builtIn()) {
        const QLatin1String prefix(entry.number);
        const int length = prefix.size();
        // The character after the prefix must be a dot, so a match covers whole arcs only. For
        // "1.3.6.1.2.1.1.10", the entry "1.3.6.1.2.1.1.1" (sysDescr) is a text prefix but is
        // followed by '0', so it is rejected. "1.3.6.1.2.1.1" (system) matches instead. For
        // "1.3.6.1.2.1.2.2.1.10.3", both ifEntry and ifInOctets match, and the longer ifInOctets
        // wins.
        if (length > bestLength && number.startsWith(prefix) &&
            (number.size() == length || number.at(length) == QLatin1Char('.'))) {
            best = &entry;
            bestLength = length;
        }
    }
    return best;
}

} // namespace

// A folder with no readable files returns an empty list at once, without starting net-snmp or
// setting m_mibsLoaded. Files are read in name order.
QStringList OidNames::loadMibFolder(const QString &folder)
{
    QStringList failures;
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Readable, QDir::Name);
    if (files.isEmpty())
        return failures;
    // The library is set up before the lock is taken; the lock is then held for the whole load.
    NetSnmpLibrary::initialise();
    std::lock_guard<std::mutex> lock(NetSnmpLibrary::mibMutex());
    // Imports are looked up in this folder only, never in the system's or the user's MIB folders.
    const QByteArray directory = QFile::encodeName(QDir(folder).absolutePath());
    netsnmp_set_mib_directory(directory.constData());
    {
        // Messages printed while the directory is indexed are captured in their own scope and
        // dropped. This keeps them out of the first file's report.
        NetSnmpLibrary::LogCapture indexing;
        add_mibdir(directory.constData());
    }
    for (const QFileInfo &file : files) {
        // A fresh capture for each file ties every parser message to the file that caused it.
        NetSnmpLibrary::LogCapture capture;
        const QByteArray path = QFile::encodeName(file.absoluteFilePath());
        read_mib(path.constData());
        const QStringList lines = capture.lines();
        // Any captured line counts as a failure, whatever its severity. The lines of one file
        // become a single entry such as "name: first; second".
        if (!lines.isEmpty())
            failures.append(file.fileName() + QStringLiteral(": ") + lines.join(QStringLiteral("; ")));
    }
    // This is set even when every file failed, so later lookups go on to net-snmp's tree.
    m_mibsLoaded = true;
    return failures;
}

// Text that is not dotted decimal yields an empty string. A built-in match is answered without the
// lock or net-snmp.
QString OidNames::nameOf(const QString &number) const
{
    const QString trimmed = number.trimmed();
    const std::optional<std::vector<quint32>> arcs = OidText::parse(trimmed);
    if (!arcs)
        return {};
    if (const Entry *entry = longestBuiltInPrefix(trimmed)) {
        // The part of the input after the matched prefix is kept as written. For example,
        // "1.3.6.1.2.1.2.2.1.10.3" gives "IF-MIB::ifInOctets" followed by ".3".
        return QLatin1String(entry->module) + QStringLiteral("::") + QLatin1String(entry->name) +
               trimmed.mid(int(qstrlen(entry->number)));
    }
    // An OID with more arcs than net-snmp's MAX_OID_LEN is not handed to the library; it yields an
    // empty string.
    if (!m_mibsLoaded || arcs->size() > MAX_OID_LEN)
        return {};
    // The parsed quint32 arcs are copied into net-snmp's own oid type for snprint_objid.
    std::vector<oid> name(arcs->begin(), arcs->end());
    std::lock_guard<std::mutex> lock(NetSnmpLibrary::mibMutex());
    char buffer[1024];
    snprint_objid(buffer, sizeof buffer, name.data(), name.size());
    const QString text = QString::fromLatin1(buffer);
    // Without a module for the first arcs net-snmp prints numbers or the bare root name.
    return text.contains(QStringLiteral("::")) && !text.startsWith(QLatin1String("#")) ? text : QString();
}

// Dotted decimal input is returned trimmed but otherwise as written, so "01.3" comes back
// unchanged.
std::optional<QString> OidNames::numberOf(const QString &name) const
{
    const QString trimmed = name.trimmed();
    if (isDottedDecimal(trimmed))
        return trimmed;
    // An optional module and "::", then a name starting with a letter, then zero or more ".digits"
    // index arcs of 1 to 10 digits each. The expression is compiled once and reused.
    static const QRegularExpression form(
        QStringLiteral("^(?:([A-Za-z][A-Za-z0-9-]*)::)?([A-Za-z][A-Za-z0-9-]*)((?:\\.[0-9]{1,10})*)$"));
    const QRegularExpressionMatch match = form.match(trimmed);
    if (!match.hasMatch())
        return std::nullopt;
    const QString module = match.captured(1);
    const QString object = match.captured(2);
    const QString index = match.captured(3);
    // A name with no module matches an entry of any module; a given module must match the entry's
    // module exactly. The index is appended as text, so "ifInOctets.3" gives
    // "1.3.6.1.2.1.2.2.1.10.3".
    for (const Entry &entry : builtIn()) {
        if (object == QLatin1String(entry.name) && (module.isEmpty() || module == QLatin1String(entry.module)))
            return QLatin1String(entry.number) + index;
    }
    // Without loaded MIBs, a name missing from the table is unknown.
    if (!m_mibsLoaded)
        return std::nullopt;
    std::lock_guard<std::mutex> lock(NetSnmpLibrary::mibMutex());
    oid number[MAX_OID_LEN];
    // On input `length` is the capacity of `number`; snmp_parse_oid overwrites it with the count
    // of arcs it wrote.
    size_t length = MAX_OID_LEN;
    // The pattern matched above admits only ASCII, so nothing is lost in the Latin-1 conversion.
    const QByteArray text = trimmed.toLatin1();
    if (!snmp_parse_oid(text.constData(), number, &length))
        return std::nullopt;
    return OidText::format(number, length);
}
