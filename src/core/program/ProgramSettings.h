#pragma once

#include <QString>

// What the program remembers between runs, in the settings file Tarsido.xml.
struct ProgramSettings
{
    static inline const QString DefaultDeviceIpAddress = QStringLiteral("192.168.2.205");
    static inline const QString DefaultLanguageName = QStringLiteral("English");

    QString activeConfigurationName;
    QString deviceIpAddress = DefaultDeviceIpAddress;
    QString languageName = DefaultLanguageName;
    bool internetEnabled = false;
    bool updateCheckEnabled = false;
    bool jumpFieldTables = false;
    bool autoSizeOnDoubleClick = false;

    // The version check runs only when both flags are set.
    bool versionCheckEnabled() const { return internetEnabled && updateCheckEnabled; }

    bool operator==(const ProgramSettings &other) const;
};
