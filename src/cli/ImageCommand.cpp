#include "cli/ImageCommand.h"

#include "common/Errors.h"
#include "image/ConfigurationImage.h"

#include <QDir>
#include <QFileInfo>

namespace {

const char *const Usage = "usage: tarsido-cli image CONFIG_DIR [--output FILE]\n";

} // namespace

int runImageCommand(CliContext &context)
{
    QString folder;
    QString output;
    bool outputGiven = false;
    const QStringList &arguments = context.arguments;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == QLatin1String("--output") && !outputGiven && i + 1 < arguments.size()) {
            output = arguments[++i];
            outputGiven = true;
        } else if (!argument.startsWith(QLatin1String("--")) && folder.isNull()) {
            folder = argument;
        } else {
            context.err << Usage;
            return CliExit::Usage;
        }
    }
    if (folder.isEmpty() || (outputGiven && output.isEmpty())) {
        context.err << Usage;
        return CliExit::Usage;
    }
    if (!QFileInfo(folder).isDir()) {
        context.err << QDir::toNativeSeparators(folder) << " is not a folder\n" << Usage;
        return CliExit::Usage;
    }

    const QString filePath = outputGiven ? output : ConfigurationImage::filePath(folder);
    ConfigurationImage image;
    try {
        const QDir configuration(folder);
        image.Build_Image(configuration.filePath(QStringLiteral("ParGen.xml")),
                          configuration.filePath(QStringLiteral("SNMP_Manager.xml")));
        image.Save_Image(filePath);
    } catch (const TarsidoError &error) {
        context.err << error.text() << '\n';
        return CliExit::Failed;
    }
    context.out << "image: " << QDir::toNativeSeparators(filePath) << '\n'
                << "records: " << image.DeviceParameters.SNMPRequestCount << '\n'
                << "checksum: 0x" << QStringLiteral("%1").arg(image.checksum(), 8, 16, QLatin1Char('0')).toUpper()
                << " (" << image.checksum() << ")\n";
    return CliExit::Ok;
}
