/*
 * Checks ProcessProgramRunner against real child processes. A recording tool written into a
 * temporary folder stores the arguments it was given, so each test can compare them with what was
 * passed to startProgram. The tests cover whole arguments, returning when the program ends, the
 * system's text for a failed start, and a program that runs past the time limit.
 */
#include "platform/ProcessProgramRunner.h"
#include "support/RecordingTool.h"
#include "support/TestFiles.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

TEST(ProcessProgramRunnerTest, EachArgumentArrivesWholeAndUninterpreted)
{
    QTemporaryDir folder;
    const QString tool = writeRecordingTool(folder.filePath(QStringLiteral("tool")));
    // Each entry tests one kind of text: inner blanks, an empty string, both kinds of quote, shell
    // substitution with a wildcard, and a path with blanks. Each must arrive as one argument,
    // unchanged and in this order.
    const QStringList arguments = {QStringLiteral("10 .1.2.3"),
                                   QStringLiteral("2007"),
                                   QStringLiteral(""),
                                   QStringLiteral("\"quoted\" 'single'"),
                                   QStringLiteral("$(touch pwned); *"),
                                   QStringLiteral("/path with blanks/bank.bin")};
    ProcessProgramRunner runner;
    EXPECT_EQ(runner.startProgram(tool, arguments, true), QString());
    EXPECT_EQ(recordedArguments(tool), arguments);
}

TEST(ProcessProgramRunnerTest, ReturnsAsSoonAsTheProgramEnds)
{
    QTemporaryDir folder;
    const QString tool = writeRecordingTool(folder.filePath(QStringLiteral("tool")), QStringLiteral("exit 3"));
    ProcessProgramRunner runner(std::chrono::seconds(60));
    QElapsedTimer clock;
    clock.start();
    // A program that fails is no start failure: how it ended is not reported.
    EXPECT_EQ(runner.startProgram(tool, {}, true), QString());
    // The limit is 60 seconds, so ending within 10 shows that the call waited for the program to
    // exit and not for the limit.
    EXPECT_LT(clock.elapsed(), 10000);
}

TEST(ProcessProgramRunnerTest, ReportsWhyAProgramCannotBeStarted)
{
    QTemporaryDir folder;
    ProcessProgramRunner runner;
    EXPECT_EQ(runner.startProgram(folder.filePath(QStringLiteral("missing")), {}, true),
              QStringLiteral("No such file or directory"));

    const QString notExecutable = folder.filePath(QStringLiteral("plain"));
    writeFileBytes(notExecutable, "#!/bin/sh\n");
    // Only the owner may read and write the file, so it exists but cannot be executed.
    QFile::setPermissions(notExecutable, QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(runner.startProgram(notExecutable, {}, true), QStringLiteral("Permission denied"));
}

TEST(ProcessProgramRunnerTest, AProgramOutlivingTheLimitKeepsRunning)
{
    QTemporaryDir folder;
    const QString tool = writeRecordingTool(folder.filePath(QStringLiteral("tool")), QStringLiteral("sleep 1"));
    ProcessProgramRunner runner(std::chrono::milliseconds(100));
    EXPECT_EQ(runner.startProgram(tool, {QStringLiteral("late")}, true), QString());
    // With a 100 ms limit the call has already returned while the tool is still in its one-second
    // sleep, before it has recorded anything.
    EXPECT_FALSE(recordingToolHasRun(tool));

    // Polls every 20 ms, for at most 20 seconds, until the tool has recorded its run.
    QDeadlineTimer deadline(20000);
    while (!recordingToolHasRun(tool) && !deadline.hasExpired())
        QThread::msleep(20);
    EXPECT_EQ(recordedArguments(tool), QStringList{QStringLiteral("late")});
}

} // namespace
