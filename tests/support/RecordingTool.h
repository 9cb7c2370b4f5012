#pragma once

#include <QString>
#include <QStringList>

// A small program, written by the test, that stands in for an external tool: it runs the shell
// commands `before`, then writes the arguments it received to "args.bin" beside itself, each
// ended by a NUL byte. The file appears whole or not at all.
QString writeRecordingTool(const QString &path, const QString &before = {});
bool recordingToolHasRun(const QString &toolPath);
QStringList recordedArguments(const QString &toolPath);
