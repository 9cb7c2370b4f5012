#pragma once

#include <QString>
#include <QStringList>

// Starts an external program and waits for it to end (startProgram).
class ProgramRunner
{
public:
    virtual ~ProgramRunner() = default;

    // Returns when the program has ended or the runner's time limit has passed; a program still
    // running then is left alone. The result is the reason the program could not be started, and
    // empty once it was started; how it ended is not reported.
    [[nodiscard]] virtual QString startProgram(const QString &program, const QStringList &arguments, bool hidden) = 0;
};
