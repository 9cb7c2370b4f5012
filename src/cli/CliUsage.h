#pragma once

#include <QString>

#include <vector>

// The commands of tarsido-cli as --help lists them. The README's table of commands is held against
// this list by a test, so the two never tell a user different things.
struct CliCommandUsage
{
    QString name;
    // The arguments after "tarsido-cli", command name first.
    QString synopsis;
    QString summary;
};

namespace CliUsage {

const std::vector<CliCommandUsage> &commands();

// The whole --help text.
QString helpText();

// "usage: tarsido-cli SYNOPSIS" and a line end, for a command called wrongly.
QString usageLine(const QString &commandName);

// "tarsido-cli VERSION (PRODUCT CODE)" and a line end.
QString versionText();

} // namespace CliUsage
