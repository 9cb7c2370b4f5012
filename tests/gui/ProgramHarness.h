#pragma once

#include "app/AppWindows.h"
#include "app/ProgramState.h"
#include "app/StartUp.h"
#include "platform/ProgramRunner.h"
#include "platform/Services.h"
#include "support/ScriptedPrompts.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

class RecordingRunner : public ProgramRunner
{
public:
    void Start_Program(const QString &program, const QStringList &arguments, bool) override
    {
        started.append(program + QLatin1Char(' ') + arguments.join(QLatin1Char(' ')));
    }
    QStringList started;
};

// A whole program over a temporary program folder: state, prompt double and every window.
// Whatever the folder should hold at start-up is prepared before start().
struct ProgramHarness
{
    QTemporaryDir folder;
    ProgramState state{folder.path()};
    ScriptedPrompts prompts;
    RecordingRunner runner;
    Services services{prompts, runner};
    std::unique_ptr<AppWindows> windows;

    void start() { windows = std::make_unique<AppWindows>(state, services); }

    QString projects() const { return state.ProjectsFolder; }
    void makeConfiguration(const QString &name) const { QDir().mkpath(state.configurationFolder(name)); }
};
