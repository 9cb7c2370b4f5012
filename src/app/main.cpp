#include "core/program/ProgramState.h"
#include "core/seams/Services.h"
#include "gui/main/AppWindows.h"
#include "gui/main/MainWindow.h"
#include "gui/widgets/MessageBoxPrompts.h"
#include "platform/CurlHttpGet.h"
#include "platform/IcmpEchoClient.h"
#include "platform/ProcessProgramRunner.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    // A display name would be appended to every title bar ("… — Tarsido"); the name alone still
    // titles the message boxes and is not added to the windows' own titles.
    QApplication::setApplicationName(QStringLiteral("Tarsido"));
    QGuiApplication::setDesktopFileName(QStringLiteral("com.velmora.Tarsido"));
    QApplication::setQuitOnLastWindowClosed(true);

    ProgramState state(QCoreApplication::applicationDirPath());
    MessageBoxPrompts prompts;
    ProcessProgramRunner programRunner;
    IcmpEchoClient echoClient;
    CurlHttpGet httpGet;
    Services services{prompts, programRunner, echoClient, httpGet};

    AppWindows windows(state, services);
    windows.main().show();
    return application.exec();
}
