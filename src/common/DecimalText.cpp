/*
 * Parses a whole string as a base-10 int with an optional leading sign, giving nothing for an
 * empty string, a lone sign, any non-digit character or a value beyond int range.
 */
#include "common/DecimalText.h"

std::optional<int> decimalValue(const QString &text)
{
    qsizetype i = 0;
    if (!text.isEmpty() && (text[0] == QLatin1Char('+') || text[0] == QLatin1Char('-')))
        i = 1;
    if (i == text.size())
        return std::nullopt;
    for (qsizetype k = i; k < text.size(); ++k) {
        if (text[k] < QLatin1Char('0') || text[k] > QLatin1Char('9'))
            return std::nullopt;
    }
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    // Digits alone can still overflow: "99999999999" passes the loop and fails here.
    if (!ok)
        return std::nullopt;
    return value;
}
