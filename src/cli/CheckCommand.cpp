/*
 * Runs the check command. It strips the two flags, refuses an unusable folder, and collects the
 * editors' faults and the byte map's findings that are not notes. It prints the faults first, then
 * the findings, and chooses the exit code from both. A TarsidoError from reading either document
 * prints its text and exits with the usage code.
 */
#include "cli/CheckCommand.h"

#include "cli/CliUsage.h"
#include "cli/ConfigurationArguments.h"
#include "core/bytemap/ByteMapAnalysis.h"
#include "core/bytemap/ByteMapText.h"
#include "core/common/Errors.h"
#include "core/lang/MessageCatalog.h"

#include <QDir>

int runCheckCommand(CliContext &context)
{
    QStringList arguments = context.arguments;
    // removeAll counts every copy, so the flag may stand anywhere among the arguments and may be
    // repeated.
    const bool strict = arguments.removeAll(QStringLiteral("--strict")) > 0;
    const bool allowMissing = arguments.removeAll(QStringLiteral("--allow-missing")) > 0;
    // Once the flags are removed, exactly one argument must be left; one starting with "--" is an
    // unknown option, not a folder.
    if (arguments.size() != 1 || arguments[0].startsWith(QLatin1String("--"))) {
        context.err << CliUsage::usageLine(QStringLiteral("check"));
        return CliExit::Usage;
    }
    const QString folder = arguments[0];
    if (const std::optional<int> refused = ConfigurationArguments::refuseUnusable(folder, allowMissing, context.err))
        return *refused;

    QStringList failures;
    QStringList findings;
    try {
        failures = ConfigurationArguments::editorFaults(folder);

        // The rules as the image builder takes them. The notes (unused bytes, shared sources) are
        // for the map; a check names what to mend.
        MessageCatalog catalog;
        // Findings are worded in the default texts, so the output does not depend on any language
        // file.
        catalog.useDefaultTexts();
        const ByteMapResult map =
            ByteMapAnalysis::analyseDocuments(QDir(folder).filePath(QStringLiteral("ParGen.xml")),
                                              QDir(folder).filePath(QStringLiteral("SNMP_Manager.xml")));
        for (const ByteMapFinding &finding : map.findings) {
            if (finding.severity != ByteMapFinding::Severity::Note)
                findings.append(ByteMapText::finding(finding, catalog));
        }
    } catch (const TarsidoError &error) {
        context.err << error.text() << '\n';
        return CliExit::Usage;
    }

    for (const QString &line : failures + findings)
        context.out << line << '\n';
    // Example: with no faults and two warnings, the check exits Ok without --strict and Failed
    // with it; any editor fault fails either way.
    const bool failed = !failures.isEmpty() || (strict && !findings.isEmpty());
    return failed ? CliExit::Failed : CliExit::Ok;
}
