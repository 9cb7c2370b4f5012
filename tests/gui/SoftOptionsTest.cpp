/*
 * Drives the software-options dialog and the main window over a temporary program folder. Each
 * test writes its LANGUAGE subfolder and settings file before start() builds ProgramState and
 * AppWindows from them. The fixture's doubles handle prompts, program starts, the echo client and
 * HTTP, and each test scripts the answers to the questions and failures it expects. The tests
 * cover paging of language slots, which files are listed, flag pictures, and switching language
 * through the confirm prompt. They also cover how OK and Cancel treat the stored settings and the
 * main window's update timer, and the update check's link labels.
 */
#include "app/AppWindows.h"
#include "app/PictureButton.h"
#include "app/ProgramState.h"
#include "app/SettingsFile.h"
#include "app/UTarsidoFirmWare.h"
#include "config/UNew_Project.h"
#include "lang/USoftOptions.h"
#include "lang/VersionCheck.h"
#include "platform/ProgramRunner.h"
#include "platform/Services.h"
#include "support/FakeEchoClient.h"
#include "support/RecordingProgramRunner.h"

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
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using Kind = ScriptedPrompts::Kind;

// Owns one test's folder and doubles. m_state and m_windows are built only by start(), so a test
// can lay out files first, and every helper that reaches the dialog needs start() to have run.
class SoftOptionsTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // Tests that never called start() have no windows, so hiding is skipped for them.
        if (m_windows)
            dialog().hide();
        // Resetting here destroys the windows while the fixture's state and doubles they were
        // given still exist.
        m_windows.reset();
    }

    // All language files for a test go in this subfolder of the temporary program folder.
    QString languageFolder() const { return m_folder.path() + QStringLiteral("/LANGUAGE"); }

    void writeLanguage(const QString &fileName, const QMap<int, QString> &entries = {})
    {
        // Every file opens with the same three leading bytes, followed by one line per entry. With
        // no entries the file holds only those bytes, which is still enough for it to be listed.
        QByteArray bytes = "\xEF\xBB\xBF";
        for (auto it = entries.begin(); it != entries.end(); ++it)
            bytes += QStringLiteral("STR %1 = \u00B6%2\u00B6\r\n").arg(it.key()).arg(it.value()).toUtf8();
        writeFileBytes(languageFolder() + QLatin1Char('/') + fileName, bytes);
    }

    void writeSettings(const ProgramSettings &settings)
    {
        // Settings go in the folder root under SettingsFile::FileName, where a ProgramState built
        // later over the same folder finds them.
        SettingsFile::save(settings, m_folder.path() + QLatin1Char('/') + SettingsFile::FileName);
    }

    ProgramSettings storedSettings() const
    {
        // Reads back what was saved on disk, which can differ from the in-memory
        // m_state->settings.
        return SettingsFile::read(m_folder.path() + QLatin1Char('/') + SettingsFile::FileName);
    }

    bool settingsFileExists() const
    {
        // Lets a test show that a step wrote no settings file at all.
        return QFile::exists(m_folder.path() + QLatin1Char('/') + SettingsFile::FileName);
    }

    void start()
    {
        // Builds the state and then the windows from whatever the folder holds at this moment, so
        // files written afterwards go unseen until the dialog reloads them.
        m_state = std::make_unique<ProgramState>(m_folder.path());
        m_windows = std::make_unique<AppWindows>(*m_state, m_services);
    }

    // Shows the dialog without a modal loop, which runs FormShow as every opening does.
    TFSoftOptions &open()
    {
        // show() rather than exec() leaves control with the test. Every show refreshes the dialog,
        // which the reopening tests rely on.
        dialog().show();
        return dialog();
    }

    // Both accessors need start() to have built the windows.
    TFSoftOptions &dialog() { return m_windows->softOptions(); }
    TFTarsidoFirmWare &mainWindow() { return m_windows->main(); }

    // Opens the options from the main window's button as the user does; `inside` runs while the
    // dialog is up and must end it. The dialog is rejected afterwards in any case, so no failed
    // expectation can leave the test waiting on it.
    void runOptions(const std::function<void(TFSoftOptions &)> &inside)
    {
        // The zero-delay timer fires only once the modal loop started by the button is running, so
        // `inside` acts on the open dialog. The trailing reject ends that loop if `inside` did
        // not.
        QTimer::singleShot(0, &mainWindow(), [this, inside] {
            inside(dialog());
            if (dialog().isVisible())
                dialog().reject();
        });
        // Returns only after the dialog's loop has ended, so the checks after runOptions see the
        // outcome of OK or Cancel.
        mainWindow().Btn_Click(mainWindow().Btn_Opz);
    }

    QStringList slotNames()
    {
        QStringList names;
        // Hidden labels are the empty slots of the current page, so only visible ones count. This
        // needs the dialog to be shown.
        for (QLabel *label : dialog().L_L) {
            if (label->isVisible())
                names.append(label->text());
        }
        return names;
    }

    // Finds a language's slot on the current page by its visible label text.
    int slotOf(const QString &name)
    {
        for (int k = 0; k < LanguageList::SlotsPerPage; ++k) {
            if (dialog().L_L[k]->isVisible() && dialog().L_L[k]->text() == name)
                return k;
        }
        // ADD_FAILURE records the miss without ending the test, and the caller gets -1.
        ADD_FAILURE() << name.toStdString() << " is not on the page";
        return -1;
    }

    QTemporaryDir m_folder;
    ScriptedPrompts m_prompts;
    RecordingProgramRunner m_runner;
    FakeHttpGet m_http;
    FakeEchoClient m_echo;
    Services m_services{m_prompts, m_runner, m_echo, m_http};
    std::unique_ptr<ProgramState> m_state;
    std::unique_ptr<AppWindows> m_windows;
};

// A page holds six slots. Seven files give page 1 with the first six names in order and page 2
// with Golf alone in slot 0 and slots 1 to 5 hidden.
TEST_F(SoftOptionsTest, SevenLanguagesMakeTwoPages)
{
    const QStringList names = {"Alpha", "Bravo", "Charlie", "Delta", "Echo", "Foxtrot", "Golf"};
    for (const QString &name : names)
        writeLanguage(name + QStringLiteral(".lng"));
    start();
    TFSoftOptions &options = open();

    EXPECT_EQ(options.SL_Languages.size(), 7);
    EXPECT_EQ(slotNames(), names.mid(0, 6));
    EXPECT_EQ(options.L_Page_Lang->text(), QStringLiteral("Page 1 / 2"));
    EXPECT_FALSE(options.Btn_Prev->isVisible());
    EXPECT_TRUE(options.Btn_Next->isVisible());

    options.Btn_Next->click();
    EXPECT_EQ(options.Show_Page, 2);
    EXPECT_EQ(slotNames(), QStringList{"Golf"});
    // Golf has no picture of its own and the folder has no default flag, so its picture slot is
    // either hidden or empty.
    EXPECT_TRUE(options.I_L[0]->isHidden() || options.I_L[0]->pixmap().isNull()); // no flag in the folder
    for (int k = 1; k < 6; ++k)
        EXPECT_FALSE(options.I_L[k]->isVisible() || options.L_L[k]->isVisible()) << k;
    EXPECT_EQ(options.L_Page_Lang->text(), QStringLiteral("Page 2 / 2"));
    EXPECT_TRUE(options.Btn_Prev->isVisible());
    EXPECT_FALSE(options.Btn_Next->isVisible());

    // The handler is called directly because Next is hidden on the last page. The page stays at 2.
    options.Btn_NextClick(options.Btn_Next); // past the last page: stays
    EXPECT_EQ(options.Show_Page, 2);
    options.Btn_Prev->click();
    EXPECT_EQ(options.Show_Page, 1);
    EXPECT_EQ(slotNames(), names.mid(0, 6));
}

TEST_F(SoftOptionsTest, SixLanguagesMakeOnePageWithoutPageButtons)
{
    for (const char *name : {"A", "B", "C", "D", "E", "F"})
        writeLanguage(QString::fromLatin1(name) + QStringLiteral(".lng"));
    start();
    TFSoftOptions &options = open();
    EXPECT_EQ(slotNames().size(), 6);
    EXPECT_EQ(options.L_Page_Lang->text(), QStringLiteral("Page 1 / 1"));
    EXPECT_FALSE(options.Btn_Prev->isVisible());
    EXPECT_FALSE(options.Btn_Next->isVisible());
}

// With no files the page count reads 0, yet Next stays visible, and clicking it leaves the page at
// 1.
TEST_F(SoftOptionsTest, NoLanguageFileLeavesOnlyTheNextButton)
{
    start();
    TFSoftOptions &options = open();
    EXPECT_TRUE(slotNames().isEmpty());
    EXPECT_EQ(options.L_Page_Lang->text(), QStringLiteral("Page 1 / 0"));
    EXPECT_FALSE(options.Btn_Prev->isVisible());
    EXPECT_TRUE(options.Btn_Next->isVisible());
    options.Btn_Next->click();
    EXPECT_EQ(options.Show_Page, 1);
    // Slot 0 holds no language, so the click raises no question.
    options.LangClick(0); // an empty slot asks nothing
}

// Only regular files ending exactly in .lng are listed, and only writable ones. Sorting ignores
// case, so english falls between Deutsch and Italiano.
TEST_F(SoftOptionsTest, ListsWritableLanguageFilesInCaseInsensitiveOrder)
{
    writeLanguage(QStringLiteral("english.lng"));
    writeLanguage(QStringLiteral("Italiano.lng"));
    writeLanguage(QStringLiteral("Deutsch.lng"));
    writeLanguage(QStringLiteral("Francais.lng"));
    writeLanguage(QStringLiteral("Shouting.LNG"));
    writeLanguage(QStringLiteral("Notes.txt"));
    // A folder with a language-like name is left out of the list.
    QDir(languageFolder()).mkdir(QStringLiteral("Folder.lng"));
    // Read-only by its mode bits, although root may still write it.
    ASSERT_TRUE(QFile::setPermissions(languageFolder() + QStringLiteral("/Francais.lng"),
                                      QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    start();
    TFSoftOptions &options = open();
    EXPECT_EQ(options.SL_Languages, (QStringList{"Deutsch.lng", "english.lng", "Italiano.lng"}));
    EXPECT_EQ(slotNames(), (QStringList{"Deutsch", "english", "Italiano"}));
    // With no stored settings the selected language reads English, capitalised, although the only
    // such file is english.lng.
    EXPECT_EQ(options.L_Sel_Lang->text(), QStringLiteral("Selected Language : English"));
}

QImage flagImage(QColor cloth)
{
    // Draws a 48 by 48 flag: the background colour fills the whole image and the cloth covers x 4
    // to 43 and y 10 to 37. So the centre (24, 24) shows the cloth and the corner (0, 47) shows
    // the background.
    QImage image(48, 48, QImage::Format_RGB32);
    image.fill(QColor(248, 247, 237));
    for (int y = 10; y < 38; ++y) {
        for (int x = 4; x < 44; ++x)
            image.setPixelColor(x, y, cloth);
    }
    return image;
}

// Own has its own picture. Plain has none and Broken's file is not a readable bitmap, so both fall
// back to DefaultFlag.bmp, which is blue at the centre.
TEST_F(SoftOptionsTest, ShowsTheLanguagesFlagElseTheDefaultFlagElseNoPicture)
{
    for (const char *name : {"Own", "Plain", "Broken"})
        writeLanguage(QString::fromLatin1(name) + QStringLiteral(".lng"));
    ASSERT_TRUE(flagImage(Qt::red).save(languageFolder() + QStringLiteral("/Own.bmp"), "BMP"));
    ASSERT_TRUE(flagImage(Qt::blue).save(languageFolder() + QStringLiteral("/DefaultFlag.bmp"), "BMP"));
    writeFileBytes(languageFolder() + QStringLiteral("/Broken.bmp"), "BM this is no bitmap");
    start();
    TFSoftOptions &options = open();

    const auto pictureOf = [&](const char *name) { return options.I_L[slotOf(QString::fromLatin1(name))]; };
    ASSERT_TRUE(pictureOf("Own")->isVisible());
    const QImage own = pictureOf("Own")->pixmap().toImage();
    EXPECT_EQ(own.pixelColor(24, 24), QColor(Qt::red));
    // The corner keeps the background colour in the file, yet it shows as transparent in the slot.
    EXPECT_EQ(own.pixelColor(0, 47).alpha(), 0) << "the background is left out";
    EXPECT_EQ(pictureOf("Plain")->pixmap().toImage().pixelColor(24, 24), QColor(Qt::blue));
    EXPECT_EQ(pictureOf("Broken")->pixmap().toImage().pixelColor(24, 24), QColor(Qt::blue));

    // Without the default picture a language without its own shows its name alone.
    options.hide();
    // After the default picture is removed, reopening reloads the flags. Plain and Broken lose
    // their pictures but keep their name labels.
    QFile::remove(languageFolder() + QStringLiteral("/DefaultFlag.bmp"));
    open();
    EXPECT_FALSE(pictureOf("Plain")->isVisible());
    EXPECT_FALSE(pictureOf("Broken")->isVisible());
    EXPECT_TRUE(options.L_L[slotOf(QStringLiteral("Plain"))]->isVisible());
    EXPECT_TRUE(pictureOf("Own")->isVisible());
}

// Italiano's translated entries, keyed by the numbers the program looks its texts up by. The tests
// compare window texts against the entries for 0, 25, 38, 42 and 43.
const QMap<int, QString> Italian = {
    {0, QStringLiteral("Inizio")},
    {25, QStringLiteral("Crea nuova configurazione")},
    {38, QStringLiteral("Opzioni del software")},
    {42, QStringLiteral("Lingua selezionata : ")},
    {43, QStringLiteral("Pagina ")},
    {54, QStringLiteral("Cambiare la lingua da ")},
    {55, QStringLiteral(" a ")},
};

// Answering no leaves the language in use, the state's text 0 and every label as they were.
TEST_F(SoftOptionsTest, AnsweringNoChangesNothing)
{
    writeLanguage(QStringLiteral("English.lng"));
    writeLanguage(QStringLiteral("Italiano.lng"), Italian);
    start();
    TFSoftOptions &options = open();
    // The answer is queued before LangClick, which asks its question during the call.
    m_prompts.expectQuestion(false);
    options.LangClick(slotOf(QStringLiteral("Italiano")));

    EXPECT_EQ(m_prompts.texts(Kind::Question),
              QStringList{QStringLiteral("Do you want to change the Language from English to Italiano?")});
    EXPECT_EQ(options.Language_In_Use, QStringLiteral("English"));
    EXPECT_EQ(m_state->text(0), QStringLiteral("Begin"));
    EXPECT_EQ(mainWindow().L_Begin->text(), QStringLiteral("Begin"));
    EXPECT_EQ(options.L_Sel_Lang->text(), QStringLiteral("Selected Language : English"));
}

// Yes retranslates every window while the dialog is still open, but settings.LanguageName stays
// English until OK. Cancel therefore keeps the new texts for this run yet stores English, which a
// fresh start then shows.
TEST_F(SoftOptionsTest, YesSwitchesEveryWindowAtOnceButCancelKeepsTheStoredLanguage)
{
    writeLanguage(QStringLiteral("English.lng"));
    writeLanguage(QStringLiteral("Italiano.lng"), Italian);
    start();
    m_prompts.expectQuestion(true);
    runOptions([this](TFSoftOptions &options) {
        options.LangClick(slotOf(QStringLiteral("Italiano")));
        EXPECT_EQ(mainWindow().L_Begin->text(), QStringLiteral("Inizio"));
        EXPECT_EQ(m_windows->newProject().windowTitle(), QStringLiteral("Crea nuova configurazione"));
        EXPECT_EQ(options.windowTitle(), QStringLiteral("Opzioni del software"));
        EXPECT_EQ(options.L_Sel_Lang->text(), QStringLiteral("Lingua selezionata : Italiano"));
        // Set_Lang put the page line back to page 1 of 1, in the new language.
        EXPECT_EQ(options.L_Page_Lang->text(), QStringLiteral("Pagina 1 / 1"));
        // Slot labels are language file names, so they stay the same in every language.
        EXPECT_EQ(options.L_L[slotOf(QStringLiteral("English"))]->text(), QStringLiteral("English"));
        EXPECT_EQ(m_state->settings.LanguageName, QStringLiteral("English"));
        options.Btn_Cancel->click();
    });

    EXPECT_EQ(mainWindow().L_Begin->text(), QStringLiteral("Inizio")) << "the pick holds for this run";
    EXPECT_EQ(m_state->settings.LanguageName, QStringLiteral("English"));
    EXPECT_FALSE(settingsFileExists()) << "Cancel writes nothing";
    // Closing the main window writes the settings file, still holding English.
    mainWindow().close();
    ASSERT_TRUE(settingsFileExists());
    EXPECT_EQ(storedSettings().LanguageName, QStringLiteral("English"));

    // A second state and window set over the same folder stands for the next start.
    ProgramState nextState(m_folder.path());
    AppWindows nextStart(nextState, m_services);
    EXPECT_EQ(nextStart.main().L_Begin->text(), QStringLiteral("Begin"));
}

// OK copies the picked language into the settings and saves them, so a fresh start comes up in
// Italian.
TEST_F(SoftOptionsTest, OkKeepsThePickedLanguageForTheNextStart)
{
    writeLanguage(QStringLiteral("English.lng"));
    writeLanguage(QStringLiteral("Italiano.lng"), Italian);
    start();
    m_prompts.expectQuestion(true);
    runOptions([this](TFSoftOptions &options) {
        options.LangClick(slotOf(QStringLiteral("Italiano")));
        options.Btn_OK->click();
    });
    EXPECT_EQ(m_state->settings.LanguageName, QStringLiteral("Italiano"));
    EXPECT_EQ(storedSettings().LanguageName, QStringLiteral("Italiano"));

    ProgramState nextState(m_folder.path());
    AppWindows nextStart(nextState, m_services);
    EXPECT_EQ(nextStart.main().L_Begin->text(), QStringLiteral("Inizio"));
}

// Deutsch is listed when the dialog opens, but its file is deleted before it is picked. The switch
// then falls back to English texts while the stored language stays Italiano.
TEST_F(SoftOptionsTest, PickingALanguageWhoseFileIsGoneShowsEnglish)
{
    writeLanguage(QStringLiteral("Italiano.lng"), Italian);
    writeLanguage(QStringLiteral("Deutsch.lng"), {{0, QStringLiteral("Anfang")}});
    ProgramSettings settings;
    settings.LanguageName = QStringLiteral("Italiano");
    writeSettings(settings);
    start();
    TFSoftOptions &options = open();
    ASSERT_EQ(mainWindow().L_Begin->text(), QStringLiteral("Inizio"));
    QFile::remove(languageFolder() + QStringLiteral("/Deutsch.lng"));
    m_prompts.expectQuestion(true);
    options.LangClick(slotOf(QStringLiteral("Deutsch")));

    EXPECT_EQ(mainWindow().L_Begin->text(), QStringLiteral("Begin"));
    EXPECT_EQ(options.Language_In_Use, QStringLiteral("English"));
    EXPECT_EQ(options.L_Sel_Lang->text(), QStringLiteral("Selected Language : English"));
    EXPECT_EQ(m_state->settings.LanguageName, QStringLiteral("Italiano"));
}

TEST_F(SoftOptionsTest, ALanguageFileThatCannotBeReadKeepsTheLanguageInUse)
{
    // Unreadable.lng is a link to /proc/self/mem. It is listed like any language file but fails
    // when read.
    writeLanguage(QStringLiteral("Italiano.lng"), Italian);
    // A listed language file whose reading fails, even for root: reading /proc/self/mem at offset
    // 0 gives an input/output error.
    ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), languageFolder() + QStringLiteral("/Unreadable.lng")));
    {
        QFile probe(languageFolder() + QStringLiteral("/Unreadable.lng"));
        // The comma expression reads everything and then tests the error. The test skips when
        // opening fails or when the read finishes without error.
        if (!probe.open(QIODevice::ReadOnly) || (probe.readAll(), probe.error() == QFileDevice::NoError))
            GTEST_SKIP() << "no file here fails to read";
    }
    ProgramSettings settings;
    settings.LanguageName = QStringLiteral("Italiano");
    writeSettings(settings);
    start();
    TFSoftOptions &options = open();
    // The yes answer and one failure message are scripted in order. The failure names the file,
    // and the language in use stays Italiano.
    m_prompts.expectQuestion(true).expect(Kind::Failure);
    options.LangClick(slotOf(QStringLiteral("Unreadable")));

    ASSERT_EQ(m_prompts.texts(Kind::Failure).size(), 1);
    EXPECT_TRUE(m_prompts.texts(Kind::Failure).first().contains(QStringLiteral("Unreadable.lng")));
    EXPECT_EQ(options.Language_In_Use, QStringLiteral("Italiano"));
    EXPECT_EQ(mainWindow().L_Begin->text(), QStringLiteral("Inizio"));
    EXPECT_EQ(m_state->settings.LanguageName, QStringLiteral("Italiano"));
}

// The box states to set, with the enabled states expected: the update box needs internet on, and
// the check button needs both boxes on.
struct CheckBoxCase
{
    bool internet;
    bool update;
    bool updateEnabled;
    bool checkButtonEnabled;
};

TEST_F(SoftOptionsTest, TheUpdateBoxAndTheCheckButtonFollowTheBoxesAbove)
{
    start();
    TFSoftOptions &options = open();
    const CheckBoxCase cases[] = {
        {false, false, false, false},
        {false, true, false, false},
        {true, false, true, false},
        {true, true, true, true},
    };
    // The boxes are set case after case, so each case also tests the change from the one before.
    for (const CheckBoxCase &c : cases) {
        options.CB_En_Con->setChecked(c.internet);
        options.CB_Update->setChecked(c.update);
        EXPECT_EQ(options.CB_Update->isEnabled(), c.updateEnabled) << c.internet << c.update;
        EXPECT_EQ(options.Btn_Check_Update->isEnabled(), c.checkButtonEnabled) << c.internet << c.update;
        EXPECT_EQ(options.CB_Update->isChecked(), c.update) << "disabling keeps the check";
    }
}

// With only flags stored, the dialog opens on the language tab and copies each flag into its box,
// with jump tables left off. The check button is enabled, the update link hidden and the tabs
// labelled in English.
TEST_F(SoftOptionsTest, OpeningShowsTheStoredFlagsOnTheLanguageTab)
{
    ProgramSettings settings;
    settings.enable_internet = true;
    settings.enable_update = true;
    settings.Double_Click_Auto_Size = true;
    writeSettings(settings);
    start();
    TFSoftOptions &options = open();
    EXPECT_EQ(options.PC_Options->currentWidget(), options.TS_Language);
    EXPECT_TRUE(options.CB_En_Con->isChecked());
    EXPECT_TRUE(options.CB_Update->isChecked());
    EXPECT_FALSE(options.CB_Soft_Set_Jump_Table->isChecked());
    EXPECT_TRUE(options.CB_DoubleClick_Auto_Size->isChecked());
    EXPECT_TRUE(options.Btn_Check_Update->isEnabled());
    EXPECT_TRUE(options.LL_Check_Update->isHidden());
    EXPECT_EQ(options.PC_Options->tabText(0), QStringLiteral("Language"));
    EXPECT_EQ(options.PC_Options->tabText(1), QStringLiteral("Connection Options"));
    EXPECT_EQ(options.PC_Options->tabText(2), QStringLiteral("Software Settings"));
}

// Turning the update check off and pressing OK stops the main window's update timer and saves
// every box. LanguageName is stored as English.
TEST_F(SoftOptionsTest, OkStoresTheFlagsAndSwitchesTheTimerOffWhenTheCheckIsOff)
{
    ProgramSettings settings;
    settings.enable_internet = true;
    settings.enable_update = true;
    writeSettings(settings);
    start();
    // Internet and update both stored as true start the timer together with the main window.
    ASSERT_TRUE(mainWindow().Timer_Update.isActive());
    runOptions([](TFSoftOptions &options) {
        options.CB_Update->setChecked(false);
        options.CB_Soft_Set_Jump_Table->setChecked(true);
        options.Btn_OK->click();
    });
    EXPECT_FALSE(mainWindow().Timer_Update.isActive());
    const ProgramSettings stored = storedSettings();
    EXPECT_TRUE(stored.enable_internet);
    EXPECT_FALSE(stored.enable_update);
    EXPECT_TRUE(stored.enable_jump_field_tables);
    EXPECT_FALSE(stored.Double_Click_Auto_Size);
    EXPECT_EQ(stored.LanguageName, QStringLiteral("English"));
}

// The update flag is taken from the box's check mark even while internet is off and the box is
// disabled, so the timer stays off. A later OK with internet on starts it at 60000 ms, because the
// stored update flag is still set.
TEST_F(SoftOptionsTest, OkStoresTheUpdateFlagEvenWhileItsBoxIsDisabled)
{
    start();
    ASSERT_FALSE(mainWindow().Timer_Update.isActive());
    runOptions([](TFSoftOptions &options) {
        options.CB_En_Con->setChecked(true);
        options.CB_Update->setChecked(true);
        options.CB_En_Con->setChecked(false);
        options.Btn_OKClick();
    });
    EXPECT_FALSE(m_state->settings.enable_internet);
    EXPECT_TRUE(m_state->settings.enable_update);
    EXPECT_FALSE(mainWindow().Timer_Update.isActive());

    runOptions([](TFSoftOptions &options) {
        options.CB_En_Con->setChecked(true);
        options.Btn_OKClick();
    });
    EXPECT_TRUE(mainWindow().Timer_Update.isActive());
    EXPECT_EQ(mainWindow().Timer_Update.interval(), 60000);
}

// Cancel leaves the settings equal to the copy taken before, starts no timer and writes no file.
TEST_F(SoftOptionsTest, CancelChangesNoSetting)
{
    start();
    const ProgramSettings before = m_state->settings;
    runOptions([](TFSoftOptions &options) {
        options.CB_En_Con->setChecked(true);
        options.CB_Update->setChecked(true);
        options.Btn_Cancel->click();
    });
    EXPECT_TRUE(m_state->settings == before);
    EXPECT_FALSE(mainWindow().Timer_Update.isActive());
    EXPECT_FALSE(settingsFileExists());
}

TEST_F(SoftOptionsTest, CheckButtonShowsTheLinkOrNoUpdate)
{
    start();
    TFSoftOptions &options = open();
    // Two replies are queued. The first yields a rich-text link captioned with text 52, and the
    // second yields the plain No Update Available line.
    m_http.reply(QStringLiteral("VER. 1.002")).reply(QStringLiteral("VER. 1.000"));

    options.Btn_Check_UpdateClick();
    EXPECT_FALSE(options.LL_Check_Update->isHidden());
    EXPECT_EQ(options.LL_Check_Update->textFormat(), Qt::RichText);
    EXPECT_EQ(options.LL_Check_Update->text(), VersionCheck::downloadLinkCaption(m_state->text(52)));
    m_prompts.expect(Kind::OpenUrl);
    // Activating the link reaches the prompts double as an OpenUrl request.
    emit options.LL_Check_Update->linkActivated(VersionCheck::downloadPageUrl());
    EXPECT_EQ(m_prompts.texts(Kind::OpenUrl), QStringList{VersionCheck::downloadPageUrl()});

    options.Btn_Check_UpdateClick();
    EXPECT_EQ(options.LL_Check_Update->textFormat(), Qt::PlainText);
    EXPECT_EQ(options.LL_Check_Update->text(), QStringLiteral("No Update Available"));
    EXPECT_FALSE(options.LL_Check_Update->isHidden());

    options.hide();
    // Reopening the dialog hides the link label again.
    open();
    EXPECT_TRUE(options.LL_Check_Update->isHidden()) << "hidden whenever the dialog opens";
}

// The timer first fires after 60000 ms. After any check, whether it found an update or the request
// failed, the timer is restarted at 7200000 ms, which is two hours. The failed second fetch hides
// the main window's link.
TEST_F(SoftOptionsTest, TheTimerChecksAndComesBackEveryTwoHoursWhateverTheOutcome)
{
    start();
    TFTarsidoFirmWare &main = mainWindow();
    EXPECT_EQ(main.Timer_Update.interval(), 60000);
    m_http.reply(QStringLiteral("VER. 1.002")).fail();

    main.Timer_UpdateTimer();
    EXPECT_FALSE(main.LL_Update->isHidden());
    EXPECT_EQ(main.LL_Update->text(),
              VersionCheck::downloadLinkCaption(QStringLiteral("New Version Available. Click Here for more Details")));
    EXPECT_TRUE(main.Timer_Update.isActive());
    EXPECT_EQ(main.Timer_Update.interval(), 7200000);
    m_prompts.expect(Kind::OpenUrl);
    emit main.LL_Update->linkActivated(VersionCheck::downloadPageUrl());
    EXPECT_EQ(m_prompts.texts(Kind::OpenUrl), QStringList{VersionCheck::downloadPageUrl()});

    main.Timer_UpdateTimer();
    EXPECT_TRUE(main.LL_Update->isHidden());
    EXPECT_TRUE(main.Timer_Update.isActive());
    EXPECT_EQ(main.Timer_Update.interval(), 7200000);
    // Both checks reached the HTTP double, one URL each.
    EXPECT_EQ(m_http.urls().size(), 2);
}

// applyUpdateTimer must leave a running timer alone. After 100 ms of a 60000 ms countdown the
// remaining time is at most 59910, while a restart would have put it back near 60000.
TEST_F(SoftOptionsTest, SwitchingTheCheckOnAgainKeepsARunningCountdown)
{
    ProgramSettings settings;
    settings.enable_internet = true;
    settings.enable_update = true;
    writeSettings(settings);
    start();
    QTimer &timer = mainWindow().Timer_Update;
    ASSERT_TRUE(timer.isActive());
    // A coarse timer may round its remaining time up; a precise one shows the countdown as it is.
    timer.stop();
    timer.setTimerType(Qt::PreciseTimer);
    timer.start();
    // The 100 ms sleep against the 90 ms margin leaves 10 ms of slack for timer rounding.
    QThread::msleep(100);
    mainWindow().applyUpdateTimer();
    EXPECT_TRUE(timer.isActive());
    EXPECT_LE(timer.remainingTime(), 60000 - 90);
}

} // namespace
