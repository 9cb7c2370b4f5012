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

std::optional<quint8> byteValue(const QString &part)
{
    const std::optional<int> value = decimalValue(part);
    if (value && *value >= 0 && *value <= 255)
        return static_cast<quint8>(*value);
    return std::nullopt;
}

std::array<std::optional<quint8>, 4> ipAddressParts(const QString &text)
{
    if (text.isEmpty())
        return {};
    QString rest = text;
    const QString part1 = takePart(rest);
    const QString part2 = takePart(rest);
    const QString part3 = takePart(rest);
    return {byteValue(part1), byteValue(part2), byteValue(part3), byteValue(rest)};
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

std::optional<std::array<quint8, 4>> parseIpAddress(const QString &text)
{
    std::array<quint8, 4> bytes{};
    const std::array<std::optional<quint8>, 4> parts = ipAddressParts(text);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (!parts[i])
            return std::nullopt;
        bytes[i] = *parts[i];
    }
    return bytes;
}

std::array<quint8, 4> ipAddressBytesOrZero(const QString &text)
{
    std::array<quint8, 4> bytes{};
    const std::array<std::optional<quint8>, 4> parts = ipAddressParts(text);
    for (std::size_t i = 0; i < parts.size(); ++i)
        bytes[i] = parts[i].value_or(0);
    return bytes;
}
