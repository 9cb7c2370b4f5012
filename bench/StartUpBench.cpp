/*
 * Times building the program state and every application window from a prepared program folder.
 * Before the loop, a throwaway ProgramState saves settings naming configuration Plant A and
 * language Italiano, and a 273-entry Italiano language file is written. Each iteration then builds
 * a fresh ProgramState and AppWindows.
 */
#include "OfflineServices.h"
#include "core/program/ProgramState.h"
#include "core/program/SettingsFile.h"
#include "gui/main/AppWindows.h"
#include "gui/main/MainWindow.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Everything our code does before the main window is shown: folders, settings, catalog with a
// language file, the remembered configuration, and every window constructed.
void BM_StartUpUntilMainWindowShown(benchmark::State &state)
{
    QTemporaryDir programFolder;
    {
        ProgramState setup(programFolder.path());
        QDir().mkpath(setup.configurationFolder(QStringLiteral("Plant A")));
        QDir().mkpath(setup.languageFolder());
        setup.settings.activeConfigurationName = QStringLiteral("Plant A");
        setup.settings.languageName = QStringLiteral("Italiano");
        SettingsFile::save(setup.settings, setup.settingsFilePath());
        QFile language(setup.languageFolder() + QStringLiteral("/Italiano.lng"));
        language.open(QIODevice::WriteOnly);
        // Entries 0 to 272, such as "STR 5 = Testo 5".
        for (int i = 0; i < 273; ++i)
            language.write(QStringLiteral("STR %1 = Testo %1\r\n").arg(i).toLatin1());
    }
    OfflineServices offline;
    Services &services = offline.services();
    for (auto _ : state) {
        ProgramState programState(programFolder.path());
        AppWindows windows(programState, services);
        benchmark::DoNotOptimize(&windows.main());
        // Setting the attribute is paused, so it is not counted in the start-up time.
        state.PauseTiming();
        windows.main().setAttribute(Qt::WA_DontShowOnScreen);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUpUntilMainWindowShown)->Unit(benchmark::kMillisecond);

} // namespace
