#pragma once

#include <QString>

// What the program remembers between runs, in the settings file Tarsido.xml.
struct ProgramSettings
{
    static inline const QString DefaultDeviceIpAddress = QStringLiteral("192.168.2.205");
    static inline const QString DefaultLanguageName = QStringLiteral("English");

    QString ActiveConfigurationName;
    QString DeviceIpAddress = DefaultDeviceIpAddress;
    QString LanguageName = DefaultLanguageName;
    bool enable_internet = false;
    bool enable_update = false;
    bool enable_jump_field_tables = false;
    bool Double_Click_Auto_Size = false;

    // The version check runs only when both flags are set.
    bool versionCheckEnabled() const { return enable_internet && enable_update; }

    bool operator==(const ProgramSettings &other) const;
};
