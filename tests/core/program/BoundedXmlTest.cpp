/*
 * Tests that the XML and language-file readers stay inside fixed limits. Each HostileXml document
 * is fed to each of the three parsers through a fresh QBuffer, and each must throw an
 * XmlParseError that names the path and the limit crossed. Further tests check that rows past
 * XmlLimits::MaxRows are still parsed but dropped, that a FIFO, a link to /dev/zero and a folder
 * are refused as not regular files, and that an oversized language file is refused.
 */
#include "core/common/Errors.h"
#include "core/common/XmlFile.h"
#include "core/image/DeviceRecordLoader.h"
#include "core/lang/MessageCatalog.h"
#include "core/params/ParGenDocument.h"
#include "core/program/SettingsFile.h"
#include "core/snmp/SnmpManagerDocument.h"
#include "support/HostileXml.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using Reader = void (*)(QIODevice &, const QString &);

// Capture-free lambdas convert to the plain function pointer Reader, so one loop drives all three
// parsers with the same buffer and path.
const struct
{
    const char *name;
    Reader read;
} Readers[] = {
    {"settings", [](QIODevice &device, const QString &path) { SettingsFile::parse(device, path); }},
    {"parameters", [](QIODevice &device, const QString &path) { ParGenDocument::parse(device, path); }},
    {"snmp table", [](QIODevice &device, const QString &path) { SnmpManagerDocument::parse(device, path); }},
};

// Pairs each hostile kind with the text its parser message must contain; the numbers are read from
// those texts, not from XmlLimits.
const struct
{
    HostileXml::Kind kind;
    const char *limitNamed;
} HostileCases[] = {
    {HostileXml::Kind::EntityAmplification, "internal subset"},
    {HostileXml::Kind::DeepNesting, "deeper than 32 levels"},
    {HostileXml::Kind::ManyAttributes, "more than 64 attributes"},
    {HostileXml::Kind::Oversized, "larger than 4194304 bytes"},
    {HostileXml::Kind::ManyElementsInOneRow, "more than 16384 elements"},
};

TEST(BoundedXmlTest, EveryReaderRefusesAHostileDocumentNamingFileAndLimit)
{
    const QString path = QStringLiteral("/somewhere/Document.xml");
    for (const auto &hostile : HostileCases) {
        const QByteArray bytes = HostileXml::document(hostile.kind);
        for (const auto &reader : Readers) {
            // A new buffer for each reader, because a read consumes the device and a shared one
            // would leave the next reader at its end.
            QBuffer buffer;
            buffer.setData(bytes);
            buffer.open(QIODevice::ReadOnly);
            try {
                reader.read(buffer, path);
                // Reached only if the reader returned normally instead of refusing the document.
                ADD_FAILURE() << reader.name << " read " << hostile.limitNamed;
            } catch (const XmlParseError &error) {
                EXPECT_EQ(error.filePath(), path);
                EXPECT_TRUE(error.text().contains(path)) << error.what();
                EXPECT_TRUE(error.parserText().contains(QLatin1String(hostile.limitNamed)))
                    << reader.name << ": " << error.what();
            }
        }
    }
}

QByteArray rows(int disabled, int enabled)
{
    QByteArray xml = "<?xml version=\"1.0\"?>\n<SNMP_Manager>\n";
    for (int i = 0; i < disabled + enabled; ++i)
        xml += "  <Row Enable=\"" + QByteArray(i < disabled ? "N" : "Y") + "\" IP_Address=\"10.0.0." +
               QByteArray::number(i % 250 + 1) + "\"/>\n";
    return xml + "</SNMP_Manager>\n<!-- after the root -->\n";
}

TEST(BoundedXmlTest, RowsPastTheLastReadAreCheckedButNotRead)
{
    QBuffer buffer;
    buffer.setData(rows(XmlLimits::MaxRows, 3));
    buffer.open(QIODevice::ReadOnly);
    const QDomDocument document = parseXmlDocument(buffer, QStringLiteral("SNMP_Manager.xml"));
    const QDomElement root = firstTopLevelElement(document);
    EXPECT_EQ(root.tagName(), "SNMP_Manager");
    // Three rows lie past MaxRows, yet only MaxRows Row elements are kept; the last one kept is
    // zero-based row MaxRows - 1, whose address follows from i % 250 + 1.
    EXPECT_EQ(root.elementsByTagName(QStringLiteral("Row")).size(), XmlLimits::MaxRows);
    EXPECT_EQ(root.lastChildElement().attribute(QStringLiteral("IP_Address")), "10.0.0.12");

    // The image reads the rows the editor shows, and nothing the editor would never show.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("SNMP_Manager.xml"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(rows(XmlLimits::MaxRows - 1, 3));
    file.close();
    DeviceParameterBlock parameters{};
    SnmpRequestTable table{};
    // MaxRows - 1 disabled rows leave room for only the first enabled row within the limit, so one
    // request is loaded and the two later enabled rows are never read.
    loadSnmpRequests(path, parameters, table);
    EXPECT_EQ(parameters.snmpRequestCount, 1);

    // The rest must still be well-formed.
    QByteArray broken = rows(XmlLimits::MaxRows + 5, 0);
    // The damage lies past the last row kept, so the parser must still read those rows through for
    // well-formedness and fail.
    broken.replace("</SNMP_Manager>", "</SNMP_Manager");
    buffer.close();
    buffer.setData(broken);
    buffer.open(QIODevice::ReadOnly);
    EXPECT_THROW(parseXmlDocument(buffer, path), XmlParseError);
}

TEST(BoundedXmlTest, OnlyRegularFilesAreRead)
{
    QTemporaryDir folder;
    const QString fifo = folder.filePath(QStringLiteral("ParGen.xml"));
    // A FIFO with no writer: a reader that opened it for reading would wait, so the refusal has to
    // come from checking the file's kind.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString link = folder.filePath(QStringLiteral("Deutsch.lng"));
    // A link to an endless device, refused even though it passes through a link.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), link));
    const QString directory = folder.filePath(QStringLiteral("SNMP_Manager.xml"));
    ASSERT_TRUE(QDir().mkpath(directory));

    const std::function<void()> reads[] = {
        [&] { ParGenDocument::read(fifo); },
        [&] { SettingsFile::read(fifo); },
        [&] { SnmpManagerDocument::read(directory); },
        [&] { MessageCatalog().readLanguageFile(link); },
        [&] { MessageCatalog().readLanguageFile(fifo); },
    };
    for (const auto &read : reads) {
        try {
            read();
            ADD_FAILURE() << "a file that is not regular was read";
        } catch (const FileError &error) {
            EXPECT_EQ(error.reason(), "it is not a regular file") << error.what();
        }
    }
}

TEST(BoundedXmlTest, AnOversizedLanguageFileIsRefused)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Big.lng"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QByteArray line = "STR 1 = " + QByteArray(100, 'x') + "\r\n";
    // Each line is 8 + 100 + 2 = 110 bytes, so 11000 lines make 1210000 bytes, above the 1048576
    // named in the expected reason.
    for (int i = 0; i < 11000; ++i)
        file.write(line);
    file.close();
    try {
        MessageCatalog().readLanguageFile(path);
        ADD_FAILURE() << "an oversized language file was read";
    } catch (const FileError &error) {
        EXPECT_TRUE(error.reason().contains(QLatin1String("larger than 1048576 bytes"))) << error.what();
    }
}

} // namespace
