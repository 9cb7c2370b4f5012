/*
 * Builds one start of the update tool from the program state. make fixes the address, options and
 * both file paths, and arguments and argumentLine read that same call, so the list and the line
 * keep one order.
 */
#include "core/update/UpdateToolCall.h"

#include "core/program/ProgramState.h"

namespace {
QString word(bool checked, const char *word)
{
    return checked ? QString::fromLatin1(word) : QStringLiteral("NO");
}

QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}
} // namespace

UpdateToolCall UpdateToolCall::make(const ProgramState &state, const QString &address, const UpdateOptions &options)
{
    UpdateToolCall call;
    call.address = address;
    call.options = options;
    // The firmware comes from the master folder and the image from bin/bank.bin of the open
    // configuration. Neither file is checked here.
    call.firmwarePath = state.masterFolder() + QLatin1Char('/') + FirmwareName;
    call.imagePath = state.activeConfigurationFolder() + QStringLiteral("/bin/bank.bin");
    return call;
}

QString UpdateToolCall::programPath(const ProgramState &state)
{
    return state.programFolder() + QLatin1Char('/') + ProgramName;
}

QStringList UpdateToolCall::arguments() const
{
    return {address,
            FixedArgument,
            word(options.firmware, "FW"),
            word(options.readFirmware, "FR"),
            word(options.configuration, "PW"),
            word(options.readConfiguration, "PR"),
            firmwarePath,
            imagePath};
}

QString UpdateToolCall::argumentLine() const
{
    QStringList pieces = arguments();
    // The image is last and the firmware before it, so they come off in that order and go back
    // quoted in the same order. With only readFirmware unchecked, the tail reads FW NO PW PR
    // "…/sim40213.sim" "…/bin/bank.bin".
    const QString image = pieces.takeLast();
    const QString firmware = pieces.takeLast();
    pieces << quoted(firmware) << quoted(image);
    return pieces.join(QLatin1Char(' '));
}
