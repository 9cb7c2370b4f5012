/*
 * Turns a ByteMapResult into two outputs for the PLC programmer: an aligned plain-text table per
 * area and an indented JSON document. Both walk result.areas in their stored order, ToMaster then
 * FromMaster. Both take their rules from rulesOf, so they list the same rules in the same order.
 * The JSON adds each area's unused byte ranges, taken from the UnusedBytes findings, and then
 * every finding, using the string keys of severityKey, kindKey and areaKey. The result is only
 * read, never changed.
 */
#include "core/bytemap/ByteMapReport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace ByteMapReport {

namespace {

using Area = MappedRule::Area;

// The same key names an area object and the area field of each finding, so a reader can join the
// two.
QString areaKey(Area area)
{
    return area == Area::ToMaster ? QStringLiteral("to_master") : QStringLiteral("from_master");
}

// The placed rules of an area, by offset and then row.
QVector<const MappedRule *> rulesOf(const ByteMapResult &result, Area area)
{
    // The list holds pointers into result.rules, so it stays valid only while that result lives
    // and its rules vector is not changed.
    QVector<const MappedRule *> rules;
    for (const MappedRule &rule : result.rules) {
        // isPlaced is tested first because, as declared, it accepts only rules whose Position and
        // Num Bytes are numbers. The comparator, table and json then dereference both optionals
        // without checking them.
        if (rule.area == area && ByteMapAnalysis::isPlaced(rule))
            rules.append(&rule);
    }
    // A stable sort keeps the row order of result.rules among rules at the same offset. For
    // example, row 3 at offset 8, row 5 at 0 and row 7 at 0 come out as 5, 7, 3.
    std::stable_sort(rules.begin(), rules.end(),
                     [](const MappedRule *a, const MappedRule *b) { return *a->position < *b->position; });
    return rules;
}

// Note breaks out of the switch rather than returning, so any value outside the listed enumerators
// also ends as "note".
QString severityKey(ByteMapFinding::Severity severity)
{
    switch (severity) {
    case ByteMapFinding::Severity::Error:
        return QStringLiteral("error");
    case ByteMapFinding::Severity::Warning:
        return QStringLiteral("warning");
    case ByteMapFinding::Severity::Note:
        break;
    }
    return QStringLiteral("note");
}

// These snake_case keys are what JSON readers match on. UnusedBytes and any unlisted value fall
// through to "unused_bytes".
QString kindKey(ByteMapFinding::Kind kind)
{
    using Kind = ByteMapFinding::Kind;
    switch (kind) {
    case Kind::PastTheEnd:
        return QStringLiteral("past_the_end");
    case Kind::Overlap:
        return QStringLiteral("overlap");
    case Kind::SharedSource:
        return QStringLiteral("shared_source");
    case Kind::EmptyRule:
        return QStringLiteral("empty_rule");
    case Kind::Duplicate:
        return QStringLiteral("duplicate");
    case Kind::TypeAndSize:
        return QStringLiteral("type_and_size");
    case Kind::UnusedBytes:
        break;
    }
    return QStringLiteral("unused_bytes");
}

// Texts from a file may hold anything; a table line must stay one line.
QString oneLine(const QString &text)
{
    QString line = text;
    for (QChar &c : line) {
        // Every C0 control character (tab, CR and LF included) and DEL becomes a space, so neither
        // line breaks nor tab stops can disturb the column alignment. For example, "a\tb\n" gives
        // "a b ".
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = QLatin1Char(' ');
    }
    return line;
}

} // namespace

QString table(const ByteMapResult &result)
{
    const QStringList headers = {QStringLiteral("offset"),    QStringLiteral("length"),    QStringLiteral("row"),
                                 QStringLiteral("mnemonic"),  QStringLiteral("direction"), QStringLiteral("mode"),
                                 QStringLiteral("agent"),     QStringLiteral("OID"),       QStringLiteral("type"),
                                 QStringLiteral("conversion")};
    QString out;
    for (const ByteMapArea &area : result.areas) {
        // The direction column repeats the area for every line, so a line still makes sense when
        // copied out alone.
        const bool toMaster = area.area == Area::ToMaster;
        const QString direction = toMaster ? QStringLiteral("to master") : QStringLiteral("from master");
        out += QStringLiteral("%1: %2 bytes\n")
                   .arg(toMaster ? QStringLiteral("to the master (Get, Trap)")
                                 : QStringLiteral("from the master (Set and other modes)"))
                   .arg(area.byteCount);
        // The header line counts in the width pass, so a column is never narrower than its
        // heading.
        QVector<QStringList> lines = {headers};
        for (const MappedRule *rule : rulesOf(result, area.area)) {
            lines.append({QString::number(*rule->position), QString::number(*rule->numberBytes),
                          QString::number(rule->row), oneLine(rule->mnemonic), direction, oneLine(rule->mode),
                          oneLine(rule->ipAddress), oneLine(rule->oid), oneLine(rule->type),
                          oneLine(rule->conversion)});
        }
        // The widths are computed per area, so the two areas' tables may align differently.
        QVector<int> widths(headers.size(), 0);
        for (const QStringList &line : lines) {
            for (int i = 0; i < line.size(); ++i)
                widths[i] = std::max(widths[i], int(line[i].size()));
        }
        for (const QStringList &line : lines) {
            QString text;
            for (int i = 0; i < line.size(); ++i)
                text += (i < 3 ? line[i].rightJustified(widths[i]) : line[i].leftJustified(widths[i])) +
                        QStringLiteral("  ");
            // This drops the last column's padding and its two separator spaces, so no line ends
            // in blanks.
            while (text.endsWith(QLatin1Char(' ')))
                text.chop(1);
            out += text + QLatin1Char('\n');
        }
    }
    return out;
}

QString json(const ByteMapResult &result)
{
    QJsonArray areas;
    for (const ByteMapArea &area : result.areas) {
        QJsonArray rules;
        // This is the same placed, offset-sorted list the table shows. Texts are written unchanged
        // here, since JSON escapes control characters itself.
        for (const MappedRule *rule : rulesOf(result, area.area)) {
            rules.append(QJsonObject{
                {QStringLiteral("offset"), *rule->position},
                {QStringLiteral("length"), *rule->numberBytes},
                {QStringLiteral("row"), rule->row},
                {QStringLiteral("mnemonic"), rule->mnemonic},
                {QStringLiteral("mode"), rule->mode},
                {QStringLiteral("agent"), rule->ipAddress},
                {QStringLiteral("oid"), rule->oid},
                {QStringLiteral("type"), rule->type},
                {QStringLiteral("conversion"), rule->conversion},
            });
        }
        // Each unused range is an inclusive [first, last] pair, listed in the order the findings
        // hold them for this area.
        QJsonArray unused;
        for (const ByteMapFinding &finding : result.findings) {
            if (finding.kind == ByteMapFinding::Kind::UnusedBytes && finding.area == area.area)
                unused.append(QJsonArray{finding.firstByte, finding.lastByte});
        }
        // QJsonObject keeps its keys sorted, so the output order is fixed: area, bytes, rules,
        // unused.
        areas.append(QJsonObject{{QStringLiteral("area"), areaKey(area.area)},
                                 {QStringLiteral("bytes"), area.byteCount},
                                 {QStringLiteral("rules"), rules},
                                 {QStringLiteral("unused"), unused}});
    }
    // Every finding is listed, UnusedBytes included, so an unused range appears both here and
    // under its area.
    QJsonArray findings;
    for (const ByteMapFinding &finding : result.findings) {
        QJsonArray rows;
        for (const int row : finding.rows)
            rows.append(row);
        QJsonObject object{{QStringLiteral("severity"), severityKey(finding.severity)},
                           {QStringLiteral("kind"), kindKey(finding.kind)},
                           {QStringLiteral("area"), areaKey(finding.area)},
                           {QStringLiteral("rows"), rows}};
        // Findings about rules carry -1 for both bytes, so these keys are left out instead of
        // being written as -1.
        if (finding.hasBytes()) {
            object.insert(QStringLiteral("first_byte"), finding.firstByte);
            object.insert(QStringLiteral("last_byte"), finding.lastByte);
        }
        findings.append(object);
    }
    const QJsonObject root{{QStringLiteral("areas"), areas}, {QStringLiteral("findings"), findings}};
    // toJson gives UTF-8 bytes, which are decoded back into a QString for the caller.
    return QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Indented));
}

} // namespace ByteMapReport
