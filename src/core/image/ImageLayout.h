#pragma once

#include "core/image/DeviceRecord.h"

// The order of the fields in the image. The writer and the reader both walk these lists, so the
// two cannot disagree about where a field lies. `visit` is called once per field, arrays whole.

template <class Request, class Visit> void visitRequestFields(Request &request, Visit &&visit)
{
    visit(request.Position);
    visit(request.Reserved);
    visit(request.Time);
    visit(request.Community);
    visit(request.OID);
    visit(request.agentAddress);
    visit(request.convertFrom);
    visit(request.requestMode);
    visit(request.numberOfBytes);
    visit(request.flags);
}

// Block offsets 0..435.
template <class Parameters, class Visit> void visitParameterHead(Parameters &p, Visit &&visit)
{
    visit(p.Fixed01);
    visit(p.Fixed02);
    visit(p.Fixed03);
    visit(p.Fixed04);
    visit(p.Fixed05);
    visit(p.Fixed06);
    visit(p.managerAddress);
    visit(p.managerSubnetMask);
    visit(p.managerGateway);
    visit(p.Fixed10);
    visit(p.Fixed11);
    visit(p.Fixed12);
    visit(p.Fixed13);
    visit(p.Fixed14);
    visit(p.Fixed15);
    visit(p.Fixed16);
    visit(p.stationName);
    visit(p.Fixed18);
    visit(p.Fixed19);
    visit(p.Fixed20);
    visit(p.outputBytes);
    visit(p.inputBytes);
    visit(p.Fixed23);
    visit(p.Fixed24);
    visit(p.slaveAddress);
    visit(p.Fixed26);
    visit(p.Fixed27);
    visit(p.Fixed28);
    visit(p.Fixed29);
    visit(p.Fixed30);
    visit(p.Fixed31);
    visit(p.Fixed32);
    visit(p.Fixed33);
    visit(p.Fixed34);
    visit(p.SNMPRequestCount);
    visit(p.RequestTableConstant);
    visit(p.Fixed37);
    visit(p.Fixed38);
}

// Block offsets 1912..2043.
template <class Parameters, class Visit> void visitParameterTail(Parameters &p, Visit &&visit)
{
    visit(p.Fixed39);
    visit(p.Fixed40);
}

namespace ImageLayout {
constexpr int RequestRecordSize = 128;
constexpr int RequestTableSize = RequestRecordSize * SNMPRequestCapacity;
constexpr int ParameterBlockSize = 2048;
constexpr int ImageSize = RequestTableSize + ParameterBlockSize;
constexpr int ParameterBlockOffset = RequestTableSize;
constexpr int HeadSize = 436;
constexpr int TailOffset = 1912;
constexpr int ChecksumOffset = 2044;
} // namespace ImageLayout
