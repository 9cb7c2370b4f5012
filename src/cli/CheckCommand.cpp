#include "cli/CheckCommand.h"

#include "cli/CliUsage.h"
#include "cli/ConfigurationArguments.h"
#include "common/Errors.h"

int runCheckCommand(CliContext &context)
{
    QStringList arguments = context.arguments;
    const bool allowMissing = arguments.removeAll(QStringLiteral("--allow-missing")) > 0;
    if (arguments.size() != 1 || arguments[0].startsWith(QLatin1String("--"))) {
        context.err << CliUsage::usageLine(QStringLiteral("check"));
        return CliExit::Usage;
    }
    const QString folder = arguments[0];
    if (const std::optional<int> refused = ConfigurationArguments::refuseUnusable(folder, allowMissing, context.err))
        return *refused;

    QStringList failures;
    try {
        failures = ConfigurationArguments::editorFaults(folder);
    } catch (const TarsidoError &error) {
        context.err << error.text() << '\n';
        return CliExit::Usage;
    }

    for (const QString &failure : failures)
        context.out << failure << '\n';
    return failures.isEmpty() ? CliExit::Ok : CliExit::Failed;
}
