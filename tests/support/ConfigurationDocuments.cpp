/*
 * Builds configuration XML files for tests from ordered name and text pairs. editorParGen and
 * editorRow start from the default values the editors write, and withChanges overrides some of
 * them. writeParGenDocument turns the pairs into child elements, and writeSnmpManagerDocument
 * turns each row into an element with attributes. Both go through writeDocument, which creates the
 * folders and ends the file with a trailing comment.
 */
#include "ConfigurationDocuments.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamWriter>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

// Changes are applied in order. A name that is already present has its text replaced in place, so
// the order of the pairs is kept. An unknown name is added at the end: {"Mode","Set"} edits the
// seventh row attribute, while {"Extra","1"} becomes a sixteenth one. When a name appears twice in
// changes, the later value wins.
NamedTexts withChanges(NamedTexts texts, const NamedTexts &changes)
{
    for (const auto &[name, value] : changes) {
        auto found = std::find_if(texts.begin(), texts.end(), [&](const auto &pair) { return pair.first == name; });
        if (found != texts.end())
            found->second = value;
        else
            texts.append({name, value});
    }
    return texts;
}

void writeDocument(const QString &path, const std::function<void(QXmlStreamWriter &)> &body)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A failed ASSERT returns from this function before body runs, and the test is marked as
    // failed.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    QXmlStreamWriter xml(&file);
    body(xml);
    // The comment is written after body has closed the root element, so it follows the document.
    // No XML declaration is written, because writeStartDocument is never called.
    xml.writeComment(QStringLiteral("SW_VERSION = 1.000"));
}

} // namespace

void writeParGenDocument(const QString &path, const NamedTexts &elements)
{
    writeDocument(path, [&](QXmlStreamWriter &xml) {
        xml.writeStartElement(QStringLiteral("Par_Gen"));
        for (const auto &[name, text] : elements)
            xml.writeTextElement(name, text);
        xml.writeEndElement();
    });
}

void writeSnmpManagerDocument(const QString &path, const QList<NamedTexts> &rows)
{
    writeDocument(path, [&](QXmlStreamWriter &xml) {
        xml.writeStartElement(QStringLiteral("SNMP_Agent_Access"));
        for (const NamedTexts &row : rows) {
            // Each row is an empty element carrying the given attributes in the given order. An
            // empty rows list leaves the root element with no children.
            xml.writeEmptyElement(QStringLiteral("row"));
            for (const auto &[name, value] : row)
                xml.writeAttribute(name, value);
        }
        xml.writeEndElement();
    });
}

NamedTexts editorParGen(const NamedTexts &changes)
{
    return withChanges(
        {
            {"SNMP_Manager_IP1", "192"},
            {"SNMP_Manager_IP2", "168"},
            {"SNMP_Manager_IP3", "0"},
            {"SNMP_Manager_IP4", "10"},
            {"SNMP_Manager_SM1", "255"},
            {"SNMP_Manager_SM2", "255"},
            {"SNMP_Manager_SM3", "255"},
            {"SNMP_Manager_SM4", "0"},
            {"SNMP_Manager_GAT1", "192"},
            {"SNMP_Manager_GAT2", "168"},
            {"SNMP_Manager_GAT3", "0"},
            {"SNMP_Manager_GAT4", "1"},
            {"SNMP_Manager_EN_GAT", "0"},
            {"SNMP_Name_of_Station", "devicename1"},
            {"PROFIBUS_Slave_ID_Dev", "10"},
            {"PROFIBUS_Slave_Baudrate", "0"},
            {"PROFIBUS_Slave_NB_IN", "244"},
            {"PROFIBUS_Slave_NB_OUT", "244"},
        },
        changes);
}

NamedTexts editorRow(const NamedTexts &changes)
{
    return withChanges(
        {
            {"Enable", "Y"},
            {"IP_Address", "192.168.1.20"},
            {"Version", "1"},
            {"Community_String", "Public"},
            {"OID", "1.3.6.1.2.1.1.5.0"},
            {"Type", "String"},
            {"Mode", "Get"},
            {"On_Change", "N"},
            {"On_Command", "N"},
            {"On_Timer", "Y"},
            {"Time", "1000"},
            {"Position", "0"},
            {"Number_Bytes", "16"},
            {"ConvertFrom", "None"},
            {"Mnemonic", "System name"},
        },
        changes);
}
