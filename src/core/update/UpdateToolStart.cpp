/*
 * Decides how the update tool is started and reports which maker files are absent. forTool reads
 * the tool's first two bytes to choose between starting it directly and through wine.
 * missingMakerFiles checks the same file names UpdateToolCall uses.
 */
#include "core/update/UpdateToolStart.h"

#include "core/lang/Msg.h"
#include "core/program/ProgramState.h"
#include "core/update/UpdateToolCall.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace UpdateToolStart {

bool isWindowsExecutable(const QString &filePath)
{
    QFile file(filePath);
    // A file that cannot be opened or holds fewer than two bytes is not a Windows executable here,
    // so forTool starts it directly.
    return file.open(QIODevice::ReadOnly) && file.read(2) == "MZ";
}

std::optional<Start> forTool(const QString &toolPath, const QStringList &arguments)
{
    if (!isWindowsExecutable(toolPath))
        return Start{toolPath, arguments};
    const QString wine = QStandardPaths::findExecutable(QStringLiteral("wine"));
    if (wine.isEmpty())
        return std::nullopt;
    return Start{wine, QStringList{toolPath} + arguments};
}

QString missingMakerFiles(const ProgramState &state)
{
    QStringList paragraphs;
    if (!QFileInfo(UpdateToolCall::programPath(state)).isFile())
        paragraphs.append(state.text(Msg::UpdateToolMissing) + QLatin1Char('\n') +
                          QDir::toNativeSeparators(state.programFolder()));
    if (!QFileInfo(QDir(state.masterFolder()).filePath(UpdateToolCall::FirmwareName)).isFile())
        paragraphs.append(state.text(Msg::FirmwareMissing) + QLatin1Char('\n') +
                          QDir::toNativeSeparators(state.masterFolder()));
    return paragraphs.join(QLatin1Char('\n'));
}

} // namespace UpdateToolStart
