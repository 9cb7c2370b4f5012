#pragma once

#include <QString>
#include <QVector>
#include <optional>

// One value of a document or an image, named so that two of them can be set side by side: the
// section it belongs to ("ParGen.xml", "rule 3", "record 0") and its own name within it. A value
// the source does not hold at all is empty, which differs from an empty text.
struct NamedValue
{
    QString section;
    QString name;
    std::optional<QString> value;
};

struct ValueDifference
{
    QString section;
    QString name;
    std::optional<QString> before;
    std::optional<QString> after;
};

// Every value whose section and name are in either list and whose values differ, in the order of
// `before`, then what only `after` holds in its order.
QVector<ValueDifference> valueDifferences(const QVector<NamedValue> &before, const QVector<NamedValue> &after);
