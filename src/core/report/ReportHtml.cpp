/*
 * Renders a CommissioningReport as one HTML page, in a fixed order: parameters, rules, the two
 * byte-map pictures and their table, findings, GSD modules, and the image size and checksum. Each
 * text taken from the report goes through escaped, by way of cell or directly, so markup and
 * control characters in names or values come out as entities or as visible escapes. The byte-map
 * picture calls ByteMap::rulesAt once for each byte, and each call scans every entry.
 */
#include "core/report/ReportHtml.h"

#include "core/report/CommissioningReport.h"

namespace ReportHtml {

namespace {

constexpr int BytesPerPictureRow = 16;
// White marks a byte no rule covers, green a byte with exactly one rule, and red a byte two or
// more rules share, so overlaps stand out.
const char *const FreeColour = "#ffffff";
const char *const UsedColour = "#bfe3b4";
const char *const SharedColour = "#f4a6a6";

QString cell(const QString &tag, const QString &text)
{
    // Only the text is escaped; the tag is inserted as it is given.
    return QStringLiteral("<%1>%2</%1>").arg(tag, escaped(text));
}

QString row(const QStringList &texts, const QString &tag = QStringLiteral("td"))
{
    QString html = QStringLiteral("<tr>");
    for (const QString &text : texts)
        html += cell(tag, text);
    return html + QStringLiteral("</tr>\n");
}

QString heading(const QString &text)
{
    return cell(QStringLiteral("h2"), text) + QLatin1Char('\n');
}

QString tableStart()
{
    return QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\">\n");
}

// The area as a grid of its bytes, 16 to a row: each cell shows its offset and the rules on it.
QString areaPicture(const ByteMap &map, ByteMap::Area area, const QString &name)
{
    QString html = cell(QStringLiteral("h3"), name) + QLatin1Char('\n');
    const int bytes = map.areaBytes(area);
    // An empty area keeps its heading and shows "0" instead of an empty table.
    if (bytes == 0)
        return html + QStringLiteral("<p>0</p>\n");
    html += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\">\n");
    // With 20 bytes, the first row holds offsets 0 to 15 and the second 16 to 19, because the
    // inner loop stops at qMin(bytes, start + 16).
    for (int start = 0; start < bytes; start += BytesPerPictureRow) {
        html += QStringLiteral("<tr>");
        for (int offset = start; offset < qMin(bytes, start + BytesPerPictureRow); ++offset) {
            const QVector<int> rules = map.rulesAt(area, offset);
            QStringList numbers;
            for (const int rule : rules)
                numbers.append(QString::number(rule));
            const char *colour = rules.isEmpty() ? FreeColour : rules.size() == 1 ? UsedColour : SharedColour;
            // Each arg fills the lowest remaining marker in turn: the colour, the offset, then the
            // rule numbers joined by commas, such as "3,5".
            html += QStringLiteral("<td bgcolor=\"%1\"><small>%2</small><br/>%3</td>")
                        .arg(QLatin1String(colour))
                        .arg(offset)
                        .arg(escaped(numbers.join(QLatin1Char(','))));
        }
        html += QStringLiteral("</tr>\n");
    }
    return html + QStringLiteral("</table>\n");
}

bool isXmlCharacter(char32_t c)
{
    // These are the XML 1.0 character ranges; surrogates, U+FFFE and U+FFFF fall outside them.
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

} // namespace

QString escaped(const QString &text)
{
    QString result;
    result.reserve(text.size());
    // toUcs4 makes each surrogate pair a single code point, so the range tests below see whole
    // characters.
    for (const char32_t c : text.toUcs4()) {
        switch (c) {
        case '<':
            result += QLatin1String("&lt;");
            break;
        case '>':
            result += QLatin1String("&gt;");
            break;
        case '&':
            result += QLatin1String("&amp;");
            break;
        case '"':
            result += QLatin1String("&quot;");
            break;
        default:
            // Tab, newline and carriage return are below 0x20 too, so they are shown as escapes
            // like the other control characters: a tab becomes "\x09" and DEL becomes "\x7f", in
            // lowercase hex padded to two digits.
            if (c < 0x20 || c == 0x7F)
                result += QStringLiteral("\\x%1").arg(uint(c), 2, 16, QLatin1Char('0'));
            else if (!isXmlCharacter(c))
                result += QChar(0xFFFD);
            else
                result += QString::fromUcs4(&c, 1);
        }
    }
    return result;
}

QString render(const CommissioningReport &report)
{
    QString html = QStringLiteral("<!DOCTYPE html>\n<html xmlns=\"http://www.w3.org/1999/xhtml\">\n<head>\n"
                                  "<meta charset=\"utf-8\"/>\n");
    html += cell(QStringLiteral("title"), report.title + QStringLiteral(" - ") + report.configurationName);
    html += QStringLiteral("\n</head>\n<body>\n");
    html +=
        cell(QStringLiteral("h1"), report.title + QStringLiteral(": ") + report.configurationName) + QLatin1Char('\n');
    html += cell(QStringLiteral("p"), report.dateLabel + QStringLiteral(": ") + report.date) + QLatin1Char('\n');

    html += heading(report.parametersHeading) + tableStart();
    for (const auto &parameter : report.parameters)
        html += row({parameter.first, parameter.second});
    html += QStringLiteral("</table>\n");

    // The column headings form the first row, in th cells, before the rule rows.
    html += heading(report.rulesHeading) + tableStart() + row(report.ruleColumns, QStringLiteral("th"));
    for (const QStringList &rule : report.rules)
        html += row(rule);
    html += QStringLiteral("</table>\n");

    const ByteMap &map = report.byteMap;
    html += heading(report.byteMapHeading);
    html += areaPicture(map, ByteMap::Area::MasterInput, report.masterInputName);
    html += areaPicture(map, ByteMap::Area::MasterOutput, report.masterOutputName);
    // Below the pictures, the byte map's entries are listed one per row in their stored order: by
    // area, then offset, then rule.
    html += tableStart() +
            row({report.areaLabel, report.offsetLabel, report.lengthLabel, report.ruleLabel}, QStringLiteral("th"));
    for (const ByteMap::Entry &entry : map.entries)
        html += row({entry.area == ByteMap::Area::MasterInput ? report.masterInputName : report.masterOutputName,
                     QString::number(entry.offset), QString::number(entry.length), QString::number(entry.rule)});
    html += QStringLiteral("</table>\n");

    html += heading(report.findingsHeading);
    // With no findings, the catalog's no-findings text replaces the list.
    if (map.findings.isEmpty()) {
        html += cell(QStringLiteral("p"), report.noFindings) + QLatin1Char('\n');
    } else {
        html += QStringLiteral("<ul>\n");
        for (const QString &finding : map.findings)
            html += cell(QStringLiteral("li"), finding) + QLatin1Char('\n');
        html += QStringLiteral("</ul>\n");
    }

    // The GSD list is always written, and it stays empty when gsdModules is empty.
    html += heading(report.gsdHeading) + QStringLiteral("<ul>\n");
    for (const QString &module : report.gsdModules)
        html += cell(QStringLiteral("li"), module) + QLatin1Char('\n');
    html += QStringLiteral("</ul>\n");

    html += heading(report.imageHeading) + tableStart();
    html += row({report.imageSizeLabel, report.imageSize});
    html += row({report.checksumLabel, report.imageChecksum});
    html += QStringLiteral("</table>\n</body>\n</html>\n");
    return html;
}

} // namespace ReportHtml
