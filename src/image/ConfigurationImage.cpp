/*
 * Builds a fixed-size binary configuration image in ImageBuffer. Build_Image resets the parameters
 * and the request table, loads the two input files, writes the request records from offset 0, and
 * appends the parameter block with its checksum; ImageLength marks where writing ended. Save_Image
 * and checksum only trust the buffer once ImageLength reaches ImageLayout::ImageSize, so
 * Build_Image must run first.
 */
#include "image/ConfigurationImage.h"

#include "common/Errors.h"
#include "common/SafeWrite.h"
#include "image/ByteCursor.h"
#include "image/DeviceRecordLoader.h"

#include <QIODevice>

// The buffer is zero-filled to full size up front; the writers fill it in place.
ConfigurationImage::ConfigurationImage() : ImageBuffer(ImageLayout::ImageSize, '\0')
{
    Set_Default_Parameters(DeviceParameters);
    Clear_SNMP_Requests(SNMPRequests);
}

QString ConfigurationImage::filePath(const QString &configurationFolder)
{
    return configurationFolder + QStringLiteral("/bin/bank.bin");
}

void ConfigurationImage::Build_Image(const QString &parGenPath, const QString &snmpManagerPath)
{
    // Cleared before loading, so an earlier build's length never stands for this one until it
    // completes.
    ImageLength = 0;
    // Values the files leave out do not carry over from a previous build.
    Set_Default_Parameters(DeviceParameters);
    Clear_SNMP_Requests(SNMPRequests);
    Load_Par_Gen(parGenPath, DeviceParameters);
    // Runs after Load_Par_Gen because it is handed the parameters that call filled.
    Load_SNMP_Requests(snmpManagerPath, DeviceParameters, SNMPRequests);
    // The requests fill the front of the image; the parameter block starts where they end.
    const int afterRequests = Write_SNMP_Requests(0);
    ImageLength = Write_Parameter_Block(afterRequests);
}

int ConfigurationImage::Write_SNMP_Requests(int position)
{
    ByteWriter writer(ImageBuffer.data(), ImageBuffer.size(), position);
    for (const TSNMPRequest &request : SNMPRequests)
        visitRequestFields(request, writer);
    return writer.position();
}

int ConfigurationImage::Write_Parameter_Block(int position)
{
    ByteWriter writer(ImageBuffer.data(), ImageBuffer.size(), position);
    visitParameterHead(DeviceParameters, writer);
    // The zero gap puts the tail at TailOffset within the block.
    writer.zeros(ImageLayout::TailOffset - ImageLayout::HeadSize);
    visitParameterTail(DeviceParameters, writer);
    // The gap adds nothing, so the writer's running sum is the checksum.
    const quint32 sum = writer.sum();
    // Appended after the tail; in a complete image this is the last four bytes, which checksum()
    // reads at ImageSize - 4.
    writer(sum);
    return writer.position();
}

bool ConfigurationImage::write(QIODevice &device) const
{
    // A short write returns false.
    return device.write(ImageBuffer.constData(), ImageLength) == ImageLength;
}

void ConfigurationImage::Save_Image(const QString &filePath) const
{
    if (ImageLength != ImageLayout::ImageSize)
        throw TarsidoError(filePath, QStringLiteral("No complete image was built for %1").arg(filePath));
    writeFileAtomically(filePath, [this](QIODevice &device) { return write(device); });
}

quint32 ConfigurationImage::checksum() const
{
    // An incomplete image gives 0.
    if (ImageLength < ImageLayout::ImageSize)
        return 0;
    quint32 value = 0;
    ByteReader(ImageBuffer.constData(), ImageLength, ImageLayout::ImageSize - 4)(value);
    return value;
}

quint32 parameterBlockChecksum(const char *block)
{
    quint32 sum = 0;
    // Bytes are summed as unsigned, so bytes 0xFF and 0x01 give 256, not 0. Only bytes before
    // ChecksumOffset count.
    for (int i = 0; i < ImageLayout::ChecksumOffset; ++i)
        sum += static_cast<quint8>(block[i]);
    return sum;
}
