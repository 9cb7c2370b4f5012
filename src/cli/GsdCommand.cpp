/*
 * Writes the GSD file of a configuration folder from the byte counts in its ParGen.xml. The checks
 * run in a fixed order: the arguments, then the folder and its ParGen.xml, then the range of the
 * counts, and only then whether the target may be replaced. Each refusal writes to the error
 * stream and returns before anything is written.
 */
#include "cli/GsdCommand.h"

#include "cli/CliUsage.h"
#include "core/common/Errors.h"
#include "core/gsd/GsdByteCounts.h"
#include "core/gsd/GsdFileAction.h"
#include "core/gsd/GsdText.h"
#include "core/lang/MessageCatalog.h"
#include "core/lang/Msg.h"

#include <QDir>
#include <QFileInfo>

int runGsdCommand(CliContext &context)
{
    QStringList arguments = context.arguments;
    // --force may stand anywhere and may repeat; removeAll drops every copy so that only the two
    // positional paths are left to count.
    const bool force = arguments.removeAll(QStringLiteral("--force")) > 0;
    if (arguments.size() != 2 || arguments[0].startsWith(QLatin1String("--")) ||
        arguments[1].startsWith(QLatin1String("--"))) {
        context.err << CliUsage::usageLine(QStringLiteral("gsd"));
        return CliExit::Usage;
    }
    const QString parGenPath = QDir(arguments[0]).filePath(QStringLiteral("ParGen.xml"));
    // The path that is checked, written and printed is the one withGsdExtension returns, not the
    // raw argument.
    const QString fileName = GsdFileAction::withGsdExtension(arguments[1]);

    if (!QFileInfo(arguments[0]).isDir()) {
        context.err << "not a configuration folder: " << QDir::toNativeSeparators(arguments[0]) << '\n';
        return CliExit::Usage;
    }
    // The program refuses the GSD file without saved parameters, so there are no defaults to allow here.
    if (!QFileInfo(parGenPath).isFile()) {
        // The catalog holds only its default texts, so the explanation is printed in the built-in
        // wording.
        MessageCatalog catalog;
        catalog.useDefaultTexts();
        context.err << "no ParGen.xml in " << QDir::toNativeSeparators(arguments[0]) << ": "
                    << catalog.text(Msg::GsdNeedsParameters) << '\n';
        return CliExit::Usage;
    }
    try {
        const GsdByteCounts counts = GsdByteCounts::read(parGenPath);
        const QString problem = counts.rangeProblem(parGenPath);
        if (!problem.isEmpty()) {
            context.err << problem << '\n';
            return CliExit::Failed;
        }
        if (QFileInfo::exists(fileName) && !force) {
            context.err << QDir::toNativeSeparators(fileName) << " already exists; add --force to replace it\n";
            return CliExit::Failed;
        }
        writeGsdText(fileName, counts);
    } catch (const TarsidoError &error) {
        context.err << error.text() << '\n';
        return CliExit::Failed;
    }
    context.out << QDir::toNativeSeparators(fileName) << '\n';
    return CliExit::Ok;
}
