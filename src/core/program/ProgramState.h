#pragma once

#include "core/lang/MessageCatalog.h"
#include "core/lang/QtStandardTranslation.h"
#include "core/program/ProgramSettings.h"

#include <QString>
#include <QStringList>

// The program-wide state, owned by main and handed to every window by reference. Built over any
// folder, so a test can run the whole program in a temporary one.
struct ProgramState
{
    explicit ProgramState(const QString &programFolder);

    QString ProgramFolder;
    QString MasterFolder;
    QString ProjectsFolder;
    QString LanguageFolder;

    ProgramSettings settings;

    // Empty while no configuration is open.
    QString ActiveConfigurationFolder;
    QString ParGenPath;
    QString SnmpManagerPath;

    MessageCatalog catalog;
    // Follows the catalog: whoever loads a language applies its locale here.
    QtStandardTranslation qtTranslation;
    QStringList RowClipboard;

    QString settingsFilePath() const;
    bool hasOpenConfiguration() const { return !ActiveConfigurationFolder.isEmpty(); }
    QString configurationFolder(const QString &name) const;

    // Makes `name` the open configuration, or closes the open one when `name` is empty.
    void openConfiguration(const QString &name);
    void updateFilePaths();

    QString text(int catalogIndex) const { return catalog.text(catalogIndex); }
};
