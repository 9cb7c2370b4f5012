/*
 * Decodes a configuration image and prints it as text or JSON, with a verdict on each check. With
 * --config, it reads that configuration's SNMP_Manager.xml to name each record by its table row
 * and mnemonic. runDumpCommand parses the options, loads the sources, reads at most one byte past
 * the image size, decodes it and warns when the record count and the ticked rules disagree. It
 * then passes the image and sources to printText or printJson. The exit code is Ok only when
 * image.ok() holds.
 */
#include "cli/DumpCommand.h"

#include "cli/CliUsage.h"
#include "core/common/Errors.h"
#include "core/common/RegularFile.h"
#include "core/image/DeviceRecordLoader.h"
#include "core/image/ImageDecoder.h"
#include "core/image/ImageFieldTexts.h"
#include "core/image/ImageLayout.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <limits>

namespace {

using namespace ImageFieldTexts;

// The word printed after the constant and the checksum in the text output.
QString verdict(bool ok)
{
    return ok ? QStringLiteral("ok") : QStringLiteral("WRONG");
}

// The table row and mnemonic of record `i`, when the configuration was given and has it.
const RequestSource *sourceOf(const QVector<RequestSource> &sources, int i)
{
    // Returns null when there are fewer sources than records, or none because --config was not
    // given; the record is then printed without its row.
    return i < sources.size() ? &sources[i] : nullptr;
}

void printText(const QString &path, const DecodedImage &image, const QVector<RequestSource> &sources, QTextStream &out)
{
    out << "file: " << QDir::toNativeSeparators(path) << '\n';
    out << "size: " << image.size << " bytes, "
        << (image.sizeOk() ? QStringLiteral("ok") : QStringLiteral("WRONG, expected %1").arg(ImageLayout::ImageSize))
        << '\n';
    // An incomplete image gets only its file and size lines; none of its fields are read.
    if (!image.complete) {
        out << "too short to hold an image\n";
        return;
    }
    const DeviceParameterBlock &p = image.parameters;
    // All four gateway bytes at 255 are shown as "(off)" in the text output; JSON gives only the
    // dotted address.
    const bool gatewayOff = p.managerGateway == std::array<quint8, 4>{255, 255, 255, 255};
    out << "ip address: " << dotted(p.managerAddress) << '\n'
        << "subnet mask: " << dotted(p.managerSubnetMask) << '\n'
        << "gateway: " << dotted(p.managerGateway) << (gatewayOff ? " (off)" : "") << '\n'
        << "station name: " << printable(fieldText(p.stationName)) << '\n'
        << "slave address: " << p.slaveAddress << '\n'
        << "bytes in: " << p.inputBytes << '\n'
        << "bytes out: " << p.outputBytes << '\n'
        << "records: " << p.snmpRequestCount
        << (image.countOk() ? QString() : QStringLiteral(", WRONG, at most %1").arg(SnmpRequestCapacity)) << '\n';
    // Only the records that usedRecords() reports are printed.
    for (int i = 0; i < image.usedRecords(); ++i) {
        const SnmpRequest &r = image.requests[std::size_t(i)];
        const QStringList triggers = triggerNames(r.flags);
        out << "record " << i;
        if (const RequestSource *source = sourceOf(sources, i))
            out << ": row " << source->tableRow << ", mnemonic \"" << printable(source->mnemonic) << '"';
        out << '\n'
            << "  agent address: " << dotted(r.agentAddress) << '\n'
            << "  version: " << versionText(r.flags) << '\n'
            << "  community: " << printable(fieldText(r.community)) << '\n'
            << "  oid: " << printable(fieldText(r.oid)) << '\n'
            << "  type: " << typeText(r.flags) << '\n'
            << "  mode: " << modeText(r.requestMode) << '\n'
            << "  triggers: " << (triggers.isEmpty() ? QStringLiteral("none") : triggers.join(QStringLiteral(", ")))
            << '\n'
            << "  time: " << r.time << '\n'
            << "  position: " << r.position << '\n'
            << "  bytes: " << r.numberOfBytes << '\n'
            << "  conversion: " << conversionText(r.convertFrom) << '\n';
    }
    // Each format problem gets its own line, passed through printable.
    for (const QString &problem : image.formatProblems)
        out << "format: " << printable(problem) << '\n';
    out << "request table constant: " << hex32(p.requestTableConstant) << ", " << verdict(image.constantOk()) << '\n';
    out << "checksum: " << hex32(image.storedChecksum) << ", " << verdict(image.checksumOk());
    // When the stored checksum disagrees, the sum of the block is shown next to it for comparison.
    if (!image.checksumOk())
        out << " (the block sums to " << hex32(image.computedChecksum) << ')';
    out << '\n';
}

QJsonObject recordJson(int number, const SnmpRequest &r, const RequestSource *source)
{
    // Unlike the text output, JSON gives the three triggers as separate booleans and the strings
    // without passing them through printable.
    QJsonObject record{
        {QStringLiteral("record"), number},
        {QStringLiteral("agentAddress"), dotted(r.agentAddress)},
        {QStringLiteral("version"), versionText(r.flags)},
        {QStringLiteral("community"), fieldText(r.community)},
        {QStringLiteral("oid"), fieldText(r.oid)},
        {QStringLiteral("type"), typeText(r.flags)},
        {QStringLiteral("mode"), modeText(r.requestMode)},
        {QStringLiteral("onChange"), bool(r.flags & RequestFlag::OnChange)},
        {QStringLiteral("onCommand"), bool(r.flags & RequestFlag::OnCommand)},
        {QStringLiteral("onTimer"), bool(r.flags & RequestFlag::OnTimer)},
        {QStringLiteral("time"), r.time},
        {QStringLiteral("position"), r.position},
        {QStringLiteral("bytes"), r.numberOfBytes},
        {QStringLiteral("conversion"), conversionText(r.convertFrom)},
    };
    // tableRow and mnemonic are added only for records that have a source.
    if (source) {
        record.insert(QStringLiteral("tableRow"), source->tableRow);
        record.insert(QStringLiteral("mnemonic"), source->mnemonic);
    }
    return record;
}

void printJson(const QString &path, const DecodedImage &image, const QVector<RequestSource> &sources, QTextStream &out)
{
    QJsonObject result{
        {QStringLiteral("file"), QDir::toNativeSeparators(path)},
        {QStringLiteral("size"), image.size},
        {QStringLiteral("sizeOk"), image.sizeOk()},
        {QStringLiteral("complete"), image.complete},
        {QStringLiteral("ok"), image.ok()},
    };
    // For an incomplete image the JSON holds only file, size, sizeOk, complete and ok.
    if (image.complete) {
        const DeviceParameterBlock &p = image.parameters;
        result.insert(QStringLiteral("parameters"), QJsonObject{
                                                        {QStringLiteral("ipAddress"), dotted(p.managerAddress)},
                                                        {QStringLiteral("subnetMask"), dotted(p.managerSubnetMask)},
                                                        {QStringLiteral("gateway"), dotted(p.managerGateway)},
                                                        {QStringLiteral("stationName"), fieldText(p.stationName)},
                                                        {QStringLiteral("slaveAddress"), p.slaveAddress},
                                                        {QStringLiteral("bytesIn"), p.inputBytes},
                                                        {QStringLiteral("bytesOut"), p.outputBytes},
                                                    });
        QJsonArray records;
        for (int i = 0; i < image.usedRecords(); ++i)
            records.append(recordJson(i, image.requests[std::size_t(i)], sourceOf(sources, i)));
        result.insert(QStringLiteral("recordCount"), qint64(p.snmpRequestCount));
        result.insert(QStringLiteral("countOk"), image.countOk());
        result.insert(QStringLiteral("records"), records);
        result.insert(QStringLiteral("formatOk"), image.formatOk());
        result.insert(QStringLiteral("formatProblems"), QJsonArray::fromStringList(image.formatProblems));
        // The constant and both checksums go in as qint64, so 32-bit values above the signed int
        // range stay whole numbers.
        result.insert(QStringLiteral("requestTableConstant"), qint64(p.requestTableConstant));
        result.insert(QStringLiteral("constantOk"), image.constantOk());
        result.insert(QStringLiteral("checksum"), qint64(image.storedChecksum));
        result.insert(QStringLiteral("computedChecksum"), qint64(image.computedChecksum));
        result.insert(QStringLiteral("checksumOk"), image.checksumOk());
    }
    out << QString::fromUtf8(QJsonDocument(result).toJson(QJsonDocument::Compact)) << '\n';
}

} // namespace

int runDumpCommand(CliContext &context)
{
    const QString usage = CliUsage::usageLine(QStringLiteral("dump"));
    QStringList arguments = context.arguments;
    const bool json = arguments.removeAll(QStringLiteral("--json")) > 0;
    QString configuration;
    // --config takes the next argument as its folder; a missing or empty value is a usage error.
    const qsizetype configOption = arguments.indexOf(QStringLiteral("--config"));
    if (configOption >= 0) {
        if (configOption + 1 >= arguments.size() || arguments[configOption + 1].isEmpty()) {
            context.err << usage;
            return CliExit::Usage;
        }
        // The value is taken before the option is removed, so configOption still points at the
        // option when it is removed.
        configuration = arguments.takeAt(configOption + 1);
        arguments.removeAt(configOption);
    }
    if (arguments.size() != 1 || arguments[0].startsWith(QLatin1String("--"))) {
        context.err << usage;
        return CliExit::Usage;
    }
    const QString path = arguments[0];

    QVector<RequestSource> sources;
    // isNull tells "no --config" apart from a given folder; an empty value was already refused
    // above.
    if (!configuration.isNull()) {
        if (!QFileInfo(configuration).isDir()) {
            context.err << "not a configuration folder: " << QDir::toNativeSeparators(configuration) << '\n';
            return CliExit::Usage;
        }
        const QString snmpManagerPath = QDir(configuration).filePath(QStringLiteral("SNMP_Manager.xml"));
        // A missing SNMP_Manager.xml only gets a note; requestSources is still called with its
        // path.
        if (!QFileInfo::exists(snmpManagerPath))
            context.err << "no SNMP_Manager.xml in " << QDir::toNativeSeparators(configuration)
                        << ": the SNMP table is empty\n";
        try {
            sources = requestSources(snmpManagerPath);
        } catch (const TarsidoError &error) {
            context.err << error.text() << '\n';
            return CliExit::Usage;
        }
    }
    QFile file;
    try {
        // openRegularFile throws FileError when the path cannot be opened as a regular file; its
        // text is printed and the command exits with the usage code.
        openRegularFile(file, path);
    } catch (const FileError &error) {
        context.err << error.text() << '\n';
        return CliExit::Usage;
    }
    // An image is small; anything much larger is not one, and only its size is of interest.
    const QByteArray bytes = file.read(ImageLayout::ImageSize + 1);
    DecodedImage image = decodeImage(bytes);
    // For an overlong file the real size is reported, clamped between the bytes read and the int
    // maximum: a 1 MiB file shows 1048576 bytes, not one past the image size.
    if (bytes.size() > ImageLayout::ImageSize)
        image.size = int(std::clamp<qint64>(file.size(), bytes.size(), std::numeric_limits<int>::max()));
    // A mismatch between ticked rules and records is only a warning; the exit code still comes
    // from image.ok().
    if (!configuration.isNull() && image.complete && sources.size() != image.usedRecords())
        context.err << "the configuration has " << sources.size() << " ticked rules, the image " << image.usedRecords()
                    << " records: the image was not built from this configuration as it is now\n";
    if (json)
        printJson(path, image, sources, context.out);
    else
        printText(path, image, sources, context.out);
    // Exit 0 when every check of the image passes and 1 otherwise, for text and JSON alike.
    return image.ok() ? CliExit::Ok : CliExit::Failed;
}
