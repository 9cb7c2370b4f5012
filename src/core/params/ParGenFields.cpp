/*
 * Turns a ParGenDocument into the editor's fields, checks them, and turns them back into the 18
 * texts that save expects. Element positions are fixed by ParGenDocument::elementNames(): 0 to 3
 * are IP, 4 to 7 mask, and 8 to 11 gateway. Then come the gateway switch, station name, station
 * address, baud rate and the two byte counts. firstFault walks the fields in that order and
 * returns the first catalog id whose check fails.
 */
#include "core/params/ParGenFields.h"
#include "core/lang/Msg.h"

#include "core/common/DecimalText.h"
#include "core/params/ParGenDocument.h"

namespace {
// Fails both for a text decimalValue cannot read and for a number outside low..high, with both
// ends allowed.
bool inRange(const QString &text, int low, int high)
{
    const std::optional<int> value = decimalValue(text);
    return value && *value >= low && *value <= high;
}

// Indexed by byte position, so a bad third IP byte returns ManagerIpByte3Fault.
constexpr Msg::Id IpFaults[4] = {Msg::ManagerIpByte1Fault, Msg::ManagerIpByte2Fault, Msg::ManagerIpByte3Fault,
                                 Msg::ManagerIpByte4Fault};
constexpr Msg::Id MaskFaults[4] = {Msg::ManagerMaskByte1Fault, Msg::ManagerMaskByte2Fault, Msg::ManagerMaskByte3Fault,
                                   Msg::ManagerMaskByte4Fault};
constexpr Msg::Id GatewayFaults[4] = {Msg::ManagerGatewayByte1Fault, Msg::ManagerGatewayByte2Fault,
                                      Msg::ManagerGatewayByte3Fault, Msg::ManagerGatewayByte4Fault};
constexpr Msg::Id StationAddressFault = Msg::ProfibusStationAddressFault;
constexpr Msg::Id BytesInFault = Msg::ProfibusInputBytesFault;
constexpr Msg::Id BytesOutFault = Msg::ProfibusOutputBytesFault;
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
    // Any other text, "0" or "yes" alike, leaves the gateway off.
    fields.gatewayEnabled = value(12) == QLatin1String("1");
    fields.stationName = value(13);
    fields.stationAddress = value(14);
    // An index that names no entry of the list would be written back as it is, and the list
    // cannot be changed to mend it; the one entry there is stands in for it.
    const int baudrate = decimalValue(value(15)).value_or(0);
    // With a single entry only 0 passes, so a stored "3" and a stored "x" both become 0.
    fields.baudrateIndex = baudrate >= 0 && baudrate < baudrateEntries().size() ? baudrate : 0;
    fields.bytesIn = value(16);
    fields.bytesOut = value(17);
    return fields;
}

std::optional<int> ParGenFields::firstFault() const
{
    for (int i = 0; i < 4; ++i) {
        if (!inRange(ip[i], 0, 255))
            return IpFaults[i];
    }
    for (int i = 0; i < 4; ++i) {
        if (!inRange(mask[i], 0, 255))
            return MaskFaults[i];
    }
    // A disabled gateway's bytes are not checked, but they are still written back as typed.
    if (gatewayEnabled) {
        for (int i = 0; i < 4; ++i) {
            if (!inRange(gateway[i], 0, 255))
                return GatewayFaults[i];
        }
    }
    // The station name has no check. An address of "0" or "126" fails here, and only after all IP
    // and mask bytes have passed.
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
    // The order must match elementNames(): the switch is written as "1" or "0", and the baud rate
    // as its list index.
    values << (gatewayEnabled ? QStringLiteral("1") : QStringLiteral("0")) << stationName << stationAddress
           << QString::number(baudrateIndex) << bytesIn << bytesOut;
    return values;
}
