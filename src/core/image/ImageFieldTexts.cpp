/*
 * Turns decoded image fields into text a person can read. Numbers appear in fixed-width hex,
 * addresses as dotted octets, and flag bits and codes as names; a value no name covers is shown by
 * its number. namedFields uses these helpers to flatten a DecodedImage into section, name and
 * value rows in a fixed order, so two images line up row by row.
 */
#include "core/image/ImageFieldTexts.h"

namespace ImageFieldTexts {

QString hex32(quint32 value)
{
    // Padding to eight digits happens before upper-casing, so 0x58000 prints as 0x00058000 and the
    // prefix stays lower-case.
    return QStringLiteral("0x") + QStringLiteral("%1").arg(value, 8, 16, QLatin1Char('0')).toUpper();
}

QString dotted(const std::array<quint8, 4> &bytes)
{
    return QStringLiteral("%1.%2.%3.%4").arg(bytes[0]).arg(bytes[1]).arg(bytes[2]).arg(bytes[3]);
}

QString dotted(quint32 address)
{
    // Each shift takes one octet from the most significant end; for example, 0xC0A80001 gives
    // 192.168.0.1.
    return dotted({quint8(address >> 24), quint8(address >> 16), quint8(address >> 8), quint8(address)});
}

QString printable(const QString &text)
{
    QString result;
    for (const QChar c : text) {
        // Codes below 0x20 and DEL become \x followed by two lower-case hex digits; for example, a
        // tab becomes \x09.
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            result += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            result += c;
    }
    return result;
}

QString versionText(quint8 flags)
{
    // Masking keeps only the version bits, so other flags do not affect the case; no version bit,
    // or more than one, falls to the default and is shown in hex.
    switch (flags & RequestFlag::AnyVersion) {
    case RequestFlag::Version1:
        return QStringLiteral("1");
    case RequestFlag::Version2:
        return QStringLiteral("2");
    case RequestFlag::OtherVersion:
        // The third flag prints as 3, although the loader sets it for any version text other than
        // 1 or 2.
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
        // The loader stores this mode for any text other than GET or SET, and this view names it
        // Trap.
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
    // The loader sets the TypeInt bit only for type INT, so a clear bit reads as String.
    return (flags & RequestFlag::TypeInt) ? QStringLiteral("Int") : QStringLiteral("String");
}

QStringList triggerNames(quint8 flags)
{
    QStringList names;
    // Each set trigger bit adds its name in this fixed order; with none set the list is empty, and
    // namedFields shows none.
    if (flags & RequestFlag::OnChange)
        names << QStringLiteral("on change");
    if (flags & RequestFlag::OnCommand)
        names << QStringLiteral("on command");
    if (flags & RequestFlag::OnTimer)
        names << QStringLiteral("on timer");
    return names;
}

QVector<NamedValue> namedFields(const DecodedImage &image)
{
    QVector<NamedValue> fields;
    const QString parameters = QStringLiteral("parameters");
    auto add = [&fields](const QString &section, const char *name, const QString &value) {
        fields.append({section, QString::fromLatin1(name), value});
    };
    // The size is listed even for an incomplete image, which then has no other row.
    add(parameters, "size", QString::number(image.size));
    if (!image.complete)
        return fields;
    const DeviceParameterBlock &p = image.parameters;
    add(parameters, "ip address", dotted(p.managerAddress));
    add(parameters, "subnet mask", dotted(p.managerSubnetMask));
    add(parameters, "gateway", dotted(p.managerGateway));
    add(parameters, "station name", fieldText(p.stationName));
    add(parameters, "slave address", QString::number(p.slaveAddress));
    add(parameters, "bytes in", QString::number(p.inputBytes));
    add(parameters, "bytes out", QString::number(p.outputBytes));
    add(parameters, "records", QString::number(p.snmpRequestCount));
    add(parameters, "request table constant", hex32(p.requestTableConstant));
    add(parameters, "checksum", hex32(image.storedChecksum));
    // Only the records the count puts in use are listed, and usedRecords caps that count at the
    // table capacity.
    for (int i = 0; i < image.usedRecords(); ++i) {
        const SnmpRequest &r = image.requests[std::size_t(i)];
        // Records are numbered from 0, whereas requestSources counts table rows from 1.
        const QString record = QStringLiteral("record %1").arg(i);
        const QStringList triggers = triggerNames(r.flags);
        add(record, "agent address", dotted(r.agentAddress));
        add(record, "version", versionText(r.flags));
        add(record, "community", fieldText(r.community));
        add(record, "oid", fieldText(r.oid));
        add(record, "type", typeText(r.flags));
        add(record, "mode", modeText(r.requestMode));
        add(record, "triggers", triggers.isEmpty() ? QStringLiteral("none") : triggers.join(QStringLiteral(", ")));
        add(record, "time", QString::number(r.time));
        add(record, "position", QString::number(r.position));
        add(record, "bytes", QString::number(r.numberOfBytes));
        add(record, "conversion", conversionText(r.convertFrom));
    }
    return fields;
}

} // namespace ImageFieldTexts
