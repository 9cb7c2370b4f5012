/*
 * Stands in for a program runner. Each call to Start_Program appends one entry, in call order, to
 * the public starts list and starts nothing.
 */
#pragma once

#include "platform/ProgramRunner.h"

#include <QStringList>
#include <vector>

// Records every program start instead of starting anything.
class FakeProgramRunner : public ProgramRunner
{
public:
    struct Start
    {
        QString program;
        QStringList arguments;
        bool hidden;
    };

    void Start_Program(const QString &program, const QStringList &arguments, bool hidden) override
    {
        starts.push_back({program, arguments, hidden});
    }

    std::vector<Start> starts;
};
