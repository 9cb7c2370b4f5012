/*
 * Builds the user-facing texts of the byte map from a MessageCatalog: names for severities and
 * kinds, byte ranges, one-line findings, a capped list for message boxes, rule hints, area titles
 * and counts. finding puts together severity, byteRange and what, and findingLines calls finding
 * for each matching entry. The other functions each pick one catalog entry and fill its
 * placeholders with arg. Only the choice of entry and its arguments are decided here, not the
 * wording.
 */
#include "core/bytemap/ByteMapText.h"

#include "core/lang/MessageCatalog.h"
#include "core/lang/Msg.h"

namespace ByteMapText {

QString severity(ByteMapFinding::Severity severity, const MessageCatalog &catalog)
{
    switch (severity) {
    case ByteMapFinding::Severity::Error:
        return catalog.text(Msg::ByteMapError);
    case ByteMapFinding::Severity::Warning:
        return catalog.text(Msg::ByteMapWarning);
    case ByteMapFinding::Severity::Note:
        break;
    }
    return catalog.text(Msg::ByteMapNote);
}

QString what(ByteMapFinding::Kind kind, const MessageCatalog &catalog)
{
    using Kind = ByteMapFinding::Kind;
    switch (kind) {
    case Kind::PastTheEnd:
        return catalog.text(Msg::ByteMapPastTheEnd);
    case Kind::Overlap:
        return catalog.text(Msg::ByteMapOverlap);
    case Kind::SharedSource:
        return catalog.text(Msg::ByteMapSharedSource);
    case Kind::EmptyRule:
        return catalog.text(Msg::ByteMapEmptyRule);
    case Kind::Duplicate:
        return catalog.text(Msg::ByteMapDuplicate);
    case Kind::TypeAndSize:
        return catalog.text(Msg::ByteMapTypeAndSize);
    case Kind::UnusedBytes:
        break;
    }
    return catalog.text(Msg::ByteMapUnusedBytes);
}

QString byteRange(int firstByte, int lastByte)
{
    // A single byte shows as "3", and a span as "3..7".
    if (firstByte == lastByte)
        return QString::number(firstByte);
    return QStringLiteral("%1..%2").arg(firstByte).arg(lastByte);
}

QString finding(const ByteMapFinding &finding, const MessageCatalog &catalog)
{
    // The rows part appears only when the finding lists rows, and the bytes part only when it has
    // bytes; they are joined by "; ". With neither, the middle is empty and the line reads
    // "<severity> - : <what>".
    QStringList where;
    if (!finding.rows.isEmpty()) {
        QStringList rows;
        for (const int row : finding.rows)
            rows.append(QString::number(row));
        where.append(catalog.text(Msg::ByteMapRows).arg(rows.join(QLatin1String(", "))));
    }
    if (finding.hasBytes()) {
        // Byte numbers restart in each area, so the entry chosen names the area the range belongs
        // to.
        const int entry =
            finding.area == MappedRule::Area::ToMaster ? Msg::ByteMapBytesToMaster : Msg::ByteMapBytesFromMaster;
        where.append(catalog.text(entry).arg(byteRange(finding.firstByte, finding.lastByte)));
    }
    return QStringLiteral("%1 - %2: %3")
        .arg(severity(finding.severity, catalog), where.join(QLatin1String("; ")), what(finding.kind, catalog));
}

QString findingLines(const ByteMapResult &result, ByteMapFinding::Severity severity,
                     std::optional<ByteMapFinding::Kind> kind, const MessageCatalog &catalog, int maxLines)
{
    QStringList lines;
    for (const ByteMapFinding &found : result.findings) {
        // An empty kind matches every kind of the given severity.
        if (found.severity != severity || (kind && found.kind != *kind))
            continue;
        // The cap is checked before a line is added, so "..." appears only when a further match
        // exists. With maxLines 20, twenty matches give twenty lines, and twenty-one give twenty
        // lines plus "...". With maxLines 0, any match yields just "...".
        if (lines.size() == maxLines) {
            lines.append(QStringLiteral("..."));
            break;
        }
        lines.append(finding(found, catalog));
    }
    return lines.join(QLatin1Char('\n'));
}

QString ruleHint(const MappedRule &rule, const MessageCatalog &catalog)
{
    return catalog.text(Msg::ByteMapRuleHint).arg(QString::number(rule.row), rule.mnemonic, rule.ipAddress, rule.oid);
}

QString areaTitle(const ByteMapArea &area, const MessageCatalog &catalog)
{
    const int entry = area.area == MappedRule::Area::ToMaster ? Msg::ByteMapAreaToMaster : Msg::ByteMapAreaFromMaster;
    return catalog.text(entry).arg(area.byteCount);
}

QString counts(const ByteMapResult &result, const MessageCatalog &catalog)
{
    // Only errors and warnings are counted; notes never appear in this text.
    return catalog.text(Msg::ByteMapCounts)
        .arg(result.count(ByteMapFinding::Severity::Error))
        .arg(result.count(ByteMapFinding::Severity::Warning));
}

} // namespace ByteMapText
