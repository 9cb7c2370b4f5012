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

bool splitIpAddress(const QString &IP, QString &ip1, QString &ip2, QString &ip3, QString &ip4)
{
    QString rest = trimControl(IP).toString();
    if (!splitOff(rest, ip1) || !splitOff(rest, ip2) || !splitOff(rest, ip3))
        return false;
    ip4 = rest;
    return isByte(ip1) && isByte(ip2) && isByte(ip3) && isByte(ip4);
}
