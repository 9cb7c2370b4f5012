/*
 * Gives the request and parameter records value equality by serialising each through the visitor
 * functions that write the image and comparing the bytes. It also supplies the default parameter
 * set and the cleared request table that builds start from.
 */
#include "image/DeviceRecord.h"

#include "image/ByteCursor.h"
#include "image/ImageLayout.h"

#include <QByteArray>

namespace {

QByteArray serialised(const TSNMPRequest &request)
{
    QByteArray bytes(ImageLayout::RequestRecordSize, '\0');
    visitRequestFields(request, ByteWriter(bytes.data(), bytes.size(), 0));
    return bytes;
}

QByteArray serialised(const TDeviceParameters &parameters)
{
    QByteArray bytes(ImageLayout::ParameterBlockSize, '\0');
    ByteWriter writer(bytes.data(), bytes.size(), 0);
    visitParameterHead(parameters, writer);
    // Head and tail are written back to back here, with no gap between them.
    visitParameterTail(parameters, writer);
    return bytes;
}

} // namespace

bool TSNMPRequest::operator==(const TSNMPRequest &other) const
{
    // Only what the visitors write takes part, so fields or padding they skip never affect
    // equality.
    return serialised(*this) == serialised(other);
}

bool TDeviceParameters::operator==(const TDeviceParameters &other) const
{
    return serialised(*this) == serialised(other);
}

void Set_Default_Parameters(TDeviceParameters &p)
{
    // Reset first, so every field not named below keeps its value-initialised default.
    p = TDeviceParameters();
    p.Fixed01 = 125000;
    p.Fixed03 = 9600;
    p.Fixed04 = 8;
    p.SNMP_Manager_IP = {192, 168, 2, 205};
    p.SNMP_Manager_SM = {255, 255, 255, 0};
    p.SNMP_Manager_GAT = {255, 255, 255, 255};
    p.Fixed10 = 10000;
    p.Fixed11 = {10001, 10001};
    p.Fixed13 = 9600;
    p.Fixed14 = 8;
}

void Clear_SNMP_Requests(SNMPRequestTable &table)
{
    // Every slot is reset to a default-constructed request.
    table.fill(TSNMPRequest());
}
