/*
 * Parses a decimal text strictly and returns nothing for anything beyond an optional sign and
 * ASCII digits.
 */
#include "core/common/DecimalText.h"

std::optional<int> decimalValue(QStringView text)
{
    qsizetype i = 0;
    bool negative = false;
    if (!text.isEmpty() && (text[0] == QLatin1Char('-') || text[0] == QLatin1Char('+'))) {
        negative = text[0] == QLatin1Char('-');
        ++i;
    }
    if (i == text.size())
        return std::nullopt;
    // A minus sign allows one more so "-2147483648" fits, while "+2147483648" fails. Checking
    // inside the loop keeps the magnitude from ever overflowing.
    const qint64 limit = negative ? 2147483648LL : 2147483647LL;
    qint64 magnitude = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        magnitude = magnitude * 10 + (c - u'0');
        if (magnitude > limit)
            return std::nullopt;
    }
    return static_cast<int>(negative ? -magnitude : magnitude);
}
