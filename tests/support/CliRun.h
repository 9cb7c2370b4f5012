/*
 * Runs one CLI command function in-process against text streams held in strings, and returns its
 * exit code together with everything it printed.
 */
#pragma once

#include "cli/CliCommand.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

// One tarsido-cli command run in-process, with what it printed.
struct CliRun
{
    int exitCode;
    QString out;
    QString err;
};

inline CliRun runCliCommand(int (*command)(CliContext &), const QStringList &arguments)
{
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    CliContext context{arguments, outStream, errStream};
    const int exitCode = command(context);
    // The streams may still hold buffered text, so both are flushed before out and err are copied
    // into the result.
    outStream.flush();
    errStream.flush();
    return {exitCode, out, err};
}
