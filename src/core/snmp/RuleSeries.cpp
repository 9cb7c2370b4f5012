/*
 * Builds the next block of a rule series. nextRules reads each selected data row as a MappedRule
 * and gathers two things: the lowest and highest last OID arc, and, for each data area, the bytes
 * the block covers. It then copies each row's cell texts, moving the OID's last arc on by the
 * spread of arcs and the Position on by the width of that area's span. lastArc finds the trailing
 * arc that both the spread and the shift rely on.
 */
#include "core/snmp/RuleSeries.h"

#include "core/bytemap/MappedRule.h"
#include "core/snmp/GridTable.h"
#include "core/snmp/SnmpColumns.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>

namespace {

using namespace SnmpColumns;

// The digits that end an OID, as the start of that run and its value; nothing when the OID ends
// in anything else or the run is too long to be an arc.
std::optional<std::pair<qsizetype, qint64>> lastArc(const QString &oid)
{
    // Walks back over ASCII digits only, so a non-ASCII digit ends the run.
    qsizetype start = oid.size();
    while (start > 0 && oid[start - 1].isDigit() && oid[start - 1].unicode() < 128)
        --start;
    const qsizetype length = oid.size() - start;
    // At most nine digits keep the value below 10^9, so adding a step of that size cannot overflow
    // qint64.
    if (length == 0 || length > 9)
        return std::nullopt;
    // The run must follow a dot or be the whole text, so "abc12" does not count as ending in an
    // arc.
    if (start > 0 && oid[start - 1] != QLatin1Char('.'))
        return std::nullopt;
    return std::make_pair(start, oid.mid(start).toLongLong());
}

MappedRule ruleOf(const GridTable &table, int row)
{
    std::array<std::optional<QString>, AttributeCount> values;
    // Column 0 is the row number, so data columns 1..Count-1 fill attribute slots
    // 0..AttributeCount-1.
    for (int column = 1; column < Count; ++column)
        values[std::size_t(column - 1)] = table.cell(row, column);
    return MappedRules::fromAttributes(row, values);
}

} // namespace

namespace RuleSeries {

QString oidWithLastArcAdvanced(const QString &oid, qint64 step)
{
    const auto arc = lastArc(oid);
    if (!arc)
        return oid;
    return oid.left(arc->first) + QString::number(arc->second + step);
}

QVector<QStringList> nextRules(const GridTable &table, const QVector<int> &rows)
{
    std::optional<qint64> lowestArc;
    std::optional<qint64> highestArc;
    // Per data area: the first byte and the byte after the last one the block uses.
    std::map<MappedRule::Area, std::pair<int, int>> spans;
    QVector<MappedRule> rules;
    for (const int row : rows) {
        if (!table.isDataRow(row))
            continue;
        const MappedRule rule = ruleOf(table, row);
        rules.append(rule);
        if (const auto arc = lastArc(rule.oid)) {
            lowestArc = std::min(lowestArc.value_or(arc->second), arc->second);
            highestArc = std::max(highestArc.value_or(arc->second), arc->second);
        }
        // A rule without a position, or with a negative byte count, neither widens a span nor has
        // its Position moved.
        if (rule.position && rule.numberBytes && *rule.numberBytes >= 0) {
            const int end = *rule.position + *rule.numberBytes;
            const auto found = spans.find(rule.area);
            if (found == spans.end()) {
                spans[rule.area] = {*rule.position, end};
            } else {
                found->second.first = std::min(found->second.first, *rule.position);
                found->second.second = std::max(found->second.second, end);
            }
        }
    }
    // Rows with last arcs 5, 6 and 7 give a step of 3, so their copies end in 8, 9 and 10; when no
    // OID has an arc, the step is 0.
    const qint64 arcStep = lowestArc ? *highestArc - *lowestArc + 1 : 0;

    QVector<QStringList> copies;
    copies.reserve(rules.size());
    for (const MappedRule &rule : rules) {
        QStringList copy;
        for (int column = 1; column < table.columnCount(); ++column)
            copy.append(table.cell(rule.row, column));
        copy[Oid - 1] = oidWithLastArcAdvanced(rule.oid, arcStep);
        if (rule.position && rule.numberBytes && *rule.numberBytes >= 0) {
            const auto [first, end] = spans.at(rule.area);
            // The shift is the whole span of the area: rules at 10 (2 bytes) and 12 (2 bytes) span
            // 10..13, so they move to 14 and 16.
            copy[Position - 1] = QString::number(*rule.position + (end - first));
        }
        copies.append(copy);
    }
    return copies;
}

} // namespace RuleSeries
