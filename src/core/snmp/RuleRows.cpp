/*
 * Decides whether a rule counts as enabled and whether a trigger flag is set, by comparing the
 * text with an upper-case keyword while folding only ASCII case; Enable is trimmed first, flags
 * and keywords are not.
 */
#include "core/snmp/RuleRows.h"

#include "core/common/TrimControl.h"
#include "core/snmp/SnmpColumns.h"

namespace RuleRows {

QStringView trimmed(QStringView text)
{
    return trimControl(text);
}

bool isKeyword(QStringView text, QLatin1String keyword)
{
    // Differing lengths fail at once, which also keeps every index below valid for the keyword.
    if (text.size() != keyword.size())
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char16_t c = text[i].unicode();
        // Only a to z are folded, so the keyword must be given in upper case: "get" matches "GET",
        // but a non-ASCII letter never matches.
        if (c >= u'a' && c <= u'z')
            c = char16_t(c - (u'a' - u'A'));
        if (c != keyword[i].unicode())
            return false;
    }
    return true;
}

bool isEnabledText(QStringView enable)
{
    return isKeyword(trimmed(enable), QLatin1String("Y"));
}

bool isEnabled(const std::optional<QString> &enable)
{
    return !enable || isEnabledText(*enable);
}

bool isEnabled(const SnmpManagerDocument::Row &row)
{
    return isEnabled(row.values[SnmpColumns::Enable - 1]);
}

bool isFlagSet(QStringView flag)
{
    return isKeyword(flag, QLatin1String("Y"));
}

} // namespace RuleRows
