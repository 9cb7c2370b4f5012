/*
 * Tests reading and writing of the program's settings file through SettingsFile, and the atomic
 * write beneath it. parseText feeds bytes through a buffer under a fixed file name. The tests
 * cover how flags are parsed, defaults for missing values, the exact written layout and its round
 * trip, names made of blanks or control characters, percent-encoded names marked by an attribute,
 * and names that cannot be kept. They also cover parse errors with their position and
 * writeFileAtomically keeping the previous file on failure.
 */
#include "core/program/SettingsFile.h"
#include "core/common/Errors.h"
#include "core/common/SafeWrite.h"
#include "support/TestFiles.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

ProgramSettings parseText(const QByteArray &xml)
{
    QBuffer buffer;
    buffer.setData(xml);
    buffer.open(QIODevice::ReadOnly);
    return SettingsFile::parse(buffer, QStringLiteral("Tarsido.xml"));
}

// Places the two texts as the internet flag and the update flag inside the lastinternet group.
QByteArray flagsFile(const QByteArray &internet, const QByteArray &update)
{
    return "<Conf_Settings><lastinternet><enable_internet>" + internet + "</enable_internet><enable_update>" + update +
           "</enable_update></lastinternet></Conf_Settings>";
}

TEST(SettingsFileTest, OnlyTheTextOneSetsAFlag)
{
    const struct
    {
        const char *text;
        bool set;
    } cases[] = {{"1", true}, {"0", false}, {"true", false}, {"01", false}, {" 1", false}, {"", false}};
    for (const auto &c : cases) {
        const ProgramSettings settings = parseText(flagsFile(c.text, c.text));
        EXPECT_EQ(settings.internetEnabled, c.set) << c.text;
        EXPECT_EQ(settings.versionCheckEnabled(), c.set) << c.text;
    }
    // The version check needs both flags set: internet 1 with update 0 gives false, and 1 with 1
    // gives true.
    EXPECT_FALSE(parseText(flagsFile("1", "0")).versionCheckEnabled());
    EXPECT_TRUE(parseText(flagsFile("1", "1")).versionCheckEnabled());
}

TEST(SettingsFileTest, MissingValuesTakeTheirOwnDefaultsAlone)
{
    const ProgramSettings onlyLanguage =
        parseText("<Conf_Settings><lastlang><language>Deutsch</language></lastlang></Conf_Settings>");
    EXPECT_EQ(onlyLanguage.languageName, "Deutsch");
    EXPECT_EQ(onlyLanguage.activeConfigurationName, "");
    EXPECT_EQ(onlyLanguage.deviceIpAddress, "192.168.2.205");
    // Each missing flag defaults to false on its own, whatever else the file holds.
    EXPECT_FALSE(onlyLanguage.internetEnabled || onlyLanguage.updateCheckEnabled || onlyLanguage.jumpFieldTables ||
                 onlyLanguage.autoSizeOnDoubleClick);

    // Present but empty is the empty text; the root's name is not checked; the value element
    // must sit in its own group.
    const ProgramSettings other = parseText("<Anything><lastipadd><ipaddress></ipaddress></lastipadd>"
                                            "<lastproj><language>Wrong group</language></lastproj></Anything>");
    EXPECT_EQ(other.deviceIpAddress, "");
    EXPECT_EQ(other.languageName, "English");
    EXPECT_EQ(other.activeConfigurationName, "");
}

TEST(SettingsFileTest, WritesTheSevenValuesInTheirOrderAndReadsThemBack)
{
    ProgramSettings settings;
    settings.activeConfigurationName = QStringLiteral("Plant <A> & \"B\"");
    settings.deviceIpAddress = QStringLiteral("10.0.0.7");
    settings.languageName = QStringLiteral("Fran\u00E7ais");
    settings.updateCheckEnabled = true;
    settings.autoSizeOnDoubleClick = true;

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(SettingsFile::write(settings, buffer));
    QByteArray xml = buffer.data();
    // Dropping blanks and newlines ignores indentation but also blanks inside values, which is why
    // the expected project name reads Plant&lt;A&gt;&amp;&quot;B&quot; with no spaces.
    xml.replace(' ', "").replace('\n', "");
    // The seven values come out in a fixed order, with the four flags written as 0 or 1. The name
    // is split after \xA7 so the following "ais" is not read as more hex digits of that escape.
    EXPECT_TRUE(
        xml.contains("<Conf_Settings><lastproj><projectname>Plant&lt;A&gt;&amp;&quot;B&quot;</projectname></lastproj>"
                     "<lastipadd><ipaddress>10.0.0.7</ipaddress></lastipadd>"
                     "<lastlang><language>Fran\xC3\xA7"
                     "ais</language></lastlang>"
                     "<lastinternet><enable_internet>0</enable_internet><enable_update>1</enable_update>"
                     "<enable_jump_field_tables>0</enable_jump_field_tables>"
                     "<Double_Click_Auto_Size>1</Double_Click_Auto_Size></lastinternet></Conf_Settings>"))
        << xml.toStdString();

    buffer.close();
    buffer.open(QIODevice::ReadOnly);
    // The parsed result must equal the settings written, fields left at their defaults included.
    EXPECT_EQ(SettingsFile::parse(buffer, "Tarsido.xml"), settings);
}

TEST(SettingsFileTest, TextsOfBlanksAloneAreKeptAsTheyStand)
{
    // A configuration may be named by blanks alone; the name must come back at the next start.
    ProgramSettings settings;
    settings.activeConfigurationName = QStringLiteral(" ");
    settings.languageName = QStringLiteral("\t ");
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(SettingsFile::write(settings, buffer));
    buffer.close();
    buffer.open(QIODevice::ReadOnly);
    EXPECT_EQ(SettingsFile::parse(buffer, "Tarsido.xml"), settings);

    const ProgramSettings typed = parseText("<Conf_Settings><lastipadd><ipaddress>  </ipaddress></lastipadd>"
                                            "<lastinternet><enable_internet> </enable_internet></lastinternet>"
                                            "</Conf_Settings>");
    EXPECT_EQ(typed.deviceIpAddress, "  ");
    // Blanks alone are kept in text values, but a blank flag is not "1", so it reads as false.
    EXPECT_FALSE(typed.internetEnabled);
}

TEST(SettingsFileTest, NotWellFormedNamesFileLineAndColumn)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Tarsido.xml");
    writeFileBytes(path, "<Conf_Settings>\n<lastproj>\n</Conf_Settings>");
    try {
        SettingsFile::read(path);
        FAIL() << "no error";
    } catch (const XmlParseError &error) {
        EXPECT_EQ(error.filePath(), path);
        EXPECT_EQ(error.line(), 3);
        EXPECT_GT(error.column(), 0);
        EXPECT_TRUE(error.text().contains(path)) << error.what();
    }
    // A missing file is not an error: it gives the default settings.
    EXPECT_EQ(SettingsFile::read(dir.filePath("missing.xml")), ProgramSettings());
}

TEST(SafeWriteTest, FailedWriteKeepsThePreviousFileAndSaysWhy)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Tarsido.xml");
    writeFileBytes(path, "previous");
    try {
        // The write callback writes part of a file and reports failure; the save must throw, keep
        // the old bytes and leave no second file in the folder.
        writeFileAtomically(path, [](QIODevice &device) {
            device.write("half");
            return false;
        });
        FAIL() << "no error";
    } catch (const FileError &error) {
        EXPECT_EQ(error.filePath(), path);
    }
    EXPECT_EQ(readFileBytes(path), "previous");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Tarsido.xml"});

    // A target that cannot be replaced (a folder stands there) fails with the file named.
    QDir().mkpath(dir.filePath("Blocked.xml"));
    EXPECT_THROW(SettingsFile::save(ProgramSettings(), dir.filePath("Blocked.xml")), FileError);
}

} // namespace

TEST(SettingsFileTest, EveryCharacterAFolderNameMayHoldReadsBack)
{
    // Carriage returns, control characters, U+FFFF and blanks at either end cannot pass through
    // XML 1.0 text unchanged, yet each of these must come back exactly, and canBeKept must accept
    // each one.
    const QString names[] = {
        QStringLiteral("line\rbreak"),
        QStringLiteral("tab\there"),
        QStringLiteral("crlf\r\nend"),
        QString(QChar(0x01)) + QStringLiteral("start"),
        QStringLiteral("bell\x07 and %41"),
        QStringLiteral("  blanks around  "),
        QString(QChar(0xFFFF)) + "x" + QChar(0x1F),
        QStringLiteral("<h1>Big<s>Plant &amp;"),
    };
    for (const QString &name : names) {
        ProgramSettings settings;
        settings.activeConfigurationName = name;
        settings.languageName = name;
        settings.updateCheckEnabled = true;
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(SettingsFile::write(settings, buffer)) << name.toStdString();
        EXPECT_TRUE(SettingsFile::canBeKept(name));
        const ProgramSettings back = parseText(buffer.data());
        EXPECT_EQ(back.activeConfigurationName, name) << buffer.data().toStdString();
        EXPECT_EQ(back.languageName, name);
        EXPECT_TRUE(back.updateCheckEnabled);
    }
}

TEST(SettingsFileTest, FilesWithoutTheEncodingMarkReadAsBefore)
{
    // Without the encoding attribute, percent signs are plain text and are not decoded.
    const ProgramSettings settings = parseText("<Conf_Settings><lastproj><projectname>%01 50%25</projectname>"
                                               "</lastproj></Conf_Settings>");
    EXPECT_EQ(settings.activeConfigurationName, "%01 50%25");
    const ProgramSettings marked =
        parseText("<Conf_Settings><lastproj><projectname encoding=\"percent-utf8\">%01%C3%A9%25</projectname>"
                  "</lastproj></Conf_Settings>");
    EXPECT_EQ(marked.activeConfigurationName, QString(QChar(0x01)) + QChar(0xE9) + "%");
}

TEST(SettingsFileTest, ANameThatCannotBeKeptIsLeftOutAndTheRestWritten)
{
    ProgramSettings settings;
    // A lone high surrogate is not valid UTF-16, so canBeKept refuses the name. The write still
    // succeeds, leaving the name empty and keeping every other value.
    settings.activeConfigurationName = QStringLiteral("lone") + QChar(0xD800);
    settings.deviceIpAddress = QStringLiteral("10.0.0.7");
    settings.languageName = QStringLiteral("Deutsch");
    settings.autoSizeOnDoubleClick = true;
    EXPECT_FALSE(SettingsFile::canBeKept(settings.activeConfigurationName));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(SettingsFile::write(settings, buffer));
    const ProgramSettings back = parseText(buffer.data());
    EXPECT_EQ(back.activeConfigurationName, "");
    EXPECT_EQ(back.deviceIpAddress, "10.0.0.7");
    EXPECT_EQ(back.languageName, "Deutsch");
    EXPECT_TRUE(back.autoSizeOnDoubleClick);
}
