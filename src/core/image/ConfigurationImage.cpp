/*
 * Builds the configuration image in a fixed-size buffer that starts zeroed. buildImage resets both
 * structures to their defaults, lets the loaders override them from the two documents, and then
 * serialises the request table from offset 0. The parameter block follows directly, ending with
 * its checksum. m_length records how far the last build wrote, and saveImage, write and checksum
 * use it to tell a complete image from an unbuilt one.
 */
#include "core/image/ConfigurationImage.h"

#include "core/common/Errors.h"
#include "core/common/SafeWrite.h"
#include "core/image/ByteCursor.h"
#include "core/image/DeviceRecordLoader.h"

#include <QIODevice>

ConfigurationImage::ConfigurationImage() : m_buffer(ImageLayout::ImageSize, '\0')
{
    setDefaultParameters(deviceParameters);
    clearSnmpRequests(snmpRequests);
}

QString ConfigurationImage::filePath(const QString &configurationFolder)
{
    return configurationFolder + QStringLiteral("/bin/bank.bin");
}

void ConfigurationImage::buildImage(const QString &parGenPath, const QString &snmpManagerPath)
{
    m_length = 0;
    setDefaultParameters(deviceParameters);
    clearSnmpRequests(snmpRequests);
    loadParameters(parGenPath, deviceParameters);
    loadSnmpRequests(snmpManagerPath, deviceParameters, snmpRequests);
    // The request records come first, and the parameter block is placed wherever the last record
    // ends.
    const int afterRequests = writeSnmpRequests(0);
    m_length = writeParameterBlock(afterRequests);
}

int ConfigurationImage::writeSnmpRequests(int position)
{
    ByteWriter writer(m_buffer.data(), m_buffer.size(), position);
    for (const SnmpRequest &request : snmpRequests)
        visitRequestFields(request, writer);
    return writer.position();
}

int ConfigurationImage::writeParameterBlock(int position)
{
    ByteWriter writer(m_buffer.data(), m_buffer.size(), position);
    visitParameterHead(deviceParameters, writer);
    // These zeros fill the gap up to TailOffset, so the head must write exactly HeadSize bytes or
    // the tail would shift.
    writer.zeros(ImageLayout::TailOffset - ImageLayout::HeadSize);
    visitParameterTail(deviceParameters, writer);
    // The gap adds nothing, so the writer's running sum is the checksum.
    const quint32 sum = writer.sum();
    // The sum is appended right after the tail and ends the block.
    writer(sum);
    return writer.position();
}

bool ConfigurationImage::write(QIODevice &device) const
{
    return device.write(m_buffer.constData(), m_length) == m_length;
}

void ConfigurationImage::saveImage(const QString &filePath) const
{
    // Only a full-size image is saved; a build that threw leaves m_length at 0.
    if (m_length != ImageLayout::ImageSize)
        throw TarsidoError(filePath, QStringLiteral("No complete image was built for %1").arg(filePath));
    writeFileAtomically(filePath, [this](QIODevice &device) { return write(device); });
}

quint32 ConfigurationImage::checksum() const
{
    // Before a complete build there is no stored sum to read, so 0 is returned instead of reading
    // past the length.
    if (m_length < ImageLayout::ImageSize)
        return 0;
    quint32 value = 0;
    // The sum is read from the last four bytes of the image, where writeParameterBlock put it.
    ByteReader(m_buffer.constData(), m_length, ImageLayout::ImageSize - 4)(value);
    return value;
}

quint32 parameterBlockChecksum(const char *block)
{
    quint32 sum = 0;
    // Bytes are summed as unsigned, so a byte above 0x7F adds its value rather than a negative
    // one; for example, 0xFF adds 255.
    for (int i = 0; i < ImageLayout::ChecksumOffset; ++i)
        sum += static_cast<quint8>(block[i]);
    return sum;
}
