/*
 * Checks that choosing a language through StartUp::loadLanguage also switches the texts Qt draws
 * itself. SetUp copies every shipped .lng file into the temporary program's language folder. Each
 * test then goes through startIn and reads the Yes, No and Cancel captions off a real QMessageBox.
 * TearDown turns the Qt translation off again, because the message box takes it from the
 * application rather than from the test's state, so a later test would otherwise start in the last
 * language used. The last test writes its own .lng files to show that a missing, unknown or
 * path-like locale leaves Qt in English while the file's own strings still load.
 */
#include "core/lang/Msg.h"
#include "core/lang/QtStandardTranslation.h"
#include "core/program/ProgramState.h"
#include "core/program/StartUp.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Qt's own texts follow the language file: the standard buttons of a real message box, shown
// offscreen and closed by the test, speak the language of the shipped file chosen.

namespace {

// The three captions a case expects, compared field by field so a failure names the button.
struct ButtonTexts
{
    QString yes;
    QString no;
    QString cancel;
};

// Without the accelerator marks, which the themes add or leave out.
ButtonTexts shownButtonTexts()
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Tarsido"), QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    box.show();
    const auto text = [&](QMessageBox::StandardButton which) {
        return box.button(which)->text().remove(QLatin1Char('&'));
    };
    ButtonTexts texts{text(QMessageBox::Yes), text(QMessageBox::No), text(QMessageBox::Cancel)};
    box.close();
    return texts;
}

class QtStandardTextsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The macro names the folder of shipped language files; copying them in lets loadLanguage
        // find each one by its name, as it would in an installed program.
        const QDir shipped(QStringLiteral(TARSIDO_SHIPPED_LANGUAGES));
        ASSERT_TRUE(QDir().mkpath(m_state.languageFolder()));
        for (const QString &file : shipped.entryList({QStringLiteral("*.lng")}, QDir::Files))
            ASSERT_TRUE(QFile::copy(shipped.filePath(file), QDir(m_state.languageFolder()).filePath(file)));
    }
    // An empty name switches the Qt translation off, as the second test shows by getting "Yes"
    // back.
    void TearDown() override { m_state.qtTranslation.use(QString()); }

    // loadLanguage reports failure as a non-empty message. ASSERT inside this helper only leaves
    // the helper, so the calling test keeps running after a failed load.
    void startIn(const char *language)
    {
        m_state.settings.languageName = QString::fromLatin1(language);
        ASSERT_EQ(StartUp::loadLanguage(m_state), QString());
    }

    // Declared before m_state so the temporary folder exists when the state is built from its
    // path; swapping the two members would build the state on an empty path.
    QTemporaryDir m_dir;
    ProgramState m_state{m_dir.path()};
};

TEST_F(QtStandardTextsTest, TheStandardButtonsSpeakTheLanguageOfTheShippedFile)
{
    const struct
    {
        // The language file's name, and the locale its catalog is expected to report.
        const char *language;
        const char *locale;
        ButtonTexts buttons;
    } cases[] = {
        {"Italiano", "it", {QStringLiteral("Sì"), QStringLiteral("No"), QStringLiteral("Annulla")}},
        {"Deutsch", "de", {QStringLiteral("Ja"), QStringLiteral("Nein"), QStringLiteral("Abbrechen")}},
        {"Francais", "fr", {QStringLiteral("Oui"), QStringLiteral("Non"), QStringLiteral("Annuler")}},
        {"Espanol", "es", {QStringLiteral("Sí"), QStringLiteral("No"), QStringLiteral("Cancelar")}},
        {"English", "en", {QStringLiteral("Yes"), QStringLiteral("No"), QStringLiteral("Cancel")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        startIn(c.language);
        // The catalog reports the locale read from the file, and that locale is what picks Qt's
        // translation.
        EXPECT_EQ(m_state.catalog.localeName(), QString::fromLatin1(c.locale));
        const ButtonTexts shown = shownButtonTexts();
        EXPECT_EQ(shown.yes, c.buttons.yes);
        EXPECT_EQ(shown.no, c.buttons.no);
        EXPECT_EQ(shown.cancel, c.buttons.cancel);
    }
}

TEST_F(QtStandardTextsTest, SwitchingTheLanguageSwapsQtsTextsToo)
{
    startIn("Italiano");
    EXPECT_EQ(shownButtonTexts().yes, QStringLiteral("Sì"));
    // Switching straight from Italian to German checks that the earlier Qt translation is
    // replaced, not kept beside the new one.
    startIn("Deutsch");
    EXPECT_EQ(shownButtonTexts().yes, QStringLiteral("Ja")) << "the Italian catalog no longer answers";
    m_state.qtTranslation.use(QString());
    EXPECT_EQ(shownButtonTexts().yes, QStringLiteral("Yes"));
}

TEST_F(QtStandardTextsTest, AFileNamingNoLocaleOrAnUnknownOneLeavesQtEnglish)
{
    const struct
    {
        const char *name;
        QByteArray localeLine;
    } cases[] = {{"NoLocale", ""}, {"Klingon", "//LOCALE tlh\r\n"}, {"Escape", "//LOCALE ../../it\r\n"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QFile file(QDir(m_state.languageFolder()).filePath(QString::fromLatin1(c.name) + QStringLiteral(".lng")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // A minimal file: a version header, the optional locale line and a single string 0, all
        // with CR LF ends.
        file.write("//VERSION 1\r\n" + c.localeLine + "STR 0 = x\r\n");
        file.close();
        // Starting in Italian first puts Qt in Italian, so the test file must actively turn Qt
        // back to English rather than merely never changing it.
        startIn("Italiano");
        startIn(c.name);
        // The file's string 0 is the text of Msg::Begin, so the catalog itself still loads even
        // when its locale is refused.
        EXPECT_EQ(m_state.catalog.text(Msg::Begin), QStringLiteral("x"));
        EXPECT_EQ(shownButtonTexts().yes, QStringLiteral("Yes"));
        EXPECT_EQ(m_state.qtTranslation.localeInUse(), QString());
    }
}

} // namespace
