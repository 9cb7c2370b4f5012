/*
 * Starts a program with posix_spawn and waits for it by polling waitpid until it ends or a time
 * limit passes. The arguments are encoded into byte arrays whose buffers make the null-terminated
 * argv. The result is empty once the program ended, waiting failed or the limit passed, and is the
 * system's error text when it could not start. A program still running at the limit keeps running
 * and is reaped by a detached thread.
 */
#include "platform/ProcessProgramRunner.h"

#include <QElapsedTimer>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

// Reaps a program that outlived the wait once it ends, so it never lingers as a zombie.
void reapWhenEnded(pid_t pid)
{
    // The thread blocks in waitpid until the program ends, retrying when a signal interrupts it.
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

} // namespace

ProcessProgramRunner::ProcessProgramRunner(std::chrono::milliseconds limit) : m_limit(limit)
{
}

QString ProcessProgramRunner::startProgram(const QString &program, const QStringList &arguments, bool hidden)
{
    const QByteArray programPath = QFile::encodeName(program);
    std::vector<QByteArray> encoded;
    encoded.reserve(arguments.size() + 1);
    encoded.push_back(programPath);
    for (const QString &argument : arguments)
        encoded.push_back(argument.toLocal8Bit());
    // argv points into the buffers of encoded, which is complete before this and is not changed
    // until posix_spawn has run.
    std::vector<char *> argv;
    for (QByteArray &argument : encoded)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    // A hidden program has no terminal to show anything on.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (hidden) {
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    }
    pid_t pid = 0;
    // posix_spawn returns its error number instead of setting errno; the path is used as given,
    // with no PATH search.
    const int started = posix_spawn(&pid, programPath.constData(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0)
        return QString::fromLocal8Bit(std::strerror(started));

    QElapsedTimer clock;
    clock.start();
    for (;;) {
        int status = 0;
        const pid_t result = waitpid(pid, &status, WNOHANG);
        // An interrupted wait is retried; any other waitpid error ends the wait as if the program
        // had ended.
        if (result == pid || (result < 0 && errno != EINTR))
            return {};
        // With the default limit of 150000 ms this is about 15000 polls of 10 ms.
        if (clock.elapsed() >= m_limit.count()) {
            reapWhenEnded(pid);
            return {};
        }
        std::this_thread::sleep_for(PollInterval);
    }
}
