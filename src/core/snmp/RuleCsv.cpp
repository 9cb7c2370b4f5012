/*
 * Saves the rule grid as a UTF-8 CSV file, and reads one back into an Import that apply later
 * writes into the grid. Writing puts a header of attribute names and then every row up to the last
 * one in use, marking cells a spreadsheet would take as formulas. Parsing undoes that mark, checks
 * the bytes are UTF-8, maps the header to attributes and runs each value through GridCellInput.
 * Any error leaves the Import with no rows, so a file is taken whole or not at all.
 */
#include "core/snmp/RuleCsv.h"

#include "core/common/RegularFile.h"
#include "core/common/SafeWrite.h"
#include "core/lang/Msg.h"
#include "core/snmp/GridCellInput.h"
#include "core/snmp/GridRows.h"
#include "core/snmp/GridTable.h"
#include "core/snmp/SnmpColumns.h"
#include "core/snmp/SnmpManagerDocument.h"

#include <QIODevice>

namespace RuleCsv {

namespace {

const QByteArray ByteOrderMark = QByteArrayLiteral("\xEF\xBB\xBF");
const QString LineEnd = QStringLiteral("\r\n");
constexpr QChar Apostrophe = u'\'';

bool startsAFormula(QChar c)
{
    // A cell starting with one of these characters is written behind an apostrophe, since
    // spreadsheets read such a leading character as the start of a formula.
    return c == u'=' || c == u'+' || c == u'-' || c == u'@' || c == u'\t' || c == u'\r';
}

QString markedAsText(const QString &cell)
{
    // A cell that already starts with an apostrophe gets a second one, so reading back strips only
    // the added one: =A1 is written as '=A1, and 'x as ''x.
    if (!cell.isEmpty() && (startsAFormula(cell[0]) || cell[0] == Apostrophe))
        return Apostrophe + cell;
    return cell;
}

QString unmarked(const QString &field)
{
    // The apostrophe is stripped only where write would have added one, so 'x stays 'x because x
    // starts no formula.
    if (field.size() > 1 && field[0] == Apostrophe && (startsAFormula(field[1]) || field[1] == Apostrophe))
        return field.mid(1);
    return field;
}

// The offset of the first byte that does not belong to well-formed UTF-8, or -1.
qsizetype firstInvalidUtf8Byte(QByteArrayView bytes)
{
    qsizetype i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        int length = 0;
        char32_t code = 0;
        char32_t least = 0;
        if ((lead & 0xE0) == 0xC0) {
            length = 2, code = lead & 0x1F, least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, code = lead & 0x0F, least = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, code = lead & 0x07, least = 0x10000;
        } else {
            return i;
        }
        if (i + length > bytes.size())
            return i;
        // Each continuation byte must have the form 10xxxxxx and adds six bits. For example, C0 80
        // builds code 0, which is below least 0x80, so it is refused as overlong.
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80)
                return i;
            code = (code << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are no characters.
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return i;
        i += length;
    }
    return -1;
}

// Where the byte that is not UTF-8 stands, counted as the reader counts lines and fields.
DelimitedText::Error notUtf8Error(const QString &textBefore, QChar separator)
{
    int line = 1;
    int column = 1;
    bool quoted = false;
    for (qsizetype i = 0; i < textBefore.size(); ++i) {
        const QChar c = textBefore[i];
        if (c == u'"') {
            quoted = !quoted;
        } else if (c == separator && !quoted) {
            ++column;
        } else if (c == u'\n' || (c == u'\r' && (i + 1 == textBefore.size() || textBefore[i + 1] != u'\n'))) {
            ++line;
            if (!quoted)
                column = 1;
        }
    }
    return DelimitedText::error(line, column, Msg::CsvNotUtf8);
}

QStringView firstLine(QStringView text)
{
    qsizetype end = 0;
    while (end < text.size() && text[end] != u'\r' && text[end] != u'\n')
        ++end;
    return text.first(end);
}

// A value in a message is cut short, so a stray quote that swallowed half the file does not
// fill the screen.
QString shown(const QString &value)
{
    constexpr int Longest = 40;
    return value.size() <= Longest ? value : value.left(Longest) + QChar(0x2026);
}

// The attribute index of each field of the header, or the error that names the column.
std::optional<DelimitedText::Error> mapHeader(const QStringList &header, QVector<int> &attributes)
{
    const QStringList &names = SnmpManagerDocument::attributeNames();
    for (int i = 0; i < header.size(); ++i) {
        const QString name = header[i].trimmed();
        int attribute = -1;
        for (int k = 0; k < names.size(); ++k) {
            if (name.compare(names[k], Qt::CaseInsensitive) == 0)
                attribute = k;
        }
        if (attribute < 0)
            return DelimitedText::error(1, i + 1, Msg::CsvUnknownColumn, {shown(header[i])});
        if (attributes.contains(attribute))
            return DelimitedText::error(1, i + 1, Msg::CsvRepeatedColumn, {names[attribute]});
        attributes.append(attribute);
    }
    for (int k = 0; k < names.size(); ++k) {
        // A missing attribute is reported one column past the last header field, where it would
        // have to be added.
        if (!attributes.contains(k))
            return DelimitedText::error(1, int(header.size()) + 1, Msg::CsvMissingColumn, {names[k]});
    }
    return std::nullopt;
}

// Drops any rows gathered so far, so a failed Import never carries part of a file.
Import failed(Import import, DelimitedText::Error error)
{
    import.rows.clear();
    import.error = std::move(error);
    return import;
}

} // namespace

int lastRowInUse(const GridTable &table)
{
    // The scan runs from the bottom, so blank rows between used rows still lie below the last used
    // one; 0 means no row is in use.
    for (int row = table.rowCount() - 1; row >= 1; --row) {
        if (isRowInUse(table, row))
            return row;
    }
    return 0;
}

QByteArray write(const GridTable &table)
{
    QString text = DelimitedText::formatRecord(SnmpManagerDocument::attributeNames(), u',') + LineEnd;
    const int last = lastRowInUse(table);
    QStringList fields;
    // Blank rows above the last used row are written as empty records, so each row keeps its
    // position in the file.
    for (int row = 1; row <= last; ++row) {
        fields.clear();
        for (int column = 1; column < SnmpColumns::Count; ++column)
            fields.append(markedAsText(table.cell(row, column)));
        text += DelimitedText::formatRecord(fields, u',') + LineEnd;
    }
    // The byte order mark marks the file as UTF-8 for spreadsheets, and parse skips it.
    return ByteOrderMark + text.toUtf8();
}

void save(const GridTable &table, const QString &filePath)
{
    const QByteArray bytes = write(table);
    writeFileAtomically(filePath, [&bytes](QIODevice &device) { return device.write(bytes) == bytes.size(); });
}

Import parse(const QByteArray &bytes, const GridTable &table, Mode mode)
{
    Import import;
    import.mode = mode;
    import.firstRow = mode == Mode::Append ? lastRowInUse(table) + 1 : 1;
    const QByteArrayView content =
        bytes.startsWith(ByteOrderMark) ? QByteArrayView(bytes).sliced(ByteOrderMark.size()) : QByteArrayView(bytes);
    // The error points to the bad byte by line and field, counted in the valid text before it,
    // with the separator guessed from that text's first line.
    if (const qsizetype invalid = firstInvalidUtf8Byte(content); invalid >= 0) {
        const QString before = QString::fromUtf8(content.first(invalid));
        return failed(import, notUtf8Error(before, DelimitedText::detectSeparator(firstLine(before))));
    }
    // Editors often leave blank lines after the last row; they are no rows. A blank line between
    // rows is still refused, since it may stand for a row the user meant to keep.
    QString text = QString::fromUtf8(content);
    while (text.endsWith(u'\n') || text.endsWith(u'\r'))
        text.chop(1);
    if (text.isEmpty())
        return failed(import, DelimitedText::error(1, 1, Msg::CsvNoHeader));

    // The header takes one record of the limit, so when appending leaves no room, only a header
    // can be read.
    const int roomForRows = std::max(0, SnmpColumns::RuleRows - import.firstRow + 1);
    const QChar separator = DelimitedText::detectSeparator(firstLine(text));
    DelimitedText::Records records =
        DelimitedText::parse(text, separator, 1 + roomForRows, SnmpColumns::AttributeCount);
    if (records.error) {
        // The error is rewritten to name the grid's row count rather than the room left, and
        // points at the first field of the line.
        if (records.error->message == Msg::CsvTooManyRows)
            records.error = DelimitedText::error(records.error->line, 1, Msg::CsvTooManyRows,
                                                 {QString::number(SnmpColumns::RuleRows)});
        return failed(import, *records.error);
    }

    const QStringList &header = records.records.first();
    QVector<int> attributes;
    if (std::optional<DelimitedText::Error> error = mapHeader(header, attributes))
        return failed(import, *error);

    for (qsizetype record = 1; record < records.records.size(); ++record) {
        const QStringList &fields = records.records[record];
        const int line = records.firstLines[record];
        // The column shown is the first field that is missing or extra. For example, 8 fields
        // under a 10-field header point to column 9, and 12 fields point to column 11.
        if (fields.size() != header.size()) {
            const int column = int(std::min(fields.size(), header.size())) + 1;
            return failed(import,
                          DelimitedText::error(line, column, Msg::CsvColumnCount,
                                               {QString::number(fields.size()), QString::number(header.size())}));
        }
        QStringList row(SnmpColumns::AttributeCount);
        for (int i = 0; i < fields.size(); ++i) {
            // Fields may come in any order. attributes maps each field to its attribute, and the
            // grid column is one more because column 0 holds the row numbers.
            const int column = attributes[i] + 1;
            const QString value = unmarked(fields[i]);
            const std::optional<QString> accepted = GridCellInput::accept(table, column, value);
            if (!accepted)
                return failed(import, DelimitedText::error(line, i + 1, Msg::CellValueRefused,
                                                           {shown(value), SnmpColumns::attributeName(column)}));
            row[attributes[i]] = *accepted;
        }
        import.rows.append(row);
    }
    return import;
}

Import read(const QString &filePath, const GridTable &table, Mode mode)
{
    return parse(readRegularFile(filePath, MaxFileBytes), table, mode);
}

void apply(const Import &import, GridTable &table)
{
    if (import.error)
        return;
    // Replace resets the table's rows through SnmpColumns::resetRows before the rows are written
    // from row 1 on.
    if (import.mode == Mode::Replace)
        SnmpColumns::resetRows(table);
    for (qsizetype i = 0; i < import.rows.size(); ++i) {
        const int row = import.firstRow + int(i);
        if (!table.isDataRow(row))
            return;
        for (int column = 1; column < SnmpColumns::Count; ++column)
            table.setCell(row, column, import.rows[i][column - 1]);
    }
}

} // namespace RuleCsv
