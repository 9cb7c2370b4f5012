/*
 * Parses the config command: an optional leading --projects DIR, then an operation whose operand
 * count operandCount must approve. The work is passed to ConfigurationStore. copy and rename
 * report a refusal with its default text and the target name, remove prints where the
 * configuration was moved, and a TarsidoError from any operation exits Failed.
 */
#include "cli/ConfigCommand.h"

#include "core/common/Errors.h"
#include "core/config/ConfigurationStore.h"
#include "core/lang/MessageCatalog.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// The config command prints its own four-line usage, with the default folder explained, instead of
// the single line from CliUsage.
const char *const Usage = "usage: tarsido-cli config [--projects DIR] list\n"
                          "       tarsido-cli config [--projects DIR] copy FROM TO\n"
                          "       tarsido-cli config [--projects DIR] rename FROM TO\n"
                          "       tarsido-cli config [--projects DIR] remove NAME\n"
                          "  DIR defaults to the PROJECTS folder beside the program; remove moves the\n"
                          "  configuration into DIR/.trash\n";

// The argument count each operation takes after its name.
int operandCount(const QString &operation)
{
    if (operation == QLatin1String("list"))
        return 0;
    if (operation == QLatin1String("remove"))
        return 1;
    if (operation == QLatin1String("copy") || operation == QLatin1String("rename"))
        return 2;
    // An unknown operation gets -1, which never equals the operand count (at least zero), so the
    // usage check refuses it.
    return -1;
}

// Prints the refusal's default text followed by the name, as "<text>: NAME", and exits Failed.
int refused(ConfigurationStore::CreateResult result, const QString &name, CliContext &context)
{
    MessageCatalog catalog;
    catalog.useDefaultTexts();
    context.err << catalog.text(ConfigurationStore::messageOf(result)) << ": " << name << '\n';
    return CliExit::Failed;
}

} // namespace

int runConfigCommand(CliContext &context)
{
    QStringList arguments = context.arguments;
    QString projects = QCoreApplication::applicationDirPath() + QStringLiteral("/PROJECTS");
    // --projects is recognised only as the first argument; anywhere else it is taken as the
    // operation or an operand and fails the usage check.
    if (arguments.size() >= 2 && arguments[0] == QLatin1String("--projects")) {
        projects = arguments[1];
        arguments.remove(0, 2);
    }
    // Example: "copy A" leaves two arguments; copy needs 2 operands but 1 is given, so the usage
    // text is printed.
    if (arguments.isEmpty() || operandCount(arguments[0]) != arguments.size() - 1) {
        context.err << Usage;
        return CliExit::Usage;
    }
    const QString operation = arguments[0];
    using ConfigurationStore::CreateResult;
    try {
        if (operation == QLatin1String("list")) {
            for (const QString &name : ConfigurationStore::list(projects))
                context.out << name << '\n';
        } else if (operation == QLatin1String("copy")) {
            const CreateResult result = ConfigurationStore::copy(projects, arguments[1], arguments[2]);
            // Any result other than Created is a refusal, named by the target TO.
            if (result != CreateResult::Created)
                return refused(result, arguments[2], context);
        } else if (operation == QLatin1String("rename")) {
            const CreateResult result = ConfigurationStore::rename(projects, arguments[1], arguments[2]);
            if (result != CreateResult::Created)
                return refused(result, arguments[2], context);
        } else {
            // remove returns the path the configuration was moved to, which is printed with native
            // separators.
            const QString trashed = ConfigurationStore::remove(projects, arguments[1]);
            context.out << "moved to " << QDir::toNativeSeparators(trashed) << '\n';
        }
    } catch (const TarsidoError &error) {
        context.err << error.text() << '\n';
        return CliExit::Failed;
    }
    return CliExit::Ok;
}
