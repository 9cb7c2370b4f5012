/*
 * Gives both device records equality by their serialised bytes, and sets their start values: the
 * defaults a build begins with and an empty request table.
 */
#include "core/image/DeviceRecord.h"

#include "core/image/ByteCursor.h"
#include "core/image/ImageLayout.h"

#include <QByteArray>

namespace {

QByteArray serialised(const SnmpRequest &request)
{
    QByteArray bytes(ImageLayout::RequestRecordSize, '\0');
    // Two records compare equal exactly when they serialise to the same bytes.
    visitRequestFields(request, ByteWriter(bytes.data(), bytes.size(), 0));
    return bytes;
}

QByteArray serialised(const DeviceParameterBlock &parameters)
{
    QByteArray bytes(ImageLayout::ParameterBlockSize, '\0');
    ByteWriter writer(bytes.data(), bytes.size(), 0);
    visitParameterHead(parameters, writer);
    // Head and tail are written back to back, without the gap the image puts between them; the
    // rest of the buffer stays zero on both sides.
    visitParameterTail(parameters, writer);
    return bytes;
}

} // namespace

bool SnmpRequest::operator==(const SnmpRequest &other) const
{
    return serialised(*this) == serialised(other);
}

bool DeviceParameterBlock::operator==(const DeviceParameterBlock &other) const
{
    return serialised(*this) == serialised(other);
}

void setDefaultParameters(DeviceParameterBlock &p)
{
    // Starting from a value-initialised block leaves every field not set below at zero;
    // loadParameters may then override the addresses.
    p = DeviceParameterBlock();
    p.fixed01 = 125000;
    p.fixed03 = 9600;
    p.fixed04 = 8;
    p.managerAddress = {192, 168, 2, 205};
    p.managerSubnetMask = {255, 255, 255, 0};
    // An all-255 gateway is also what loadParameters stores when the document leaves the gateway
    // disabled.
    p.managerGateway = {255, 255, 255, 255};
    p.fixed10 = 10000;
    p.fixed11 = {10001, 10001};
    p.fixed13 = 9600;
    p.fixed14 = 8;
}

void clearSnmpRequests(SnmpRequestTable &table)
{
    table.fill(SnmpRequest());
}
