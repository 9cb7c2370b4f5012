/*
 * Writes a shell script that stands in for an external tool and reads back the arguments it saved.
 * The script writes to args.part and then renames it to args.bin, so a file found by
 * recordingToolHasRun is complete.
 */
#include "RecordingTool.h"

#include "TestFiles.h"

#include <QFile>
#include <QFileInfo>

namespace {
QString argumentsFile(const QString &toolPath)
{
    return QFileInfo(toolPath).absolutePath() + QStringLiteral("/args.bin");
}
} // namespace

QString writeRecordingTool(const QString &path, const QString &before)
{
    writeFileBytes(path, QStringLiteral("#!/bin/sh\n%1\ncd \"$(dirname \"$0\")\"\n"
                                        "printf '%s\\0' \"$@\" > args.part && mv args.part args.bin\n")
                             .arg(before)
                             .toUtf8());
    // Only the owner may read, write or run the script.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

bool recordingToolHasRun(const QString &toolPath)
{
    return QFileInfo::exists(argumentsFile(toolPath));
}

QStringList recordedArguments(const QString &toolPath)
{
    const QByteArray bytes = readFileBytes(argumentsFile(toolPath));
    QStringList arguments;
    // For arguments "a" and "b", the bytes "a\0b\0" split into "a", "b" and "". With no arguments
    // the file is empty, and splitting it gives one "", which is then removed.
    for (const QByteArray &argument : bytes.split('\0'))
        arguments.append(QString::fromLocal8Bit(argument));
    if (!arguments.isEmpty())
        arguments.removeLast(); // the empty text after the last terminator
    return arguments;
}
