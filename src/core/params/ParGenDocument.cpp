/*
 * Reads and writes ParGen.xml as a flat list of named text elements under one root. parse keeps
 * the first text seen for each child name in a hash, and text and textOrDefault answer from it.
 * textOrDefault falls back to a default table indexed in step with elementNames(). Writing goes
 * the other way: the values are matched to elementNames() by position and written as children of
 * Par_Gen, followed by the version comment. save hands that writer to an atomic file replace.
 */
#include "core/params/ParGenDocument.h"

#include "core/common/Errors.h"
#include "core/common/RegularFile.h"
#include "core/common/SafeWrite.h"
#include "core/common/XmlFile.h"
#include "core/common/XmlText.h"

#include <QFile>
#include <QXmlStreamWriter>

const QStringList &ParGenDocument::elementNames()
{
    // This order is the file's order, and it is also the index used by defaultValue's table and by
    // ParGenFields; reordering shifts both.
    static const QStringList names = {
        QStringLiteral("SNMP_Manager_IP1"),      QStringLiteral("SNMP_Manager_IP2"),
        QStringLiteral("SNMP_Manager_IP3"),      QStringLiteral("SNMP_Manager_IP4"),
        QStringLiteral("SNMP_Manager_SM1"),      QStringLiteral("SNMP_Manager_SM2"),
        QStringLiteral("SNMP_Manager_SM3"),      QStringLiteral("SNMP_Manager_SM4"),
        QStringLiteral("SNMP_Manager_GAT1"),     QStringLiteral("SNMP_Manager_GAT2"),
        QStringLiteral("SNMP_Manager_GAT3"),     QStringLiteral("SNMP_Manager_GAT4"),
        QStringLiteral("SNMP_Manager_EN_GAT"),   QStringLiteral("SNMP_Name_of_Station"),
        QStringLiteral("PROFIBUS_Slave_ID_Dev"), QStringLiteral("PROFIBUS_Slave_Baudrate"),
        QStringLiteral("PROFIBUS_Slave_NB_IN"),  QStringLiteral("PROFIBUS_Slave_NB_OUT"),
    };
    return names;
}

QString ParGenDocument::defaultValue(const QString &elementName)
{
    static const QStringList defaults = {
        QStringLiteral("192"), QStringLiteral("168"),         QStringLiteral("0"),   QStringLiteral("10"),
        QStringLiteral("255"), QStringLiteral("255"),         QStringLiteral("255"), QStringLiteral("0"),
        QStringLiteral("192"), QStringLiteral("168"),         QStringLiteral("0"),   QStringLiteral("1"),
        QStringLiteral("0"),   QStringLiteral("devicename1"), QStringLiteral("10"),  QStringLiteral("0"),
        QStringLiteral("244"), QStringLiteral("244"),
    };
    // An unknown name gives index -1, for which QStringList::value returns an empty text. For
    // example, "SNMP_Manager_SM1" is index 4 and gives "255".
    return defaults.value(elementNames().indexOf(elementName));
}

ParGenDocument ParGenDocument::parse(QIODevice &device, const QString &filePathForMessages)
{
    const QDomDocument document = parseXmlDocument(device, filePathForMessages);
    ParGenDocument result;
    // The root's name is not checked; leading declarations and comments are passed over.
    const QDomElement root = firstTopLevelElement(document);
    // Only direct children of the root become entries. A nested element's text is folded into its
    // parent's text() rather than stored under its own name.
    for (QDomElement element = root.firstChildElement(); !element.isNull(); element = element.nextSiblingElement()) {
        // When a name repeats, the first element wins and later duplicates are ignored.
        if (!result.m_texts.contains(element.tagName()))
            result.m_texts.insert(element.tagName(), element.text());
    }
    return result;
}

ParGenDocument ParGenDocument::read(const QString &filePath)
{
    QFile file(filePath);
    // A missing file is not an error here, so every reader's defaults apply.
    if (!file.exists())
        return {};
    openRegularFile(file, filePath);
    return parse(file, filePath);
}

std::optional<QString> ParGenDocument::text(const QString &elementName) const
{
    const auto found = m_texts.constFind(elementName);
    if (found == m_texts.constEnd())
        return std::nullopt;
    return *found;
}

QString ParGenDocument::textOrDefault(const QString &elementName) const
{
    // value_or takes its argument eagerly, so the default is looked up even when the element
    // exists.
    return text(elementName).value_or(defaultValue(elementName));
}

namespace {
// A character XML cannot carry is left out; the rest, a carriage return included, reads back.
void writeValueElement(QXmlStreamWriter &xml, const QString &name, const QString &value)
{
    xml.writeStartElement(name);
    writeXmlText(xml, value);
    xml.writeEndElement();
}
} // namespace

bool ParGenDocument::write(const QStringList &values, QIODevice &device)
{
    QXmlStreamWriter xml(&device);
    xml.writeStartElement(RootName);
    const QStringList &names = elementNames();
    for (int i = 0; i < names.size(); ++i)
        writeValueElement(xml, names[i], values.value(i));
    xml.writeEndElement();
    // The comment follows the root's end tag.
    xml.writeComment(VersionComment);
    // Device write failures surface through hasError, the only failure this reports.
    return !xml.hasError();
}

void ParGenDocument::save(const QStringList &values, const QString &filePath)
{
    writeFileAtomically(filePath, [&](QIODevice &device) { return write(values, device); });
}
