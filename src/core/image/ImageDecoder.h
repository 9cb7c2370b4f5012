#pragma once

#include "core/image/DeviceRecord.h"

#include <QByteArray>
#include <QStringList>

// A configuration image read back field by field, for a person to check what the device gets.
struct DecodedImage
{
    int size = 0;
    // Whether the bytes were long enough to hold every field; the fields are zero otherwise.
    bool complete = false;
    DeviceParameterBlock parameters;
    SnmpRequestTable requests;
    quint32 storedChecksum = 0;
    quint32 computedChecksum = 0;
    // What the bytes hold that no build writes, one line each (imageFormatProblems).
    QStringList formatProblems;

    bool sizeOk() const;
    bool constantOk() const { return complete && parameters.requestTableConstant == RequestTableConstantValue; }
    bool checksumOk() const { return complete && storedChecksum == computedChecksum; }
    bool countOk() const { return complete && parameters.snmpRequestCount <= SnmpRequestCapacity; }
    bool formatOk() const { return complete && formatProblems.isEmpty(); }
    bool ok() const { return sizeOk() && constantOk() && checksumOk() && countOk() && formatOk(); }
    // The records in use, never more than the table holds.
    int usedRecords() const;
};

// Reads the first image's worth of bytes; anything the image should not hold shows in the checks.
DecodedImage decodeImage(const QByteArray &bytes);
