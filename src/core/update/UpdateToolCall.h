#pragma once

#include <QString>
#include <QStringList>

class ProgramState;

// What the update tool is asked to do, in the order it reads the options.
struct UpdateOptions
{
    bool firmware = true;
    bool readFirmware = true;
    bool configuration = true;
    bool readConfiguration = true;
};

// One start of the update tool: its argument list, and the same arguments as the one line of
// text the tool's documentation describes. The tool is always started with the list, so each
// argument reaches it whole, whatever it holds.
struct UpdateToolCall
{
    static inline const QString ProgramName = QStringLiteral("TCP_40213_Update.exe");
    static inline const QString FirmwareName = QStringLiteral("sim40213.sim");
    static inline const QString FixedArgument = QStringLiteral("2007");

    QString address;
    UpdateOptions options;
    QString firmwarePath;
    QString imagePath;

    // The call for the open configuration; the address is taken as typed.
    static UpdateToolCall make(const ProgramState &state, const QString &address, const UpdateOptions &options);
    static QString programPath(const ProgramState &state);

    // Address, 2007, the four option words (an unchecked option is "NO", so each keeps its
    // place), the firmware file and the image file.
    QStringList arguments() const;
    // The arguments joined by single blanks, the two file paths in double quotes.
    QString argumentLine() const;
};
