#include "cli/CliUsage.h"

#include "app/Product.h"

namespace CliUsage {

const std::vector<CliCommandUsage> &commands()
{
    static const std::vector<CliCommandUsage> list = {
        {QStringLiteral("check"), QStringLiteral("check CONFIG_DIR [--allow-missing]"),
         QStringLiteral("the faults the two editors would report when OK is pressed, one line each")},
        {QStringLiteral("image"), QStringLiteral("image CONFIG_DIR [--output FILE] [--force] [--allow-missing]"),
         QStringLiteral("builds the configuration image into CONFIG_DIR/bin/bank.bin, or FILE; refuses a "
                        "configuration that check faults unless --force")},
        {QStringLiteral("gsd"), QStringLiteral("gsd CONFIG_DIR FILE [--force]"),
         QStringLiteral("writes the GSD file (.gsd added unless FILE ends in it); replaces a file only with "
                        "--force")},
        {QStringLiteral("dump"), QStringLiteral("dump FILE [--json] [--config CONFIG_DIR]"),
         QStringLiteral("decodes a configuration image and checks its size, request count, constant and "
                        "checksum; with --config, names each record by the table row it came from and its mnemonic")},
        {QStringLiteral("lang"), QStringLiteral("lang FILE.lng [--json]"),
         QStringLiteral("for translators: lines that change nothing and why, entries set, version; --json prints "
                        "the resulting catalog")},
    };
    return list;
}

QString helpText()
{
    QString text = QStringLiteral("usage: tarsido-cli COMMAND ...\n"
                                  "       tarsido-cli --help | --version\n"
                                  "commands:\n");
    for (const CliCommandUsage &command : commands())
        text += QStringLiteral("  tarsido-cli %1\n      %2\n").arg(command.synopsis, command.summary);
    text += QStringLiteral(
        "A configuration folder without ParGen.xml is refused (by check and image unless --allow-missing); a missing "
        "SNMP_Manager.xml "
        "is an empty table.\n"
        "exit codes: 0 done, 1 failed (a fault found, a file that cannot be written), 2 usage error or unreadable "
        "input\n");
    return text;
}

QString usageLine(const QString &commandName)
{
    for (const CliCommandUsage &command : commands()) {
        if (command.name == commandName)
            return QStringLiteral("usage: tarsido-cli %1\n").arg(command.synopsis);
    }
    return QStringLiteral("usage: tarsido-cli COMMAND ...\n");
}

QString versionText()
{
    return QStringLiteral("tarsido-cli %1 (%2)\n").arg(Product::Version, Product::Code);
}

} // namespace CliUsage
