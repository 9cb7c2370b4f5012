/*
 * Tests that the command-line tool's help text agrees with the command list and the README table,
 * and that help, version and usage errors use the right stream and exit code. runTool starts the
 * built tool as a separate process, while the last test calls each command's entry function
 * in-process through runCliCommand. CliUsage::commands supplies the name, synopsis and summary
 * that both the help text and the README are compared with.
 */
#include "support/CliRun.h"
#include "support/TestFiles.h"

#include "cli/CheckCommand.h"
#include "cli/CliUsage.h"
#include "cli/DumpCommand.h"
#include "cli/GsdCommand.h"
#include "cli/ImageCommand.h"
#include "cli/LangCommand.h"
#include "core/program/Product.h"

#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

struct ToolRun
{
    int exitCode;
    QString out;
    QString err;
};

// Starts the tool at the TARSIDO_CLI path, waits up to 30 seconds and returns the exit code with
// both streams decoded as UTF-8. A timeout is recorded as a test failure, but whatever was read is
// still returned.
ToolRun runTool(const QStringList &arguments)
{
    QProcess tool;
    tool.start(QStringLiteral(TARSIDO_CLI), arguments);
    EXPECT_TRUE(tool.waitForFinished(30000));
    return {tool.exitCode(), QString::fromUtf8(tool.readAllStandardOutput()),
            QString::fromUtf8(tool.readAllStandardError())};
}

// The rows of the README's table of commands, as "synopsis | summary".
QStringList readmeCommandRows()
{
    const QString readme = QString::fromUtf8(readFileBytes(QStringLiteral(TARSIDO_README)));
    // MultilineOption makes ^ and $ anchor each line, so only whole table rows whose first cell is
    // a quoted tool command match.
    const QRegularExpression row(QStringLiteral("^\\| `tarsido-cli ([^`]+)` \\| (.+) \\|$"),
                                 QRegularExpression::MultilineOption);
    QStringList rows;
    for (auto match = row.globalMatch(readme); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        // A bar inside a cell is escaped for Markdown.
        rows.append(QString(found.captured(1) + QStringLiteral(" | ") + found.captured(2))
                        .replace(QStringLiteral("\\|"), QStringLiteral("|")));
    }
    return rows;
}

TEST(CliUsageTest, TheReadmeTableIsTheHelpList)
{
    QStringList listed;
    for (const CliCommandUsage &command : CliUsage::commands()) {
        listed.append(command.synopsis + QStringLiteral(" | ") + command.summary);
        // The synopsis must open with the command's name and a space, and the help text must hold
        // the full synopsis as a line of its own.
        EXPECT_TRUE(command.synopsis.startsWith(command.name + QLatin1Char(' '))) << command.synopsis.toStdString();
        EXPECT_TRUE(CliUsage::helpText().contains(QStringLiteral("tarsido-cli ") + command.synopsis + '\n'));
    }
    // Same rows in the same order, so a missing, extra or reordered README row fails.
    EXPECT_EQ(readmeCommandRows(), listed);
}

TEST(CliUsageTest, HelpAndVersionGoToStandardOutputWithExitZero)
{
    const ToolRun help = runTool({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.out, CliUsage::helpText());
    EXPECT_EQ(help.err, QString());

    const ToolRun version = runTool({QStringLiteral("--version")});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, QStringLiteral("tarsido-cli %1 (SW40213)\n").arg(Product::Version));

    // A command followed by --help prints only that command's usage line, on standard output with
    // exit code 0.
    const ToolRun commandHelp = runTool({QStringLiteral("image"), QStringLiteral("--help")});
    EXPECT_EQ(commandHelp.exitCode, 0);
    EXPECT_EQ(commandHelp.out, CliUsage::usageLine(QStringLiteral("image")));
}

TEST(CliUsageTest, NoCommandOrAnUnknownOneIsAUsageErrorOnStandardError)
{
    // Both no arguments at all and an unknown command name exit with 2, leave standard output
    // empty and end standard error with the full help.
    for (const QStringList &arguments : {QStringList{}, QStringList{QStringLiteral("build")}}) {
        const ToolRun run = runTool(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments.join(' ').toStdString();
        EXPECT_EQ(run.out, QString());
        EXPECT_TRUE(run.err.endsWith(CliUsage::helpText())) << run.err.toStdString();
    }
    // The unknown command is named first, on its own line, before the help.
    EXPECT_TRUE(runTool({QStringLiteral("build")}).err.startsWith(QStringLiteral("unknown command: build\n")));
}

TEST(CliUsageTest, EachCommandCalledWronglyPrintsItsOwnLineOfTheList)
{
    const struct
    {
        const char *name;
        int (*command)(CliContext &);
    } cases[] = {{"check", runCheckCommand},
                 {"image", runImageCommand},
                 {"gsd", runGsdCommand},
                 {"dump", runDumpCommand},
                 {"lang", runLangCommand}};
    for (const auto &c : cases) {
        // An option no command knows must make each one exit with 2 and print exactly its own
        // usage line, not the whole list.
        const CliRun run = runCliCommand(c.command, {QStringLiteral("--no-such-option")});
        EXPECT_EQ(run.exitCode, 2) << c.name;
        EXPECT_EQ(run.err, CliUsage::usageLine(QString::fromLatin1(c.name))) << c.name;
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("usage: tarsido-cli %1 ").arg(c.name))) << c.name;
    }
}

} // namespace
