/*
 * Builds every folder and document path of the program by joining names onto the cleaned program
 * folder, with the open configuration's name placed under PROJECTS for the active folder and its
 * two documents. Nothing is cached: each call works from m_programFolder and m_openConfiguration,
 * so a change made by openConfiguration shows in the next path asked for.
 */
#include "core/program/ProgramState.h"

#include "core/program/SettingsFile.h"

#include <QDir>

namespace {
QString joinPath(const QString &folder, const QString &name)
{
    return folder + QLatin1Char('/') + name;
}
} // namespace

// cleanPath drops a trailing separator, so "/opt/x/" is kept as "/opt/x" and masterFolder gives
// "/opt/x/MASTER" rather than "/opt/x//MASTER".
ProgramState::ProgramState(const QString &programFolder) : m_programFolder(QDir::cleanPath(programFolder))
{
}

QString ProgramState::masterFolder() const
{
    return joinPath(m_programFolder, QStringLiteral("MASTER"));
}

QString ProgramState::projectsFolder() const
{
    return joinPath(m_programFolder, QStringLiteral("PROJECTS"));
}

QString ProgramState::languageFolder() const
{
    return joinPath(m_programFolder, QStringLiteral("LANGUAGE"));
}

QString ProgramState::settingsFilePath() const
{
    return joinPath(m_programFolder, SettingsFile::FileName);
}

QString ProgramState::configurationFolder(const QString &name) const
{
    return joinPath(projectsFolder(), name);
}

QString ProgramState::activeConfigurationFolder() const
{
    return hasOpenConfiguration() ? configurationFolder(m_openConfiguration) : QString();
}

QString ProgramState::documentPath(const QString &fileName) const
{
    return hasOpenConfiguration() ? joinPath(activeConfigurationFolder(), fileName) : QString();
}

QString ProgramState::parGenPath() const
{
    return documentPath(QStringLiteral("ParGen.xml"));
}

QString ProgramState::snmpManagerPath() const
{
    return documentPath(QStringLiteral("SNMP_Manager.xml"));
}

// The settings field is the name that SettingsFile writes out, while m_openConfiguration drives
// the paths; both must change together.
void ProgramState::openConfiguration(const QString &name)
{
    settings.activeConfigurationName = name;
    m_openConfiguration = name;
}
