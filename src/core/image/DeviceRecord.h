#pragma once

#include <QtGlobal>

#include <array>

// One SNMP request as the device executes it: 128 bytes once serialised.
struct SnmpRequest
{
    static constexpr int CommunitySize = 16;
    static constexpr int OidSize = 96;
    // The community takes at most 15 characters, so its field always ends in a zero byte.
    static constexpr int CommunityMaxLength = CommunitySize - 1;

    quint16 position = 0;
    quint16 reserved = 0;
    qint32 time = 0;
    std::array<quint8, CommunitySize> community{};
    std::array<quint8, OidSize> oid{};
    // The first octet of the address is the most significant byte.
    quint32 agentAddress = 0;
    quint8 convertFrom = 0;
    quint8 requestMode = 0;
    quint8 numberOfBytes = 0;
    quint8 flags = 0;

    bool operator==(const SnmpRequest &other) const;
    bool operator!=(const SnmpRequest &other) const { return !(*this == other); }
};

namespace RequestFlag {
constexpr quint8 OnChange = 0x01;
constexpr quint8 OnCommand = 0x02;
constexpr quint8 OnTimer = 0x04;
constexpr quint8 TypeInt = 0x08;
constexpr quint8 Version1 = 0x10;
constexpr quint8 Version2 = 0x20;
constexpr quint8 OtherVersion = 0x40;
constexpr quint8 AnyVersion = Version1 | Version2 | OtherVersion;
} // namespace RequestFlag

namespace RequestMode {
constexpr quint8 Get = 0;
constexpr quint8 Set = 1;
constexpr quint8 Other = 2;
} // namespace RequestMode

namespace ConvertFrom {
constexpr quint8 None = 0;
constexpr quint8 Float = 1;
constexpr quint8 FloatTimes10 = 2;
constexpr quint8 FloatTimes100 = 3;
} // namespace ConvertFrom

constexpr int SnmpRequestCapacity = 512;
using SnmpRequestTable = std::array<SnmpRequest, SnmpRequestCapacity>;

// The parameter record of the device, members in the order the device reads them. FixedNN members
// carry values no document changes; NN is the field's row in the record's layout. Groups of single
// bytes are quint8 arrays, written first byte first; numbers are written little-endian.
struct DeviceParameterBlock
{
    static constexpr int StationNameSize = 16;

    quint32 fixed01 = 0;
    std::array<quint32, 2> fixed02{};
    quint32 fixed03 = 0;
    quint16 fixed04 = 0;
    quint16 fixed05 = 0;
    std::array<quint32, 5> fixed06{};
    std::array<quint8, 4> managerAddress{};
    std::array<quint8, 4> managerSubnetMask{};
    std::array<quint8, 4> managerGateway{};
    quint16 fixed10 = 0;
    std::array<quint16, 2> fixed11{};
    quint16 fixed12 = 0;
    quint32 fixed13 = 0;
    quint16 fixed14 = 0;
    quint16 fixed15 = 0;
    std::array<quint32, 3> fixed16{};
    std::array<quint8, StationNameSize> stationName{};
    std::array<quint8, 2 * 4> fixed18{};
    std::array<quint16, 2> fixed19{};
    std::array<quint32, 2> fixed20{};
    qint32 outputBytes = 0;
    qint32 inputBytes = 0;
    quint32 fixed23 = 0;
    quint8 fixed24 = 0;
    quint8 slaveAddress = 0;
    std::array<quint8, 2> fixed26{};
    std::array<quint32, 31> fixed27{};
    std::array<quint8, 4> fixed28{};
    std::array<quint32, 11> fixed29{};
    std::array<quint8, 3 * 4> fixed30{};
    std::array<quint16, 2> fixed31{};
    quint32 fixed32 = 0;
    std::array<quint32, 7> fixed33{};
    std::array<quint32, 3> fixed34{};
    quint32 snmpRequestCount = 0;
    quint32 requestTableConstant = 0;
    std::array<quint32, 11> fixed37{};
    std::array<quint8, 5 * 4> fixed38{};
    // The tail, which the parameter block places after a gap.
    std::array<quint8, 128> fixed39{};
    quint32 fixed40 = 0;

    bool operator==(const DeviceParameterBlock &other) const;
    bool operator!=(const DeviceParameterBlock &other) const { return !(*this == other); }
};

constexpr quint32 RequestTableConstantValue = 0x00058000;

void setDefaultParameters(DeviceParameterBlock &parameters);
void clearSnmpRequests(SnmpRequestTable &table);
