/*
 * Turns the two documents of a configuration folder into plain values or text lines. values()
 * builds NamedValue entries for comparison, and exportText() and exportDocumentText() build one
 * quoted line per parameter or per rule. Every path reads through ParGenDocument and
 * SnmpManagerDocument, so their read errors pass through unchanged. exportDocumentText() first
 * reads only the root element of an unknown file, then hands the whole file to the matching line
 * builder.
 */
#include "core/config/ConfigurationText.h"

#include "core/params/ParGenDocument.h"
#include "core/snmp/SnmpColumns.h"
#include "core/snmp/SnmpManagerDocument.h"

#include "core/common/Errors.h"

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>

namespace ConfigurationText {

namespace {

QString parGenPath(const QString &folder)
{
    return QDir(folder).filePath(QStringLiteral("ParGen.xml"));
}

QString snmpManagerPath(const QString &folder)
{
    return QDir(folder).filePath(QStringLiteral("SNMP_Manager.xml"));
}

} // namespace

// A backslash or double quote gets a backslash in front. Characters below 0x20 and DEL become \x
// followed by two lowercase hex digits, so a tab reads \x09 and a line feed \x0a. Everything else,
// including characters beyond ASCII, passes unchanged. Because the backslash itself is escaped, a
// typed "\x09" (written \\x09) can never be mistaken for a real tab.
QString quoted(const QString &text)
{
    QString result = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
            result += QLatin1Char('\\') + QString(c);
        else if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            result += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            result += c;
    }
    return result + QLatin1Char('"');
}

// Every element name from elementNames() gives one entry, even one the file lacks, so the
// parameter entries keep a fixed order and count. Every row then gives exactly AttributeCount
// entries.
QVector<NamedValue> values(const QString &configurationFolder, const std::function<QString(int column)> &columnName)
{
    QVector<NamedValue> result;
    const ParGenDocument parameters = ParGenDocument::read(parGenPath(configurationFolder));
    for (const QString &element : ParGenDocument::elementNames())
        result.append({ParametersSection, element, parameters.text(element)});

    const QVector<SnmpManagerDocument::Row> rows = SnmpManagerDocument::read(snmpManagerPath(configurationFolder));
    for (int i = 0; i < rows.size(); ++i) {
        const QString section = QStringLiteral("rule %1").arg(i + 1);
        // columnName counts from 1 while the row values count from 0, hence column - 1: column 1
        // reads values[0].
        for (int column = 1; column <= SnmpColumns::AttributeCount; ++column)
            result.append({section, columnName(column), rows[i].values[std::size_t(column - 1)]});
    }
    return result;
}

namespace {

// An element the file lacks writes no line at all. Lines follow the order of elementNames(), not
// the order in the file.
QString parametersLines(const QString &path)
{
    QString text;
    const ParGenDocument parameters = ParGenDocument::read(path);
    for (const QString &element : ParGenDocument::elementNames()) {
        if (const std::optional<QString> value = parameters.text(element))
            text += QStringLiteral("ParGen.xml %1=%2\n").arg(element, quoted(*value));
    }
    return text;
}

// Every row writes a line even when it holds no attribute, for example "SNMP_Manager.xml row 3:"
// on its own. Attributes follow the order of attributeNames(), and rows are numbered from 1.
QString rulesLines(const QString &path)
{
    QString text;
    const QVector<SnmpManagerDocument::Row> rows = SnmpManagerDocument::read(path);
    const QStringList &names = SnmpManagerDocument::attributeNames();
    for (int i = 0; i < rows.size(); ++i) {
        text += QStringLiteral("SNMP_Manager.xml row %1:").arg(i + 1);
        for (int a = 0; a < names.size(); ++a) {
            if (const std::optional<QString> &value = rows[i].values[std::size_t(a)])
                text += QLatin1Char(' ') + names[a] + QLatin1Char('=') + quoted(*value);
        }
        text += QLatin1Char('\n');
    }
    return text;
}

// The name of the first element, read no further than that.
QString rootElementName(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(path, QStringLiteral("read"), file.errorString());
    // QXmlStreamReader also reports atEnd after a parse error, so a file that is not XML or has no
    // element gives an empty name instead of throwing here.
    QXmlStreamReader reader(&file);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement)
            return reader.name().toString();
    }
    return {};
}

} // namespace

QString exportText(const QString &configurationFolder)
{
    return parametersLines(parGenPath(configurationFolder)) + rulesLines(snmpManagerPath(configurationFolder));
}

// An empty root name, from a file with no element or unreadable XML, matches neither document and
// reaches the throw below.
QString exportDocumentText(const QString &documentPath)
{
    const QString root = rootElementName(documentPath);
    if (root == ParGenDocument::RootName)
        return parametersLines(documentPath);
    if (root == SnmpManagerDocument::RootName)
        return rulesLines(documentPath);
    throw TarsidoError(
        documentPath,
        QStringLiteral("%1 is neither ParGen.xml nor SNMP_Manager.xml").arg(QDir::toNativeSeparators(documentPath)));
}

} // namespace ConfigurationText
