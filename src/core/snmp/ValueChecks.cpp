#include "core/snmp/ValueChecks.h"

#include "core/common/DecimalText.h"

#include <QStringList>

namespace {

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// A run of digits too long for a 32-bit integer is as much out of range as 65536.
bool arcAbove65535(const QString &arc)
{
    const std::optional<int> value = decimalValue(arc);
    return !value || *value > 65535;
}

// Each of the first three parts is the text up to the next dot, the text then going on after it.
// No dot left gives an empty part and leaves the text as it is, so "1.2.3" yields 1, 2, empty, 3.
QString takePart(QString &rest)
{
    const qsizetype dot = rest.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return {};
    const QString part = rest.left(dot);
    rest = rest.mid(dot + 1);
    return part;
}

bool storeByte(const QString &part, quint8 &byte)
{
    const std::optional<int> value = decimalValue(part);
    if (value && *value >= 0 && *value <= 255) {
        byte = static_cast<quint8>(*value);
        return true;
    }
    byte = 0;
    return false;
}

} // namespace

int checkOid(const QString &text)
{
    using namespace OidCheck;
    if (text.isEmpty())
        return EmptyOid;
    if (text.size() > MaxLength)
        return TooLong;
    for (const QChar c : text) {
        if (!isDigit(c) && c != QLatin1Char('.'))
            return NotDigitOrDot;
    }
    if (text.front() == QLatin1Char('.'))
        return StartsWithDot;
    if (text.back() == QLatin1Char('.'))
        return EndsWithDot;
    if (text.contains(QLatin1String("..")))
        return ConsecutiveDots;
    for (const QString &arc : text.split(QLatin1Char('.'))) {
        if (arcAbove65535(arc))
            return ArcAbove65535;
    }
    return Valid;
}

bool parseIpAddress(const QString &text, quint8 &byte1, quint8 &byte2, quint8 &byte3, quint8 &byte4)
{
    if (text.isEmpty())
        return true;
    QString rest = text;
    const QString part1 = takePart(rest);
    const QString part2 = takePart(rest);
    const QString part3 = takePart(rest);
    // Every part is stored, also after one has failed.
    bool valid = storeByte(part1, byte1);
    valid = storeByte(part2, byte2) && valid;
    valid = storeByte(part3, byte3) && valid;
    valid = storeByte(rest, byte4) && valid;
    return !valid;
}
