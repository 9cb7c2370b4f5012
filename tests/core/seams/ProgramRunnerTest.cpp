/*
 * Runs small shell scripts through ProcessProgramRunner to check three timings. The runner must
 * return soon after a quick program ends, stop waiting at its limit while the program carries on,
 * and return at once when the program cannot start. The first test also checks that the arguments
 * reach the program exactly as given, with no shell interpreting them.
 */
#include "platform/ProcessProgramRunner.h"
#include "support/TestFiles.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// Writes a /bin/sh script that only its owner can read, write and execute, and returns its path.
QString writeScript(const QTemporaryDir &dir, const QString &name, const QByteArray &body)
{
    const QString path = dir.filePath(name);
    writeFileBytes(path, "#!/bin/sh\n" + body);
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

TEST(ProcessProgramRunner, ReturnsSoonAfterTheProgramEndsAndPassesArgumentsUntouched)
{
    QTemporaryDir dir;
    const QString out = dir.filePath("args.txt");
    // Prints each argument on its own line into the file named by OUT, so empty arguments and
    // arguments holding blanks stay visible.
    const QString script = writeScript(dir, "tool", "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$OUT\"\n");
    qputenv("OUT", out.toLocal8Bit());
    // Shell separators, command substitution, quotes, blanks and an empty argument. If any of
    // these were interpreted, the pwned file would appear or the printed lines would differ.
    const QStringList arguments = {"192.168.2.5; touch pwned", "2007", "$(id)", "\"C:\\quoted path\"", "a b", ""};

    ProcessProgramRunner runner(5000ms);
    QElapsedTimer clock;
    clock.start();
    runner.startProgram(script, arguments, true);
    // Far below the 5 s limit.
    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_EQ(QString::fromLocal8Bit(readFileBytes(out)), arguments.join('\n') + '\n');
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("pwned")));
    qunsetenv("OUT");
}

TEST(ProcessProgramRunner, StopsWaitingAtTheLimitAndLeavesTheProgramRunning)
{
    QTemporaryDir dir;
    const QString marker = dir.filePath("finished");
    const QString script = writeScript(dir, "slow", "sleep 0.6; touch \"$1\"\n");
    ProcessProgramRunner runner(150ms);
    QElapsedTimer clock;
    clock.start();
    runner.startProgram(script, {marker}, true);
    const qint64 waited = clock.elapsed();
    // The script sleeps 0.6 s, so the runner gives up at its 150 ms limit.
    EXPECT_GE(waited, 150);
    EXPECT_LT(waited, 500);
    EXPECT_FALSE(QFileInfo::exists(marker));
    // Polls for up to 3 s for the marker that the still-running script writes.
    for (int i = 0; i < 300 && !QFileInfo::exists(marker); ++i)
        QThread::msleep(10);
    EXPECT_TRUE(QFileInfo::exists(marker)) << "the program was stopped instead of left running";
}

TEST(ProcessProgramRunner, ProgramThatCannotStartReturnsAtOnce)
{
    QTemporaryDir dir;
    ProcessProgramRunner runner(5000ms);
    QElapsedTimer clock;
    clock.start();
    // A file name that does not exist in the empty directory.
    runner.startProgram(dir.filePath("TCP_40213_Update.exe"), {}, false);
    EXPECT_LT(clock.elapsed(), 500);
}

} // namespace
