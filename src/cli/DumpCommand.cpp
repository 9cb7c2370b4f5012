#include "cli/DumpCommand.h"

#include "common/Errors.h"
#include "image/ImageDecoder.h"
#include "image/ImageLayout.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <limits>

namespace {

const char *const Usage = "usage: tarsido-cli dump FILE [--json]\n";

QString hex32(quint32 value)
{
    return QStringLiteral("0x") + QStringLiteral("%1").arg(value, 8, 16, QLatin1Char('0')).toUpper();
}

QString dotted(const std::array<quint8, 4> &bytes)
{
    return QStringLiteral("%1.%2.%3.%4").arg(bytes[0]).arg(bytes[1]).arg(bytes[2]).arg(bytes[3]);
}

// The first octet is the most significant byte.
QString dotted(quint32 address)
{
    return dotted({quint8(address >> 24), quint8(address >> 16), quint8(address >> 8), quint8(address)});
}

// The field up to its first zero byte, one character per byte, as the loader stored it.
template <std::size_t N> QString fieldText(const std::array<quint8, N> &field)
{
    QString text;
    for (const quint8 byte : field) {
        if (byte == 0)
            break;
        text += QChar(byte);
    }
    return text;
}

// Control characters of a field would upset the terminal; a person sees their codes instead.
QString printable(const QString &text)
{
    QString result;
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            result += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            result += c;
    }
    return result;
}

QString versionText(quint8 flags)
{
    switch (flags & RequestFlag::AnyVersion) {
    case RequestFlag::Version1:
        return QStringLiteral("1");
    case RequestFlag::Version2:
        return QStringLiteral("2");
    case RequestFlag::OtherVersion:
        return QStringLiteral("3");
    default:
        return QStringLiteral("invalid flags %1").arg(flags & RequestFlag::AnyVersion, 2, 16, QLatin1Char('0'));
    }
}

QString modeText(quint8 mode)
{
    switch (mode) {
    case RequestMode::Get:
        return QStringLiteral("Get");
    case RequestMode::Set:
        return QStringLiteral("Set");
    case RequestMode::Other:
        return QStringLiteral("Trap");
    default:
        return QStringLiteral("unknown %1").arg(mode);
    }
}

QString conversionText(quint8 code)
{
    switch (code) {
    case ConvertFrom::None:
        return QStringLiteral("None");
    case ConvertFrom::Float:
        return QStringLiteral("Float");
    case ConvertFrom::FloatTimes10:
        return QStringLiteral("Float * 10");
    case ConvertFrom::FloatTimes100:
        return QStringLiteral("Float * 100");
    default:
        return QStringLiteral("unknown %1").arg(code);
    }
}

QString typeText(quint8 flags)
{
    return (flags & RequestFlag::TypeInt) ? QStringLiteral("Int") : QStringLiteral("String");
}

QStringList triggerNames(quint8 flags)
{
    QStringList names;
    if (flags & RequestFlag::OnChange)
        names << QStringLiteral("on change");
    if (flags & RequestFlag::OnCommand)
        names << QStringLiteral("on command");
    if (flags & RequestFlag::OnTimer)
        names << QStringLiteral("on timer");
    return names;
}

QString verdict(bool ok)
{
    return ok ? QStringLiteral("ok") : QStringLiteral("WRONG");
}

void printText(const QString &path, const DecodedImage &image, QTextStream &out)
{
    out << "file: " << QDir::toNativeSeparators(path) << '\n';
    out << "size: " << image.size << " bytes, "
        << (image.sizeOk() ? QStringLiteral("ok") : QStringLiteral("WRONG, expected %1").arg(ImageLayout::ImageSize))
        << '\n';
    if (!image.complete) {
        out << "too short to hold an image\n";
        return;
    }
    const TDeviceParameters &p = image.parameters;
    const bool gatewayOff = p.SNMP_Manager_GAT == std::array<quint8, 4>{255, 255, 255, 255};
    out << "ip address: " << dotted(p.SNMP_Manager_IP) << '\n'
        << "subnet mask: " << dotted(p.SNMP_Manager_SM) << '\n'
        << "gateway: " << dotted(p.SNMP_Manager_GAT) << (gatewayOff ? " (off)" : "") << '\n'
        << "station name: " << printable(fieldText(p.Station_Name)) << '\n'
        << "slave address: " << p.Slave_Address << '\n'
        << "bytes in: " << p.Bytes_In << '\n'
        << "bytes out: " << p.Bytes_Out << '\n'
        << "records: " << p.SNMPRequestCount
        << (image.countOk() ? QString() : QStringLiteral(", WRONG, at most %1").arg(SNMPRequestCapacity)) << '\n';
    for (int i = 0; i < image.usedRecords(); ++i) {
        const TSNMPRequest &r = image.requests[std::size_t(i)];
        const QStringList triggers = triggerNames(r.Request_Flags);
        out << "record " << i << '\n'
            << "  agent address: " << dotted(r.Agent_Address) << '\n'
            << "  version: " << versionText(r.Request_Flags) << '\n'
            << "  community: " << printable(fieldText(r.Community)) << '\n'
            << "  oid: " << printable(fieldText(r.OID)) << '\n'
            << "  type: " << typeText(r.Request_Flags) << '\n'
            << "  mode: " << modeText(r.Request_Mode) << '\n'
            << "  triggers: " << (triggers.isEmpty() ? QStringLiteral("none") : triggers.join(QStringLiteral(", ")))
            << '\n'
            << "  time: " << r.Time << '\n'
            << "  position: " << r.Position << '\n'
            << "  bytes: " << r.Number_Bytes << '\n'
            << "  conversion: " << conversionText(r.Convert_From) << '\n';
    }
    for (const QString &problem : image.formatProblems)
        out << "format: " << printable(problem) << '\n';
    out << "request table constant: " << hex32(p.RequestTableConstant) << ", " << verdict(image.constantOk()) << '\n';
    out << "checksum: " << hex32(image.storedChecksum) << ", " << verdict(image.checksumOk());
    if (!image.checksumOk())
        out << " (the block sums to " << hex32(image.computedChecksum) << ')';
    out << '\n';
}

QJsonObject recordJson(int number, const TSNMPRequest &r)
{
    return QJsonObject{
        {QStringLiteral("record"), number},
        {QStringLiteral("agentAddress"), dotted(r.Agent_Address)},
        {QStringLiteral("version"), versionText(r.Request_Flags)},
        {QStringLiteral("community"), fieldText(r.Community)},
        {QStringLiteral("oid"), fieldText(r.OID)},
        {QStringLiteral("type"), typeText(r.Request_Flags)},
        {QStringLiteral("mode"), modeText(r.Request_Mode)},
        {QStringLiteral("onChange"), bool(r.Request_Flags & RequestFlag::OnChange)},
        {QStringLiteral("onCommand"), bool(r.Request_Flags & RequestFlag::OnCommand)},
        {QStringLiteral("onTimer"), bool(r.Request_Flags & RequestFlag::OnTimer)},
        {QStringLiteral("time"), r.Time},
        {QStringLiteral("position"), r.Position},
        {QStringLiteral("bytes"), r.Number_Bytes},
        {QStringLiteral("conversion"), conversionText(r.Convert_From)},
    };
}

void printJson(const QString &path, const DecodedImage &image, QTextStream &out)
{
    QJsonObject result{
        {QStringLiteral("file"), QDir::toNativeSeparators(path)},
        {QStringLiteral("size"), image.size},
        {QStringLiteral("sizeOk"), image.sizeOk()},
        {QStringLiteral("complete"), image.complete},
        {QStringLiteral("ok"), image.ok()},
    };
    if (image.complete) {
        const TDeviceParameters &p = image.parameters;
        result.insert(QStringLiteral("parameters"), QJsonObject{
                                                        {QStringLiteral("ipAddress"), dotted(p.SNMP_Manager_IP)},
                                                        {QStringLiteral("subnetMask"), dotted(p.SNMP_Manager_SM)},
                                                        {QStringLiteral("gateway"), dotted(p.SNMP_Manager_GAT)},
                                                        {QStringLiteral("stationName"), fieldText(p.Station_Name)},
                                                        {QStringLiteral("slaveAddress"), p.Slave_Address},
                                                        {QStringLiteral("bytesIn"), p.Bytes_In},
                                                        {QStringLiteral("bytesOut"), p.Bytes_Out},
                                                    });
        QJsonArray records;
        for (int i = 0; i < image.usedRecords(); ++i)
            records.append(recordJson(i, image.requests[std::size_t(i)]));
        result.insert(QStringLiteral("recordCount"), qint64(p.SNMPRequestCount));
        result.insert(QStringLiteral("countOk"), image.countOk());
        result.insert(QStringLiteral("records"), records);
        result.insert(QStringLiteral("formatOk"), image.formatOk());
        result.insert(QStringLiteral("formatProblems"), QJsonArray::fromStringList(image.formatProblems));
        result.insert(QStringLiteral("requestTableConstant"), qint64(p.RequestTableConstant));
        result.insert(QStringLiteral("constantOk"), image.constantOk());
        result.insert(QStringLiteral("checksum"), qint64(image.storedChecksum));
        result.insert(QStringLiteral("computedChecksum"), qint64(image.computedChecksum));
        result.insert(QStringLiteral("checksumOk"), image.checksumOk());
    }
    out << QString::fromUtf8(QJsonDocument(result).toJson(QJsonDocument::Compact)) << '\n';
}

} // namespace

int runDumpCommand(CliContext &context)
{
    QStringList arguments = context.arguments;
    const bool json = arguments.removeAll(QStringLiteral("--json")) > 0;
    if (arguments.size() != 1 || arguments[0].startsWith(QLatin1String("--"))) {
        context.err << Usage;
        return CliExit::Usage;
    }
    const QString path = arguments[0];
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        context.err << FileError(path, QStringLiteral("read"), file.errorString()).text() << '\n';
        return CliExit::Usage;
    }
    // An image is small; anything much larger is not one, and only its size is of interest.
    const QByteArray bytes = file.read(ImageLayout::ImageSize + 1);
    DecodedImage image = decodeImage(bytes);
    if (bytes.size() > ImageLayout::ImageSize)
        image.size = int(std::clamp<qint64>(file.size(), bytes.size(), std::numeric_limits<int>::max()));
    if (json)
        printJson(path, image, context.out);
    else
        printText(path, image, context.out);
    return image.ok() ? CliExit::Ok : CliExit::Failed;
}
