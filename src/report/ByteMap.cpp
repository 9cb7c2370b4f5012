/*
 * Builds the byte map of the enabled rules and its findings. fromRules turns each enabled rule
 * into an entry in one of the two areas, sorts the entries by area, offset and rule, then walks
 * the sorted list once to report entries outside their area and pairs that share bytes. rulesAt
 * answers a lookup by scanning every entry.
 */
#include "report/ByteMap.h"

#include "lang/MessageCatalog.h"
#include "lang/Msg.h"

#include <algorithm>

namespace {

int decimal(const QString &text)
{
    bool ok = false;
    // Spaces around the number are allowed; empty or non-numeric text gives 0, e.g. " 12 " gives
    // 12 and "1A" gives 0.
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

QString areaName(ByteMap::Area area, const MessageCatalog &catalog)
{
    return catalog.text(area == ByteMap::Area::MasterInput ? Msg::ReportMasterInput : Msg::ReportMasterOutput);
}

} // namespace

QVector<int> ByteMap::rulesAt(Area area, int offset) const
{
    QVector<int> rules;
    for (const Entry &entry : entries) {
        // The range is half-open: offset 4 with length 3 covers bytes 4, 5 and 6, and a length of
        // 0 covers none.
        if (entry.area == area && offset >= entry.offset && offset - entry.offset < entry.length)
            rules.append(entry.rule);
    }
    return rules;
}

ByteMap ByteMap::fromRules(const QVector<Rule> &rules, int masterInputBytes, int masterOutputBytes,
                           const MessageCatalog &catalog)
{
    ByteMap map;
    map.masterInputBytes = masterInputBytes;
    map.masterOutputBytes = masterOutputBytes;
    for (const Rule &rule : rules) {
        if (rule.enable != QLatin1String("Y"))
            continue;
        const bool toMaster = rule.mode == QLatin1String("Get") || rule.mode == QLatin1String("Trap");
        map.entries.append({decimal(rule.position), decimal(rule.numberOfBytes), rule.row,
                            toMaster ? Area::MasterInput : Area::MasterOutput});
    }
    std::stable_sort(map.entries.begin(), map.entries.end(), [](const Entry &a, const Entry &b) {
        return std::make_tuple(int(a.area), a.offset, a.rule) < std::make_tuple(int(b.area), b.offset, b.rule);
    });

    for (int i = 0; i < map.entries.size(); ++i) {
        const Entry &a = map.entries[i];
        // E.g. an 8-byte area and an entry at offset 6 with length 4 ending at 10 gives a finding.
        if (a.offset < 0 || a.offset + a.length > map.areaBytes(a.area))
            map.findings.append(catalog.text(Msg::ReportBeyondArea)
                                    .arg(a.rule)
                                    .arg(map.areaBytes(a.area))
                                    .arg(areaName(a.area, catalog)));
        // Sorted by offset: only the entries after this one that start before it ends can share bytes.
        for (int j = i + 1; j < map.entries.size(); ++j) {
            const Entry &b = map.entries[j];
            // Sorting by area and offset means the first later entry in the other area, or
            // starting at or past a's end, ends the scan. E.g. a at 0 with length 4 and b at 2
            // report a shared byte at 2, and c at 4 stops the loop.
            if (b.area != a.area || b.offset >= a.offset + a.length)
                break;
            // An empty b shares no bytes; an empty a never gets here, since every later b starts
            // at or past its end.
            if (b.length > 0)
                map.findings.append(catalog.text(Msg::ReportOverlap)
                                        .arg(a.rule)
                                        .arg(b.rule)
                                        .arg(b.offset)
                                        .arg(areaName(a.area, catalog)));
        }
    }
    return map;
}
