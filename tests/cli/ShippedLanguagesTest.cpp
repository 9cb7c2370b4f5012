/*
 * Checks the language files that ship with the program, found under TARSIDO_SHIPPED_LANGUAGES.
 * catalogOf loads the built-in English texts and then lays a file over them, so any entry the file
 * leaves out stays English. The tests run the lang command on each file and check several things.
 * Each file must name a locale that has a Qt translation installed. English must equal the
 * built-in texts, outer blanks must match the English ones, the newest entries must be translated,
 * and a flag bitmap must exist for each language plus a default one.
 */
#include "cli/CliCommand.h"
#include "cli/LangCommand.h"
#include "core/lang/MessageCatalog.h"
#include "core/lang/Msg.h"

#include "core/lang/Msg.h"
#include "core/lang/QtStandardTranslation.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// Each name is both a file stem (name.lng, name.bmp) and plain ASCII, which is why the loops
// convert it with fromLatin1.
const char *const Languages[] = {"English", "Italiano", "Deutsch", "Francais", "Espanol"};

QString shippedFile(const QString &language)
{
    // The macro is a string literal, so it joins with "/" at compile time before the language name
    // and ".lng" are added.
    return QStringLiteral(TARSIDO_SHIPPED_LANGUAGES "/") + language + QStringLiteral(".lng");
}

MessageCatalog catalogOf(const QString &language)
{
    MessageCatalog catalog;
    // The defaults are loaded before the file, so an entry the file does not set still has its
    // English text instead of being empty.
    catalog.useDefaultTexts();
    catalog.readLanguageFile(shippedFile(language));
    return catalog;
}

// An empty text counts as not starting with a blank, and the same holds for endsBlank.
bool startsBlank(const QString &text)
{
    return !text.isEmpty() && text.front() == QLatin1Char(' ');
}

bool endsBlank(const QString &text)
{
    return !text.isEmpty() && text.back() == QLatin1Char(' ');
}

// The lang command must print exactly two non-empty lines: a count showing that all Msg::Count
// entries are set and none is left English, then a version line.
TEST(ShippedLanguagesTest, EveryFileSetsEveryEntryWithoutAnIgnoredLine)
{
    for (const char *language : Languages) {
        QString out;
        QString err;
        QTextStream outStream(&out);
        QTextStream errStream(&err);
        // The file path is the command's only argument, and the two streams collect what it
        // prints.
        CliContext context{{shippedFile(QString::fromLatin1(language))}, outStream, errStream};
        EXPECT_EQ(runLangCommand(context), CliExit::Ok) << language;
        // QTextStream buffers its output, so it is flushed before the captured string is split.
        outStream.flush();
        const QStringList lines = out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), 2) << language << ": " << out.toStdString();
        EXPECT_EQ(lines[0], QStringLiteral("%1 entries set, 0 stay English").arg(Msg::Count)) << language;
        EXPECT_TRUE(lines[1].startsWith(QStringLiteral("version: "))) << language;
        // A version line that reads "version: NO VER." is rejected, so each file must carry a
        // version of its own.
        EXPECT_NE(lines[1], QStringLiteral("version: NO VER.")) << language;
    }
}

// Qt's own texts (the standard buttons) follow the language through the locale the file names;
// Debian's qt6-translations-l10n must hold a catalog for each.
TEST(ShippedLanguagesTest, EveryFileNamesALocaleQtHasTranslationsFor)
{
    const struct
    {
        const char *language;
        const char *locale;
    } expected[] = {{"English", "en"}, {"Italiano", "it"}, {"Deutsch", "de"}, {"Francais", "fr"}, {"Espanol", "es"}};
    for (const auto &c : expected) {
        // The locale the catalog reads from the file picks Qt's qtbase_<locale>.qm, which must
        // exist in the system translation folder.
        const QString locale = catalogOf(QString::fromLatin1(c.language)).localeName();
        EXPECT_EQ(locale, QString::fromLatin1(c.locale)) << c.language;
        EXPECT_TRUE(QFileInfo::exists(QtStandardTranslation::systemFolder() + QStringLiteral("/qtbase_") + locale +
                                      QStringLiteral(".qm")))
            << c.language;
    }
}

// The shipped English file must give exactly the built-in texts, entry for entry, with nothing
// more and nothing less.
TEST(ShippedLanguagesTest, EnglishIsTheBuiltInCatalog)
{
    MessageCatalog builtIn;
    builtIn.useDefaultTexts();
    EXPECT_EQ(catalogOf(QStringLiteral("English")).texts(), builtIn.texts());
}

// Texts that are pieced together ("Page " + 1 + " / " + 2) need their outer blanks, which only the
// pilcrow quoting keeps.
TEST(ShippedLanguagesTest, TranslationsKeepTheOuterBlanksOfTheEnglishTexts)
{
    MessageCatalog english;
    english.useDefaultTexts();
    for (const char *language : Languages) {
        const MessageCatalog catalog = catalogOf(QString::fromLatin1(language));
        int translated = 0;
        // Every entry must be non-empty, must keep whether the English text starts and ends with a
        // blank, and is counted as translated when its text differs from the English one.
        for (int i = 0; i < english.count(); ++i) {
            const QString ours = english.text(i);
            const QString theirs = catalog.text(i);
            EXPECT_FALSE(theirs.isEmpty()) << language << " entry " << i;
            // "?" may take the blank French puts before it; no other entry changes its edges.
            if (i != 56) {
                EXPECT_EQ(startsBlank(theirs), startsBlank(ours)) << language << " entry " << i;
                EXPECT_EQ(endsBlank(theirs), endsBlank(ours)) << language << " entry " << i;
            }
            if (theirs != ours)
                ++translated;
        }
        if (QString::fromLatin1(language) != QLatin1String("English")) {
            // A non-English file that differs from English in 200 entries or fewer counts as
            // mostly untranslated.
            EXPECT_GT(translated, 200) << language;
        }
    }
}

// The texts added last are translated everywhere, and the question keeps both row numbers.
TEST(ShippedLanguagesTest, TranslateTheNewestEntries)
{
    MessageCatalog english;
    english.useDefaultTexts();
    for (const char *language : Languages) {
        if (QString::fromLatin1(language) == QLatin1String("English"))
            continue;
        const MessageCatalog catalog = catalogOf(QString::fromLatin1(language));
        // Both entries must differ from their English text in every language other than English.
        for (const int entry : {Msg::RowsBelowNotSaved, Msg::OidEmpty})
            EXPECT_NE(catalog.text(entry), english.text(entry)) << language << " entry " << entry;
        const QString question = catalog.text(Msg::RowsBelowNotSaved);
        // The question must keep both placeholders, because the caller fills in two row numbers.
        EXPECT_TRUE(question.contains(QLatin1String("%1")) && question.contains(QLatin1String("%2")))
            << language << ": " << question.toStdString();
        // The OidEmpty text must keep its leading "!! " marker in translation.
        EXPECT_TRUE(catalog.text(Msg::OidEmpty).startsWith(QLatin1String("!! "))) << language;
    }
}

TEST(ShippedLanguagesTest, EachLanguageHasAFlagAndThereIsADefaultOne)
{
    const QDir folder(QStringLiteral(TARSIDO_SHIPPED_LANGUAGES));
    for (const char *language : Languages)
        EXPECT_TRUE(QFileInfo(folder.filePath(QString::fromLatin1(language) + QStringLiteral(".bmp"))).isFile())
            << language;
    // DefaultFlag.bmp must exist as well as one flag per language.
    EXPECT_TRUE(QFileInfo(folder.filePath(QStringLiteral("DefaultFlag.bmp"))).isFile());
}

} // namespace
