/*
 * Runs the command-line program: the first argument picks a handler from a name table, and the
 * remaining arguments go to that handler through a CliContext that also holds UTF-8 stdout and
 * stderr streams. A lone --help, -h or --version is answered before any lookup. A missing or
 * unknown command prints the help text to stderr and returns the usage exit code. A command
 * followed only by --help prints that command's usage line, and otherwise the handler's return
 * value becomes the exit code.
 */
#include "cli/CheckCommand.h"
#include "cli/CliCommand.h"
#include "cli/CliUsage.h"
#include "cli/ConfigCommand.h"
#include "cli/DiffCommand.h"
#include "cli/DumpCommand.h"
#include "cli/ExportCommand.h"
#include "cli/GsdCommand.h"
#include "cli/ImageCommand.h"
#include "cli/LangCommand.h"
#include "cli/MapCommand.h"
#include "cli/OidCommand.h"
#include "cli/ProbeCommand.h"
#include "cli/ReportCommand.h"
#include "cli/RuleCsvCommands.h"

#include <QCoreApplication>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>

int main(int argc, char *argv[])
{
    // Created before QCoreApplication::arguments() is read below, which needs a live application
    // object; the pointer keeps it alive until main returns.
    const std::unique_ptr<QCoreApplication> application = createCliApplication(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    out.setEncoding(QStringConverter::Utf8);
    err.setEncoding(QStringConverter::Utf8);

    // Lookup is an exact, case-sensitive match of the first argument against these keys.
    const std::map<QString, std::function<int(CliContext &)>> commands = {
        {QStringLiteral("gsd"), runGsdCommand},
        {QStringLiteral("lang"), runLangCommand},
        {QStringLiteral("image"), runImageCommand},
        {QStringLiteral("dump"), runDumpCommand},
        {QStringLiteral("check"), runCheckCommand},
        {QStringLiteral("map"), runMapCommand},
        {QStringLiteral("oid"), runOidCommand},
        {QStringLiteral("probe"), runProbeCommand},
        {QStringLiteral("diff"), runDiffCommand},
        {QStringLiteral("export"), runExportCommand},
        {QStringLiteral("config"), runConfigCommand},
        {QStringLiteral("report"), runReportCommand},
        {QStringLiteral("export-csv"), runExportCsvCommand},
        {QStringLiteral("import-csv"), runImportCsvCommand},
    };

    // Drops the program name, so arguments[0] is the command name.
    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.size() == 1 && (arguments[0] == QLatin1String("--help") || arguments[0] == QLatin1String("-h"))) {
        out << CliUsage::helpText();
        return CliExit::Ok;
    }
    if (arguments.size() == 1 && arguments[0] == QLatin1String("--version")) {
        out << CliUsage::versionText();
        return CliExit::Ok;
    }
    // With no arguments at all, end() sends control into the usage branch without a lookup.
    const auto command = arguments.isEmpty() ? commands.end() : commands.find(arguments.first());
    if (command == commands.end()) {
        if (!arguments.isEmpty())
            err << "unknown command: " << arguments.first() << '\n';
        err << CliUsage::helpText();
        return CliExit::Usage;
    }
    // Only exactly two arguments: with more, a --help after the command reaches the handler like
    // any other argument.
    if (arguments.size() == 2 && arguments[1] == QLatin1String("--help")) {
        out << CliUsage::usageLine(command->first);
        return CliExit::Ok;
    }
    // The handler sees only its own arguments, with the command name removed.
    arguments.removeFirst();
    CliContext context{arguments, out, err};
    return command->second(context);
}
