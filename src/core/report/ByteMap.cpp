/*
 * Turns a byte-map analysis into the report's flat list of placed rules per PROFIBUS area, plus
 * the analysis findings as texts in the catalog's language. rulesAt then answers, offset by
 * offset, which entries cover a byte, which is what the HTML picture uses to colour its cells.
 */
#include "core/report/ByteMap.h"

#include "core/bytemap/ByteMapAnalysis.h"
#include "core/bytemap/ByteMapText.h"

#include <tuple>

#include <algorithm>

QVector<int> ByteMap::rulesAt(Area area, int offset) const
{
    QVector<int> rules;
    for (const Entry &entry : entries) {
        // The range is half-open: an entry at offset 4 with length 2 covers 4 and 5, while offset
        // 6 gives 6 - 4 = 2, which is not below 2.
        if (entry.area == area && offset >= entry.offset && offset - entry.offset < entry.length)
            rules.append(entry.rule);
    }
    return rules;
}

ByteMap ByteMap::fromAnalysis(const ByteMapResult &analysis, const MessageCatalog &catalog)
{
    ByteMap map;
    map.masterInputBytes = analysis.area(MappedRule::Area::ToMaster).byteCount;
    map.masterOutputBytes = analysis.area(MappedRule::Area::FromMaster).byteCount;
    for (const MappedRule &rule : analysis.rules) {
        // Rules that are disabled or that fail isPlaced are skipped, and position and numberBytes
        // are dereferenced only for the rules that pass.
        if (!rule.enabled || !ByteMapAnalysis::isPlaced(rule))
            continue;
        const Area area = rule.area == MappedRule::Area::ToMaster ? Area::MasterInput : Area::MasterOutput;
        map.entries.append({*rule.position, *rule.numberBytes, rule.row, area});
    }
    // Entries are ordered by area, then offset, then rule; stable_sort keeps the analysis order
    // for entries equal on all three.
    std::stable_sort(map.entries.begin(), map.entries.end(), [](const Entry &a, const Entry &b) {
        return std::make_tuple(int(a.area), a.offset, a.rule) < std::make_tuple(int(b.area), b.offset, b.rule);
    });
    for (const ByteMapFinding &finding : analysis.findings)
        map.findings.append(ByteMapText::finding(finding, catalog));
    return map;
}
