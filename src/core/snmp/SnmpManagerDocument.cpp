/*
 * Reads and writes the rule document. parse turns each element child of the root into a Row of
 * optional attribute texts, and loadInto copies them into the editor table, giving absent
 * attributes their defaults. write and save emit only the unbroken run of rows that savedRowCount
 * finds, each with all 15 attributes, and only once firstUnwritableCell has found no cell XML
 * cannot hold. Attribute order everywhere follows attributeNames, which mirrors the table's data
 * columns.
 */
#include "core/snmp/SnmpManagerDocument.h"

#include "core/common/Errors.h"
#include "core/common/RegularFile.h"
#include "core/common/SafeWrite.h"
#include "core/common/XmlFile.h"
#include "core/common/XmlText.h"
#include "core/snmp/GridRows.h"
#include "core/snmp/GridTable.h"
#include "core/snmp/RuleRows.h"
#include "core/snmp/SnmpColumns.h"

#include <QFile>
#include <QXmlStreamWriter>

namespace {

// The IP address as an attribute index; adding 1 turns it back into a table column.
constexpr int IpAttribute = SnmpColumns::IpAddress - 1;

} // namespace

std::optional<QString> SnmpManagerDocument::Row::attribute(const QString &name) const
{
    // An unknown name gives nothing, just like an absent attribute.
    const qsizetype index = attributeNames().indexOf(name);
    if (index < 0)
        return std::nullopt;
    return values[index];
}

const QStringList &SnmpManagerDocument::attributeNames()
{
    // Built once, on first use, and kept for the program's lifetime, so callers may hold the
    // returned reference.
    static const QStringList names = [] {
        QStringList result;
        for (int column = 1; column < SnmpColumns::Count; ++column)
            result.append(SnmpColumns::attributeName(column));
        return result;
    }();
    return names;
}

QString SnmpManagerDocument::defaultValue(int attributeIndex)
{
    // The attribute index is 0-based while the Column enum gives 0 to the row number, hence the
    // +1; index 0 is Enable.
    switch (attributeIndex + 1) {
    case SnmpColumns::Enable:
        return GridTable::Checked;
    case SnmpColumns::OnChange:
    case SnmpColumns::OnCommand:
    case SnmpColumns::OnTimer:
        return GridTable::Unchecked;
    case SnmpColumns::ConvertFrom:
        return QStringLiteral("None");
    default:
        return {};
    }
}

QVector<SnmpManagerDocument::Row> SnmpManagerDocument::parse(QIODevice &device, const QString &filePathForMessages)
{
    const QDomDocument document = parseXmlDocument(device, filePathForMessages);
    // The root's name is not checked; leading declarations and comments are passed over.
    const QDomElement root = firstTopLevelElement(document);
    const QStringList &names = attributeNames();
    QVector<Row> rows;
    // Element names are not checked, so any child element counts as a row; elements after the
    // first MaxRows are never read.
    for (QDomElement element = root.firstChildElement(); !element.isNull() && rows.size() < MaxRows;
         element = element.nextSiblingElement()) {
        Row row;
        const QDomNamedNodeMap attributes = element.attributes();
        for (int i = 0; i < names.size(); ++i) {
            const QDomNode attribute = attributes.namedItem(names[i]);
            // Attributes not in attributeNames are ignored; a missing one leaves the slot without
            // a value, which is not the same as an empty text.
            if (!attribute.isNull())
                row.values[i] = attribute.nodeValue();
        }
        rows.append(std::move(row));
    }
    return rows;
}

QVector<SnmpManagerDocument::Row> SnmpManagerDocument::read(const QString &filePath)
{
    QFile file(filePath);
    // A missing file is no error: it simply reads as no rows.
    if (!file.exists())
        return {};
    openRegularFile(file, filePath);
    return parse(file, filePath);
}

void SnmpManagerDocument::loadInto(const QVector<Row> &rows, GridTable &table)
{
    // Row 0 is the header, so at most rowCount-1 rows fit; table rows past count keep what they
    // held.
    const int count = std::min<int>(rows.size(), table.rowCount() - 1);
    for (int i = 0; i < count; ++i) {
        const Row &row = rows[i];
        for (int attribute = 0; attribute < int(row.values.size()); ++attribute)
            table.setCell(i + 1, attribute + 1, row.values[attribute].value_or(defaultValue(attribute)));
    }
}

int SnmpManagerDocument::savedRowCount(const GridTable &table)
{
    const int last = std::min(table.rowCount() - 1, MaxRows);
    for (int row = 1; row <= last; ++row) {
        // The first blank IP ends the run: with IPs in rows 1, 2 and 4, two rows are saved and row
        // 4 is left out.
        if (RuleRows::trimmed(table.cell(row, IpAttribute + 1)).isEmpty())
            return row - 1;
    }
    return last;
}

int SnmpManagerDocument::firstDroppedRow(const GridTable &table)
{
    // The search starts at the row without an IP itself, so that row's other cells count as
    // dropped data too.
    for (int row = savedRowCount(table) + 1; row < table.rowCount(); ++row) {
        if (isRowInUse(table, row))
            return row;
    }
    // 0 can mean none because rule rows count from 1.
    return 0;
}

QString SnmpManagerDocument::firstUnwritableCell(const GridTable &table)
{
    const int rows = savedRowCount(table);
    for (int row = 1; row <= rows; ++row) {
        for (int column = 1; column < SnmpColumns::Count; ++column) {
            if (!isXmlText(table.cell(row, column)))
                return QStringLiteral("row %1, column %2").arg(row).arg(SnmpColumns::attributeName(column));
        }
    }
    return {};
}

bool SnmpManagerDocument::write(const GridTable &table, QIODevice &device)
{
    // Checked before any byte reaches the device, so a refusal leaves the device untouched.
    if (!firstUnwritableCell(table).isEmpty())
        return false;
    QXmlStreamWriter xml(&device);
    xml.writeStartElement(RootName);
    const int rows = savedRowCount(table);
    const QStringList &names = attributeNames();
    for (int row = 1; row <= rows; ++row) {
        xml.writeEmptyElement(RowName);
        // Every attribute is written, empty ones included, so reading the file back finds no
        // absent attribute and no defaults are applied.
        for (int attribute = 0; attribute < names.size(); ++attribute)
            xml.writeAttribute(names[attribute], table.cell(row, attribute + 1));
    }
    xml.writeEndElement();
    xml.writeComment(VersionComment);
    // hasError also reports a failed write to the device, not only bad input.
    return !xml.hasError();
}

void SnmpManagerDocument::save(const GridTable &table, const QString &filePath)
{
    // Refused before the file is touched, since such a document could never be read again.
    const QString unwritable = firstUnwritableCell(table);
    if (!unwritable.isEmpty())
        throw FileError(
            filePath, QStringLiteral("write"),
            QStringLiteral("%1 holds a control character that an XML document cannot store").arg(unwritable));
    // The lambda's result is write's, so a failed device write is reported to writeFileAtomically.
    writeFileAtomically(filePath, [&](QIODevice &device) { return write(table, device); });
}
