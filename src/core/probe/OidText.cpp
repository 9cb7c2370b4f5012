#include "core/probe/OidText.h"

#include <QStringList>

namespace OidText {

std::optional<std::vector<quint32>> parse(const QString &text)
{
    // 128 arcs is the most an SNMP OID may have; a longer text is refused before it is split.
    if (text.isEmpty() || text.size() > 128 * 11)
        return std::nullopt;
    std::vector<quint32> arcs;
    for (const QString &part : text.split(QLatin1Char('.'))) {
        if (part.isEmpty() || part.size() > 10)
            return std::nullopt;
        for (const QChar c : part) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return std::nullopt;
        }
        const quint64 arc = part.toULongLong();
        if (arc > 0xFFFFFFFFu)
            return std::nullopt;
        arcs.push_back(quint32(arc));
    }
    if (arcs.size() > 128)
        return std::nullopt;
    return arcs;
}

} // namespace OidText
