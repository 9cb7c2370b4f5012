/*
 * Keeps the single table of commands with their synopses and summaries, and derives from it the
 * --help text, one command's usage line and the version line. Every lookup goes through
 * commands(), so a command added to the table shows up in help and in usageLine with no other
 * change.
 */
#include "cli/CliUsage.h"

#include "core/program/Product.h"

namespace CliUsage {

const std::vector<CliCommandUsage> &commands()
{
    // A function-local static, built on the first call and returned by reference afterwards; its
    // order is the order in which --help lists the commands.
    static const std::vector<CliCommandUsage> list = {
        {QStringLiteral("check"), QStringLiteral("check CONFIG_DIR [--strict] [--allow-missing]"),
         QStringLiteral(
             "the faults the two editors would report when OK is pressed, one line each; then the byte map's errors "
             "and warnings (severity, rows, bytes, what), which fail the check only with --strict")},
        {QStringLiteral("map"), QStringLiteral("map CONFIG_DIR [--json]"),
         QStringLiteral(
             "the PROFIBUS bytes each enabled SNMP rule uses, per data area (offset, length, row, mnemonic, direction, "
             "mode, agent, OID, type, conversion), then every finding; exits 1 when the map holds an error")},
        {QStringLiteral("image"), QStringLiteral("image CONFIG_DIR [--output FILE] [--force] [--allow-missing]"),
         QStringLiteral("builds the configuration image into CONFIG_DIR/bin/bank.bin, or FILE; refuses a configuration "
                        "that check faults unless --force")},
        {QStringLiteral("gsd"), QStringLiteral("gsd CONFIG_DIR FILE [--force]"),
         QStringLiteral("writes the GSD file (.gsd added unless FILE ends in it); replaces a file only with --force")},
        {QStringLiteral("dump"), QStringLiteral("dump FILE [--json] [--config CONFIG_DIR]"),
         QStringLiteral(
             "decodes a configuration image and checks its size, request count, constant, checksum and everything a "
             "build never changes (fixed fields, the gap, flags, modes, conversions, records past the count); with "
             "--config, names each record by the table row it came from and its mnemonic")},
        {QStringLiteral("report"), QStringLiteral("report CONFIG_DIR --output FILE.pdf|FILE.html"),
         QStringLiteral(
             "the commissioning report: parameters, every rule, the byte map of both PROFIBUS areas with its findings, "
             "the GSD modules, the image's size and checksum (the PDF is drawn offscreen when there is no display)")},
        {QStringLiteral("diff"), QStringLiteral("diff A B [--json]"),
         QStringLiteral(
             "what differs between two configuration folders (parameters by element, rules by row and column) or two "
             "images (field by field, records by index); exit 0 equal, 1 different, 2 error")},
        {QStringLiteral("export"), QStringLiteral("export CONFIG_DIR|DOCUMENT.xml"),
         QStringLiteral("both documents (or one) as stable lines: one parameter or one rule per line")},
        {QStringLiteral("export-csv"), QStringLiteral("export-csv CONFIG_DIR FILE"),
         QStringLiteral("the SNMP access table as CSV for spreadsheets (UTF-8, a header of the attribute names, every "
                        "row down to the last one in use, the hidden On_Command column included)")},
        {QStringLiteral("import-csv"), QStringLiteral("import-csv CONFIG_DIR FILE [--append] [--force]"),
         QStringLiteral("replaces the SNMP access table (or appends after the last row in use) from a CSV file with "
                        "comma or semicolon; saves SNMP_Manager.xml only when the editor's OK checks pass, unless "
                        "--force; a bad file changes nothing and is named with line and column")},
        {QStringLiteral("config"),
         QStringLiteral("config [--projects DIR] list|copy FROM TO|rename FROM TO|remove NAME"),
         QStringLiteral(
             "the configurations under PROJECTS beside the program (or DIR); remove moves one into PROJECTS/.trash")},
        {QStringLiteral("lang"), QStringLiteral("lang FILE.lng [--json]"),
         QStringLiteral("for translators: lines that change nothing and why, entries set, version; --json prints the "
                        "resulting catalog")},
        {QStringLiteral("oid"), QStringLiteral("oid NAME|NUMBER"),
         QStringLiteral("translates an object name (IF-MIB::ifInOctets.3, ifInOctets.3) to its number and back, from "
                        "the built-in table and the MIB files of the MIBS folder beside the program")},
        {QStringLiteral("probe"),
         QStringLiteral(
             "probe CONFIG_DIR [--rows LIST] [--timeout MS] [--retries N] [--port N] [--json] [--set ROW=VALUE]"),
         QStringLiteral("asks the agents of the enabled rules (or of LIST, e.g. 1,3,5-9) for their values now, with "
                        "SNMP v1/v2c and each rule's community, and checks type and Num Bytes; exit 1 when a rule "
                        "fails or has a finding. Sends a SET only with --set, to that one Set rule")},
    };
    return list;
}

QString helpText()
{
    QString text = QStringLiteral("usage: tarsido-cli COMMAND ...\n"
                                  "       tarsido-cli --help | --version\n"
                                  "commands:\n");
    // Each command takes two lines: its synopsis after "tarsido-cli", indented two spaces, and its
    // summary, indented six.
    for (const CliCommandUsage &command : commands())
        text += QStringLiteral("  tarsido-cli %1\n      %2\n").arg(command.synopsis, command.summary);
    // The closing notes on missing documents and on exit codes apply to every command, so they are
    // stated once after the list.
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
        // The name must match exactly, case included.
        if (command.name == commandName)
            return QStringLiteral("usage: tarsido-cli %1\n").arg(command.synopsis);
    }
    // An unknown name falls back to the generic line, so a caller always has something to print.
    return QStringLiteral("usage: tarsido-cli COMMAND ...\n");
}

QString versionText()
{
    // Product::Version fills the first placeholder and Product::Code the second.
    return QStringLiteral("tarsido-cli %1 (%2)\n").arg(Product::Version, Product::Code);
}

} // namespace CliUsage
