/*
 * Copies the shipped language files into a temporary program folder and saves a settings file that
 * picks Italiano and turns on internet and update checks. It then builds every window over fake
 * prompts, program runner, echo client and HTTP getter. The test checks that the main window and
 * the options dialog come up in Italian, and that each visible language slot carries a 48 by 48
 * flag with a transparent corner and an opaque centre. It also draws every tab of the options
 * dialog off screen, one of them after an update check answered by the fake HTTP reply.
 */
#include "app/AppWindows.h"
#include "app/ProgramState.h"
#include "app/SettingsFile.h"
#include "app/UTarsidoFirmWare.h"
#include "lang/USoftOptions.h"
#include "platform/ProgramRunner.h"
#include "platform/Services.h"
#include "support/FakeEchoClient.h"
#include "support/RecordingProgramRunner.h"

#include "support/HttpDoubles.h"
#include "support/ScriptedPrompts.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The window draws in the language it shows. (The pictures under docs/screenshots come from
// scripts/screenshots.sh.)
void expectDrawn(QWidget &widget, const QString &name)
{
    // grab() renders the widget into a pixmap even when it is not on the display. A null image
    // means nothing could be drawn, and the name is printed so the failing window can be
    // identified.
    EXPECT_FALSE(widget.grab().toImage().isNull()) << name.toStdString();
}

// The languages we ship, installed as the build installs them, with Italiano chosen.
TEST(ShippedLanguagesGui, ItalianoTurnsTheWindowsItalianAndEveryLanguageShowsItsFlag)
{
    QTemporaryDir folder;
    // The shipped language folder comes from a compile-time macro, so the test reads the same
    // files that the build installs.
    const QDir shipped(QStringLiteral(TARSIDO_SHIPPED_LANGUAGES));
    QDir().mkpath(folder.filePath(QStringLiteral("LANGUAGE")));
    for (const QString &file : shipped.entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(shipped.filePath(file), folder.filePath(QStringLiteral("LANGUAGE/") + file)));
    ProgramSettings settings;
    settings.LanguageName = QStringLiteral("Italiano");
    settings.enable_internet = true;
    settings.enable_update = true;
    // The settings are saved before ProgramState is built, so the chosen language and flags are in
    // force from construction.
    SettingsFile::save(settings, folder.filePath(SettingsFile::FileName));

    ScriptedPrompts prompts;
    RecordingProgramRunner runner;
    FakeHttpGet http;
    // This first reply answers the update check that Timer_UpdateTimer makes below. A different
    // reply is queued later for the button's check.
    http.reply(QStringLiteral("VER. 1.002"));
    FakeEchoClient echo;
    Services services{prompts, runner, echo, http};
    ProgramState state(folder.path());
    AppWindows windows(state, services);

    TFTarsidoFirmWare &main = windows.main();
    EXPECT_EQ(state.catalog.languageFileVersion(), QStringLiteral("1.000"));
    EXPECT_EQ(main.L_Begin->text(), QStringLiteral("Inizio"));
    // Calling the timer handler by hand runs the update check at once instead of waiting for the
    // timer.
    main.Timer_UpdateTimer();
    // WA_DontShowOnScreen lets show() run the widget's show handling without putting a window on
    // the display.
    main.setAttribute(Qt::WA_DontShowOnScreen);
    main.show();
    expectDrawn(main, QStringLiteral("main-window-italiano"));
    main.hide();

    TFSoftOptions &options = windows.softOptions();
    options.show();
    QStringList names;
    for (int k = 0; k < LanguageList::SlotsPerPage; ++k) {
        if (!options.L_L[k]->isVisible())
            continue;
        names.append(options.L_L[k]->text());
        const QImage flag = options.I_L[k]->pixmap().toImage();
        EXPECT_EQ(flag.size(), QSize(48, 48)) << k;
        // Pixel (0, 47) lies in the flag's background corner. Alpha 0 there shows that the
        // background was dropped, while the centre pixel stays opaque.
        EXPECT_EQ(flag.pixelColor(0, 47).alpha(), 0) << "background left out, slot " << k;
        EXPECT_EQ(flag.pixelColor(24, 24).alpha(), 255) << k;
    }
    EXPECT_EQ(names, (QStringList{"Deutsch", "English", "Espanol", "Francais", "Italiano"}));
    EXPECT_EQ(options.L_Sel_Lang->text(), QStringLiteral("Lingua selezionata : Italiano"));
    expectDrawn(options, QStringLiteral("options-language"));
    options.PC_Options->setCurrentWidget(options.TS_Con_Options);
    // A new reply is queued before the button's check, so the connection tab is drawn after that
    // check has run.
    http.reply(QStringLiteral("VER. 1.000"));
    options.Btn_Check_UpdateClick();
    expectDrawn(options, QStringLiteral("options-connection"));
    options.PC_Options->setCurrentWidget(options.TS_Soft_Settings);
    expectDrawn(options, QStringLiteral("options-settings"));
    options.hide();
}

} // namespace
