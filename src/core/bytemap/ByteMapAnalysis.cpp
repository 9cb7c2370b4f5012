/*
 * Builds a byte map of SNMP rules over two areas, to master and from master, sized by the manager
 * input and output byte counts, and reports problems as findings. analyse marks each placed rule's
 * row on every byte it covers. It then derives runs of shared or unused bytes, plus per-rule
 * findings for bytes past the area end, enabled rules of zero bytes, duplicate requests and Int
 * rules longer than IntegerBytes. Findings are added in a set order by kind, errors first and
 * notes last. ByteMapResult then answers counts by severity, rule lookup by row and the sorted
 * rows that have errors.
 */
#include "core/bytemap/ByteMapAnalysis.h"

#include "core/params/ParGenDocument.h"
#include "core/snmp/SnmpByteCounts.h"
#include "core/snmp/SnmpManagerDocument.h"

#include <QFileInfo>

#include <QHash>

#include <algorithm>
#include <climits>

int ByteMapResult::count(ByteMapFinding::Severity severity) const
{
    // Counts by a linear pass over all findings.
    return int(std::count_if(findings.begin(), findings.end(),
                             [severity](const ByteMapFinding &finding) { return finding.severity == severity; }));
}

const MappedRule *ByteMapResult::rule(int row) const
{
    // Rules are kept in row order, one per row from 1.
    const auto found = std::lower_bound(rules.begin(), rules.end(), row,
                                        [](const MappedRule &rule, int wanted) { return rule.row < wanted; });
    // lower_bound needs the rules sorted by row; a row with no rule, or past the last one, gives
    // null.
    return found != rules.end() && found->row == row ? &*found : nullptr;
}

QVector<int> ByteMapResult::rowsWithErrors() const
{
    // Gathers the rows of every Error finding; a row named by several findings appears once after
    // the sort and unique.
    QVector<int> rows;
    for (const ByteMapFinding &finding : findings) {
        if (finding.severity == ByteMapFinding::Severity::Error)
            rows += finding.rows;
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

namespace ByteMapAnalysis {

namespace {

using Area = MappedRule::Area;
using Kind = ByteMapFinding::Kind;
using Severity = ByteMapFinding::Severity;

ByteMapFinding finding(Severity severity, Kind kind, Area area, QVector<int> rows, int firstByte = -1,
                       int lastByte = -1)
{
    ByteMapFinding result;
    result.severity = severity;
    result.kind = kind;
    result.area = area;
    result.rows = std::move(rows);
    result.firstByte = firstByte;
    result.lastByte = lastByte;
    return result;
}

// Runs of neighbouring bytes with the same occupants: shared bytes for two or more, unused bytes
// for none.
void findRuns(const ByteMapArea &area, QVector<ByteMapFinding> &findings)
{
    // occupants never has more than MaxAreaBytes entries, so bytes beyond it never appear in runs.
    const int shown = int(area.occupants.size());
    // Shared bytes in the to-master area are an Overlap error; in the from-master area they are
    // only a SharedSource note.
    const Kind sharedKind = area.area == Area::ToMaster ? Kind::Overlap : Kind::SharedSource;
    const Severity sharedSeverity = area.area == Area::ToMaster ? Severity::Error : Severity::Note;
    for (int first = 0; first < shown;) {
        int last = first;
        // A run grows while the next byte has exactly the same row list. For occupants {}, {},
        // {3}, {3,5} the runs are bytes 0–1 unused, byte 2 alone (no finding) and byte 3 shared by
        // rows 3 and 5.
        while (last + 1 < shown && area.occupants[last + 1] == area.occupants[first])
            ++last;
        const QVector<int> &rows = area.occupants[first];
        if (rows.isEmpty())
            findings.append(finding(Severity::Note, Kind::UnusedBytes, area.area, {}, first, last));
        else if (rows.size() >= 2)
            findings.append(finding(sharedSeverity, sharedKind, area.area, rows, first, last));
        first = last + 1;
    }
}

void findDuplicates(const QVector<MappedRule> &rules, QVector<ByteMapFinding> &findings)
{
    QHash<QString, int> groupOfRequest;
    QVector<ByteMapFinding> groups;
    for (const MappedRule &rule : rules) {
        if (!rule.enabled)
            continue;
        // The device tells modes apart without regard to case or blanks, and so does this.
        const QString request = rule.ipAddress.trimmed() + QLatin1Char('\n') + rule.oid.trimmed() + QLatin1Char('\n') +
                                rule.mode.trimmed().toUpper();
        // The key joins address, OID and mode with newlines; the first rule with a key opens a
        // group, and later ones add their rows to it.
        const auto known = groupOfRequest.constFind(request);
        if (known == groupOfRequest.constEnd()) {
            groupOfRequest.insert(request, int(groups.size()));
            // A group takes the area of its first rule.
            groups.append(finding(Severity::Warning, Kind::Duplicate, rule.area, {rule.row}));
        } else {
            groups[*known].rows.append(rule.row);
        }
    }
    for (const ByteMapFinding &group : groups) {
        // Only keys shared by two or more enabled rules become findings, in order of first
        // appearance.
        if (group.rows.size() >= 2)
            findings.append(group);
    }
}

} // namespace

bool isPlaced(const MappedRule &rule)
{
    // Placed means enabled, with a position of 0 or more and a size from 1 to MaxAreaBytes; a rule
    // failing this takes no bytes and gets no range findings.
    return rule.enabled && rule.position && rule.numberBytes && *rule.position >= 0 && *rule.numberBytes > 0 &&
           *rule.numberBytes <= MaxAreaBytes;
}

ByteMapResult analyseDocuments(const QString &parGenPath, const QString &snmpManagerPath)
{
    SnmpByteCounts counts;
    // Without a ParGen file the byte counts stay default-constructed.
    if (QFileInfo::exists(parGenPath))
        counts = SnmpByteCounts::fromParGen(ParGenDocument::read(parGenPath));
    return analyse(MappedRules::fromDocumentRows(SnmpManagerDocument::read(snmpManagerPath)), counts);
}

ByteMapResult analyse(const QVector<MappedRule> &rules, const SnmpByteCounts &counts)
{
    ByteMapResult result;
    result.rules = rules;
    result.areas[0].area = Area::ToMaster;
    // A negative count becomes zero.
    result.areas[0].byteCount = std::max(counts.managerInputBytes, 0);
    result.areas[1].area = Area::FromMaster;
    result.areas[1].byteCount = std::max(counts.managerOutputBytes, 0);
    for (ByteMapArea &area : result.areas)
        area.occupants.resize(std::min(area.byteCount, MaxAreaBytes));

    QVector<ByteMapFinding> perRule;
    for (const MappedRule &rule : rules) {
        // An enabled rule of zero bytes is a warning whether or not it has a position.
        if (rule.enabled && rule.numberBytes == 0)
            perRule.append(finding(Severity::Warning, Kind::EmptyRule, rule.area, {rule.row}));
        if (!isPlaced(rule))
            continue;
        ByteMapArea &area = result.areas[rule.area == Area::ToMaster ? 0 : 1];
        const qint64 position = *rule.position;
        const int numberBytes = *rule.numberBytes;
        const qint64 end = position + numberBytes; // one past the rule's last byte
        const qint64 limit = std::min(area.byteCount, MaxAreaBytes);
        // With position 10 and 4 bytes in a 12-byte area, end is 14 > 12: the finding covers bytes
        // 12–13, and only bytes 10–11 are marked below.
        if (end > limit) {
            const qint64 firstOutside = std::max(position, limit);
            // A rule that starts beyond the limit reports from its own first byte; both ends are
            // clamped to INT_MAX to fit the int fields.
            perRule.append(finding(Severity::Error, Kind::PastTheEnd, rule.area, {rule.row},
                                   int(std::min<qint64>(firstOutside, INT_MAX)),
                                   int(std::min<qint64>(end - 1, INT_MAX))));
        }
        // Marks only bytes inside the area.
        for (qint64 byte = position; byte < std::min(end, limit); ++byte)
            area.occupants[int(byte)].append(rule.row);
        // The type is compared trimmed and without regard to case; the warning covers all the
        // rule's bytes, even those past the end.
        if (rule.type.trimmed().compare(QLatin1String("Int"), Qt::CaseInsensitive) == 0 && numberBytes > IntegerBytes)
            perRule.append(
                finding(Severity::Warning, Kind::TypeAndSize, rule.area, {rule.row}, int(position), int(end - 1)));
    }

    QVector<ByteMapFinding> &findings = result.findings;
    // Per-rule findings are added by kind in the order chosen below, not as found; within a kind
    // they keep rule order.
    const auto appendKind = [&](Kind kind) {
        for (const ByteMapFinding &found : perRule) {
            if (found.kind == kind)
                findings.append(found);
        }
    };
    QVector<ByteMapFinding> runs;
    for (const ByteMapArea &area : result.areas)
        findRuns(area, runs);
    const auto appendRuns = [&](Kind kind) {
        for (const ByteMapFinding &found : runs) {
            if (found.kind == kind)
                findings.append(found);
        }
    };
    // This order sets the report's order: errors, then warnings, then notes.
    appendKind(Kind::PastTheEnd);
    appendRuns(Kind::Overlap);
    appendKind(Kind::EmptyRule);
    findDuplicates(rules, findings);
    appendKind(Kind::TypeAndSize);
    appendRuns(Kind::SharedSource);
    appendRuns(Kind::UnusedBytes);
    return result;
}

} // namespace ByteMapAnalysis
