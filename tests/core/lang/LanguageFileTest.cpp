/*
 * Checks how a MessageCatalog turns language-file bytes into its table of texts: first one STR
 * line at a time, then whole files in several encodings and line ends, then loading a named file
 * from a folder. Each catalog starts from the English defaults, given by useDefaultTexts or
 * loadLanguage. applyLanguageFile then overwrites only the entries its lines name, so the entry
 * count stays Msg::Count. The LOCALE and byte order mark cases also call LanguageFile::parseLine
 * and decodeLines directly. LoadLanguageTest gives each test a temporary folder of .lng files,
 * which is removed with the fixture.
 */
#include "core/lang/LanguageFile.h"
#include "core/common/Errors.h"
#include "core/lang/DefaultTexts.h"
#include "core/lang/MessageCatalog.h"
#include "core/lang/Msg.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// One language-file line, the entry it should reach, and the text that entry must hold afterwards.
struct LineCase
{
    // The line as it stands in the file, without a line end.
    const char *line;
    int index;            // the entry to look at
    const char *expected; // nullptr: the entry keeps its English default
};

// Runs AppliesOneLine once for each LineCase given to the Lines suite below.
class LanguageLineTest : public ::testing::TestWithParam<LineCase>
{
};

TEST_P(LanguageLineTest, AppliesOneLine)
{
    const LineCase &c = GetParam();
    MessageCatalog catalog;
    catalog.useDefaultTexts();
    // The UTF-8 byte order mark makes the line decode as UTF-8, so the pilcrow and no-break space
    // cases reach the parser as those characters; the line needs no line end to be applied.
    catalog.applyLanguageFile(QString::fromUtf8(c.line).toUtf8().prepend("\xEF\xBB\xBF"));
    // With no expected text the entry must still equal its English default, which shows the line
    // was ignored rather than applied.
    const QString expected = c.expected ? QString::fromUtf8(c.expected) : defaultTexts()[c.index];
    EXPECT_EQ(catalog.text(c.index), expected) << c.line;
    // Whatever the line holds, applying it neither adds nor drops entries.
    EXPECT_EQ(catalog.count(), Msg::Count);
}

// In "STR 12= Hello" the "=" is at offset 6, so the index field ends at offset 4 and reads "1";
// that is why entry 1 changes and entry 12 does not. Text from "/#/" on is cut off, and a text
// that is empty after trimming leaves the default. Pilcrows are the only way shown here to give an
// entry outer blanks or an empty text. Out-of-range, negative, non-numeric and overflowing
// indexes, a lower-case "str" and a line without "=" change nothing.
INSTANTIATE_TEST_SUITE_P(
    Lines, LanguageLineTest,
    ::testing::Values(LineCase{"STR 5 = Hello", 5, "Hello"},
                      // The index field stops two characters before "=", so these have none.
                      LineCase{"STR 5=Hello", 5, nullptr}, LineCase{"STR 5= Hello", 5, nullptr},
                      LineCase{"STR 12= Hello", 1, "Hello"}, LineCase{"STR 12= Hello", 12, nullptr},
                      LineCase{"STR 9999 = Out", Msg::Count - 1, nullptr}, LineCase{"STR -1 = Out", 0, nullptr},
                      LineCase{"STR abc = Out", 0, nullptr}, LineCase{"str 5 = lower", 5, nullptr},
                      LineCase{"STR 5 no equals sign", 5, nullptr},
                      LineCase{"STR 3 = Step 3 /#/ third step", 3, "Step 3"},
                      LineCase{"STR 3 = /#/ only a comment", 3, nullptr}, LineCase{"STR 3 =", 3, nullptr},
                      LineCase{"STR 116 = \xC2\xB6 SNMP Manager \xC2\xB6", 116, " SNMP Manager "},
                      LineCase{"STR 22 = \xC2\xB6\xC2\xB6", 22, ""}, LineCase{"STR 22 = \xC2\xB6", 22, ""},
                      LineCase{"STR 9 = a\xC2\xB6"
                               "b",
                               9, "a"},
                      LineCase{"STR 4 = a = b", 4, "a = b"},
                      LineCase{"\t  STR 6 = Tabs and blanks around\t ", 6, "Tabs and blanks around"},
                      LineCase{"STR  7  = Wide field", 7, "Wide field"},
                      // Only blanks and control characters are trimmed; a no-break space is text.
                      LineCase{"STR 8 = \xC2\xA0nbsp", 8, "\xC2\xA0nbsp"},
                      LineCase{"STR 99999999999 = Overflow", 0, nullptr}));

TEST(LanguageLineIndexTest, AnIndexPastTheCatalogChangesNothing)
{
    MessageCatalog catalog;
    catalog.useDefaultTexts();
    // Msg::Count is one past the last entry; comparing the whole table also catches a stray write
    // to any other entry.
    catalog.applyLanguageFile(QStringLiteral("STR %1 = Out").arg(Msg::Count).toUtf8().prepend("\xEF\xBB\xBF"));
    EXPECT_EQ(catalog.texts(), defaultTexts());
}

// Encodes text in the named encoding with that encoding's byte order mark in front, so the decoder
// can tell UTF-8 and the two UTF-16 byte orders apart.
QByteArray encode(const QString &text, const char *encoding)
{
    QStringEncoder encoder(encoding, QStringEncoder::Flag::WriteBom);
    return encoder(text);
}

TEST(LanguageFileTest, LaterLineWinsAndVersionComesFromTheFirstVersionLine)
{
    MessageCatalog catalog;
    catalog.useDefaultTexts();
    // The second STR 7 line overwrites the first, while the second version line is ignored even
    // though it is spelled in capitals; the version keyword is matched in either case.
    catalog.applyLanguageFile("//version 2.1\r\nSTR 7 = First\r\n//VERSION 3\r\nSTR 7 = Second\r\n");
    EXPECT_EQ(catalog.text(Msg::Step7), "Second");
    EXPECT_EQ(catalog.languageFileVersion(), "2.1");

    MessageCatalog withoutVersion;
    withoutVersion.useDefaultTexts();
    withoutVersion.applyLanguageFile("STR 7 = x\n");
    // Without any version line the catalog reports the fixed text "NO VER.".
    EXPECT_EQ(withoutVersion.languageFileVersion(), "NO VER.");
}

TEST(LanguageFileTest, EveryEncodingAndLineEndGivesTheSameCatalog)
{
    const QString text =
        QStringLiteral("//VERSION 1.3\r\nSTR 116 = \u00B6 Gestore SNMP \u00B6\r\nSTR 53 = Nessun aggiornamento\r\n"
                       "STR 0 = Inizio \u00E8\r\n");
    // The same content with LF-only and CR-only line ends.
    QString lf = text;
    lf.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QString cr = text;
    cr.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));

    // Four encodings of one text: UTF-8 and both UTF-16 byte orders, each with its mark, and
    // windows-1252 with no mark at all; the last two entries also change the line ends.
    const QByteArray files[] = {
        encode(text, "UTF-8"),
        encode(text, "UTF-16LE"),
        encode(text, "UTF-16BE"),
        QStringEncoder("windows-1252")(text), // pilcrow as the single byte 0xB6, no mark
        encode(lf, "UTF-8"),
        QStringEncoder("windows-1252")(cr),
    };
    for (const QByteArray &bytes : files) {
        MessageCatalog catalog;
        catalog.useDefaultTexts();
        catalog.applyLanguageFile(bytes);
        // The leading bytes in hex show which variant failed.
        EXPECT_EQ(catalog.text(Msg::SnmpManagerGroup), " Gestore SNMP ") << bytes.toHex().left(16).toStdString();
        EXPECT_EQ(catalog.text(Msg::NoUpdateAvailable), "Nessun aggiornamento");
        EXPECT_EQ(catalog.text(Msg::Begin), QStringLiteral("Inizio \u00E8"));
        // Entry 1 is not in the file, so every variant must leave its English text.
        EXPECT_EQ(catalog.text(Msg::Step1), "Step 1");
        EXPECT_EQ(catalog.languageFileVersion(), "1.3");
    }
}

TEST(LanguageFileTest, DefaultsKeepOuterBlanks)
{
    MessageCatalog catalog;
    // A new catalog is empty until useDefaultTexts fills it.
    EXPECT_EQ(catalog.count(), 0);
    catalog.useDefaultTexts();
    ASSERT_EQ(catalog.count(), Msg::Count);
    // These defaults begin or end with blanks that a file line would have trimmed without
    // pilcrows, so they show the defaults are kept exactly as written.
    EXPECT_EQ(catalog.text(Msg::SnmpManagerGroup), " SNMP Manager ");
    EXPECT_EQ(catalog.text(Msg::LanguagePageSeparator), " / ");
    EXPECT_EQ(catalog.text(Msg::UnusedBlank22), " ");
    EXPECT_EQ(catalog.text(Msg::NoConfigurationOpen), "None Configuration Opened ");
    EXPECT_EQ(catalog.text(Msg::OidBadCharacter), "!! OID string can contains only number and \".\"");
    EXPECT_EQ(catalog.text(Msg::GetNeedsOnTimer), "!! If Mode equal to Get, OnTimer must be selected");
    EXPECT_EQ(catalog.text(Msg::OidEmpty), "!! OID string cannot be empty");
    EXPECT_TRUE(catalog.text(Msg::RowsBelowNotSaved).contains("will not be saved"));
}

// Language files written before the last entries were added set only the older ones; the newer
// entries then stay English rather than empty.
TEST(LanguageFileTest, EntriesTheFileDoesNotSetStayEnglish)
{
    // Sets every entry below RowsBelowNotSaved to "Alt" plus its number, in UTF-8 with a mark and
    // CRLF line ends.
    QByteArray olderFile = "\xEF\xBB\xBF//VERSION 1.0\r\n";
    for (int i = 0; i < Msg::RowsBelowNotSaved; ++i)
        olderFile += "STR " + QByteArray::number(i) + " = Alt" + QByteArray::number(i) + "\r\n";
    MessageCatalog catalog;
    catalog.useDefaultTexts();
    catalog.applyLanguageFile(olderFile);
    ASSERT_EQ(catalog.count(), Msg::Count);
    // The last entry the file sets must hold the file's text, which proves the loop above reached
    // it.
    EXPECT_EQ(catalog.text(Msg::RowsBelowNotSaved - 1), QStringLiteral("Alt%1").arg(Msg::RowsBelowNotSaved - 1));
    for (int i = Msg::RowsBelowNotSaved; i < Msg::Count; ++i)
        EXPECT_EQ(catalog.text(i), defaultTexts()[i]) << "entry " << i;
}

class LoadLanguageTest : public ::testing::Test
{
protected:
    QString folder() const { return m_dir.path(); }
    void writeLanguage(const QString &name, const QByteArray &bytes)
    {
        // Writes the bytes unchanged to <name>.lng in the temporary folder, the file name
        // loadLanguage looks for.
        writeFileBytes(folder() + QLatin1Char('/') + name + QStringLiteral(".lng"), bytes);
    }
    // One temporary folder per test, deleted together with the fixture.
    QTemporaryDir m_dir;
};

TEST_F(LoadLanguageTest, ReloadStartsFromTheDefaults)
{
    writeLanguage("Italiano", "//VERSION 1.0\nSTR 5 = Passo 5\nSTR 6 = Passo 6\n");
    writeLanguage("Partial", "STR 5 = Only five\n");
    MessageCatalog catalog;
    QString name = "Italiano";
    // loadLanguage returns the name it actually loaded, and the caller stores that back.
    name = catalog.loadLanguage(folder(), name);
    EXPECT_EQ(catalog.text(Msg::Step6), "Passo 6");
    EXPECT_EQ(catalog.languageFileVersion(), "1.0");

    name = "Partial";
    // Loading a second file resets every entry to English first: Step 6, set only by the first
    // file, is back to its default, and the version is back to "NO VER.".
    name = catalog.loadLanguage(folder(), name);
    EXPECT_EQ(name, "Partial");
    EXPECT_EQ(catalog.text(Msg::Step5), "Only five");
    EXPECT_EQ(catalog.text(Msg::Step6), "Step 6");
    EXPECT_EQ(catalog.languageFileVersion(), "NO VER.");
}

TEST_F(LoadLanguageTest, LanguageWithoutFileFallsBackToEnglish)
{
    MessageCatalog catalog;
    QString name = "Klingon";
    // There is no Klingon.lng and no English.lng, so the name falls back to "English" and the
    // catalog holds only the defaults.
    name = catalog.loadLanguage(folder(), name);
    EXPECT_EQ(name, "English");
    EXPECT_EQ(catalog.texts(), defaultTexts());

    writeLanguage("English", "//VERSION 7\nSTR 0 = Start\n");
    name = "Klingon";
    // Once English.lng exists, the fallback applies that file as well.
    name = catalog.loadLanguage(folder(), name);
    EXPECT_EQ(name, "English");
    EXPECT_EQ(catalog.text(Msg::Begin), "Start");
    EXPECT_EQ(catalog.languageFileVersion(), "7");
}

TEST_F(LoadLanguageTest, NameFromSettingsNeverLeavesTheFolder)
{
    QTemporaryDir outside;
    writeFileBytes(outside.path() + "/Evil.lng", "STR 0 = Outside\n");
    writeLanguage("English", "STR 0 = Inside\n");
    // Both temporary folders are made under the same system temporary path, so "../<outside
    // folder>/Evil" names the real Evil.lng.
    const QString relative = QStringLiteral("../") + QFileInfo(outside.path()).fileName() + QStringLiteral("/Evil");
    // Each name here either climbs out of the folder or names no file; every one must end on the
    // folder's own English.lng.
    for (const QString &unsafe : {relative, QStringLiteral("."), QStringLiteral(".."), QString()}) {
        MessageCatalog catalog;
        QString name = unsafe;
        name = catalog.loadLanguage(folder(), name);
        EXPECT_EQ(name, "English") << unsafe.toStdString();
        EXPECT_EQ(catalog.text(Msg::Begin), "Inside") << unsafe.toStdString();
    }
}

TEST_F(LoadLanguageTest, AFolderNamedLikeALanguageFileIsNoLanguageFile)
{
    writeLanguage("Italiano", "STR 0 = Inizio\n");
    MessageCatalog catalog;
    QString name = "Italiano";
    name = catalog.loadLanguage(folder(), name);
    ASSERT_EQ(catalog.text(Msg::Begin), "Inizio");
    // A folder where the language file should be is treated as a missing file: English.
    QDir().mkpath(folder() + "/Broken.lng");
    name = "Broken";
    name = catalog.loadLanguage(folder(), name);
    EXPECT_EQ(name, "English");
    EXPECT_EQ(catalog.texts(), defaultTexts());
    // A failed load also clears the version left by the file loaded before it.
    EXPECT_EQ(catalog.languageFileVersion(), "NO VER.");

    // The same for a folder in place of English.lng.
    ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral("English.lng")));
    name = "Broken";
    // Now the English fallback is a folder too, so only the built-in defaults remain.
    name = catalog.loadLanguage(folder(), name);
    EXPECT_EQ(name, "English");
    EXPECT_EQ(catalog.texts(), defaultTexts());
}

TEST(LanguageFileTest, ALocaleLineNamesQtsCatalogAndNothingElse)
{
    // The keyword must follow "//" directly and may be upper or lower case. The values accepted
    // here are a two-letter code, alone or followed by an underscore and a two-letter region, with
    // blanks around them trimmed. Anything else, including a path or a second word, leaves an
    // ordinary line.
    const struct
    {
        const char *line;
        const char *locale; // nullptr: not a locale line
    } cases[] = {{"//LOCALE it", "it"},         {"//locale  pt_BR ", "pt_BR"}, {"//LOCALE zh_CN", "zh_CN"},
                 {"//LOCALE", nullptr},         {"//LOCALE i", nullptr},       {"//LOCALE ../it", nullptr},
                 {"//LOCALE it/../x", nullptr}, {"//LOCALE it_", nullptr},     {"//LOCALE ital_IT", nullptr},
                 {"// LOCALE it", nullptr},     {"//LOCALE it it", nullptr}};
    for (const auto &c : cases) {
        const LanguageFile::Line line = LanguageFile::parseLine(QString::fromLatin1(c.line), Msg::Count);
        if (c.locale) {
            EXPECT_EQ(line.kind, LanguageFile::LineKind::Locale) << c.line;
            // The text of a locale line is the code alone, without the keyword or blanks.
            EXPECT_EQ(line.text, QString::fromLatin1(c.locale)) << c.line;
        } else {
            EXPECT_EQ(line.kind, LanguageFile::LineKind::Other) << c.line;
        }
    }
    MessageCatalog catalog;
    QString language = QStringLiteral("None");
    // applyLanguageFile records the locale even on a catalog that was never given its defaults.
    catalog.applyLanguageFile("//LOCALE de\r\nSTR 0 = x\r\n");
    EXPECT_EQ(catalog.localeName(), QStringLiteral("de"));
    // The folder does not exist, so this load falls back to English, and it must still drop "de".
    language = catalog.loadLanguage(QStringLiteral("/nonexistent"), language);
    EXPECT_EQ(catalog.localeName(), QString()) << "a new language starts without the old locale";
}

} // namespace

// Only the first mark names the encoding; a second one belongs to the first line, which then does
// not begin with "STR".
TEST(LanguageFileTest, ASecondByteOrderMarkIsACharacterOfTheFirstLine)
{
    // The literal U+FEFF comes after the mark the encoder writes, so each file carries two marks.
    const QString text = QStringLiteral("\uFEFFSTR 5 = Passo 5\nSTR 6 = Passo 6\n");
    for (const char *encoding : {"UTF-8", "UTF-16LE", "UTF-16BE"}) {
        const QByteArray bytes = encode(text, encoding);
        ASSERT_EQ(LanguageFile::decodeLines(bytes).value(0), QStringLiteral("\uFEFFSTR 5 = Passo 5")) << encoding;
        MessageCatalog catalog;
        catalog.useDefaultTexts();
        catalog.applyLanguageFile(bytes);
        // Entry 5 keeps its default because its line starts with U+FEFF rather than "STR"; entry 6
        // on the next line is unaffected.
        EXPECT_EQ(catalog.text(Msg::Step5), "Step 5") << encoding;
        EXPECT_EQ(catalog.text(Msg::Step6), "Passo 6") << encoding;
    }
}
