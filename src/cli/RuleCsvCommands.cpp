/*
 * Moves the rule table of SNMP_Manager.xml to and from CSV. Both commands rebuild the table as the
 * editor would after opening the folder, with Position choices taken from ParGen.xml when it
 * exists. Import then merges the CSV and runs the editor's OK checks. It saves the document only
 * if those checks pass or --force is given.
 */
#include "cli/RuleCsvCommands.h"

#include "cli/CliUsage.h"
#include "cli/ConfigurationArguments.h"
#include "core/common/Errors.h"
#include "core/lang/MessageCatalog.h"
#include "core/lang/Msg.h"
#include "core/params/ParGenDocument.h"
#include "core/snmp/GridTable.h"
#include "core/snmp/RuleCsv.h"
#include "core/snmp/SnmpByteCounts.h"
#include "core/snmp/SnmpColumns.h"
#include "core/snmp/SnmpManagerDocument.h"
#include "core/snmp/SnmpTableCheck.h"

#include <QDir>
#include <QFileInfo>

namespace {

// True for exactly two arguments, neither starting with "--"; any flags must already have been
// removed.
bool twoPaths(const QStringList &arguments)
{
    return arguments.size() == 2 && !arguments[0].startsWith(QLatin1String("--")) &&
           !arguments[1].startsWith(QLatin1String("--"));
}

QString managerPath(const QString &folder)
{
    return QDir(folder).filePath(QStringLiteral("SNMP_Manager.xml"));
}

// The table as the editor holds it after opening the configuration: every row reset, the
// Position choices from the byte counts (the defaults without ParGen.xml), then the document.
GridTable tableOfFolder(const QString &folder, SnmpByteCounts &counts)
{
    const QString parGenPath = QDir(folder).filePath(QStringLiteral("ParGen.xml"));
    if (QFileInfo::exists(parGenPath))
        counts = SnmpByteCounts::fromParGen(ParGenDocument::read(parGenPath));
    // counts is an out-parameter, so the import checks later validate against the same counts that
    // built the Position choices.
    GridTable table = SnmpColumns::openedTable(counts);
    SnmpManagerDocument::loadInto(SnmpManagerDocument::read(managerPath(folder)), table);
    return table;
}

MessageCatalog englishCatalog()
{
    MessageCatalog catalog;
    catalog.useDefaultTexts();
    return catalog;
}

// What the editor would say when OK is pressed: the first failing row, then the question about
// rows a save would drop.
QStringList confirmationMessages(const GridTable &table, const SnmpByteCounts &counts, const MessageCatalog &catalog)
{
    QStringList messages;
    if (const std::optional<QString> failure = validate(table, counts, catalog))
        messages.append(*failure);
    // firstDroppedRow gives 0 when no row would be dropped. Otherwise the message names the row
    // after the saved ones and the first dropped row; with 12 rows saved and row 15 dropped, it
    // names 13 and 15.
    if (const int dropped = SnmpManagerDocument::firstDroppedRow(table)) {
        const int gap = SnmpManagerDocument::savedRowCount(table) + 1;
        messages.append(catalog.text(Msg::RowsBelowNotSaved).arg(QString::number(gap), QString::number(dropped)));
    }
    return messages;
}

} // namespace

int runExportCsvCommand(CliContext &context)
{
    const QStringList &arguments = context.arguments;
    if (!twoPaths(arguments)) {
        context.err << CliUsage::usageLine(QStringLiteral("export-csv"));
        return CliExit::Usage;
    }
    const QString folder = arguments[0];
    const QString file = arguments[1];
    // Export passes allowMissing as true, while import passes false.
    if (const std::optional<int> refused = ConfigurationArguments::refuseUnusable(folder, true, context.err))
        return *refused;
    GridTable table = SnmpColumns::createTable();
    try {
        SnmpByteCounts counts;
        table = tableOfFolder(folder, counts);
    } catch (const TarsidoError &error) {
        context.err << error.text() << '\n';
        // Failure to read the folder's documents gives the usage exit, while failure to write the
        // CSV below gives the failure exit.
        return CliExit::Usage;
    }
    try {
        RuleCsv::save(table, file);
    } catch (const TarsidoError &error) {
        context.err << error.text() << '\n';
        return CliExit::Failed;
    }
    context.out << englishCatalog()
                       .text(Msg::CsvExported)
                       .arg(QString::number(RuleCsv::lastRowInUse(table)), QDir::toNativeSeparators(file))
                << '\n';
    return CliExit::Ok;
}

int runImportCsvCommand(CliContext &context)
{
    QStringList arguments = context.arguments;
    const bool append = arguments.removeAll(QStringLiteral("--append")) > 0;
    const bool force = arguments.removeAll(QStringLiteral("--force")) > 0;
    if (!twoPaths(arguments)) {
        context.err << CliUsage::usageLine(QStringLiteral("import-csv"));
        return CliExit::Usage;
    }
    const QString folder = arguments[0];
    const QString file = arguments[1];
    // Only into a configuration: a mistyped folder gets no SNMP_Manager.xml of its own.
    if (const std::optional<int> refused = ConfigurationArguments::refuseUnusable(folder, false, context.err))
        return *refused;
    const MessageCatalog catalog = englishCatalog();
    GridTable table = SnmpColumns::createTable();
    SnmpByteCounts counts;
    RuleCsv::Import import;
    try {
        // The table is built and the CSV read in one try block, so both a bad configuration and an
        // unreadable CSV end with the usage exit code.
        table = tableOfFolder(folder, counts);
        import = RuleCsv::read(file, table, append ? RuleCsv::Mode::Append : RuleCsv::Mode::Replace);
    } catch (const TarsidoError &error) {
        context.err << error.text() << '\n';
        return CliExit::Usage;
    }
    // A CSV that reads but does not parse is described with its file name, and the command fails
    // before the table is changed.
    if (import.error) {
        context.err << DelimitedText::describe(*import.error, QDir::toNativeSeparators(file), catalog) << '\n';
        return CliExit::Failed;
    }
    // Append or Replace was already chosen when reading; apply puts the imported rows into the
    // table built above.
    RuleCsv::apply(import, table);

    const QStringList messages = confirmationMessages(table, counts, catalog);
    for (const QString &message : messages)
        context.err << message << '\n';
    // The messages are printed even with --force. Without --force they stop the save, so
    // SNMP_Manager.xml stays untouched.
    if (!messages.isEmpty() && !force) {
        context.err << catalog.text(Msg::CsvImportNotSaved) << '\n';
        return CliExit::Failed;
    }
    try {
        SnmpManagerDocument::save(table, managerPath(folder));
    } catch (const TarsidoError &error) {
        context.err << error.text() << '\n';
        return CliExit::Failed;
    }
    context.out
        << catalog.text(Msg::CsvImported).arg(QString::number(import.rows.size()), QDir::toNativeSeparators(file))
        << '\n';
    return CliExit::Ok;
}
