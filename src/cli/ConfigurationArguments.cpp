/*
 * Checks a folder before a command reads it, and repeats the editors' OK-time checks without any
 * window. refuseUnusable looks only at which files exist. editorFaults reads both documents,
 * checks the parameters, then checks each SNMP row against the byte counts those parameters give.
 */
#include "cli/ConfigurationArguments.h"

#include "cli/CliCommand.h"
#include "core/lang/MessageCatalog.h"
#include "core/params/ParGenDocument.h"
#include "core/params/ParGenFields.h"
#include "core/snmp/SnmpByteCounts.h"
#include "core/snmp/SnmpColumns.h"
#include "core/snmp/SnmpManagerDocument.h"
#include "core/snmp/SnmpTableCheck.h"

#include <QDir>
#include <QFileInfo>

namespace ConfigurationArguments {

std::optional<int> refuseUnusable(const QString &folder, bool allowMissing, QTextStream &err)
{
    const QString shown = QDir::toNativeSeparators(folder);
    // A path that does not exist, or is a file, is refused with the usage code.
    if (!QFileInfo(folder).isDir()) {
        err << "not a configuration folder: " << shown << '\n';
        return CliExit::Usage;
    }
    const QDir configuration(folder);
    if (!QFileInfo::exists(configuration.filePath(QStringLiteral("ParGen.xml")))) {
        if (!allowMissing) {
            err << "no ParGen.xml in " << shown
                << ": not a configuration folder (--allow-missing takes the default parameters)\n";
            return CliExit::Usage;
        }
        // With --allow-missing, a missing ParGen.xml only gets a note, and reading continues.
        err << "no ParGen.xml in " << shown << ": the default parameters are used\n";
    }
    if (!QFileInfo::exists(configuration.filePath(QStringLiteral("SNMP_Manager.xml"))))
        err << "no SNMP_Manager.xml in " << shown << ": the SNMP table is empty\n";
    // nullopt means the command may go on; notes may already have been written to err.
    return std::nullopt;
}

QStringList editorFaults(const QString &folder)
{
    MessageCatalog catalog;
    catalog.useDefaultTexts();
    QStringList failures;
    const ParGenDocument parameters = ParGenDocument::read(QDir(folder).filePath(QStringLiteral("ParGen.xml")));
    // Only the parameters' first fault is reported, turned from its catalog entry into text.
    if (const std::optional<int> entry = ParGenFields::fromDocument(parameters).firstFault())
        failures.append(catalog.text(*entry));

    // The table as the editor holds it after opening: every row reset, then the document.
    GridTable table = SnmpColumns::createTable();
    // Every row is reset before loading, so rows the document does not hold keep the editor's
    // defaults.
    SnmpColumns::resetRows(table);
    const QVector<SnmpManagerDocument::Row> rows =
        SnmpManagerDocument::read(QDir(folder).filePath(QStringLiteral("SNMP_Manager.xml")));
    SnmpManagerDocument::loadInto(rows, table);
    // The counts come from the parameters, so each row is checked against the byte sizes
    // ParGen.xml sets.
    const SnmpByteCounts counts = SnmpByteCounts::fromParGen(parameters);
    // Every enabled row the device image takes is checked, also below a row without an IP
    // address, where a hand-edited document may still hold rules.
    const int last = int(rows.size());
    // Rows are numbered from 1, and the last is the number of rows read: a document of 5 rows
    // checks rows 1 to 5.
    for (int row = 1; row <= last; ++row) {
        if (const std::optional<QString> failure = SnmpTableCheck::checkRow(table, row, counts, catalog))
            failures.append(*failure);
    }
    return failures;
}

} // namespace ConfigurationArguments
