// Shows the main window and the configuration dialogs in a real window system and saves a picture
// of each, in English and again after a language change with the given language file.
// Usage: tarsido_screenshots OUTPUT_FOLDER [LANGUAGE_FILE]

#include "app/AppWindows.h"
#include "app/ProgramState.h"
#include "app/SettingsFile.h"
#include "app/UAbout.h"
#include "app/UTarsidoFirmWare.h"
#include "config/UNew_Project.h"
#include "config/UOpenConf.h"
#include "platform/CurlHttpGet.h"
#include "platform/IcmpEchoClient.h"
#include "platform/ProcessProgramRunner.h"
#include "platform/Prompts.h"
#include "platform/Services.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

// Nothing here should ask the user anything; if something does, say so instead of waiting.
class ReportingPrompts : public Prompts
{
public:
    void error(const QString &text) override { report("error", text); }
    bool question(const QString &text) override
    {
        report("question", text);
        return false;
    }
    void failure(const QString &text) override { report("failure", text); }
    QString saveFileName(const QString &, const QString &) override { return {}; }
    void openUrl(const QString &) override {}

private:
    static void report(const char *kind, const QString &text)
    {
        std::fprintf(stderr, "unexpected %s: %s\n", kind, qPrintable(text));
    }
};

void settle()
{
    QEventLoop loop;
    QTimer::singleShot(400, &loop, &QEventLoop::quit);
    loop.exec();
}

bool shoot(QWidget &window, const QString &path)
{
    window.show();
    window.raise();
    window.activateWindow();
    settle();
    const QPixmap picture = window.screen()->grabWindow(window.winId());
    const bool saved = picture.save(path);
    std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
    window.hide();
    return saved;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: tarsido_screenshots OUTPUT_FOLDER [LANGUAGE_FILE]\n");
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[1]);
    const QString languageFile = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    QDir().mkpath(output);

    QTemporaryDir programFolder;
    ProgramState state(programFolder.path());
    for (const char *name : {"Boiler room", "Plant A", "Pumping station 2", "Water treatment"})
        QDir().mkpath(state.configurationFolder(QString::fromUtf8(name)));
    state.settings.ActiveConfigurationName = QStringLiteral("Plant A");
    SettingsFile::save(state.settings, state.settingsFilePath());

    // Only the windows are shown; nothing is pinged, started or fetched.
    ReportingPrompts prompts;
    ProcessProgramRunner runner;
    IcmpEchoClient echoClient;
    CurlHttpGet httpGet;
    Services services{prompts, runner, echoClient, httpGet};
    AppWindows windows(state, services);

    bool ok = true;
    const auto shootAll = [&](const QString &suffix) {
        ok &= shoot(windows.main(), QStringLiteral("%1/main-window-%2.png").arg(output, suffix));
        windows.main().show();
        TFNew_Project &newProject = windows.newProject();
        newProject.show();
        newProject.E_New_Proj->setText(QStringLiteral("Plant B"));
        ok &= shoot(newProject, QStringLiteral("%1/new-configuration-%2.png").arg(output, suffix));
        ok &= shoot(windows.openConf(), QStringLiteral("%1/open-configuration-%2.png").arg(output, suffix));
        ok &= shoot(windows.about(), QStringLiteral("%1/about-%2.png").arg(output, suffix));
        windows.main().hide();
    };
    shootAll(QStringLiteral("english"));

    if (!languageFile.isEmpty()) {
        const QString language = QFileInfo(languageFile).completeBaseName();
        QFile::copy(languageFile, state.LanguageFolder + QLatin1Char('/') + language + QStringLiteral(".lng"));
        state.settings.LanguageName = language;
        state.catalog.Load_Language(state.LanguageFolder, state.settings.LanguageName);
        windows.Change_Language();
        shootAll(language.toLower());
    }
    return ok ? 0 : 1;
}
