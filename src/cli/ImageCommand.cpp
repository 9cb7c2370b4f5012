/*
 * Builds the configuration image from the ParGen.xml and SNMP_Manager.xml of a folder, saves it,
 * and prints its path, record count and checksum. The folder must first pass
 * ConfigurationArguments::refuseUnusable. Faults from editorFaults are always printed, and they
 * stop the write unless --force is given. Errors from building or saving are reported with a
 * failure exit.
 */
#include "cli/ImageCommand.h"

#include "cli/CliUsage.h"
#include "cli/ConfigurationArguments.h"
#include "core/common/Errors.h"
#include "core/image/ConfigurationImage.h"

#include <QDir>

int runImageCommand(CliContext &context)
{
    const QString usage = CliUsage::usageLine(QStringLiteral("image"));
    QString folder;
    QString output;
    bool outputGiven = false;
    QStringList arguments = context.arguments;
    // The flags are removed before the loop so they may appear anywhere; what remains may hold at
    // most one folder and one --output with its value.
    const bool force = arguments.removeAll(QStringLiteral("--force")) > 0;
    const bool allowMissing = arguments.removeAll(QStringLiteral("--allow-missing")) > 0;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        // A second --output, or one with no value after it, falls to the usage branch.
        if (argument == QLatin1String("--output") && !outputGiven && i + 1 < arguments.size()) {
            output = arguments[++i];
            outputGiven = true;
        } else if (!argument.startsWith(QLatin1String("--")) && folder.isNull()) {
            folder = argument;
        } else {
            context.err << usage;
            return CliExit::Usage;
        }
    }
    // An --output given with an empty value is refused instead of falling back to
    // ConfigurationImage::filePath.
    if (folder.isEmpty() || (outputGiven && output.isEmpty())) {
        context.err << usage;
        return CliExit::Usage;
    }
    if (const std::optional<int> refused = ConfigurationArguments::refuseUnusable(folder, allowMissing, context.err))
        return *refused;

    const QString filePath = outputGiven ? output : ConfigurationImage::filePath(folder);
    ConfigurationImage image;
    try {
        // The image of a table the editors would not accept is not one to send to a device.
        const QStringList faults = ConfigurationArguments::editorFaults(folder);
        for (const QString &fault : faults)
            context.err << fault << '\n';
        if (!faults.isEmpty() && !force) {
            context.err << "no image written: the configuration has faults (check lists them; --force writes the "
                           "image anyway)\n";
            return CliExit::Failed;
        }
        const QDir configuration(folder);
        image.buildImage(configuration.filePath(QStringLiteral("ParGen.xml")),
                         configuration.filePath(QStringLiteral("SNMP_Manager.xml")));
        image.saveImage(filePath);
    } catch (const TarsidoError &error) {
        context.err << error.text() << '\n';
        return CliExit::Failed;
    }
    context.out << "image: " << QDir::toNativeSeparators(filePath) << '\n'
                << "records: " << image.deviceParameters.snmpRequestCount << '\n'
                << "checksum: 0x" << QStringLiteral("%1").arg(image.checksum(), 8, 16, QLatin1Char('0')).toUpper()
                << " (" << image.checksum() << ")\n";
    return CliExit::Ok;
}
