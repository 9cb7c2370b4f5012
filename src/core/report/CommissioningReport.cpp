/*
 * Gathers a commissioning report from a configuration folder. Labels come from the catalog,
 * parameters from ParGen.xml through ParGenFields, and rule rows from SNMP_Manager.xml. The byte
 * map comes from ByteMapAnalysis over both files, the GSD module lines from the byte counts in
 * ParGen.xml, and the image size and checksum from a ConfigurationImage built during the call.
 * Each source reads the files for itself, so one call opens the same documents several times. The
 * result holds texts and plain values only, ready for ReportHtml to render.
 */
#include "core/report/CommissioningReport.h"

#include "core/bytemap/ByteMapAnalysis.h"
#include "core/gsd/GsdText.h"
#include "core/image/ConfigurationImage.h"
#include "core/image/ImageFieldTexts.h"
#include "core/lang/MessageCatalog.h"
#include "core/lang/Msg.h"
#include "core/params/ParGenDocument.h"
#include "core/params/ParGenFields.h"
#include "core/snmp/SnmpColumns.h"
#include "core/snmp/SnmpManagerDocument.h"

#include <QDir>

namespace {

QString dottedTexts(const std::array<QString, 4> &parts)
{
    return QStringList(parts.begin(), parts.end()).join(QLatin1Char('.'));
}

void addParameters(CommissioningReport &report, const ParGenFields &fields, const MessageCatalog &catalog)
{
    const QString manager = catalog.text(Msg::SnmpManagerGroup).trimmed();
    const QString slave = catalog.text(Msg::ProfibusSlaveGroup).trimmed();
    // Each parameter's label is the trimmed group name, a colon and the trimmed catalog label, so
    // blanks around the catalog texts do not show in the report.
    auto add = [&report, &catalog](const QString &group, int label, const QString &value) {
        report.parameters.append({group + QStringLiteral(": ") + catalog.text(label).trimmed(), value});
    };
    add(manager, Msg::ManagerIpAddress, dottedTexts(fields.ip));
    add(manager, Msg::ManagerSubnetMask, dottedTexts(fields.mask));
    // A disabled gateway shows "-" instead of the address still held in the fields.
    add(manager, Msg::ManagerGateway, fields.gatewayEnabled ? dottedTexts(fields.gateway) : QStringLiteral("-"));
    add(manager, Msg::SnmpStationName, fields.stationName);
    add(slave, Msg::ProfibusStationAddress, fields.stationAddress);
    const QStringList &rates = ParGenFields::baudrateEntries();
    // QStringList::value gives an empty text for an index outside the list, so an unknown baud
    // rate index shows a blank value instead of failing.
    add(slave, Msg::ProfibusBaudRate, rates.value(fields.baudrateIndex));
    add(slave, Msg::ProfibusInputBytes, fields.bytesIn);
    add(slave, Msg::ProfibusOutputBytes, fields.bytesOut);
}

QStringList gsdModuleLines(const QString &parGenPath)
{
    // Without a ParGen.xml the report lists no modules.
    if (!QFileInfo::exists(parGenPath))
        return {};
    const GsdByteCounts counts = GsdByteCounts::read(parGenPath);
    // Counts out of range give a single line saying why, in place of any module.
    if (!counts.inRange())
        return {counts.rangeProblem(parGenPath)};
    QStringList modules;
    for (const QString &line : GsdText::lines(counts)) {
        // Only the GSD's Module lines are kept, each without its seven-character "Module=" prefix.
        if (line.startsWith(QLatin1String("Module=")))
            modules.append(line.mid(7));
    }
    return modules;
}

} // namespace

CommissioningReport CommissioningReport::read(const QString &configurationFolder, const QString &configurationName,
                                              const QDateTime &date, const MessageCatalog &catalog,
                                              const OidNamer &oidName)
{
    const QString parGenPath = QDir(configurationFolder).filePath(QStringLiteral("ParGen.xml"));
    const QString snmpManagerPath = QDir(configurationFolder).filePath(QStringLiteral("SNMP_Manager.xml"));

    CommissioningReport report;
    report.title = catalog.text(Msg::ReportCommand);
    report.configurationName = configurationName;
    report.dateLabel = catalog.text(Msg::ReportDate);
    // Minutes on a 24-hour clock, with no seconds and no time zone.
    report.date = date.toString(QStringLiteral("yyyy-MM-dd HH:mm"));

    report.parametersHeading = catalog.text(Msg::ReportParameters);
    const ParGenDocument parameters = ParGenDocument::read(parGenPath);
    const ParGenFields fields = ParGenFields::fromDocument(parameters);
    addParameters(report, fields, catalog);

    report.rulesHeading = catalog.text(Msg::ReportRules);
    // The OID name column goes straight after the OID column, so ruleColumns holds one entry more
    // than SnmpColumns::Count.
    for (int column = 0; column < SnmpColumns::Count; ++column) {
        report.ruleColumns.append(catalog.text(SnmpColumns::headerEntry(column)));
        if (column == SnmpColumns::Oid)
            report.ruleColumns.append(catalog.text(Msg::ReportOidName));
    }
    const QVector<SnmpManagerDocument::Row> rows = SnmpManagerDocument::read(snmpManagerPath);
    for (int i = 0; i < rows.size(); ++i) {
        // Column 0 is the row number, so SNMP column c is values[c - 1]; a value missing from the
        // file shows the document's default for that column.
        auto cell = [&rows, i](int column) {
            return rows[i].values[std::size_t(column - 1)].value_or(SnmpManagerDocument::defaultValue(column - 1));
        };
        // Rows are numbered from 1.
        QStringList texts{QString::number(i + 1)};
        for (int column = 1; column < SnmpColumns::Count; ++column) {
            texts.append(cell(column));
            if (column == SnmpColumns::Oid)
                texts.append(oidName ? oidName(cell(column)) : QString());
        }
        report.rules.append(texts);
    }

    report.byteMapHeading = catalog.text(Msg::ReportByteMap);
    report.areaLabel = catalog.text(Msg::ReportArea);
    report.offsetLabel = catalog.text(Msg::ReportOffset);
    report.lengthLabel = catalog.text(Msg::ReportLength);
    report.ruleLabel = catalog.text(Msg::ReportRule);
    report.masterInputName = catalog.text(Msg::ReportMasterInput);
    report.masterOutputName = catalog.text(Msg::ReportMasterOutput);
    // The rules as the image builder takes them, as `tarsido-cli map` and the editor show them.
    report.byteMap = ByteMap::fromAnalysis(ByteMapAnalysis::analyseDocuments(parGenPath, snmpManagerPath), catalog);
    report.findingsHeading = catalog.text(Msg::ReportFindings);
    report.noFindings = catalog.text(Msg::ReportNoFindings);

    report.gsdHeading = catalog.text(Msg::ReportGsdModules);
    report.gsdModules = gsdModuleLines(parGenPath);

    report.imageHeading = catalog.text(Msg::ReportImage);
    report.imageSizeLabel = catalog.text(Msg::ReportImageSize);
    report.checksumLabel = catalog.text(Msg::ReportChecksum);
    ConfigurationImage image;
    // The image is built here from both documents rather than read from any saved image, so size
    // and checksum match the documents as they are now.
    image.buildImage(parGenPath, snmpManagerPath);
    report.imageSize = QString::number(image.length());
    // hex32 formats the 32-bit checksum as text for the report.
    report.imageChecksum = ImageFieldTexts::hex32(image.checksum());
    return report;
}
