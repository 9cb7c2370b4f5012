#pragma once

#include "core/common/NamedValues.h"
#include "core/image/ImageDecoder.h"

#include <QString>
#include <QStringList>
#include <array>

// The fields of a configuration image as a person reads them.
namespace ImageFieldTexts {

QString hex32(quint32 value);
QString dotted(const std::array<quint8, 4> &bytes);
// The first octet is the most significant byte.
QString dotted(quint32 address);

// The field up to its first zero byte, one character per byte, as the loader stored it.
template <std::size_t N> QString fieldText(const std::array<quint8, N> &field)
{
    QString text;
    for (const quint8 byte : field) {
        if (byte == 0)
            break;
        text += QChar(byte);
    }
    return text;
}

// Control characters of a field would upset a terminal; a person sees their codes instead.
QString printable(const QString &text);

QString versionText(quint8 flags);
QString modeText(quint8 mode);
QString conversionText(quint8 code);
QString typeText(quint8 flags);
QStringList triggerNames(quint8 flags);

// Every field of a complete image, the parameter block first ("parameters"), then each record in
// use by its index ("record 0", ...), so that two images can be compared field by field.
QVector<NamedValue> namedFields(const DecodedImage &image);

} // namespace ImageFieldTexts
