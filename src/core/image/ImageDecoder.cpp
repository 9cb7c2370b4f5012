/*
 * Decodes bytes into a DecodedImage by running the visitors the build uses with a reader instead
 * of a writer. It then records the stored and recomputed checksums and the format problems. Input
 * shorter than one image leaves every field zero and complete false.
 */
#include "core/image/ImageDecoder.h"

#include "core/image/ByteCursor.h"
#include "core/image/ConfigurationImage.h"
#include "core/image/ImageFormatCheck.h"
#include "core/image/ImageLayout.h"

#include <algorithm>

bool DecodedImage::sizeOk() const
{
    return size == ImageLayout::ImageSize;
}

int DecodedImage::usedRecords() const
{
    // The count comes from the image itself, so a damaged count above 512 is capped rather than
    // indexing past the table.
    return int(std::min<quint32>(parameters.snmpRequestCount, SnmpRequestCapacity));
}

DecodedImage decodeImage(const QByteArray &bytes)
{
    DecodedImage image;
    image.size = int(bytes.size());
    clearSnmpRequests(image.requests);
    if (bytes.size() < ImageLayout::ImageSize)
        return image;

    // The reader is limited to ImageSize, so any bytes beyond one image are ignored.
    ByteReader requestReader(bytes.constData(), ImageLayout::ImageSize, 0);
    for (SnmpRequest &request : image.requests)
        visitRequestFields(request, requestReader);

    const char *block = bytes.constData() + ImageLayout::ParameterBlockOffset;
    ByteReader headReader(block, ImageLayout::ParameterBlockSize, 0);
    visitParameterHead(image.parameters, headReader);
    // The tail is read from TailOffset, skipping the gap, and the stored checksum follows it.
    ByteReader tailReader(block, ImageLayout::ParameterBlockSize, ImageLayout::TailOffset);
    visitParameterTail(image.parameters, tailReader);
    tailReader(image.storedChecksum);
    // The checksum is recomputed over the raw bytes, gap included, so a non-zero gap also changes
    // it.
    image.computedChecksum = parameterBlockChecksum(block);
    image.complete = true;
    // This runs last, because the checks read the decoded count and the complete flag.
    image.formatProblems = imageFormatProblems(bytes, image);
    return image;
}
