/*
 * Probes the SNMP agents named by the rule table in a configuration's SNMP_Manager.xml, and prints
 * one line or one JSON object per probed row. Arguments become ProbeArguments and the table is
 * rebuilt from the document. Either the listed or enabled rows are read through
 * NetSnmpProbe::runAll, or with --set one row is written through NetSnmpProbe::set. The exit is
 * success only when every result answered with no findings.
 */
#include "cli/ProbeCommand.h"

#include "core/common/DecimalText.h"
#include "core/common/Errors.h"
#include "core/lang/MessageCatalog.h"
#include "core/lang/Msg.h"
#include "core/probe/NetSnmpProbe.h"
#include "core/probe/OidNames.h"
#include "core/probe/ProbeRules.h"
#include "core/probe/ProbeTexts.h"
#include "core/snmp/SnmpColumns.h"
#include "core/snmp/SnmpManagerDocument.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

const char *const Usage = "usage: tarsido-cli probe CONFIG_DIR [--rows LIST] [--timeout MS] [--retries N] "
                          "[--port N] [--json] [--set ROW=VALUE]\n";

// Holds everything the command line sets. A setRow of 0 means no --set was given, because a given
// row is bounded to at least 1.
struct ProbeArguments
{
    QString folder;
    std::optional<QVector<int>> rows;
    ProbeOptions options;
    bool json = false;
    int setRow = 0;
    QString setValue;
};

// Parses decimal text and keeps it only within low..high inclusive; with low 1 and high 10, "0"
// and "11" give nullopt and "10" gives 10.
std::optional<int> boundedNumber(const QString &text, int low, int high)
{
    const std::optional<int> value = decimalValue(text);
    if (!value || *value < low || *value > high)
        return std::nullopt;
    return value;
}

// Returns nullopt for any malformed command line, and the caller then prints the usage text. An
// option that needs a value matches only when one follows; otherwise it falls to the last branch
// and fails. A repeated option overwrites the earlier value, but once a folder is held, another
// plain argument fails.
std::optional<ProbeArguments> parseArguments(const QStringList &arguments)
{
    ProbeArguments parsed;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (argument == QLatin1String("--json")) {
            parsed.json = true;
        } else if (argument == QLatin1String("--rows") && hasValue) {
            // A list that ProbeRules::parseRowList rejects fails the whole command line.
            parsed.rows = ProbeRules::parseRowList(arguments[++i]);
            if (!parsed.rows)
                return std::nullopt;
        } else if (argument == QLatin1String("--timeout") && hasValue) {
            const std::optional<int> value = boundedNumber(arguments[++i], 1, 600000);
            if (!value)
                return std::nullopt;
            parsed.options.timeoutMs = *value;
        } else if (argument == QLatin1String("--retries") && hasValue) {
            const std::optional<int> value = boundedNumber(arguments[++i], 0, 10);
            if (!value)
                return std::nullopt;
            parsed.options.retries = *value;
        } else if (argument == QLatin1String("--port") && hasValue) {
            const std::optional<int> value = boundedNumber(arguments[++i], 1, 65535);
            if (!value)
                return std::nullopt;
            parsed.options.port = *value;
        } else if (argument == QLatin1String("--set") && hasValue) {
            const QString assignment = arguments[++i];
            const int equals = assignment.indexOf(QLatin1Char('='));
            const std::optional<int> row =
                equals > 0 ? boundedNumber(assignment.left(equals), 1, SnmpColumns::RuleRows) : std::nullopt;
            if (!row)
                return std::nullopt;
            parsed.setRow = *row;
            parsed.setValue = assignment.mid(equals + 1);
        } else if (!argument.startsWith(QLatin1String("--")) && parsed.folder.isEmpty()) {
            parsed.folder = argument;
        } else {
            return std::nullopt;
        }
    }
    if (parsed.folder.isEmpty())
        return std::nullopt;
    return parsed;
}

QString agentOf(const ProbeRequest &request, int port)
{
    return QStringLiteral("%1:%2 v%3").arg(request.address.trimmed()).arg(port).arg(request.version.trimmed());
}

// Pairs results and requests by index, so the results must be in request order and must not
// outnumber the requests.
void printText(QTextStream &out, const QVector<ProbeRequest> &requests, const QVector<ProbeResult> &results,
               const ProbeOptions &options, const OidNames &names, const MessageCatalog &catalog)
{
    for (int i = 0; i < results.size(); ++i) {
        const ProbeRequest &request = requests[i];
        const ProbeResult &result = results[i];
        const QString name = names.nameOf(request.oid);
        out << "row " << result.row << "  " << agentOf(request, options.port) << "  " << request.oid.trimmed();
        if (!name.isEmpty())
            out << " (" << name << ')';
        out << "  " << ProbeTexts::statusText(result, catalog);
        if (result.status == ProbeStatus::Answered)
            out << "  " << result.snmpType << ": " << result.value << "  " << result.roundTripMs << " ms";
        const QString findings = ProbeTexts::findingsText(result, catalog);
        if (!findings.isEmpty())
            out << "  [" << findings << ']';
        out << '\n';
    }
}

void printJson(QTextStream &out, const QVector<ProbeRequest> &requests, const QVector<ProbeResult> &results,
               const ProbeOptions &options, const OidNames &names, const MessageCatalog &catalog)
{
    out << "[";
    for (int i = 0; i < results.size(); ++i) {
        const ProbeRequest &request = requests[i];
        const ProbeResult &result = results[i];
        QStringList findings;
        // Each finding is worded alone by wrapping it in an otherwise empty ProbeResult, so the
        // JSON gets one string per finding instead of one combined string.
        for (const ProbeFinding finding : result.findings) {
            ProbeResult single;
            single.findings = {finding};
            findings.append(jsonString(ProbeTexts::findingsText(single, catalog)));
        }
        // Every object after the first is preceded by a comma and a newline. Type, value and
        // round-trip time are written for every row, whether it answered or not.
        out << (i ? ",\n " : "") << "{\"row\": " << result.row
            << ", \"agent\": " << jsonString(agentOf(request, options.port))
            << ", \"oid\": " << jsonString(request.oid.trimmed())
            << ", \"name\": " << jsonString(names.nameOf(request.oid))
            << ", \"ok\": " << (result.status == ProbeStatus::Answered ? "true" : "false")
            << ", \"result\": " << jsonString(ProbeTexts::statusText(result, catalog))
            << ", \"type\": " << jsonString(result.snmpType) << ", \"value\": " << jsonString(result.value)
            << ", \"roundTripMs\": " << result.roundTripMs << ", \"findings\": [" << findings.join(QStringLiteral(", "))
            << "]}";
    }
    out << "]\n";
}

} // namespace

int runProbeCommand(CliContext &context)
{
    const std::optional<ProbeArguments> arguments = parseArguments(context.arguments);
    if (!arguments) {
        context.err << Usage;
        return CliExit::Usage;
    }
    if (!QFileInfo(arguments->folder).isDir()) {
        context.err << "not a configuration folder: " << QDir::toNativeSeparators(arguments->folder) << '\n';
        return CliExit::Usage;
    }

    MessageCatalog catalog;
    catalog.useDefaultTexts();
    GridTable table = SnmpColumns::createTable();
    SnmpColumns::resetRows(table);
    try {
        SnmpManagerDocument::loadInto(
            SnmpManagerDocument::read(QDir(arguments->folder).filePath(QStringLiteral("SNMP_Manager.xml"))), table);
    } catch (const TarsidoError &error) {
        context.err << error.text() << '\n';
        // A TarsidoError while reading SNMP_Manager.xml ends with the usage exit code before any
        // agent is contacted.
        return CliExit::Usage;
    }

    OidNames names;
    const QString mibFolder = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("MIBS"));
    for (const QString &failure : names.loadMibFolder(mibFolder))
        context.err << catalog.text(Msg::MibNotRead) << failure << '\n';

    NetSnmpProbe probe;
    QVector<ProbeRequest> requests;
    QVector<ProbeResult> results;
    // setRow is nonzero only after --set, so this branch sends the one SET and ignores --rows.
    if (arguments->setRow) {
        requests = ProbeRules::requests(table, {arguments->setRow});
        // ProbeRules::requests may return no request for the row, so an empty result is refused in
        // the same way as a row whose mode is not Set.
        if (requests.isEmpty() || requests.first().mode.trimmed() != QLatin1String("Set")) {
            context.err << "row " << arguments->setRow << " is not a Set rule with an IP Address\n";
            return CliExit::Usage;
        }
        results.append(probe.set(requests.first(), arguments->setValue, arguments->options));
    } else {
        requests = ProbeRules::requests(table, arguments->rows.value_or(ProbeRules::enabledRows(table)));
        results = probe.runAll(requests, arguments->options);
    }

    if (arguments->json)
        printJson(context.out, requests, results, arguments->options, names, catalog);
    else
        printText(context.out, requests, results, arguments->options, names, catalog);
    // A Set that answers still fails the exit if it has findings, and an empty result list counts
    // as success.
    const bool allGood = std::all_of(results.begin(), results.end(), [](const ProbeResult &result) {
        return result.status == ProbeStatus::Answered && result.findings.isEmpty();
    });
    return allGood ? CliExit::Ok : CliExit::Failed;
}
