#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class ProgramState;

// How the maker's update tool is started here. It is a Windows program; on Linux Wine runs it,
// with the same argument list. A native program of that name starts directly.
namespace UpdateToolStart {

struct Start
{
    QString program;
    QStringList arguments;
};

// Whether the file begins with the "MZ" signature of a Windows executable.
bool isWindowsExecutable(const QString &filePath);

// The program to start and its arguments: the tool itself, or `wine` with the tool's path in
// front of its arguments when the tool is a Windows executable. Nothing when it is one and no
// `wine` is on the PATH.
std::optional<Start> forTool(const QString &toolPath, const QStringList &arguments);

// One paragraph per maker file that is not where the update needs it (the update tool beside the
// program, the firmware in MASTER), each naming the file and the folder it belongs in, in the
// catalog's language; empty when both are there.
QString missingMakerFiles(const ProgramState &state);

} // namespace UpdateToolStart
