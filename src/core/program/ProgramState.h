#pragma once

#include "core/lang/MessageCatalog.h"
#include "core/lang/QtStandardTranslation.h"
#include "core/program/ProgramSettings.h"

#include <QString>
#include <QStringList>

// The program-wide state, owned by main and handed to every window by reference. Built over any
// folder, so a test can run the whole program in a temporary one. Every path is worked out from
// the program folder and the open configuration when asked for, so none can go stale.
class ProgramState
{
public:
    explicit ProgramState(const QString &programFolder);

    const QString &programFolder() const { return m_programFolder; }
    QString masterFolder() const;
    QString projectsFolder() const;
    QString languageFolder() const;
    QString settingsFilePath() const;
    QString configurationFolder(const QString &name) const;

    // The open configuration's folder and documents; empty while none is open.
    bool hasOpenConfiguration() const { return !m_openConfiguration.isEmpty(); }
    QString activeConfigurationFolder() const;
    QString parGenPath() const;
    QString snmpManagerPath() const;

    // Makes `name` the open configuration and the remembered one, or closes the open one when
    // `name` is empty.
    void openConfiguration(const QString &name);
    // Closes the open configuration and keeps the remembered name, as at a start-up whose last
    // configuration is gone.
    void closeConfiguration() { m_openConfiguration.clear(); }

    QString text(int catalogIndex) const { return catalog.text(catalogIndex); }

    ProgramSettings settings;
    MessageCatalog catalog;
    // Follows the catalog: whoever loads a language applies its locale here.
    QtStandardTranslation qtTranslation;
    // The row the SNMP table's Copy Row took; it outlives the editor, not the run.
    QStringList rowClipboard;

private:
    QString documentPath(const QString &fileName) const;

    QString m_programFolder;
    QString m_openConfiguration;
};
