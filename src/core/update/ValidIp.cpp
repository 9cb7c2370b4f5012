/*
 * Cuts a dotted address at its first three dots, trimming with trimControl at each cut. isByte
 * then checks all four parts through decimalValue.
 */
#include "core/update/ValidIp.h"

#include "core/common/DecimalText.h"
#include "core/common/TrimControl.h"

namespace {

// Takes the part before the first "." of `rest` and leaves the trimmed text after it.
bool splitOff(QString &rest, QString &part)
{
    const qsizetype dot = rest.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return false;
    part = trimControl(QStringView(rest).left(dot)).toString();
    rest = trimControl(QStringView(rest).mid(dot + 1)).toString();
    return true;
}

bool isByte(const QString &part)
{
    const std::optional<int> value = decimalValue(part);
    return value && *value >= 0 && *value <= 255;
}

} // namespace

std::optional<std::array<QString, 4>> splitIpAddress(const QString &address)
{
    std::array<QString, 4> parts;
    QString rest = trimControl(address).toString();
    // "1.2.3" fails at the third cut, because the rest "3" has no dot left.
    if (!splitOff(rest, parts[0]) || !splitOff(rest, parts[1]) || !splitOff(rest, parts[2]))
        return std::nullopt;
    parts[3] = rest;
    for (const QString &part : parts) {
        if (!isByte(part))
            return std::nullopt;
    }
    return parts;
}
