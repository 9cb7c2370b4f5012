/*
 * Prints a configuration as text. A folder goes through ConfigurationText::exportText and any
 * other existing path through exportDocumentText; a TarsidoError from either is written to the
 * error stream and ends with a failure exit.
 */
#include "cli/ExportCommand.h"

#include "core/common/Errors.h"
#include "core/config/ConfigurationText.h"

#include <QDir>
#include <QFileInfo>

int runExportCommand(CliContext &context)
{
    const QStringList &arguments = context.arguments;
    // Exactly one argument is taken, and one starting with "--" counts as a misplaced option
    // rather than a path.
    if (arguments.size() != 1 || arguments[0].startsWith(QLatin1String("--"))) {
        context.err << "usage: tarsido-cli export CONFIG_DIR|DOCUMENT.xml\n";
        return CliExit::Usage;
    }
    const QFileInfo source(arguments[0]);
    if (!source.exists()) {
        context.err << "no such configuration folder or document: " << QDir::toNativeSeparators(arguments[0]) << '\n';
        return CliExit::Usage;
    }
    try {
        context.out << (source.isDir() ? ConfigurationText::exportText(arguments[0])
                                       : ConfigurationText::exportDocumentText(arguments[0]));
    } catch (const TarsidoError &error) {
        context.err << error.text() << '\n';
        return CliExit::Failed;
    }
    return CliExit::Ok;
}
