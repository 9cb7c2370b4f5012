#pragma once

#include <QStringList>
#include <QTextStream>

// What every command of tarsido-cli gets: its arguments after the command name, and where to
// print. Commands return the process exit code.
struct CliContext
{
    QStringList arguments;
    QTextStream &out;
    QTextStream &err;
};

namespace CliExit {
constexpr int Ok = 0;
constexpr int Failed = 1;
constexpr int Usage = 2;
} // namespace CliExit

// A text as a JSON string, quotes included.
QString jsonString(const QString &text);
