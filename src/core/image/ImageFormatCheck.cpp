/*
 * Lists what an image holds that no build would write. The parameter block is compared byte by
 * byte with one rebuilt from the decoded values the documents can set, so any other difference is
 * either a changed fixed field or a non-zero gap. Each record in use is checked for valid flags,
 * mode, conversion and a terminated community. Each record past the count must be all zero.
 */
#include "core/image/ImageFormatCheck.h"

#include "core/image/ConfigurationImage.h"
#include "core/image/ImageDecoder.h"
#include "core/image/ImageLayout.h"

#include <algorithm>

namespace {

// Longer runs of changed bytes are shown by their first bytes only, to keep a line readable.
constexpr int ShownBytes = 16;

QString hexBytes(const QByteArray &bytes)
{
    // toHex with a space separator gives pairs such as 0A FF; only the first 16 bytes are shown,
    // and an ellipsis marks a longer run.
    QString text = QString::fromLatin1(bytes.left(ShownBytes).toHex(' ').toUpper());
    if (bytes.size() > ShownBytes)
        text += QStringLiteral(" ...");
    return text;
}

QString hexByte(quint8 value)
{
    // Padding to two digits makes 0x5 print as 0x05.
    return QStringLiteral("0x") + QString::number(value, 16).toUpper().rightJustified(2, QLatin1Char('0'));
}

// The parameter block a build would write around the fields the documents set.
QByteArray expectedParameterBlock(const DeviceParameterBlock &found)
{
    // A fresh ConfigurationImage starts from the defaults, so every field not copied below holds
    // the value a build writes.
    ConfigurationImage image;
    DeviceParameterBlock &expected = image.deviceParameters;
    expected.managerAddress = found.managerAddress;
    expected.managerSubnetMask = found.managerSubnetMask;
    expected.managerGateway = found.managerGateway;
    expected.stationName = found.stationName;
    expected.outputBytes = found.outputBytes;
    expected.inputBytes = found.inputBytes;
    expected.slaveAddress = found.slaveAddress;
    // The count and the constant have checks of their own.
    expected.snmpRequestCount = found.snmpRequestCount;
    expected.requestTableConstant = found.requestTableConstant;
    // The block is written at its own offset in a scratch image; the slice stops before the
    // checksum, which checksumOk judges separately.
    image.writeParameterBlock(ImageLayout::ParameterBlockOffset);
    return image.buffer().mid(ImageLayout::ParameterBlockOffset, ImageLayout::ChecksumOffset);
}

void checkFixedBytes(const QByteArray &bytes, const DecodedImage &image, QStringList &problems)
{
    const QByteArray expected = expectedParameterBlock(image.parameters);
    // Both slices span the block up to the checksum, so the same offset indexes each.
    const QByteArray found = bytes.mid(ImageLayout::ParameterBlockOffset, ImageLayout::ChecksumOffset);
    int offset = 0;
    // Adjacent differing bytes are grouped into one run, so a changed field gives one line instead
    // of one per byte.
    while (offset < ImageLayout::ChecksumOffset) {
        if (found[offset] == expected[offset]) {
            ++offset;
            continue;
        }
        int end = offset;
        // For example, if bytes 10 to 13 differ, end stops at 14 and the line reports offsets
        // 10..13.
        while (end < ImageLayout::ChecksumOffset && found[end] != expected[end])
            ++end;
        // A run counts as gap only when it lies wholly between HeadSize and TailOffset; a run that
        // reaches into a field is reported as a changed field.
        const bool inGap = offset >= ImageLayout::HeadSize && end <= ImageLayout::TailOffset;
        problems << QStringLiteral("%1 at block offsets %2..%3: %4, expected %5")
                        .arg(inGap ? QStringLiteral("gap not zero") : QStringLiteral("fixed field changed"))
                        .arg(offset)
                        .arg(end - 1)
                        .arg(hexBytes(found.mid(offset, end - offset)), hexBytes(expected.mid(offset, end - offset)));
        // The walk resumes at the first matching byte after the run.
        offset = end;
    }
}

void checkRecordInUse(int number, const SnmpRequest &request, QStringList &problems)
{
    const QString record = QStringLiteral("record %1: ").arg(number);
    // Exactly one version bit must be set, as the loader always sets one; no bit or two bits both
    // fail.
    const quint8 version = request.flags & RequestFlag::AnyVersion;
    if (version != RequestFlag::Version1 && version != RequestFlag::Version2 && version != RequestFlag::OtherVersion)
        problems << record + QStringLiteral("version flags %1, expected exactly one of 0x10, 0x20, 0x40")
                                 .arg(hexByte(version));
    const quint8 knownFlags = RequestFlag::AnyVersion | RequestFlag::TypeInt | RequestFlag::OnChange |
                              RequestFlag::OnCommand | RequestFlag::OnTimer;
    // Any bit outside the known set, for example 0x80, is reported by its value.
    if (const quint8 unknown = request.flags & quint8(~knownFlags))
        problems << record + QStringLiteral("unknown flags %1").arg(hexByte(unknown));
    if (request.reserved != 0)
        problems << record + QStringLiteral("reserved field %1, expected 0").arg(request.reserved);
    // The loader stores at most 15 community characters, so the field's last byte must be zero.
    if (request.community.back() != 0)
        problems << record + QStringLiteral("community fills all %1 bytes without a terminating zero")
                                 .arg(SnmpRequest::CommunitySize);
    // Codes are checked against the highest defined value, so modes 0 to 2 and conversions 0 to 3
    // pass.
    if (request.requestMode > RequestMode::Other)
        problems << record + QStringLiteral("unknown mode %1").arg(request.requestMode);
    if (request.convertFrom > ConvertFrom::FloatTimes100)
        problems << record + QStringLiteral("unknown conversion %1").arg(request.convertFrom);
}

} // namespace

QStringList imageFormatProblems(const QByteArray &bytes, const DecodedImage &image)
{
    QStringList problems;
    // An incomplete image holds no decoded fields, so there is nothing to compare.
    if (!image.complete)
        return problems;
    checkFixedBytes(bytes, image, problems);
    const QByteArray zeroRecord(ImageLayout::RequestRecordSize, '\0');
    for (int i = 0; i < SnmpRequestCapacity; ++i) {
        // usedRecords caps a count above 512, so checks never run past the table.
        if (i < image.usedRecords()) {
            checkRecordInUse(i, image.requests[std::size_t(i)], problems);
            continue;
        }
        // Unused records are checked in the raw bytes: a build writes them from the cleared table,
        // which holds only zero fields.
        if (bytes.mid(i * ImageLayout::RequestRecordSize, ImageLayout::RequestRecordSize) != zeroRecord)
            problems << QStringLiteral("record %1: holds data past the record count %2")
                            .arg(i)
                            .arg(image.parameters.snmpRequestCount);
    }
    return problems;
}
