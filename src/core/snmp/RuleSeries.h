#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

class GridTable;

// The next rules of a series: copies of a block of rules that go on where the block ends, so a
// tag list can be grown one block at a time.
namespace RuleSeries {

// The copies of `rows` (table rows, in the order given) as texts of data columns 1 .. C-1.
// In each copy the last arc of the OID moves on by the block's spread of last arcs (1 for a
// single rule), and the Position by the bytes the block spans in the rule's data area (its Num
// Bytes for a single rule). A text that is not a number, or an OID that does not end in one,
// is copied unchanged.
QVector<QStringList> nextRules(const GridTable &table, const QVector<int> &rows);

// `oid` with its last arc moved on by `step`; unchanged when it does not end in a number.
QString oidWithLastArcAdvanced(const QString &oid, qint64 step);

} // namespace RuleSeries
