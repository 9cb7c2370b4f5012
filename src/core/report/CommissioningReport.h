#pragma once

#include "core/report/ByteMap.h"

#include <QDateTime>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

class MessageCatalog;

// Everything a commissioning report shows, read from a configuration folder, with its labels
// already in the catalog's language. The HTML and PDF forms are drawn from this alone.
struct CommissioningReport
{
    // The name of an OID when one is known, else empty: the report then shows the number alone.
    using OidNamer = std::function<QString(const QString &oid)>;

    QString title;
    QString configurationName;
    QString dateLabel;
    QString date;

    QString parametersHeading;
    QVector<QPair<QString, QString>> parameters; // label, value

    QString rulesHeading;
    QStringList ruleColumns;
    QVector<QStringList> rules; // one text per column, the row number first

    QString byteMapHeading;
    QString areaLabel, offsetLabel, lengthLabel, ruleLabel;
    QString masterInputName, masterOutputName;
    ByteMap byteMap;
    QString findingsHeading;
    QString noFindings;

    QString gsdHeading;
    QStringList gsdModules; // the Module lines of the GSD file, or why there is none

    QString imageHeading;
    QString imageSizeLabel, checksumLabel;
    QString imageSize;
    QString imageChecksum;

    // Reads both documents, builds the image and the GSD module list afresh. Throws XmlParseError
    // or FileError as the readers do.
    static CommissioningReport read(const QString &configurationFolder, const QString &configurationName,
                                    const QDateTime &date, const MessageCatalog &catalog, const OidNamer &oidName = {});
};
