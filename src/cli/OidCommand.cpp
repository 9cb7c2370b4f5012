/*
 * Translates between an object name and its numeric OID using the names OidNames holds after
 * loading the MIBS folder beside the executable. Files that fail to load are reported but do not
 * stop the lookup. A query that OidText::parse accepts is treated as a number and looked up for
 * its name; anything else is looked up as a name.
 */
#include "cli/OidCommand.h"

#include "core/probe/OidNames.h"
#include "core/probe/OidText.h"

#include <QCoreApplication>
#include <QDir>

int runOidCommand(CliContext &context)
{
    const QStringList &arguments = context.arguments;
    if (arguments.size() != 1 || arguments[0].startsWith(QLatin1String("--"))) {
        context.err << "usage: tarsido-cli oid NAME|NUMBER\n";
        return CliExit::Usage;
    }
    OidNames names;
    const QString mibFolder = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("MIBS"));
    for (const QString &failure : names.loadMibFolder(mibFolder))
        context.err << "MIB file not read: " << failure << '\n';

    // Surrounding whitespace is dropped before parsing and lookup.
    const QString query = arguments[0].trimmed();
    if (OidText::parse(query)) {
        const QString name = names.nameOf(query);
        if (name.isEmpty()) {
            context.err << "no name known for " << query << '\n';
            return CliExit::Failed;
        }
        context.out << name << '\n';
        return CliExit::Ok;
    }
    const std::optional<QString> number = names.numberOf(query);
    if (!number) {
        context.err << "unknown object name: " << query << '\n';
        return CliExit::Failed;
    }
    context.out << *number << '\n';
    return CliExit::Ok;
}
