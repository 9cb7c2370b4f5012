/*
 * Compares an agent's answer with one rule's Type and Num Bytes, and classifies the mismatches as
 * findings. integerBytesNeeded() sizes an integer as two's complement, and check() uses it
 * together with the string length.
 */
#include "core/probe/ProbeFindings.h"

#include "core/common/DecimalText.h"

namespace ProbeFindings {

bool integerType(const QString &snmpType)
{
    static const QStringList types = {QStringLiteral("INTEGER"),    QStringLiteral("Counter32"),
                                      QStringLiteral("Gauge32"),    QStringLiteral("TimeTicks"),
                                      QStringLiteral("Unsigned32"), QStringLiteral("Counter64")};
    return types.contains(snmpType);
}

int integerBytesNeeded(bool negative, quint64 magnitude)
{
    // n bytes hold -2^(8n-1) .. 2^(8n-1)-1.
    for (int bytes = 1; bytes <= 8; ++bytes) {
        // For n bytes the limit is 2^(8n-1), and a negative value may reach it. With 1 byte, -128
        // fits (magnitude 128 <= 128) but +128 does not, so +128 needs 2 bytes.
        const quint64 limit = quint64(1) << (8 * bytes - 1);
        if (negative ? magnitude <= limit : magnitude < limit)
            return bytes;
    }
    // Reached only for magnitudes beyond every 8-byte range: positive values of 2^63 and up, or
    // negative values below -2^63.
    return 9;
}

QVector<ProbeFinding> check(const QString &ruleType, const QString &numBytes, const AgentValue &value)
{
    QVector<ProbeFinding> findings;
    const bool wantsInteger = ruleType.trimmed() == QLatin1String("Int");
    const bool wantsString = ruleType.trimmed() == QLatin1String("String");
    const bool isString = value.snmpType == QLatin1String("OCTET STRING");
    // A type mismatch is reported alone; no size is checked for it.
    if (!(wantsInteger && value.isInteger && integerType(value.snmpType)) && !(wantsString && isString)) {
        findings.append(ProbeFinding::TypeMismatch);
        return findings;
    }
    // Non-numeric text gives -1, which any string length or integer width exceeds.
    const int room = decimalValueOr(QStringView(numBytes).trimmed(), -1);
    if (wantsString && value.byteLength > room)
        findings.append(ProbeFinding::StringTooLong);
    if (wantsInteger && integerBytesNeeded(value.negative, value.magnitude) > room)
        findings.append(ProbeFinding::IntegerTooWide);
    return findings;
}

} // namespace ProbeFindings
