#pragma once

#include <QString>

// Fixed texts of the product; none of them is translated.
namespace Product {
inline const QString Code = QStringLiteral("SW40213");
inline const QString Description = QStringLiteral("PROFIBUS Slave / SNMP Manager - Converter");
inline const QString MainWindowTitle =
    QStringLiteral("Velmora - Configurator SW40213 - PROFIBUS Slave / SNMP Manager ");
inline const QString Version = QStringLiteral("1.000");
inline const QString ManualCode = QStringLiteral("MN40213");

// The maker's web server, for every link and the version service.
inline const QString MakerHost = QStringLiteral("www.velmora.com");

inline QString makerHomePageUrl()
{
    return QStringLiteral("http://%1/HOME/default.asp?frompg=%2").arg(MakerHost, Code);
}
} // namespace Product
