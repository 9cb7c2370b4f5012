/*
 * Start-up steps that work on the shared ProgramState, which the main window calls in order:
 * folders, settings, language, then the last configuration. Failures in settings and language come
 * back as message text rather than exceptions, and an empty string means success. Start-up
 * therefore goes on with defaults after a failure.
 */
#include "app/StartUp.h"

#include "app/ProgramState.h"
#include "app/SettingsFile.h"
#include "common/Errors.h"
#include "common/FolderNames.h"

#include <QDir>
#include <QFileInfo>

namespace StartUp {

void createProgramFolders(const ProgramState &state)
{
    for (const QString &folder : {state.MasterFolder, state.ProjectsFolder, state.LanguageFolder}) {
        if (!QFileInfo(folder).isDir())
            QDir().mkdir(folder);
    }
}

QString loadSettings(ProgramState &state)
{
    // Reset first, so a read that throws still leaves the defaults in place.
    state.settings = ProgramSettings();
    try {
        state.settings = SettingsFile::read(state.settingsFilePath());
    } catch (const TarsidoError &error) {
        return QStringLiteral("%1\nThe program starts with its default settings.").arg(error.text());
    }
    return {};
}

QString loadLanguage(ProgramState &state)
{
    try {
        state.catalog.Load_Language(state.LanguageFolder, state.settings.LanguageName);
    } catch (const TarsidoError &error) {
        return QStringLiteral("%1\nThe program shows its English texts.").arg(error.text());
    }
    return {};
}

bool reopenLastConfiguration(ProgramState &state)
{
    const QString name = state.settings.ActiveConfigurationName;
    // The stored name must be a plain file name and an existing folder. Otherwise no configuration
    // is active, and Set_Files runs with an empty folder.
    if (isPlainFileName(name) && QFileInfo(state.configurationFolder(name)).isDir()) {
        state.openConfiguration(name);
        return true;
    }
    state.ActiveConfigurationFolder.clear();
    state.Set_Files();
    return false;
}

} // namespace StartUp
