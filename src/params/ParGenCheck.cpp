#include "params/ParGenCheck.h"

#include "common/DecimalText.h"
#include "params/ParGenDocument.h"

namespace {

// Positions in ParGenDocument::elementNames().
constexpr int FirstIp = 0;
constexpr int FirstMask = 4;
constexpr int FirstGateway = 8;
constexpr int GatewayInUse = 12;
constexpr int DeviceId = 14;
constexpr int BytesIn = 16;
constexpr int BytesOut = 17;

// "Error SNMP Manager!! IP Address 1 must be between 0 and 255" and on to 4; the subnet mask
// ("... SUBNET Mask 1 ...") and the gateway ("... GATEWAY IP 1 ...") follow the same way.
constexpr int IpEntry = 156;
constexpr int MaskEntry = 160;
constexpr int GatewayEntry = 164;
constexpr int DeviceIdEntry = 260; // "Error PROFIBUS Slave!! ID Device must be between 1 and 125"
constexpr int BytesInEntry = 261;  // "Error PROFIBUS Slave!! Number Byte Input must be between 0 and 244"
constexpr int BytesOutEntry = 262; // "Error PROFIBUS Slave!! Number Byte Output must be between 0 and 244"

bool inRange(const QString &text, int low, int high)
{
    const std::optional<int> value = decimalValue(text);
    return value && *value >= low && *value <= high;
}

std::optional<int> firstBadByte(const QStringList &values, int first, int entry)
{
    for (int i = 0; i < 4; ++i) {
        if (!inRange(values.value(first + i), 0, 255))
            return entry + i;
    }
    return std::nullopt;
}

} // namespace

std::optional<int> parGenFirstFailure(const QStringList &values)
{
    if (const auto failure = firstBadByte(values, FirstIp, IpEntry))
        return failure;
    if (const auto failure = firstBadByte(values, FirstMask, MaskEntry))
        return failure;
    if (values.value(GatewayInUse) == QLatin1String("1")) {
        if (const auto failure = firstBadByte(values, FirstGateway, GatewayEntry))
            return failure;
    }
    if (!inRange(values.value(DeviceId), 1, 125))
        return DeviceIdEntry;
    if (!inRange(values.value(BytesIn), 0, 244))
        return BytesInEntry;
    if (!inRange(values.value(BytesOut), 0, 244))
        return BytesOutEntry;
    return std::nullopt;
}

QStringList parGenValues(const ParGenDocument &document)
{
    QStringList values;
    for (const QString &name : ParGenDocument::elementNames())
        values.append(document.textOrDefault(name));
    return values;
}
