/*
 * Keys both lists by section and name. The values of after go into a hash; before is walked in its
 * order; then after is walked again for the keys before never held.
 */
#include "core/common/NamedValues.h"

#include <QHash>
#include <QPair>

QVector<ValueDifference> valueDifferences(const QVector<NamedValue> &before, const QVector<NamedValue> &after)
{
    using Key = QPair<QString, QString>;
    // insert replaces an existing entry, so when a key repeats in after, its last value is the one
    // compared.
    QHash<Key, std::optional<QString>> afterValues;
    for (const NamedValue &value : after)
        afterValues.insert(Key(value.section, value.name), value.value);

    QVector<ValueDifference> differences;
    QHash<Key, bool> seen;
    for (const NamedValue &value : before) {
        const Key key(value.section, value.name);
        seen.insert(key, true);
        // A key missing from after reads back as an empty optional, so a value held before and
        // absent after counts as a difference.
        const std::optional<QString> other = afterValues.value(key);
        if (other != value.value)
            differences.append({value.section, value.name, value.value, other});
    }
    for (const NamedValue &value : after) {
        // A key that only after holds, with no value, is treated like an absent one and yields no
        // difference.
        if (!seen.contains(Key(value.section, value.name)) && value.value)
            differences.append({value.section, value.name, std::nullopt, value.value});
    }
    return differences;
}
