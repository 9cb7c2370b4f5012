/*
 * Runs the start-up steps that need no window against a ProgramState: making the program folders,
 * filling an empty PROJECTS folder from EXAMPLES, reading the settings, loading the language and
 * reopening the remembered configuration. loadSettings must come before loadLanguage and
 * reopenLastConfiguration, because both read what it puts into state.settings. A TarsidoError from
 * the settings or language load is caught and returned as a text for the user rather than thrown.
 */
#include "core/program/StartUp.h"

#include "core/common/Errors.h"
#include "core/common/FolderNames.h"
#include "core/program/ProgramState.h"
#include "core/program/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace StartUp {

void createProgramFolders(const ProgramState &state)
{
    for (const QString &folder : {state.masterFolder(), state.projectsFolder(), state.languageFolder()}) {
        // mkdir makes one level only, and an existing folder is left untouched.
        if (!QFileInfo(folder).isDir())
            QDir().mkdir(folder);
    }
}

namespace {

// Plain files and folders only, a few levels deep: an example is a configuration folder, and a link
// in an installed program folder must not reach out of it.
bool copyFolder(const QString &from, const QString &to, int levelsLeft)
{
    // A negative depth ends the recursion, and a failed mkdir, including one for a target that
    // already exists, abandons this folder without copying into it. Called with 2, the example
    // folder is made at 2, its subfolders at 1 and theirs at 0, while a folder one level deeper is
    // refused.
    if (levelsLeft < 0 || !QDir().mkdir(to))
        return false;
    const QFileInfoList entries =
        QDir(from).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name);
    bool copied = true;
    // Every entry is tried even after one fails; `copied` only records whether all of them
    // succeeded.
    for (const QFileInfo &entry : entries) {
        const QString target = QDir(to).filePath(entry.fileName());
        if (entry.isDir())
            copied = copyFolder(entry.filePath(), target, levelsLeft - 1) && copied;
        else
            copied = QFile::copy(entry.filePath(), target) && copied;
    }
    return copied;
}

} // namespace

QStringList copyExampleConfigurations(const ProgramState &state)
{
    const QDir projects(state.projectsFolder());
    // Hidden and System entries are counted, so even a hidden file in PROJECTS prevents the copy;
    // a missing PROJECTS folder copies nothing.
    if (!projects.exists() ||
        !projects.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).isEmpty())
        return {};
    const QDir examples(QDir(state.programFolder()).filePath(QStringLiteral("EXAMPLES")));
    QStringList copied;
    const QStringList names = examples.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name);
    for (const QString &name : names) {
        // A folder that copied only in part stays in PROJECTS but is not among the names returned.
        if (copyFolder(examples.filePath(name), projects.filePath(name), 2))
            copied.append(name);
    }
    return copied;
}

QString loadSettings(ProgramState &state)
{
    // Reset first, so a read that throws leaves the defaults rather than whatever the state held
    // before.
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
    QString problem;
    try {
        // The name loadLanguage returns replaces the remembered one.
        state.settings.languageName = state.catalog.loadLanguage(state.languageFolder(), state.settings.languageName);
    } catch (const TarsidoError &error) {
        problem = QStringLiteral("%1\nThe program shows its English texts.").arg(error.text());
    }
    // Runs after a failed load too, so Qt's own texts follow whatever locale the catalog holds.
    state.qtTranslation.use(state.catalog.localeName());
    return problem;
}

bool reopenLastConfiguration(ProgramState &state)
{
    const QString name = state.settings.activeConfigurationName;
    if (isPlainFileName(name) && QFileInfo(state.configurationFolder(name)).isDir()) {
        state.openConfiguration(name);
        return true;
    }
    // Only the open name is cleared; settings.activeConfigurationName keeps the name to be tried
    // again.
    state.closeConfiguration();
    return false;
}

} // namespace StartUp
