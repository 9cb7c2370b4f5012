#include "cli/CliCommand.h"
#include "cli/GsdCommand.h"
#include "cli/LangCommand.h"

#include <QCoreApplication>

#include <cstdio>
#include <functional>
#include <map>

namespace {

const char *const Usage = "usage: tarsido-cli COMMAND ...\n"
                          "commands:\n"
                          "  gsd CONFIG_DIR FILE [--force]\n"
                          "                           writes the PROFIBUS GSD file of a configuration folder\n"
                          "  lang FILE.lng [--json]   what a language file changes in the message catalog\n";

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    out.setEncoding(QStringConverter::Utf8);
    err.setEncoding(QStringConverter::Utf8);

    const std::map<QString, std::function<int(CliContext &)>> commands = {
        {QStringLiteral("gsd"), runGsdCommand},
        {QStringLiteral("lang"), runLangCommand},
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
