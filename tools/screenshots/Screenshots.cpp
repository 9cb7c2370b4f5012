// Shows every window of the program in a real window system and saves a picture of each, in
// English and again after a language change with the given language file.
// Usage: tarsido_screenshots OUTPUT_FOLDER CONFIGURATION_FOLDER [LANGUAGE_FILE]
// CONFIGURATION_FOLDER holds the ParGen.xml and SNMP_Manager.xml the pictures show; the files
// beside LANGUAGE_FILE (the other languages and the flags) are installed with it.

#include "core/program/ProgramState.h"
#include "core/program/SettingsFile.h"
#include "core/seams/EchoClient.h"
#include "core/seams/HttpGet.h"
#include "core/seams/ProgramRunner.h"
#include "core/seams/Prompts.h"
#include "core/seams/Services.h"
#include "gui/config/NewConfigurationDialog.h"
#include "gui/config/OpenConfigurationDialog.h"
#include "gui/lang/OptionsDialog.h"
#include "gui/main/AboutDialog.h"
#include "gui/main/AppWindows.h"
#include "gui/main/MainWindow.h"
#include "gui/params/ParametersDialog.h"
#include "gui/snmp/SnmpTableDialog.h"
#include "gui/update/UpdateDeviceDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPixmap>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {

// Nothing here should ask the user anything; if something does, say so instead of waiting.
class ReportingPrompts : public Prompts
{
public:
    // Unexpected prompts are only printed to stderr, so the picture run never waits for a user.
    void error(const QString &text) override { report("error", text); }
    bool question(const QString &text) override
    {
        report("question", text);
        // Any question is answered no.
        return false;
    }
    void failure(const QString &text) override { report("failure", text); }
    QString saveFileName(const QString &, const QString &) override { return {}; }
    QString openFileName(const QString &, const QString &) override { return {}; }
    void openUrl(const QString &) override {}

private:
    static void report(const char *kind, const QString &text)
    {
        std::fprintf(stderr, "unexpected %s: %s\n", kind, qPrintable(text));
    }
};

// The pictures show a device that answers and a maker without a newer version, without a packet
// or a request leaving this machine, and no update tool is ever started.
class AnsweringEchoClient : public EchoClient
{
public:
    // The reply is the payload size, handed out once: for a 32-byte payload, takeReply gives 32
    // and then nullopt, because std::exchange clears it.
    void sendRequest(const QString &, const QByteArray &payload) override { m_reply = int(payload.size()); }
    std::optional<int> takeReply() override { return std::exchange(m_reply, std::nullopt); }

private:
    std::optional<int> m_reply;
};

class SameVersionHttpGet : public HttpGet
{
public:
    // Every URL gets the same fixed text, so no request leaves the machine.
    std::optional<QString> get(const QString &) override { return QStringLiteral("VER. 1.000"); }
};

class NoProgramRunner : public ProgramRunner
{
public:
    QString startProgram(const QString &program, const QStringList &, bool) override
    {
        std::fprintf(stderr, "unexpected start of %s\n", qPrintable(program));
        // A non-empty text is the reason the start failed, as in RecordingProgramRunner::failWith,
        // so nothing is started.
        return QStringLiteral("not started while taking pictures");
    }
};

void settle()
{
    QEventLoop loop;
    // Runs the event loop for 400 ms so the window can paint and the events queued by whileShown
    // are handled before the grab.
    QTimer::singleShot(400, &loop, &QEventLoop::quit);
    loop.exec();
}

// Shows the window, lets `whileShown` bring it into the state to show, and saves its picture.
bool shoot(QWidget &window, const QString &path, const std::function<void()> &whileShown = {})
{
    window.show();
    window.raise();
    window.activateWindow();
    if (whileShown)
        whileShown();
    settle();
    // Grabs the window's area from the screen, so it pictures what the window system actually
    // shows.
    const QPixmap picture = window.screen()->grabWindow(window.winId());
    const bool saved = picture.save(path);
    std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
    // Hidden again so it does not appear in the pictures that follow.
    window.hide();
    return saved;
}

bool copyFiles(const QString &from, const QString &to)
{
    bool ok = QDir().mkpath(to);
    const QDir source(from);
    for (const QString &name : source.entryList(QDir::Files)) {
        // The old file is removed first because QFile::copy does not overwrite. Only plain files
        // are copied, not subfolders.
        QFile::remove(to + QLatin1Char('/') + name);
        ok &= QFile::copy(source.filePath(name), to + QLatin1Char('/') + name);
    }
    return ok;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    // Both folders are required, and a missing one ends the run with exit code 2.
    if (argc < 3) {
        std::fprintf(stderr, "usage: tarsido_screenshots OUTPUT_FOLDER CONFIGURATION_FOLDER [LANGUAGE_FILE]\n");
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[1]);
    const QString example = QString::fromLocal8Bit(argv[2]);
    const QString languageFile = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
    QDir().mkpath(output);

    // The program state lives in a temporary folder, removed at exit, so no real settings or
    // configurations are touched.
    QTemporaryDir programFolder;
    ProgramState state(programFolder.path());
    // The configuration takes the example folder's last name, so "/x/Plant A" is copied as
    // configuration "Plant A".
    const QString configuration = QFileInfo(example).fileName();
    bool ok = copyFiles(example, state.configurationFolder(configuration));
    QDir().mkpath(state.configurationFolder(configuration) + QStringLiteral("/bin"));
    // Three empty configuration folders are made beside the copied one.
    for (const char *name : {"Boiler room", "Pumping station 2", "Water treatment"})
        QDir().mkpath(state.configurationFolder(QString::fromUtf8(name)));
    // Every file beside the language file is copied into the language folder.
    if (!languageFile.isEmpty())
        ok &= copyFiles(QFileInfo(languageFile).absolutePath(), state.languageFolder());
    state.settings.activeConfigurationName = configuration;
    state.settings.deviceIpAddress = QStringLiteral("192.168.10.20");
    state.settings.internetEnabled = true;
    state.settings.updateCheckEnabled = true;
    // The settings are written to the settings file before AppWindows is built from the state.
    SettingsFile::save(state.settings, state.settingsFilePath());

    ReportingPrompts prompts;
    NoProgramRunner runner;
    AnsweringEchoClient echoClient;
    SameVersionHttpGet httpGet;
    Services services{prompts, runner, echoClient, httpGet};
    AppWindows windows(state, services);

    const auto shootAll = [&](const QString &suffix) {
        // For output "/tmp/shots", name "about" and suffix "english", this gives
        // "/tmp/shots/about-english.png".
        const auto path = [&](const char *name) { return QStringLiteral("%1/%2-%3.png").arg(output, name, suffix); };
        ok &= shoot(windows.main(), path("main-window"));
        // The main window is shown again after its own picture and stays shown while the dialogs
        // are pictured, until it is hidden at the end.
        windows.main().show();

        NewConfigurationDialog &newConfigurationDialog = windows.newConfigurationDialog();
        ok &= shoot(newConfigurationDialog, path("new-configuration"), [&] {
            newConfigurationDialog.findChild<QLineEdit *>(QStringLiteral("nameEdit"))
                ->setText(QStringLiteral("Plant B"));
        });
        ok &= shoot(windows.openConfigurationDialog(), path("open-configuration"));
        ok &= shoot(windows.about(), path("about"));

        ParametersDialog &parametersDialog = windows.parametersDialog();
        // A failed preparation marks the run as failed, but the picture is still taken.
        ok &= parametersDialog.prepareToShow();
        ok &= shoot(parametersDialog, path("communication-parameters"));
        SnmpTableDialog &snmp = windows.snmpTableDialog();
        ok &= snmp.prepareToShow();
        ok &= shoot(snmp, path("snmp-table"));

        UpdateDeviceDialog &update = windows.updateDeviceDialog();
        // The ping goes to AnsweringEchoClient, so the picture shows a device that answered.
        ok &= shoot(update, path("update-address"),
                    [&] { update.findChild<QAbstractButton *>(QStringLiteral("pingButton"))->click(); });
        // The dialog is reused, so ping is clicked again before Next to reach the options page.
        ok &= shoot(update, path("update-options"), [&] {
            update.findChild<QAbstractButton *>(QStringLiteral("pingButton"))->click();
            update.findChild<QAbstractButton *>(QStringLiteral("nextButton"))->click();
        });

        OptionsDialog &options = windows.optionsDialog();
        ok &= shoot(options, path("options-language"));
        ok &= shoot(options, path("options-connection"), [&] {
            options.findChild<QTabWidget *>(QStringLiteral("tabs"))
                ->setCurrentWidget(options.findChild<QWidget *>(QStringLiteral("connectionTab")));
            // The update check asks SameVersionHttpGet, so the result is the fixed version text.
            options.findChild<QAbstractButton *>(QStringLiteral("checkUpdateButton"))->click();
        });
        ok &= shoot(options, path("options-settings"), [&] {
            options.findChild<QTabWidget *>(QStringLiteral("tabs"))
                ->setCurrentWidget(options.findChild<QWidget *>(QStringLiteral("settingsTab")));
        });
        windows.main().hide();
    };
    shootAll(QStringLiteral("english"));

    if (!languageFile.isEmpty()) {
        // A language file "/x/Spanish.lang" gives language "Spanish" and pictures ending in
        // "-spanish.png".
        const QString language = QFileInfo(languageFile).completeBaseName();
        state.settings.languageName = language;
        // The name is replaced with what loadLanguage returns before the windows change language.
        state.settings.languageName = state.catalog.loadLanguage(state.languageFolder(), state.settings.languageName);
        windows.changeLanguage();
        shootAll(language.toLower());
    }
    // Exit code 1 if any copy, preparation or picture failed.
    return ok ? 0 : 1;
}
