/*
 * Tests the main window of a freshly started harness. It covers the English texts and layout of a
 * first start in an empty folder, and the refusal of steps two to five while no configuration is
 * open. It also covers how the settings file is read at start and written at close, with cases for
 * an unreadable file, a place that cannot be written and a folder standing where the language file
 * should be. Each test builds its own harness, so no state carries over between tests.
 */
#include "AppHarness.h"
#include "app/PictureButton.h"
#include "app/SettingsFile.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

using Kind = ScriptedPrompts::Kind;

TEST(MainWindow, FirstStartInAnEmptyProgramFolder)
{
    AppHarness app;
    app.start();
    TFTarsidoFirmWare &window = app.main();

    EXPECT_EQ(window.windowTitle(), "Velmora - Configurator SW40213 - PROFIBUS Slave / SNMP Manager ");
    EXPECT_EQ(window.L_SW_Code->text(), "SW40213");
    EXPECT_EQ(window.L_SW_Desc->text(), "PROFIBUS Slave / SNMP Manager - Converter");
    EXPECT_EQ(window.L_Name_Conf->text(), "None Configuration Opened ");
    EXPECT_EQ(window.L_Name_Conf_L2->text(), "Use Step1 to open or create new configuration");
    EXPECT_EQ(window.Btn_PROFIBUS_GSD->text(), "PROFIBUS GSD");
    EXPECT_EQ(window.Btn_CreateBin->toolTip(), "Update the actual Firmware and/or Configuration in the device");
    EXPECT_FALSE(window.Timer_Update.isActive());
    // Starting in an empty folder creates the three program subfolders.
    for (const char *folder : {"MASTER", "PROJECTS", "LANGUAGE"})
        EXPECT_TRUE(QFileInfo(app.path(folder)).isDir()) << folder;

    // Closing writes the settings file even though nothing changed. It reads back as default
    // settings and contains the text projectname.
    window.close();
    const ProgramSettings written = SettingsFile::read(app.state.settingsFilePath());
    EXPECT_EQ(written, ProgramSettings());
    EXPECT_TRUE(readFileBytes(app.state.settingsFilePath()).contains("projectname"));
}

TEST(MainWindow, LayoutFollowsTheUpdateDeviceButton)
{
    AppHarness app;
    app.start();
    TFTarsidoFirmWare &window = app.main();
    EXPECT_EQ(window.size(), QSize(694, 440));
    EXPECT_EQ(window.Btn_CreateBin->geometry(), QRect(80, 288, 170, 36));
    EXPECT_EQ(window.Btn_Open->geometry(), QRect(258, 112, 170, 36));
    EXPECT_EQ(window.Btn_Close->geometry(), QRect(632, 8, 50, 50));
    EXPECT_EQ(window.Shape1->geometry(), QRect(10, 339, 674, 1));
    EXPECT_EQ(window.Shape2->geometry(), QRect(80, 70, 348, 36));
    EXPECT_EQ(window.L_Step_3->pos(), QPoint(16, 216));
    EXPECT_EQ(window.L_Name_Conf_L2->pos(), QPoint(87, 88));
    EXPECT_EQ(window.LL_Update->geometry(), QRect(208, 19, 294, 17));
    EXPECT_FALSE(window.LL_Update->isVisibleTo(&window));
    EXPECT_FALSE(window.L_Step_6->isVisibleTo(&window));
    EXPECT_TRUE(window.L_Step_5->isVisibleTo(&window));
}

TEST(MainWindow, StepsTwoToFiveRefuseWhileNoConfigurationIsOpen)
{
    AppHarness app;
    app.start();
    TFTarsidoFirmWare &window = app.main();
    // Each button raises one scripted error and stays enabled. Four clicks give four identical
    // messages, and no outside program is started.
    for (PictureButton *button :
         {window.Btn_Prm_Gen, window.Btn_SNMP_Manager_Access, window.Btn_PROFIBUS_GSD, window.Btn_CreateBin}) {
        app.prompts.expect(Kind::Error);
        button->click();
        EXPECT_TRUE(button->isEnabled());
    }
    EXPECT_EQ(app.prompts.texts(Kind::Error), QStringList(4, "Error! Project not Valid"));
    EXPECT_TRUE(app.runner.starts().isEmpty());
}

TEST(MainWindow, RemembersTheConfigurationAndTimerFlagsOfTheSettingsFile)
{
    AppHarness app;
    ProgramSettings settings;
    settings.ActiveConfigurationName = "Boiler room";
    // An empty device address together with both flags set. The whole structure must read back
    // unchanged after the window closes.
    settings.DeviceIpAddress = "";
    settings.enable_internet = true;
    settings.enable_update = true;
    SettingsFile::save(settings, app.state.settingsFilePath());
    // Creates the folder named in the settings, so the start can reopen that configuration.
    QDir().mkpath(app.path("PROJECTS/Boiler room"));
    app.start();

    EXPECT_EQ(app.main().L_Name_Conf->text(), "Opened Configuration of the Converter : ");
    EXPECT_EQ(app.main().L_Name_Conf_L2->text(), "Boiler room");
    EXPECT_EQ(app.state.ParGenPath, app.path("PROJECTS/Boiler room/ParGen.xml"));
    EXPECT_TRUE(app.main().Timer_Update.isActive());
    // QTimer counts in milliseconds, so 60000 is one minute. With these flags set the timer runs,
    // while with default settings it does not.
    EXPECT_EQ(app.main().Timer_Update.interval(), 60000);

    app.main().close();
    EXPECT_EQ(SettingsFile::read(app.state.settingsFilePath()), settings);
}

TEST(MainWindow, UnreadableSettingsFileIsReportedOnceAndReplacedAtClose)
{
    AppHarness app;
    // A truncated XML document. Reading it fails and the start falls back to default settings.
    writeFileBytes(app.state.settingsFilePath(), "<Conf_Settings><lastproj>");
    app.start();
    EXPECT_EQ(app.state.settings, ProgramSettings());

    app.prompts.expect(Kind::Failure);
    // Shown twice with a hide in between. Only one failure prompt may appear, and it must name the
    // settings file path.
    app.main().show();
    app.main().hide();
    app.main().show();
    ASSERT_EQ(app.prompts.texts().size(), 1);
    EXPECT_TRUE(app.prompts.texts()[0].contains(app.state.settingsFilePath()));

    app.main().close();
    // Closing replaces the broken file with a readable one holding the defaults.
    EXPECT_EQ(SettingsFile::read(app.state.settingsFilePath()), ProgramSettings());
}

TEST(MainWindow, SettingsThatCannotBeWrittenAreReportedAndTheWindowStillCloses)
{
    AppHarness app;
    app.start();
    // A folder in the settings file's place cannot be replaced, whoever runs the test.
    QDir().mkpath(app.state.settingsFilePath());
    app.main().show();
    app.prompts.expect(Kind::Failure);
    // close() still returns true and hides the window, after one failure prompt naming the
    // settings file.
    EXPECT_TRUE(app.main().close());
    EXPECT_FALSE(app.main().isVisible());
    ASSERT_EQ(app.prompts.texts().size(), 1);
    EXPECT_TRUE(app.prompts.texts()[0].contains("Tarsido.xml"));
}

// A folder in place of the language file is no language file: English, as for a missing file.
TEST(MainWindow, AFolderInPlaceOfTheLanguageFileKeepsEnglish)
{
    AppHarness app;
    ProgramSettings settings;
    settings.LanguageName = "Italiano";
    SettingsFile::save(settings, app.state.settingsFilePath());
    // The language file's path is made a folder, so loading must fall back without any prompt.
    QDir().mkpath(app.path("LANGUAGE/Italiano.lng"));
    app.start();
    app.main().show();
    EXPECT_EQ(app.main().Btn_New->text(), "New Configuration");
    EXPECT_TRUE(app.prompts.texts().isEmpty());
}

TEST(MainWindow, LanguageChangeRenamesButtonsButKeepsConfigurationLines)
{
    AppHarness app;
    writeFileBytes(app.path("LANGUAGE/Italiano.lng"), "STR 15 = Nuova\nSTR 9 = Nessuna\nSTR 107 = Crea\n");
    app.start();
    QString language = "Italiano";
    app.state.catalog.Load_Language(app.state.LanguageFolder, language);
    // Only the loaded entries change, on the New button's caption and hint. The first
    // configuration line and the window title keep their English text.
    app.main().Change_Language();
    EXPECT_EQ(app.main().Btn_New->text(), "Nuova");
    EXPECT_EQ(app.main().Btn_New->toolTip(), "Crea");
    EXPECT_EQ(app.main().L_Name_Conf->text(), "None Configuration Opened ");
    EXPECT_EQ(app.main().windowTitle(), "Velmora - Configurator SW40213 - PROFIBUS Slave / SNMP Manager ");
}

} // namespace
