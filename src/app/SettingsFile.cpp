/*
 * Reads and writes ProgramSettings as a small XML file. Each text value has a group element of its
 * own, and the four 0/1 flags share one group. Two tables pair each element name with a member
 * pointer, so parse and write walk the same lists. parse runs the document through the DOM parser
 * only for its error, then takes the values from a stream pass over the same bytes. read treats a
 * missing file as default settings, and save hands write to writeFileAtomically.
 */
#include "app/SettingsFile.h"

#include "common/Errors.h"
#include "common/SafeWrite.h"
#include "common/XmlFile.h"

#include <QBuffer>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

// Compares all seven members one by one. A member added to ProgramSettings is not compared unless
// it is also added here.
bool ProgramSettings::operator==(const ProgramSettings &other) const
{
    return ActiveConfigurationName == other.ActiveConfigurationName && DeviceIpAddress == other.DeviceIpAddress &&
           LanguageName == other.LanguageName && enable_internet == other.enable_internet &&
           enable_update == other.enable_update && enable_jump_field_tables == other.enable_jump_field_tables &&
           Double_Click_Auto_Size == other.Double_Click_Auto_Size;
}

namespace SettingsFile {

namespace {

const QString Root = QStringLiteral("Conf_Settings");
const QString FlagGroup = QStringLiteral("lastinternet");

struct TextValue
{
    QString group;
    QString element;
    // A pointer to member, so one table entry both fills and reads the same field of any settings
    // object.
    QString ProgramSettings::*member;
};

struct FlagValue
{
    QString element;
    bool ProgramSettings::*member;
};

// write puts each entry in its own group, as <lastipadd><ipaddress>…</ipaddress></lastipadd>.
const TextValue TextValues[] = {
    {QStringLiteral("lastproj"), QStringLiteral("projectname"), &ProgramSettings::ActiveConfigurationName},
    {QStringLiteral("lastipadd"), QStringLiteral("ipaddress"), &ProgramSettings::DeviceIpAddress},
    {QStringLiteral("lastlang"), QStringLiteral("language"), &ProgramSettings::LanguageName},
};

const FlagValue FlagValues[] = {
    {QStringLiteral("enable_internet"), &ProgramSettings::enable_internet},
    {QStringLiteral("enable_update"), &ProgramSettings::enable_update},
    {QStringLiteral("enable_jump_field_tables"), &ProgramSettings::enable_jump_field_tables},
    {QStringLiteral("Double_Click_Auto_Size"), &ProgramSettings::Double_Click_Auto_Size},
};

// For example, ("lastinternet", "enable_update") gives "lastinternet/enable_update". XML names
// cannot contain '/', so no two pairs join to the same key.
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
        // A later group that repeats an earlier name is still walked, but it adds nothing, so the
        // first group of a name wins.
        const bool firstOfItsName = !groupsSeen.contains(group);
        groupsSeen.insert(group);
        while (xml.readNextStartElement()) {
            const QString name = key(group, xml.qualifiedName().toString());
            if (firstOfItsName && !texts.contains(name))
                texts.insert(name, xml.readElementText(QXmlStreamReader::IncludeChildElements));
            else
                xml.skipCurrentElement();
        }
    }
    return texts;
}

} // namespace

ProgramSettings parse(QIODevice &device, const QString &filePathForMessages)
{
    const QByteArray bytes = device.readAll();
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // Only for the error, which names line and column when the file is not well-formed.
    parseXmlDocument(buffer, filePathForMessages);
    // The values come from the raw bytes again, not from the buffer that the DOM parse has already
    // read to its end.
    const QHash<QString, QString> texts = valueTexts(bytes);

    ProgramSettings settings;
    for (const TextValue &value : TextValues) {
        // A text value that is absent from the file keeps the default set in ProgramSettings.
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
    // A missing file is not an error, so the first run starts with the defaults.
    if (!file.exists())
        return ProgramSettings();
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(filePath, QStringLiteral("read"), file.errorString());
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
        xml.writeTextElement(value.element, settings.*value.member);
        xml.writeEndElement();
    }
    xml.writeStartElement(FlagGroup);
    for (const FlagValue &value : FlagValues)
        xml.writeTextElement(value.element, settings.*value.member ? QStringLiteral("1") : QStringLiteral("0"));
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    // The lambda in save returns this result to writeFileAtomically.
    return !xml.hasError();
}

void save(const ProgramSettings &settings, const QString &filePath)
{
    writeFileAtomically(filePath, [&](QIODevice &device) { return write(settings, device); });
}

} // namespace SettingsFile
