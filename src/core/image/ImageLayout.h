#pragma once

#include "core/image/DeviceRecord.h"

// The order of the fields in the image. The writer and the reader both walk these lists, so the
// two cannot disagree about where a field lies. `visit` is called once per field, arrays whole.

template <class Request, class Visit> void visitRequestFields(Request &request, Visit &&visit)
{
    visit(request.position);
    visit(request.reserved);
    visit(request.time);
    visit(request.community);
    visit(request.oid);
    visit(request.agentAddress);
    visit(request.convertFrom);
    visit(request.requestMode);
    visit(request.numberOfBytes);
    visit(request.flags);
}

// Block offsets 0..435.
template <class Parameters, class Visit> void visitParameterHead(Parameters &p, Visit &&visit)
{
    visit(p.fixed01);
    visit(p.fixed02);
    visit(p.fixed03);
    visit(p.fixed04);
    visit(p.fixed05);
    visit(p.fixed06);
    visit(p.managerAddress);
    visit(p.managerSubnetMask);
    visit(p.managerGateway);
    visit(p.fixed10);
    visit(p.fixed11);
    visit(p.fixed12);
    visit(p.fixed13);
    visit(p.fixed14);
    visit(p.fixed15);
    visit(p.fixed16);
    visit(p.stationName);
    visit(p.fixed18);
    visit(p.fixed19);
    visit(p.fixed20);
    visit(p.outputBytes);
    visit(p.inputBytes);
    visit(p.fixed23);
    visit(p.fixed24);
    visit(p.slaveAddress);
    visit(p.fixed26);
    visit(p.fixed27);
    visit(p.fixed28);
    visit(p.fixed29);
    visit(p.fixed30);
    visit(p.fixed31);
    visit(p.fixed32);
    visit(p.fixed33);
    visit(p.fixed34);
    visit(p.snmpRequestCount);
    visit(p.requestTableConstant);
    visit(p.fixed37);
    visit(p.fixed38);
}

// Block offsets 1912..2043.
template <class Parameters, class Visit> void visitParameterTail(Parameters &p, Visit &&visit)
{
    visit(p.fixed39);
    visit(p.fixed40);
}

namespace ImageLayout {
constexpr int RequestRecordSize = 128;
constexpr int RequestTableSize = RequestRecordSize * SnmpRequestCapacity;
constexpr int ParameterBlockSize = 2048;
constexpr int ImageSize = RequestTableSize + ParameterBlockSize;
constexpr int ParameterBlockOffset = RequestTableSize;
constexpr int HeadSize = 436;
constexpr int TailOffset = 1912;
constexpr int ChecksumOffset = 2044;
} // namespace ImageLayout
