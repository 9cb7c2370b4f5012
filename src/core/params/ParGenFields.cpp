#include "core/params/ParGenFields.h"

#include "core/common/DecimalText.h"
#include "core/params/ParGenDocument.h"

namespace {
bool inRange(const QString &text, int low, int high)
{
    const std::optional<int> value = decimalValue(text);
    return value && *value >= low && *value <= high;
}

constexpr int FirstIpFault = 156;        // "Error SNMP Manager!! IP Address 1 must be between 0 and 255"
constexpr int FirstMaskFault = 160;      // "Error SNMP Manager!! SUBNET Mask 1 must be between 0 and 255"
constexpr int FirstGatewayFault = 164;   // "Error SNMP Manager!! GATEWAY IP 1 must be between 0 and 255"
constexpr int StationAddressFault = 260; // "Error PROFIBUS Slave!! ID Device must be between 1 and 125"
constexpr int BytesInFault = 261;        // "Error PROFIBUS Slave!! Number Byte Input must be between 0 and 244"
constexpr int BytesOutFault = 262;       // "Error PROFIBUS Slave!! Number Byte Output must be between 0 and 244"
} // namespace

const QStringList &ParGenFields::baudrateEntries()
{
    static const QStringList entries = {QStringLiteral("Auto Baudrate")};
    return entries;
}

ParGenFields ParGenFields::fromDocument(const ParGenDocument &document)
{
    const QStringList &names = ParGenDocument::elementNames();
    auto value = [&](int element) { return document.textOrDefault(names[element]); };
    ParGenFields fields;
    for (int i = 0; i < 4; ++i) {
        fields.ip[i] = value(i);
        fields.mask[i] = value(4 + i);
        fields.gateway[i] = value(8 + i);
    }
    fields.gatewayEnabled = value(12) == QLatin1String("1");
    fields.stationName = value(13);
    fields.stationAddress = value(14);
    // An index that names no entry of the list would be written back as it is, and the list
    // cannot be changed to mend it; the one entry there is stands in for it.
    const int baudrate = decimalValue(value(15)).value_or(0);
    fields.baudrateIndex = baudrate >= 0 && baudrate < baudrateEntries().size() ? baudrate : 0;
    fields.bytesIn = value(16);
    fields.bytesOut = value(17);
    return fields;
}

std::optional<int> ParGenFields::firstFault() const
{
    for (int i = 0; i < 4; ++i) {
        if (!inRange(ip[i], 0, 255))
            return FirstIpFault + i;
    }
    for (int i = 0; i < 4; ++i) {
        if (!inRange(mask[i], 0, 255))
            return FirstMaskFault + i;
    }
    if (gatewayEnabled) {
        for (int i = 0; i < 4; ++i) {
            if (!inRange(gateway[i], 0, 255))
                return FirstGatewayFault + i;
        }
    }
    if (!inRange(stationAddress, 1, 125))
        return StationAddressFault;
    if (!inRange(bytesIn, 0, 244))
        return BytesInFault;
    if (!inRange(bytesOut, 0, 244))
        return BytesOutFault;
    return std::nullopt;
}

QStringList ParGenFields::documentValues() const
{
    QStringList values;
    for (const std::array<QString, 4> *group : {&ip, &mask, &gateway}) {
        for (const QString &text : *group)
            values.append(text);
    }
    values << (gatewayEnabled ? QStringLiteral("1") : QStringLiteral("0")) << stationName << stationAddress
           << QString::number(baudrateIndex) << bytesIn << bytesOut;
    return values;
}
