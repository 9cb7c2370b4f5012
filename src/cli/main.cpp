#include "cli/CheckCommand.h"
#include "cli/CliCommand.h"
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

#include <QCoreApplication>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>

namespace {

const char *const Usage =
    "usage: tarsido-cli COMMAND ...\n"
    "commands:\n"
    "  lang FILE.lng [--json]   what a language file changes in the message catalog\n"
    "  gsd CONFIG_DIR FILE [--force]\n"
    "                           writes the PROFIBUS GSD file of a configuration folder\n"
    "  image CONFIG_DIR [--output FILE]\n"
    "                           builds the configuration image CONFIG_DIR/bin/bank.bin, or FILE\n"
    "  dump FILE [--json]       decodes a configuration image and checks it\n"
    "  check CONFIG_DIR [--strict]\n"
    "                           the errors the two editors would report for a configuration, then\n"
    "                           the byte map's errors and warnings (which fail it with --strict)\n"
    "  map CONFIG_DIR [--json]  the PROFIBUS bytes each SNMP rule uses, and the mapping faults\n"
    "  oid NAME|NUMBER          the number of an object name, or the name of a number\n"
    "  probe CONFIG_DIR [--rows LIST] [--timeout MS] [--retries N] [--port N] [--json]\n"
    "        [--set ROW=VALUE]  asks the agents of the rules for their values now\n"
    "  diff A B [--json]        what differs between two configuration folders or two images\n"
    "  export CONFIG_DIR|DOCUMENT.xml\n"
    "                           the documents as lines that version control can compare\n"
    "  config [--projects DIR] list|copy|rename|remove ...\n"
    "                           lists, copies, renames or removes configurations\n"
    "  report CONFIG_DIR --output FILE.pdf|FILE.html\n"
    "                           the commissioning report of a configuration\n";

} // namespace

int main(int argc, char *argv[])
{
    const std::unique_ptr<QCoreApplication> application = createCliApplication(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    out.setEncoding(QStringConverter::Utf8);
    err.setEncoding(QStringConverter::Utf8);

    const std::map<QString, std::function<int(CliContext &)>> commands = {
        {QStringLiteral("gsd"), runGsdCommand},       {QStringLiteral("lang"), runLangCommand},
        {QStringLiteral("image"), runImageCommand},   {QStringLiteral("dump"), runDumpCommand},
        {QStringLiteral("check"), runCheckCommand},   {QStringLiteral("map"), runMapCommand},
        {QStringLiteral("oid"), runOidCommand},       {QStringLiteral("probe"), runProbeCommand},
        {QStringLiteral("diff"), runDiffCommand},     {QStringLiteral("export"), runExportCommand},
        {QStringLiteral("config"), runConfigCommand}, {QStringLiteral("report"), runReportCommand},
    };

    QStringList arguments = QCoreApplication::arguments().mid(1);
    const auto command = arguments.isEmpty() ? commands.end() : commands.find(arguments.first());
    if (command == commands.end()) {
        err << Usage;
        return CliExit::Usage;
    }
    arguments.removeFirst();
    CliContext context{arguments, out, err};
    return command->second(context);
}
