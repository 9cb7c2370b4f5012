/*
 * Reports what a language file changes in the message catalog. The file is read with a size cap
 * and applied over the default texts. The command then prints every catalog text as JSON, or
 * parses each line again to list the rejected lines and count the entries set.
 */
#include "cli/LangCommand.h"

#include "cli/CliUsage.h"

#include "core/common/Errors.h"
#include "core/common/RegularFile.h"
#include "core/common/TrimControl.h"
#include "core/lang/LanguageFile.h"
#include "core/lang/MessageCatalog.h"

#include <QFile>
#include <QSet>

namespace {

// Gives the printed reason for each rejected line kind; any other kind yields an empty string, so
// that line goes unreported.
QString reasonFor(LanguageFile::LineKind kind)
{
    switch (kind) {
    case LanguageFile::LineKind::NoEquals:
        return QStringLiteral("no \"=\"");
    case LanguageFile::LineKind::BadIndex:
        return QStringLiteral("index not a number");
    case LanguageFile::LineKind::IndexOutOfRange:
        return QStringLiteral("index out of range");
    case LanguageFile::LineKind::EmptyText:
        return QStringLiteral("empty text");
    default:
        return {};
    }
}

void printReport(const QByteArray &bytes, const MessageCatalog &catalog, QTextStream &out)
{
    const QStringList lines = LanguageFile::decodeLines(bytes);
    // A set, so an index given on several lines counts only once in the totals.
    QSet<int> setEntries;
    for (int i = 0; i < lines.size(); ++i) {
        const LanguageFile::Line line = LanguageFile::parseLine(lines[i], catalog.count());
        if (line.kind == LanguageFile::LineKind::Entry) {
            setEntries.insert(line.index);
            continue;
        }
        const QString reason = reasonFor(line.kind);
        if (!reason.isEmpty())
            out << "line " << (i + 1) << ": " << reason << ": " << trimControl(lines[i]) << '\n';
    }
    out << setEntries.size() << " entries set, " << (catalog.count() - setEntries.size()) << " stay English\n";
    out << "version: " << catalog.languageFileVersion() << '\n';
}

void printJson(const MessageCatalog &catalog, QTextStream &out)
{
    QStringList entries;
    for (const QString &text : catalog.texts())
        entries.append(jsonString(text));
    out << "{\"version\": " << jsonString(catalog.languageFileVersion()) << ", \"entries\": ["
        << entries.join(QStringLiteral(", ")) << "]}\n";
}

} // namespace

int runLangCommand(CliContext &context)
{
    QStringList arguments = context.arguments;
    const bool json = arguments.removeAll(QStringLiteral("--json")) > 0;
    if (arguments.size() != 1 || arguments[0].startsWith(QLatin1String("--"))) {
        context.err << CliUsage::usageLine(QStringLiteral("lang"));
        return CliExit::Usage;
    }
    QByteArray bytes;
    try {
        bytes = readRegularFile(arguments[0], LanguageFile::MaxFileBytes);
    } catch (const FileError &error) {
        context.err << error.text() << '\n';
        return CliExit::Usage;
    }

    MessageCatalog catalog;
    catalog.useDefaultTexts();
    catalog.applyLanguageFile(bytes);
    if (json)
        printJson(catalog, context.out);
    else
        printReport(bytes, catalog, context.out);
    // Rejected lines do not change the exit code; once the file has been read the command
    // succeeds.
    return CliExit::Ok;
}
