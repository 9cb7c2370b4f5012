#include "core/program/ProgramState.h"

#include "core/program/SettingsFile.h"

#include <QDir>

namespace {
QString joinPath(const QString &folder, const QString &name)
{
    return folder + QLatin1Char('/') + name;
}
} // namespace

ProgramState::ProgramState(const QString &programFolder)
    : ProgramFolder(QDir::cleanPath(programFolder)), MasterFolder(joinPath(ProgramFolder, QStringLiteral("MASTER"))),
      ProjectsFolder(joinPath(ProgramFolder, QStringLiteral("PROJECTS"))),
      LanguageFolder(joinPath(ProgramFolder, QStringLiteral("LANGUAGE")))
{
}

QString ProgramState::settingsFilePath() const
{
    return joinPath(ProgramFolder, SettingsFile::FileName);
}

QString ProgramState::configurationFolder(const QString &name) const
{
    return joinPath(ProjectsFolder, name);
}

void ProgramState::openConfiguration(const QString &name)
{
    settings.ActiveConfigurationName = name;
    ActiveConfigurationFolder = name.isEmpty() ? QString() : configurationFolder(name);
    updateFilePaths();
}

void ProgramState::updateFilePaths()
{
    ParGenPath = joinPath(ActiveConfigurationFolder, QStringLiteral("ParGen.xml"));
    SnmpManagerPath = joinPath(ActiveConfigurationFolder, QStringLiteral("SNMP_Manager.xml"));
}
