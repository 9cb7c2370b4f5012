#pragma once

#include "core/seams/ProgramRunner.h"

#include <chrono>

// Starts the program directly with its argument list (no shell, so no argument is ever split or
// interpreted again) and polls it every 10 ms without handling window messages.
class ProcessProgramRunner : public ProgramRunner
{
public:
    static constexpr std::chrono::milliseconds DefaultLimit{150000};
    static constexpr std::chrono::milliseconds PollInterval{10};

    explicit ProcessProgramRunner(std::chrono::milliseconds limit = DefaultLimit);

    QString startProgram(const QString &program, const QStringList &arguments, bool hidden) override;

private:
    std::chrono::milliseconds m_limit;
};
