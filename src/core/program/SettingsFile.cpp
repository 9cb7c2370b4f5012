#include "core/program/SettingsFile.h"

#include "core/common/Errors.h"
#include "core/common/RegularFile.h"
#include "core/common/SafeWrite.h"
#include "core/common/XmlFile.h"
#include "core/common/XmlText.h"

#include <QBuffer>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

bool ProgramSettings::operator==(const ProgramSettings &other) const
{
    return activeConfigurationName == other.activeConfigurationName && deviceIpAddress == other.deviceIpAddress &&
           languageName == other.languageName && internetEnabled == other.internetEnabled &&
           updateCheckEnabled == other.updateCheckEnabled && jumpFieldTables == other.jumpFieldTables &&
           autoSizeOnDoubleClick == other.autoSizeOnDoubleClick;
}

namespace SettingsFile {

namespace {

const QString Root = QStringLiteral("Conf_Settings");
const QString FlagGroup = QStringLiteral("lastinternet");

struct TextValue
{
    QString group;
    QString element;
    QString ProgramSettings::*member;
};

struct FlagValue
{
    QString element;
    bool ProgramSettings::*member;
};

const TextValue TextValues[] = {
    {QStringLiteral("lastproj"), QStringLiteral("projectname"), &ProgramSettings::activeConfigurationName},
    {QStringLiteral("lastipadd"), QStringLiteral("ipaddress"), &ProgramSettings::deviceIpAddress},
    {QStringLiteral("lastlang"), QStringLiteral("language"), &ProgramSettings::languageName},
};

const FlagValue FlagValues[] = {
    {QStringLiteral("enable_internet"), &ProgramSettings::internetEnabled},
    {QStringLiteral("enable_update"), &ProgramSettings::updateCheckEnabled},
    {QStringLiteral("enable_jump_field_tables"), &ProgramSettings::jumpFieldTables},
    {QStringLiteral("Double_Click_Auto_Size"), &ProgramSettings::autoSizeOnDoubleClick},
};

// A text XML cannot carry, such as a folder name holding U+0001 (legal on Linux), is written as the
// percent-encoded UTF-8 of the whole text under this mark. A file without the mark, as every earlier
// one is, reads as it always has.
const QString EncodingAttribute = QStringLiteral("encoding");
const QString PercentEncoding = QStringLiteral("percent-utf8");

QString key(const QString &group, const QString &element)
{
    return group + QLatin1Char('/') + element;
}

// The text of every value element, keyed "group/element", for the first group of each name and the
// first element of each name in it. Read from the stream because the DOM drops a text of blanks
// alone, and a configuration may be named so.
QHash<QString, QString> valueTexts(const QByteArray &bytes)
{
    QHash<QString, QString> texts;
    QXmlStreamReader xml(bytes);
    xml.setNamespaceProcessing(false);
    // The root's name is not checked: any top-level element holds the groups.
    if (!xml.readNextStartElement())
        return texts;
    QSet<QString> groupsSeen;
    while (xml.readNextStartElement()) {
        const QString group = xml.qualifiedName().toString();
        const bool firstOfItsName = !groupsSeen.contains(group);
        groupsSeen.insert(group);
        while (xml.readNextStartElement()) {
            const QString name = key(group, xml.qualifiedName().toString());
            if (firstOfItsName && !texts.contains(name)) {
                const bool percentEncoded = xml.attributes().value(EncodingAttribute) == PercentEncoding;
                const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                texts.insert(name, percentEncoded ? QString::fromUtf8(QByteArray::fromPercentEncoding(text.toLatin1()))
                                                  : text);
            } else
                xml.skipCurrentElement();
        }
    }
    return texts;
}

void writeTextValue(QXmlStreamWriter &xml, const QString &element, const QString &value)
{
    xml.writeStartElement(element);
    if (isXmlText(value)) {
        writeXmlText(xml, value);
    } else if (canBeKept(value)) {
        xml.writeAttribute(EncodingAttribute, PercentEncoding);
        xml.writeCharacters(QString::fromLatin1(value.toUtf8().toPercentEncoding()));
    }
    xml.writeEndElement();
}

} // namespace

bool canBeKept(const QString &value)
{
    return isXmlText(value) || QString::fromUtf8(value.toUtf8()) == value;
}

ProgramSettings parse(QIODevice &device, const QString &filePathForMessages)
{
    // Names the line and column when the file is not well-formed or passes a limit.
    const QByteArray bytes = boundedXmlBytes(device, filePathForMessages);
    const QHash<QString, QString> texts = valueTexts(bytes);

    ProgramSettings settings;
    for (const TextValue &value : TextValues) {
        const auto found = texts.constFind(key(value.group, value.element));
        if (found != texts.constEnd())
            settings.*value.member = *found;
    }
    for (const FlagValue &value : FlagValues)
        settings.*value.member = texts.value(key(FlagGroup, value.element)) == QLatin1String("1");
    return settings;
}

ProgramSettings read(const QString &filePath)
{
    QFile file(filePath);
    if (!file.exists())
        return ProgramSettings();
    openRegularFile(file, filePath);
    return parse(file, filePath);
}

bool write(const ProgramSettings &settings, QIODevice &device)
{
    QXmlStreamWriter xml(&device);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(Root);
    for (const TextValue &value : TextValues) {
        xml.writeStartElement(value.group);
        writeTextValue(xml, value.element, settings.*value.member);
        xml.writeEndElement();
    }
    xml.writeStartElement(FlagGroup);
    for (const FlagValue &value : FlagValues)
        xml.writeTextElement(value.element, settings.*value.member ? QStringLiteral("1") : QStringLiteral("0"));
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return !xml.hasError();
}

void save(const ProgramSettings &settings, const QString &filePath)
{
    writeFileAtomically(filePath, [&](QIODevice &device) { return write(settings, device); });
}

} // namespace SettingsFile
