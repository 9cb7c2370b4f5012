/*
 * Analyses the two documents of a configuration folder for their PROFIBUS byte usage. It prints
 * the result as JSON, or as a table followed by one line per finding. A document that cannot be
 * read ends with the usage exit code; after that, the exit depends only on findings of Error
 * severity.
 */
#include "cli/MapCommand.h"

#include "core/bytemap/ByteMapAnalysis.h"
#include "core/bytemap/ByteMapReport.h"
#include "core/bytemap/ByteMapText.h"
#include "core/common/Errors.h"
#include "core/lang/MessageCatalog.h"

#include <QDir>
#include <QFileInfo>

int runMapCommand(CliContext &context)
{
    QStringList arguments = context.arguments;
    const bool asJson = arguments.removeAll(QStringLiteral("--json")) > 0;
    if (arguments.size() != 1 || arguments[0].startsWith(QLatin1String("--"))) {
        context.err << "usage: tarsido-cli map CONFIG_DIR [--json]\n";
        return CliExit::Usage;
    }
    const QString folder = arguments[0];
    if (!QFileInfo(folder).isDir()) {
        context.err << "not a configuration folder: " << QDir::toNativeSeparators(folder) << '\n';
        return CliExit::Usage;
    }

    ByteMapResult map;
    try {
        map = ByteMapAnalysis::analyseDocuments(QDir(folder).filePath(QStringLiteral("ParGen.xml")),
                                                QDir(folder).filePath(QStringLiteral("SNMP_Manager.xml")));
    } catch (const TarsidoError &error) {
        context.err << error.text() << '\n';
        return CliExit::Usage;
    }

    if (asJson) {
        context.out << ByteMapReport::json(map);
    } else {
        // Findings in the table form are worded from the default texts; the JSON form takes no
        // catalog.
        MessageCatalog catalog;
        catalog.useDefaultTexts();
        context.out << ByteMapReport::table(map);
        for (const ByteMapFinding &finding : map.findings)
            context.out << ByteMapText::finding(finding, catalog) << '\n';
    }
    return map.count(ByteMapFinding::Severity::Error) > 0 ? CliExit::Failed : CliExit::Ok;
}
