#pragma once

#include "core/image/DeviceRecord.h"
#include "core/image/ImageLayout.h"

#include <QByteArray>
#include <QString>

class QIODevice;

// The configuration image bank.bin: the 512 request records, then the parameter block with its
// checksum. Every build starts from the defaults and reads both documents afresh, so nothing of an
// earlier build can reach the next.
class ConfigurationImage
{
public:
    ConfigurationImage();

    // The place of bank.bin inside a configuration folder.
    static QString filePath(const QString &configurationFolder);

    // Defaults, both documents, then the bytes. Throws XmlParseError for a document that is not
    // well-formed and FileError for one that cannot be read; the previous bytes are then gone
    // (m_length is 0), so a failed build can never be saved by mistake.
    void buildImage(const QString &parGenPath, const QString &snmpManagerPath);

    // Serialise from `position` on and return the position after what was written.
    int writeSnmpRequests(int position);
    int writeParameterBlock(int position);

    // Replaces the file only when every byte was written; throws FileError naming the file, or
    // TarsidoError when no complete image has been built.
    void saveImage(const QString &filePath) const;
    // The image bytes to a device; false when it refused them.
    bool write(QIODevice &device) const;

    // The first m_length bytes of the buffer: the image of the last complete build.
    QByteArray bytes() const { return m_buffer.left(m_length); }
    // The whole buffer, whatever the last write left in it.
    const QByteArray &buffer() const { return m_buffer; }
    int length() const { return m_length; }
    // The checksum of the last build, as it stands in the image.
    quint32 checksum() const;

    DeviceParameterBlock deviceParameters;
    SnmpRequestTable snmpRequests;

private:
    QByteArray m_buffer;
    int m_length = 0;
};

// The sum the image carries over the parameter block's first 2044 bytes.
quint32 parameterBlockChecksum(const char *block);
