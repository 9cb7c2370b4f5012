/*
 * Builds an AppHarness per test and checks the main window as the program starts. The checks cover
 * the texts and folders on a first start, the fixed layout, and the refusal of steps 2 to 5 while
 * no configuration is open. They also cover how the settings file is read at start and written
 * when the window closes. Readable, unreadable and unwritable settings files are covered, as is a
 * folder standing where a language file should be. Each expected prompt kind is armed with
 * app.prompts.expect before the action that raises it, and the prompt texts are read back
 * afterwards.
 */
#include "core/program/SettingsFile.h"
#include "gui/AppHarness.h"
#include "gui/widgets/PictureButton.h"
#include "support/TestFiles.h"
#include "support/WidgetLookup.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

using Kind = ScriptedPrompts::Kind;

TEST(MainWindowTest, FirstStartInAnEmptyProgramFolder)
{
    AppHarness app;
    app.start();
    MainWindow &window = app.main();

    EXPECT_EQ(window.windowTitle(), "Velmora - Configurator SW40213 - PROFIBUS Slave / SNMP Manager ");
    EXPECT_EQ(widget<QLabel>(window, "productCodeLabel")->text(), "SW40213");
    EXPECT_EQ(widget<QLabel>(window, "subtitleLabel")->text(), "PROFIBUS Slave / SNMP Manager - Converter");
    EXPECT_EQ(widget<QLabel>(window, "configurationCaption")->text(), "None Configuration Opened ");
    EXPECT_EQ(widget<QLabel>(window, "configurationNameLabel")->text(),
              "Use Step1 to open or create new configuration");
    EXPECT_EQ(widget<PictureButton>(window, "gsdButton")->text(), "PROFIBUS GSD");
    EXPECT_EQ(widget<PictureButton>(window, "updateDeviceButton")->toolTip(),
              "Update the actual Firmware and/or Configuration in the device");
    // The version-check timer stays off when the default settings leave the internet flags off.
    EXPECT_FALSE(window.versionCheckTimer().isActive());
    // The MASTER, PROJECTS and LANGUAGE folders are created on start even in an empty program
    // folder.
    for (const char *folder : {"MASTER", "PROJECTS", "LANGUAGE"})
        EXPECT_TRUE(QFileInfo(app.path(folder)).isDir()) << folder;

    // Closing writes default settings. The raw bytes must still contain the projectname key, so an
    // empty value is written rather than left out.
    window.close();
    const ProgramSettings written = SettingsFile::read(app.state.settingsFilePath());
    EXPECT_EQ(written, ProgramSettings());
    EXPECT_TRUE(readFileBytes(app.state.settingsFilePath()).contains("projectname"));
}

TEST(MainWindowTest, LayoutFollowsTheUpdateDeviceButton)
{
    AppHarness app;
    app.start();
    MainWindow &window = app.main();
    EXPECT_EQ(window.size(), QSize(694, 440));
    EXPECT_EQ(widget<PictureButton>(window, "updateDeviceButton")->geometry(), QRect(80, 288, 170, 36));
    EXPECT_EQ(widget<PictureButton>(window, "openButton")->geometry(), QRect(258, 112, 170, 36));
    EXPECT_EQ(widget<PictureButton>(window, "closeButton")->geometry(), QRect(632, 8, 50, 50));
    EXPECT_EQ(widget<QFrame>(window, "bottomRule")->geometry(), QRect(10, 339, 674, 1));
    EXPECT_EQ(widget<QFrame>(window, "configurationFrame")->geometry(), QRect(80, 70, 348, 36));
    EXPECT_EQ(widget<QLabel>(window, "step3Label")->pos(), QPoint(16, 216));
    EXPECT_EQ(widget<QLabel>(window, "configurationNameLabel")->pos(), QPoint(87, 88));
    EXPECT_EQ(widget<QLabel>(window, "updateLink")->geometry(), QRect(208, 19, 294, 17));
    // The update link and steps 6 and up are hidden, while step 5 is shown.
    EXPECT_FALSE(widget<QLabel>(window, "updateLink")->isVisibleTo(&window));
    EXPECT_FALSE(widget<QLabel>(window, "step6Label")->isVisibleTo(&window));
    EXPECT_TRUE(widget<QLabel>(window, "step5Label")->isVisibleTo(&window));
}

// Each of the four buttons answers with one Error prompt and stays enabled, so the refusal comes
// as a message, not as a disabled button. The runner must record no starts for any of them.
TEST(MainWindowTest, StepsTwoToFiveRefuseWhileNoConfigurationIsOpen)
{
    AppHarness app;
    app.start();
    MainWindow &window = app.main();
    for (PictureButton *button :
         {widget<PictureButton>(window, "parametersButton"), widget<PictureButton>(window, "snmpTableButton"),
          widget<PictureButton>(window, "gsdButton"), widget<PictureButton>(window, "updateDeviceButton")}) {
        app.prompts.expect(Kind::Error);
        button->click();
        EXPECT_TRUE(button->isEnabled());
    }
    EXPECT_EQ(app.prompts.texts(Kind::Error), QStringList(4, "Error! Project not Valid"));
    EXPECT_TRUE(app.runner.starts().isEmpty());
}

TEST(MainWindowTest, RemembersTheConfigurationAndTimerFlagsOfTheSettingsFile)
{
    AppHarness app;
    ProgramSettings settings;
    // The saved settings name an active configuration and turn both the internet and update-check
    // flags on. Those flags decide whether the version-check timer runs.
    settings.activeConfigurationName = "Boiler room";
    settings.deviceIpAddress = "";
    settings.internetEnabled = true;
    settings.updateCheckEnabled = true;
    SettingsFile::save(settings, app.state.settingsFilePath());
    // The configuration's folder is created so that the saved name points at an existing
    // configuration when the program starts.
    QDir().mkpath(app.path("PROJECTS/Boiler room"));
    app.start();

    EXPECT_EQ(widget<QLabel>(app.main(), "configurationCaption")->text(), "Opened Configuration of the Converter : ");
    EXPECT_EQ(widget<QLabel>(app.main(), "configurationNameLabel")->text(), "Boiler room");
    EXPECT_EQ(app.state.parGenPath(), app.path("PROJECTS/Boiler room/ParGen.xml"));
    EXPECT_TRUE(app.main().versionCheckTimer().isActive());
    // The timer runs with a 60000 ms interval.
    EXPECT_EQ(app.main().versionCheckTimer().interval(), 60000);

    app.main().close();
    // Closing writes back settings equal to those that were read, so no field is lost in the round
    // trip.
    EXPECT_EQ(SettingsFile::read(app.state.settingsFilePath()), settings);
}

TEST(MainWindowTest, UnreadableSettingsFileIsReportedOnceAndReplacedAtClose)
{
    AppHarness app;
    // The settings file stops in the middle of an element, so reading it fails and start falls
    // back to default settings.
    writeFileBytes(app.state.settingsFilePath(), "<Conf_Settings><lastproj>");
    app.start();
    EXPECT_EQ(app.state.settings, ProgramSettings());

    // Only one Failure prompt is armed, although the window is shown twice. The report must come
    // once and must name the settings file's path.
    app.prompts.expect(Kind::Failure);
    app.main().show();
    app.main().hide();
    app.main().show();
    ASSERT_EQ(app.prompts.texts().size(), 1);
    EXPECT_TRUE(app.prompts.texts()[0].contains(app.state.settingsFilePath()));

    app.main().close();
    // Closing replaces the broken file with a readable one holding the default settings.
    EXPECT_EQ(SettingsFile::read(app.state.settingsFilePath()), ProgramSettings());
}

TEST(MainWindowTest, SettingsThatCannotBeWrittenAreReportedAndTheWindowStillCloses)
{
    AppHarness app;
    app.start();
    // A folder in the settings file's place cannot be replaced, whoever runs the test.
    QDir().mkpath(app.state.settingsFilePath());
    app.main().show();
    app.prompts.expect(Kind::Failure);
    // close must still return true and hide the window after one Failure prompt that names the
    // settings file.
    EXPECT_TRUE(app.main().close());
    EXPECT_FALSE(app.main().isVisible());
    ASSERT_EQ(app.prompts.texts().size(), 1);
    EXPECT_TRUE(app.prompts.texts()[0].contains("Tarsido.xml"));
}

// A folder in place of the language file is no language file: English, as for a missing file.
TEST(MainWindowTest, AFolderInPlaceOfTheLanguageFileKeepsEnglish)
{
    AppHarness app;
    ProgramSettings settings;
    settings.languageName = "Italiano";
    SettingsFile::save(settings, app.state.settingsFilePath());
    // The setting names Italiano, but Italiano.lng is a folder, so the English button text stays
    // and no prompt is raised.
    QDir().mkpath(app.path("LANGUAGE/Italiano.lng"));
    app.start();
    app.main().show();
    EXPECT_EQ(widget<PictureButton>(app.main(), "newButton")->text(), "New Configuration");
    EXPECT_TRUE(app.prompts.texts().isEmpty());
}

TEST(MainWindowTest, LanguageChangeRenamesButtonsButKeepsConfigurationLines)
{
    AppHarness app;
    // The file translates entries 15 and 107 for the new button, and also entry 9.
    writeFileBytes(app.path("LANGUAGE/Italiano.lng"), "STR 15 = Nuova\nSTR 9 = Nessuna\nSTR 107 = Crea\n");
    app.start();
    QString language = "Italiano";
    // The returned name goes into a local variable, so the settings keep their own language name
    // in this test.
    language = app.state.catalog.loadLanguage(app.state.languageFolder(), language);
    app.windows->changeLanguage();
    EXPECT_EQ(widget<PictureButton>(app.main(), "newButton")->text(), "Nuova");
    EXPECT_EQ(widget<PictureButton>(app.main(), "newButton")->toolTip(), "Crea");
    // The configuration caption and the window title keep their English texts after the language
    // change.
    EXPECT_EQ(widget<QLabel>(app.main(), "configurationCaption")->text(), "None Configuration Opened ");
    EXPECT_EQ(app.main().windowTitle(), "Velmora - Configurator SW40213 - PROFIBUS Slave / SNMP Manager ");
}

} // namespace
