#include "core/image/ConfigurationImage.h"

#include "core/common/Errors.h"
#include "core/common/SafeWrite.h"
#include "core/image/ByteCursor.h"
#include "core/image/DeviceRecordLoader.h"

#include <QIODevice>

ConfigurationImage::ConfigurationImage() : ImageBuffer(ImageLayout::ImageSize, '\0')
{
    setDefaultParameters(DeviceParameters);
    clearSnmpRequests(SNMPRequests);
}

QString ConfigurationImage::filePath(const QString &configurationFolder)
{
    return configurationFolder + QStringLiteral("/bin/bank.bin");
}

void ConfigurationImage::buildImage(const QString &parGenPath, const QString &snmpManagerPath)
{
    ImageLength = 0;
    setDefaultParameters(DeviceParameters);
    clearSnmpRequests(SNMPRequests);
    loadParameters(parGenPath, DeviceParameters);
    loadSnmpRequests(snmpManagerPath, DeviceParameters, SNMPRequests);
    const int afterRequests = writeSnmpRequests(0);
    ImageLength = writeParameterBlock(afterRequests);
}

int ConfigurationImage::writeSnmpRequests(int position)
{
    ByteWriter writer(ImageBuffer.data(), ImageBuffer.size(), position);
    for (const SnmpRequest &request : SNMPRequests)
        visitRequestFields(request, writer);
    return writer.position();
}

int ConfigurationImage::writeParameterBlock(int position)
{
    ByteWriter writer(ImageBuffer.data(), ImageBuffer.size(), position);
    visitParameterHead(DeviceParameters, writer);
    writer.zeros(ImageLayout::TailOffset - ImageLayout::HeadSize);
    visitParameterTail(DeviceParameters, writer);
    // The gap adds nothing, so the writer's running sum is the checksum.
    const quint32 sum = writer.sum();
    writer(sum);
    return writer.position();
}

bool ConfigurationImage::write(QIODevice &device) const
{
    return device.write(ImageBuffer.constData(), ImageLength) == ImageLength;
}

void ConfigurationImage::saveImage(const QString &filePath) const
{
    if (ImageLength != ImageLayout::ImageSize)
        throw TarsidoError(filePath, QStringLiteral("No complete image was built for %1").arg(filePath));
    writeFileAtomically(filePath, [this](QIODevice &device) { return write(device); });
}

quint32 ConfigurationImage::checksum() const
{
    if (ImageLength < ImageLayout::ImageSize)
        return 0;
    quint32 value = 0;
    ByteReader(ImageBuffer.constData(), ImageLength, ImageLayout::ImageSize - 4)(value);
    return value;
}

quint32 parameterBlockChecksum(const char *block)
{
    quint32 sum = 0;
    for (int i = 0; i < ImageLayout::ChecksumOffset; ++i)
        sum += static_cast<quint8>(block[i]);
    return sum;
}
