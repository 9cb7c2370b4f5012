#pragma once

#include <QString>

#include <optional>
#include <vector>

// Dotted decimal object identifiers: "1.3.6.1.2.1.1.5.0", with no leading dot, every arc 0..2^32-1.
namespace OidText {

std::optional<std::vector<quint32>> parse(const QString &text);

template <typename Arc> QString format(const Arc *arcs, size_t count)
{
    QString text;
    for (size_t i = 0; i < count; ++i) {
        if (i)
            text += QLatin1Char('.');
        text += QString::number(quint64(arcs[i]));
    }
    return text;
}

} // namespace OidText
