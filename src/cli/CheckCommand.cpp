#include "cli/CheckCommand.h"

#include "bytemap/ByteMapAnalysis.h"
#include "bytemap/ByteMapText.h"

#include "common/Errors.h"
#include "lang/MessageCatalog.h"
#include "params/ParGenDocument.h"
#include "params/ParGenFields.h"
#include "snmp/SnmpByteCounts.h"
#include "snmp/SnmpColumns.h"
#include "snmp/SnmpManagerDocument.h"
#include "snmp/SnmpTableCheck.h"

#include <QDir>
#include <QFileInfo>

int runCheckCommand(CliContext &context)
{
    QStringList arguments = context.arguments;
    const bool strict = arguments.removeAll(QStringLiteral("--strict")) > 0;
    if (arguments.size() != 1 || arguments[0].startsWith(QLatin1String("--"))) {
        context.err << "usage: tarsido-cli check CONFIG_DIR [--strict]\n";
        return CliExit::Usage;
    }
    const QString folder = arguments[0];
    if (!QFileInfo(folder).isDir()) {
        context.err << "not a configuration folder: " << QDir::toNativeSeparators(folder) << '\n';
        return CliExit::Usage;
    }

    MessageCatalog catalog;
    catalog.Set_Default_Lang();
    QStringList failures;
    QStringList findings;
    try {
        const ParGenDocument parGen = ParGenDocument::read(QDir(folder).filePath(QStringLiteral("ParGen.xml")));
        if (const std::optional<int> entry = ParGenFields::fromDocument(parGen).firstFault())
            failures.append(catalog.text(*entry));

        // The table as the editor holds it after opening: every row reset, then the document.
        GridTable table = SnmpColumns::createTable();
        SnmpColumns::resetRows(table);
        const QVector<SnmpManagerDocument::Row> rows =
            SnmpManagerDocument::read(QDir(folder).filePath(QStringLiteral("SNMP_Manager.xml")));
        SnmpManagerDocument::loadInto(rows, table);
        const SnmpByteCounts counts = SnmpByteCounts::fromParGen(parGen);
        // Every enabled row the device image takes is checked, also below a row without an IP
        // address, where a hand-edited document may still hold rules.
        const int last = int(rows.size());
        for (int row = 1; row <= last; ++row) {
            if (const std::optional<QString> failure = SnmpTableCheck::checkRow(table, row, counts, catalog))
                failures.append(*failure);
        }

        // The rules as the image builder takes them. The notes (unused bytes, shared sources) are
        // for the map; a check names what to mend.
        const ByteMapResult map =
            ByteMapAnalysis::analyseDocuments(QDir(folder).filePath(QStringLiteral("ParGen.xml")),
                                              QDir(folder).filePath(QStringLiteral("SNMP_Manager.xml")));
        for (const ByteMapFinding &finding : map.findings) {
            if (finding.severity != ByteMapFinding::Severity::Note)
                findings.append(ByteMapText::finding(finding, catalog));
        }
    } catch (const TarsidoError &error) {
        context.err << error.text() << '\n';
        return CliExit::Usage;
    }

    for (const QString &line : failures + findings)
        context.out << line << '\n';
    const bool failed = !failures.isEmpty() || (strict && !findings.isEmpty());
    return failed ? CliExit::Failed : CliExit::Ok;
}
