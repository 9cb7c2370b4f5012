/*
 * Tests the options dialog with the whole set of windows built over a temporary program folder,
 * using fake services for prompts, program runs, echo and HTTP. Helpers write language files and
 * the settings file, and start() then builds the state and the windows. Tests therefore write
 * their files first, then call start, then use open() or runOptions. The cases cover paging the
 * language list six to a page, flag pictures, changing the language through a yes-or-no question,
 * which settings OK and Cancel store, how the internet and update boxes enable each other, the
 * manual update check, and the main window's update timer.
 */
#include "gui/lang/OptionsDialog.h"
#include "core/lang/Msg.h"
#include "core/lang/VersionCheck.h"
#include "core/program/ProgramState.h"
#include "core/program/SettingsFile.h"
#include "core/seams/ProgramRunner.h"
#include "core/seams/Services.h"
#include "gui/config/NewConfigurationDialog.h"
#include "gui/main/AppWindows.h"
#include "gui/main/MainWindow.h"
#include "gui/widgets/PictureButton.h"
#include "support/FakeEchoClient.h"
#include "support/RecordingProgramRunner.h"
#include "support/WidgetLookup.h"

#include "support/HttpDoubles.h"
#include "support/ScriptedPrompts.h"
#include "support/TestFiles.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMap>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using Kind = ScriptedPrompts::Kind;

class OptionsDialogTest : public ::testing::Test
{
protected:
    // Hiding needs the windows, so it is skipped in tests that never call start.
    void TearDown() override
    {
        if (m_windows)
            dialog().hide();
        m_windows.reset();
    }

    QString languageFolder() const { return m_folder.path() + QStringLiteral("/LANGUAGE"); }

    // Writes a UTF-8 byte-order mark, then one CRLF line per entry in the form STR key = ¶value¶.
    // With no entries the file holds only the mark. Labels later read Inizio, not ¶Inizio¶, so the
    // marks are not part of the loaded text.
    void writeLanguage(const QString &fileName, const QMap<int, QString> &entries = {})
    {
        QByteArray bytes = "\xEF\xBB\xBF";
        for (auto it = entries.begin(); it != entries.end(); ++it)
            bytes += QStringLiteral("STR %1 = \u00B6%2\u00B6\r\n").arg(it.key()).arg(it.value()).toUtf8();
        writeFileBytes(languageFolder() + QLatin1Char('/') + fileName, bytes);
    }

    // All three helpers use SettingsFile::FileName in the program folder, the file whose flags
    // show up once start builds the state.
    void writeSettings(const ProgramSettings &settings)
    {
        SettingsFile::save(settings, m_folder.path() + QLatin1Char('/') + SettingsFile::FileName);
    }

    ProgramSettings storedSettings() const
    {
        return SettingsFile::read(m_folder.path() + QLatin1Char('/') + SettingsFile::FileName);
    }

    bool settingsFileExists() const
    {
        return QFile::exists(m_folder.path() + QLatin1Char('/') + SettingsFile::FileName);
    }

    // The windows are built over the state, so the state must exist first. Every test that uses
    // the dialog calls this after writing its files.
    void start()
    {
        m_state = std::make_unique<ProgramState>(m_folder.path());
        m_windows = std::make_unique<AppWindows>(*m_state, m_services);
    }

    // Shows the dialog without a modal loop, which runs prepareToShow as every opening does.
    OptionsDialog &open()
    {
        dialog().show();
        return dialog();
    }

    OptionsDialog &dialog() { return m_windows->optionsDialog(); }
    MainWindow &mainWindow() { return m_windows->main(); }

    // Opens the options from the main window's button as the user does; `inside` runs while the
    // dialog is up and must end it. The dialog is rejected afterwards in any case, so no failed
    // expectation can leave the test waiting on it.
    void runOptions(const std::function<void(OptionsDialog &)> &inside)
    {
        // singleShot 0 queues the body until the click below has opened the dialog's modal loop.
        // inside is copied into the lambda, so it stays alive for that later run.
        QTimer::singleShot(0, &mainWindow(), [this, inside] {
            inside(dialog());
            if (dialog().isVisible())
                dialog().reject();
        });
        QTest::mouseClick(widget<PictureButton>(mainWindow(), "optionsButton"), Qt::LeftButton);
    }

    // The picture and the name of language slot `slot`, 0 to 5.
    QLabel *flagLabel(int slot)
    {
        // Widgets are named from 1 while slots count from 0, so slot 0 is flagLabel1.
        return widget<QLabel>(dialog(), qPrintable(QStringLiteral("flagLabel%1").arg(slot + 1)));
    }
    QLabel *nameLabel(int slot)
    {
        return widget<QLabel>(dialog(), qPrintable(QStringLiteral("languageNameLabel%1").arg(slot + 1)));
    }
    // Clicks a language's name, as the user picks it.
    void chooseLanguage(int slot) { QTest::mouseClick(nameLabel(slot), Qt::LeftButton); }
    QString pageLine() { return widget<QLabel>(dialog(), "languagePageLabel")->text(); }
    QString selectedLine() { return widget<QLabel>(dialog(), "chooseLanguageLabel")->text(); }

    // Only visible slots are collected, so the empty slots on a last page are left out.
    QStringList slotNames()
    {
        QStringList names;
        for (int k = 0; k < LanguageList::SlotsPerPage; ++k) {
            if (nameLabel(k)->isVisible())
                names.append(nameLabel(k)->text());
        }
        return names;
    }

    // When the name is not on the current page, this adds a failure and returns -1.
    int slotOf(const QString &name)
    {
        for (int k = 0; k < LanguageList::SlotsPerPage; ++k) {
            if (nameLabel(k)->isVisible() && nameLabel(k)->text() == name)
                return k;
        }
        ADD_FAILURE() << name.toStdString() << " is not on the page";
        return -1;
    }

    QTemporaryDir m_folder;
    ScriptedPrompts m_prompts;
    RecordingProgramRunner m_runner;
    FakeHttpGet m_http;
    FakeEchoClient m_echo;
    // Services is built from the four fakes declared above it, which are therefore already built
    // when it is initialised.
    Services m_services{m_prompts, m_runner, m_echo, m_http};
    // Both stay null until start() runs.
    std::unique_ptr<ProgramState> m_state;
    std::unique_ptr<AppWindows> m_windows;
};

TEST_F(OptionsDialogTest, SevenLanguagesMakeTwoPages)
{
    const QStringList names = {"Alpha", "Bravo", "Charlie", "Delta", "Echo", "Foxtrot", "Golf"};
    // A file with no entries is enough to list a language, and its name is the file name without
    // .lng.
    for (const QString &name : names)
        writeLanguage(name + QStringLiteral(".lng"));
    start();
    OptionsDialog &options = open();

    // Six slots per page: seven languages give page 1 with the first six and page 2 with Golf
    // alone.
    EXPECT_EQ(slotNames(), names.mid(0, 6));
    EXPECT_EQ(widget<QLabel>(options, "languagePageLabel")->text(), QStringLiteral("Page 1 / 2"));
    EXPECT_FALSE(widget<PictureButton>(options, "previousButton")->isVisible());
    EXPECT_TRUE(widget<PictureButton>(options, "nextButton")->isVisible());

    widget<PictureButton>(options, "nextButton")->click();
    EXPECT_EQ(pageLine(), QStringLiteral("Page 2 / 2"));
    EXPECT_EQ(slotNames(), QStringList{"Golf"});
    EXPECT_TRUE(flagLabel(0)->isHidden() || flagLabel(0)->pixmap().isNull()); // no flag in the folder
    // On the last page, slots 1 to 5 hide both the picture and the name.
    for (int k = 1; k < 6; ++k)
        EXPECT_FALSE(flagLabel(k)->isVisible() || nameLabel(k)->isVisible()) << k;
    EXPECT_EQ(widget<QLabel>(options, "languagePageLabel")->text(), QStringLiteral("Page 2 / 2"));
    EXPECT_TRUE(widget<PictureButton>(options, "previousButton")->isVisible());
    EXPECT_FALSE(widget<PictureButton>(options, "nextButton")->isVisible());

    widget<PictureButton>(options, "nextButton")->click(); // past the last page: stays
    EXPECT_EQ(pageLine(), QStringLiteral("Page 2 / 2"));
    // Going back shows the same first six again.
    widget<PictureButton>(options, "previousButton")->click();
    EXPECT_EQ(pageLine(), QStringLiteral("Page 1 / 2"));
    EXPECT_EQ(slotNames(), names.mid(0, 6));
}

TEST_F(OptionsDialogTest, SixLanguagesMakeOnePageWithoutPageButtons)
{
    for (const char *name : {"A", "B", "C", "D", "E", "F"})
        writeLanguage(QString::fromLatin1(name) + QStringLiteral(".lng"));
    start();
    OptionsDialog &options = open();
    // Exactly six languages fill one page, so neither page button shows.
    EXPECT_EQ(slotNames().size(), 6);
    EXPECT_EQ(widget<QLabel>(options, "languagePageLabel")->text(), QStringLiteral("Page 1 / 1"));
    EXPECT_FALSE(widget<PictureButton>(options, "previousButton")->isVisible());
    EXPECT_FALSE(widget<PictureButton>(options, "nextButton")->isVisible());
}

TEST_F(OptionsDialogTest, NoLanguageFileLeavesOnlyTheNextButton)
{
    start();
    OptionsDialog &options = open();
    EXPECT_TRUE(slotNames().isEmpty());
    // With no files the line reads 1 / 0: the current page counts from 1 while the page count is
    // 0.
    EXPECT_EQ(widget<QLabel>(options, "languagePageLabel")->text(), QStringLiteral("Page 1 / 0"));
    EXPECT_FALSE(widget<PictureButton>(options, "previousButton")->isVisible());
    // Next stays visible, yet clicking it leaves the line at 1 / 0.
    EXPECT_TRUE(widget<PictureButton>(options, "nextButton")->isVisible());
    widget<PictureButton>(options, "nextButton")->click();
    EXPECT_EQ(pageLine(), QStringLiteral("Page 1 / 0"));
    chooseLanguage(0); // an empty slot asks nothing
}

TEST_F(OptionsDialogTest, ListsWritableLanguageFilesInCaseInsensitiveOrder)
{
    writeLanguage(QStringLiteral("english.lng"));
    writeLanguage(QStringLiteral("Italiano.lng"));
    writeLanguage(QStringLiteral("Deutsch.lng"));
    writeLanguage(QStringLiteral("Francais.lng"));
    // Shouting.LNG is not listed, so only the lower-case .lng extension counts.
    writeLanguage(QStringLiteral("Shouting.LNG"));
    writeLanguage(QStringLiteral("Notes.txt"));
    // A file with another extension and a folder named like a language file are both left out.
    QDir(languageFolder()).mkdir(QStringLiteral("Folder.lng"));
    // Read-only by its mode bits, although root may still write it.
    ASSERT_TRUE(QFile::setPermissions(languageFolder() + QStringLiteral("/Francais.lng"),
                                      QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    start();
    OptionsDialog &options = open();
    // The read-only Francais is left out. The rest are sorted ignoring case.
    EXPECT_EQ(slotNames(), (QStringList{"Deutsch", "english", "Italiano"}));
    // No language is stored, so the selected line names English, not the listed english.
    EXPECT_EQ(widget<QLabel>(options, "chooseLanguageLabel")->text(), QStringLiteral("Selected Language : English"));
}

// A 48 by 48 picture: off-white background with a 40 by 28 block of cloth colour from (4, 10) to
// (43, 37). So the centre (24, 24) is cloth and the corner (0, 47) is background.
QImage flagImage(QColor cloth)
{
    QImage image(48, 48, QImage::Format_RGB32);
    image.fill(QColor(248, 247, 237));
    for (int y = 10; y < 38; ++y) {
        for (int x = 4; x < 44; ++x)
            image.setPixelColor(x, y, cloth);
    }
    return image;
}

TEST_F(OptionsDialogTest, ShowsTheLanguagesFlagElseTheDefaultFlagElseNoPicture)
{
    for (const char *name : {"Own", "Plain", "Broken"})
        writeLanguage(QString::fromLatin1(name) + QStringLiteral(".lng"));
    // Own has a flag of its own and DefaultFlag.bmp serves the others. Broken.bmp begins like a
    // bitmap but cannot be read.
    ASSERT_TRUE(flagImage(Qt::red).save(languageFolder() + QStringLiteral("/Own.bmp"), "BMP"));
    ASSERT_TRUE(flagImage(Qt::blue).save(languageFolder() + QStringLiteral("/DefaultFlag.bmp"), "BMP"));
    writeFileBytes(languageFolder() + QStringLiteral("/Broken.bmp"), "BM this is no bitmap");
    start();
    OptionsDialog &options = open();

    const auto pictureOf = [&](const char *name) { return flagLabel(slotOf(QString::fromLatin1(name))); };
    ASSERT_TRUE(pictureOf("Own")->isVisible());
    const QImage own = pictureOf("Own")->pixmap().toImage();
    // The language's own red flag is shown, not the default.
    EXPECT_EQ(own.pixelColor(24, 24), QColor(Qt::red));
    EXPECT_EQ(own.pixelColor(0, 47).alpha(), 0) << "the background is left out";
    EXPECT_EQ(pictureOf("Plain")->pixmap().toImage().pixelColor(24, 24), QColor(Qt::blue));
    // An unreadable flag falls back to the default, as a missing one does.
    EXPECT_EQ(pictureOf("Broken")->pixmap().toImage().pixelColor(24, 24), QColor(Qt::blue));

    // Without the default picture a language without its own shows its name alone.
    options.hide();
    QFile::remove(languageFolder() + QStringLiteral("/DefaultFlag.bmp"));
    // Reopening reads the flags again, so the removed default is noticed.
    open();
    EXPECT_FALSE(pictureOf("Plain")->isVisible());
    EXPECT_FALSE(pictureOf("Broken")->isVisible());
    EXPECT_TRUE(nameLabel(slotOf(QStringLiteral("Plain")))->isVisible());
    // A language's own flag does not depend on the default.
    EXPECT_TRUE(pictureOf("Own")->isVisible());
}

// Entries by string number. Key 0 is the main window's intro text. Spaces at the ends are kept: 42
// followed by the name gives "Lingua selezionata : Italiano", and 43 followed by "1 / 1" gives
// "Pagina 1 / 1".
const QMap<int, QString> Italian = {
    {0, QStringLiteral("Inizio")},
    {25, QStringLiteral("Crea nuova configurazione")},
    {38, QStringLiteral("Opzioni del software")},
    {42, QStringLiteral("Lingua selezionata : ")},
    {43, QStringLiteral("Pagina ")},
    {54, QStringLiteral("Cambiare la lingua da ")},
    {55, QStringLiteral(" a ")},
};

TEST_F(OptionsDialogTest, AnsweringNoChangesNothing)
{
    writeLanguage(QStringLiteral("English.lng"));
    writeLanguage(QStringLiteral("Italiano.lng"), Italian);
    start();
    OptionsDialog &options = open();
    // Answers No to the single question that picking a language asks.
    m_prompts.expectQuestion(false);
    chooseLanguage(slotOf(QStringLiteral("Italiano")));

    // The question joins the current name and the picked one: from English to Italiano.
    EXPECT_EQ(m_prompts.texts(Kind::Question),
              QStringList{QStringLiteral("Do you want to change the Language from English to Italiano?")});
    // After No, the selected line, the state's texts and the main window all stay English.
    EXPECT_EQ(selectedLine(), QStringLiteral("Selected Language : English"));
    EXPECT_EQ(m_state->text(Msg::Begin), QStringLiteral("Begin"));
    EXPECT_EQ(widget<QLabel>(mainWindow(), "introLabel")->text(), QStringLiteral("Begin"));
    EXPECT_EQ(widget<QLabel>(options, "chooseLanguageLabel")->text(), QStringLiteral("Selected Language : English"));
}

TEST_F(OptionsDialogTest, YesSwitchesEveryWindowAtOnceButCancelKeepsTheStoredLanguage)
{
    writeLanguage(QStringLiteral("English.lng"));
    writeLanguage(QStringLiteral("Italiano.lng"), Italian);
    start();
    m_prompts.expectQuestion(true);
    // runOptions is used because Cancel has to end a real modal loop.
    runOptions([this](OptionsDialog &options) {
        chooseLanguage(slotOf(QStringLiteral("Italiano")));
        // Answering yes relabels the main window, the new-configuration dialog and the open
        // options dialog at once.
        EXPECT_EQ(widget<QLabel>(mainWindow(), "introLabel")->text(), QStringLiteral("Inizio"));
        EXPECT_EQ(m_windows->newConfigurationDialog().windowTitle(), QStringLiteral("Crea nuova configurazione"));
        EXPECT_EQ(options.windowTitle(), QStringLiteral("Opzioni del software"));
        EXPECT_EQ(widget<QLabel>(options, "chooseLanguageLabel")->text(),
                  QStringLiteral("Lingua selezionata : Italiano"));
        // retranslate put the page line back to page 1 of 1, in the new language.
        EXPECT_EQ(widget<QLabel>(options, "languagePageLabel")->text(), QStringLiteral("Pagina 1 / 1"));
        // Language names are file names and are not translated.
        EXPECT_EQ(nameLabel(slotOf(QStringLiteral("English")))->text(), QStringLiteral("English"));
        // The state keeps English as its language name while the dialog is still open.
        EXPECT_EQ(m_state->settings.languageName, QStringLiteral("English"));
        widget<PictureButton>(options, "cancelButton")->click();
    });

    EXPECT_EQ(widget<QLabel>(mainWindow(), "introLabel")->text(), QStringLiteral("Inizio"))
        << "the pick holds for this run";
    // After Cancel the state still names English, and no settings file has been written.
    EXPECT_EQ(m_state->settings.languageName, QStringLiteral("English"));
    EXPECT_FALSE(settingsFileExists()) << "Cancel writes nothing";
    // Closing the main window writes the settings file, still with English.
    mainWindow().close();
    ASSERT_TRUE(settingsFileExists());
    EXPECT_EQ(storedSettings().languageName, QStringLiteral("English"));

    // A fresh state and set of windows over the same folder read English back and start in
    // English.
    ProgramState nextState(m_folder.path());
    AppWindows nextStart(nextState, m_services);
    EXPECT_EQ(widget<QLabel>(nextStart.main(), "introLabel")->text(), QStringLiteral("Begin"));
}

TEST_F(OptionsDialogTest, OkKeepsThePickedLanguageForTheNextStart)
{
    writeLanguage(QStringLiteral("English.lng"));
    writeLanguage(QStringLiteral("Italiano.lng"), Italian);
    start();
    m_prompts.expectQuestion(true);
    runOptions([this](OptionsDialog &options) {
        chooseLanguage(slotOf(QStringLiteral("Italiano")));
        widget<PictureButton>(options, "okButton")->click();
    });
    // OK both sets the state's language name and writes it to the settings file.
    EXPECT_EQ(m_state->settings.languageName, QStringLiteral("Italiano"));
    EXPECT_EQ(storedSettings().languageName, QStringLiteral("Italiano"));

    ProgramState nextState(m_folder.path());
    AppWindows nextStart(nextState, m_services);
    // The next start loads the picked language.
    EXPECT_EQ(widget<QLabel>(nextStart.main(), "introLabel")->text(), QStringLiteral("Inizio"));
}

TEST_F(OptionsDialogTest, PickingALanguageWhoseFileIsGoneShowsEnglish)
{
    writeLanguage(QStringLiteral("Italiano.lng"), Italian);
    writeLanguage(QStringLiteral("Deutsch.lng"), {{0, QStringLiteral("Anfang")}});
    ProgramSettings settings;
    settings.languageName = QStringLiteral("Italiano");
    // The program starts in Italian from the stored settings.
    writeSettings(settings);
    start();
    OptionsDialog &options = open();
    ASSERT_EQ(widget<QLabel>(mainWindow(), "introLabel")->text(), QStringLiteral("Inizio"));
    // Deutsch is listed when the dialog opens, and its file is removed before it is picked.
    QFile::remove(languageFolder() + QStringLiteral("/Deutsch.lng"));
    m_prompts.expectQuestion(true);
    chooseLanguage(slotOf(QStringLiteral("Deutsch")));

    // The switch still goes ahead, with no texts found. The windows show the built-in English, and
    // the selected line names English rather than Deutsch.
    EXPECT_EQ(widget<QLabel>(mainWindow(), "introLabel")->text(), QStringLiteral("Begin"));
    EXPECT_EQ(selectedLine(), QStringLiteral("Selected Language : English"));
    EXPECT_EQ(widget<QLabel>(options, "chooseLanguageLabel")->text(), QStringLiteral("Selected Language : English"));
    // Without OK, the state keeps Italiano as its language name.
    EXPECT_EQ(m_state->settings.languageName, QStringLiteral("Italiano"));
}

TEST_F(OptionsDialogTest, ALanguageFileThatCannotBeReadKeepsTheLanguageInUse)
{
    writeLanguage(QStringLiteral("Italiano.lng"), Italian);
    // A listed language file whose reading fails, even for root: reading /proc/self/mem at offset
    // 0 gives an input/output error.
    ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), languageFolder() + QStringLiteral("/Unreadable.lng")));
    {
        QFile probe(languageFolder() + QStringLiteral("/Unreadable.lng"));
        // Skips unless the link opens but reading it fails. The comma expression reads everything,
        // then asks whether no error occurred.
        if (!probe.open(QIODevice::ReadOnly) || (probe.readAll(), probe.error() == QFileDevice::NoError))
            GTEST_SKIP() << "no file here fails to read";
    }
    ProgramSettings settings;
    settings.languageName = QStringLiteral("Italiano");
    writeSettings(settings);
    start();
    open();
    // Yes to the question, then exactly one failure prompt for the read error.
    m_prompts.expectQuestion(true).expect(Kind::Failure);
    chooseLanguage(slotOf(QStringLiteral("Unreadable")));

    ASSERT_EQ(m_prompts.texts(Kind::Failure).size(), 1);
    // The failure message names the file that could not be read.
    EXPECT_TRUE(m_prompts.texts(Kind::Failure).first().contains(QStringLiteral("Unreadable.lng")));
    // The selected line, the main window and the state all stay with Italian.
    EXPECT_EQ(selectedLine(), QStringLiteral("Lingua selezionata : Italiano"));
    EXPECT_EQ(widget<QLabel>(mainWindow(), "introLabel")->text(), QStringLiteral("Inizio"));
    EXPECT_EQ(m_state->settings.languageName, QStringLiteral("Italiano"));
}

// One case: the two box states set, then whether the update box and the check button should be
// enabled.
struct CheckBoxCase
{
    bool internet;
    bool update;
    bool updateEnabled;
    bool checkButtonEnabled;
};

TEST_F(OptionsDialogTest, TheUpdateBoxAndTheCheckButtonFollowTheBoxesAbove)
{
    start();
    OptionsDialog &options = open();
    // The update box is enabled by the internet box alone. The check button needs both boxes
    // ticked.
    const CheckBoxCase cases[] = {
        {false, false, false, false},
        {false, true, false, false},
        {true, false, true, false},
        {true, true, true, true},
    };
    for (const CheckBoxCase &c : cases) {
        widget<QCheckBox>(options, "internetCheck")->setChecked(c.internet);
        widget<QCheckBox>(options, "updateCheck")->setChecked(c.update);
        EXPECT_EQ(widget<QCheckBox>(options, "updateCheck")->isEnabled(), c.updateEnabled) << c.internet << c.update;
        EXPECT_EQ(widget<PictureButton>(options, "checkUpdateButton")->isEnabled(), c.checkButtonEnabled)
            << c.internet << c.update;
        EXPECT_EQ(widget<QCheckBox>(options, "updateCheck")->isChecked(), c.update) << "disabling keeps the check";
    }
}

TEST_F(OptionsDialogTest, OpeningShowsTheStoredFlagsOnTheLanguageTab)
{
    ProgramSettings settings;
    settings.internetEnabled = true;
    settings.updateCheckEnabled = true;
    settings.autoSizeOnDoubleClick = true;
    writeSettings(settings);
    start();
    OptionsDialog &options = open();
    // The dialog opens on the language tab.
    EXPECT_EQ(widget<QTabWidget>(options, "tabs")->currentWidget(), widget<QWidget>(options, "languageTab"));
    EXPECT_TRUE(widget<QCheckBox>(options, "internetCheck")->isChecked());
    EXPECT_TRUE(widget<QCheckBox>(options, "updateCheck")->isChecked());
    // The stored settings leave the jump flag unset, so its box is unticked.
    EXPECT_FALSE(widget<QCheckBox>(options, "jumpFieldTablesCheck")->isChecked());
    EXPECT_TRUE(widget<QCheckBox>(options, "autoSizeCheck")->isChecked());
    EXPECT_TRUE(widget<PictureButton>(options, "checkUpdateButton")->isEnabled());
    // The link stays hidden until a check has been made.
    EXPECT_TRUE(widget<QLabel>(options, "checkUpdateLink")->isHidden());
    EXPECT_EQ(widget<QTabWidget>(options, "tabs")->tabText(0), QStringLiteral("Language"));
    EXPECT_EQ(widget<QTabWidget>(options, "tabs")->tabText(1), QStringLiteral("Connection Options"));
    EXPECT_EQ(widget<QTabWidget>(options, "tabs")->tabText(2), QStringLiteral("Software Settings"));
}

TEST_F(OptionsDialogTest, OkStoresTheFlagsAndSwitchesTheTimerOffWhenTheCheckIsOff)
{
    ProgramSettings settings;
    settings.internetEnabled = true;
    settings.updateCheckEnabled = true;
    writeSettings(settings);
    start();
    // With internet and the update check both stored on, start runs the version-check timer.
    ASSERT_TRUE(mainWindow().versionCheckTimer().isActive());
    runOptions([](OptionsDialog &options) {
        widget<QCheckBox>(options, "updateCheck")->setChecked(false);
        widget<QCheckBox>(options, "jumpFieldTablesCheck")->setChecked(true);
        widget<PictureButton>(options, "okButton")->click();
    });
    // Storing the update check as off stops the running timer.
    EXPECT_FALSE(mainWindow().versionCheckTimer().isActive());
    const ProgramSettings stored = storedSettings();
    EXPECT_TRUE(stored.internetEnabled);
    EXPECT_FALSE(stored.updateCheckEnabled);
    EXPECT_TRUE(stored.jumpFieldTables);
    // Flags the test did not touch keep their stored values, and the language is stored as
    // English.
    EXPECT_FALSE(stored.autoSizeOnDoubleClick);
    EXPECT_EQ(stored.languageName, QStringLiteral("English"));
}

TEST_F(OptionsDialogTest, OkStoresTheUpdateFlagEvenWhileItsBoxIsDisabled)
{
    start();
    ASSERT_FALSE(mainWindow().versionCheckTimer().isActive());
    runOptions([](OptionsDialog &options) {
        widget<QCheckBox>(options, "internetCheck")->setChecked(true);
        widget<QCheckBox>(options, "updateCheck")->setChecked(true);
        // Unticking internet disables the update box but leaves its tick.
        widget<QCheckBox>(options, "internetCheck")->setChecked(false);
        widget<PictureButton>(options, "okButton")->click();
    });
    // OK stores the update flag as ticked even though its box is disabled. With internet off, the
    // timer stays off.
    EXPECT_FALSE(m_state->settings.internetEnabled);
    EXPECT_TRUE(m_state->settings.updateCheckEnabled);
    EXPECT_FALSE(mainWindow().versionCheckTimer().isActive());

    runOptions([](OptionsDialog &options) {
        // Turning internet on alone later starts the timer, because the update flag is already
        // stored.
        widget<QCheckBox>(options, "internetCheck")->setChecked(true);
        widget<PictureButton>(options, "okButton")->click();
    });
    EXPECT_TRUE(mainWindow().versionCheckTimer().isActive());
    // The first check is set 60000 ms, one minute, ahead.
    EXPECT_EQ(mainWindow().versionCheckTimer().interval(), 60000);
}

TEST_F(OptionsDialogTest, CancelChangesNoSetting)
{
    start();
    const ProgramSettings before = m_state->settings;
    runOptions([](OptionsDialog &options) {
        widget<QCheckBox>(options, "internetCheck")->setChecked(true);
        widget<QCheckBox>(options, "updateCheck")->setChecked(true);
        widget<PictureButton>(options, "cancelButton")->click();
    });
    // Cancel leaves the settings equal to those at start, leaves the timer off and writes no
    // settings file.
    EXPECT_TRUE(m_state->settings == before);
    EXPECT_FALSE(mainWindow().versionCheckTimer().isActive());
    EXPECT_FALSE(settingsFileExists());
}

TEST_F(OptionsDialogTest, CheckButtonShowsTheLinkOrNoUpdate)
{
    start();
    OptionsDialog &options = open();
    // The check button works only with both boxes ticked.
    widget<QCheckBox>(options, "internetCheck")->click();
    widget<QCheckBox>(options, "updateCheck")->click();
    // One scripted reply per check: the first reports a version the program treats as newer, the
    // second one it does not.
    m_http.reply(QStringLiteral("VER. 1.002")).reply(QStringLiteral("VER. 1.000"));

    widget<PictureButton>(options, "checkUpdateButton")->click();
    EXPECT_FALSE(widget<QLabel>(options, "checkUpdateLink")->isHidden());
    // The link is rich text, so the label shows its caption as a link.
    EXPECT_EQ(widget<QLabel>(options, "checkUpdateLink")->textFormat(), Qt::RichText);
    EXPECT_EQ(widget<QLabel>(options, "checkUpdateLink")->text(),
              VersionCheck::downloadLinkCaption(m_state->text(Msg::OptionsNewVersionAvailable)));
    m_prompts.expect(Kind::OpenUrl);
    // Emitting linkActivated stands for a click on the link; the program asks the prompts to open
    // the download page.
    emit widget<QLabel>(options, "checkUpdateLink")->linkActivated(VersionCheck::downloadPageUrl());
    EXPECT_EQ(m_prompts.texts(Kind::OpenUrl), QStringList{VersionCheck::downloadPageUrl()});

    widget<PictureButton>(options, "checkUpdateButton")->click();
    // With no update, the label switches to plain text.
    EXPECT_EQ(widget<QLabel>(options, "checkUpdateLink")->textFormat(), Qt::PlainText);
    EXPECT_EQ(widget<QLabel>(options, "checkUpdateLink")->text(), QStringLiteral("No Update Available"));
    EXPECT_FALSE(widget<QLabel>(options, "checkUpdateLink")->isHidden());

    options.hide();
    open();
    EXPECT_TRUE(widget<QLabel>(options, "checkUpdateLink")->isHidden()) << "hidden whenever the dialog opens";
}

TEST_F(OptionsDialogTest, TheTimerChecksAndComesBackEveryTwoHoursWhateverTheOutcome)
{
    start();
    MainWindow &main = mainWindow();
    // The first check comes one minute after start.
    EXPECT_EQ(main.versionCheckTimer().interval(), 60000);
    // A newer-version reply, then a failed request.
    m_http.reply(QStringLiteral("VER. 1.002")).fail();

    main.checkForUpdate();
    EXPECT_FALSE(widget<QLabel>(main, "updateLink")->isHidden());
    EXPECT_EQ(widget<QLabel>(main, "updateLink")->text(),
              VersionCheck::downloadLinkCaption(QStringLiteral("New Version Available. Click Here for more Details")));
    EXPECT_TRUE(main.versionCheckTimer().isActive());
    // After a check the timer comes back every 7200000 ms, two hours.
    EXPECT_EQ(main.versionCheckTimer().interval(), 7200000);
    m_prompts.expect(Kind::OpenUrl);
    emit widget<QLabel>(main, "updateLink")->linkActivated(VersionCheck::downloadPageUrl());
    EXPECT_EQ(m_prompts.texts(Kind::OpenUrl), QStringList{VersionCheck::downloadPageUrl()});

    main.checkForUpdate();
    // A failed request hides the link and still rearms the two-hour timer.
    EXPECT_TRUE(widget<QLabel>(main, "updateLink")->isHidden());
    EXPECT_TRUE(main.versionCheckTimer().isActive());
    EXPECT_EQ(main.versionCheckTimer().interval(), 7200000);
    // Both calls each made one request.
    EXPECT_EQ(m_http.urls().size(), 2);
}

TEST_F(OptionsDialogTest, SwitchingTheCheckOnAgainKeepsARunningCountdown)
{
    ProgramSettings settings;
    settings.internetEnabled = true;
    settings.updateCheckEnabled = true;
    writeSettings(settings);
    start();
    QTimer &timer = mainWindow().versionCheckTimer();
    ASSERT_TRUE(timer.isActive());
    // A coarse timer may round its remaining time up; a precise one shows the countdown as it is.
    timer.stop();
    timer.setTimerType(Qt::PreciseTimer);
    timer.start();
    // After 100 ms a countdown left running shows at most 60000 - 90 ms, which allows 10 ms of
    // slack. A restarted timer would show about 60000.
    QThread::msleep(100);
    // With the check still on, applyUpdateTimer leaves the running timer as it is.
    mainWindow().applyUpdateTimer();
    EXPECT_TRUE(timer.isActive());
    EXPECT_LE(timer.remainingTime(), 60000 - 90);
}

} // namespace
