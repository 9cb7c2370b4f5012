#pragma once

#include "core/program/ProgramState.h"
#include "gui/main/AppWindows.h"
#include "gui/main/MainWindow.h"
#include "support/FakeServices.h"

#include <QDir>
#include <QTemporaryDir>
#include <memory>

// The whole program over a temporary program folder, with every seam replaced by a test double.
// Prepare files first, then start().
class AppHarness : public FakeServices
{
public:
    AppHarness() : state(dir.path()) {}

    AppWindows &start()
    {
        windows = std::make_unique<AppWindows>(state, services);
        return *windows;
    }
    MainWindow &main() { return windows->main(); }
    QString path(const QString &relative) const { return dir.filePath(relative); }
    QString projects() const { return state.projectsFolder(); }
    void makeConfiguration(const QString &name) const { QDir().mkpath(state.configurationFolder(name)); }

    QTemporaryDir dir;
    ProgramState state;
    std::unique_ptr<AppWindows> windows;
};
