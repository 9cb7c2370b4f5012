/*
 * Drives the gsd command in process through runCliCommand, and once as a separate program, against
 * a temporary configuration folder named Plant. Each test first writes ParGen.xml with chosen
 * PROFIBUS_Slave_NB_OUT and NB_IN values, then checks the exit code, the messages and the file
 * written. A run that succeeds prints the written path and exits 0. Existing targets, unreadable
 * documents or rejected values, and unwritable paths exit 1. Bad arguments and a folder without
 * parameters exit 2. Written files are compared byte for byte with fixtures under gsd/.
 */
#include "support/CliRun.h"
#include "support/ConfigurationDocuments.h"
#include "support/TestFiles.h"

#include "cli/GsdCommand.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The message the command must end its error with when the folder has no ParGen.xml; it is
// compared as written, wording included.
const char *const MissingParametersText =
    "Error! Please set the Set Communication Parameter before to create the GSD file";

CliRun runGsd(const QStringList &arguments)
{
    return runCliCommand(runGsdCommand, arguments);
}

// Reads a reference GSD from the gsd/ fixture folder for byte comparison.
QByteArray fixture(const char *name)
{
    return readFileBytes(fixturePath(QStringLiteral("gsd/") + QLatin1String(name)));
}

class GsdCommandTest : public ::testing::Test
{
protected:
    // Only the Plant folder is made; ParGen.xml exists only after saveParameters, which lets one
    // test check the missing-document case.
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        QDir(m_folder.path()).mkdir(QStringLiteral("Plant"));
    }

    QString configFolder() const { return m_folder.filePath(QStringLiteral("Plant")); }
    QString path(const QString &name) const { return m_folder.filePath(name); }

    // Writes a ParGen.xml as the editor would, with only the two PROFIBUS byte counts changed from
    // the defaults.
    void saveParameters(const QString &nbOut, const QString &nbIn)
    {
        writeParGenDocument(QDir(configFolder()).filePath(QStringLiteral("ParGen.xml")),
                            editorParGen({{"PROFIBUS_Slave_NB_OUT", nbOut}, {"PROFIBUS_Slave_NB_IN", nbIn}}));
    }

    QTemporaryDir m_folder;
};

TEST_F(GsdCommandTest, WritesTheFileWithTheExtensionRule)
{
    saveParameters(QStringLiteral("100"), QStringLiteral("20"));
    struct Case
    {
        const char *given;
        const char *written;
    };
    // The extension rule, case by case: a name without an extension gets .gsd, one already ending
    // in .GSD keeps its case and is used as given, and any other extension such as .txt gets .gsd
    // added after it.
    const Case cases[] = {{"device", "device.gsd"}, {"Device.GSD", "Device.GSD"}, {"notes.txt", "notes.txt.gsd"}};
    for (const Case &c : cases) {
        const CliRun run = runGsd({configFolder(), path(QLatin1String(c.given))});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(run.out.trimmed(), QDir::toNativeSeparators(path(QLatin1String(c.written))));
        // All three outputs must equal the same fixture, since only the file name differs between
        // them.
        EXPECT_EQ(readFileBytes(path(QLatin1String(c.written))), fixture("example_out100_in20.gsd")) << c.given;
    }
    // The names as given must never be created alongside the real outputs.
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("device"))));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("notes.txt"))));
}

TEST_F(GsdCommandTest, ReplacesAnExistingFileOnlyWithForce)
{
    saveParameters(QStringLiteral("0"), QStringLiteral("10"));
    const QString target = path(QStringLiteral("device.gsd"));
    // A placeholder target that must survive the refused run unchanged.
    writeFileBytes(target, "previous");

    // Given as "device", the target resolves to the existing device.gsd, so the refusal also
    // proves the extension is added before the existence test.
    CliRun run = runGsd({configFolder(), path(QStringLiteral("device"))});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("--force"))) << run.err.toStdString();
    EXPECT_EQ(readFileBytes(target), QByteArray("previous"));

    // --force is accepted ahead of the positional arguments.
    run = runGsd({QStringLiteral("--force"), configFolder(), path(QStringLiteral("device"))});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(readFileBytes(target), fixture("out0_in10.gsd"));
}

TEST_F(GsdCommandTest, RefusesAFolderWithoutParametersWithEntry268)
{
    // No saveParameters call here, so the folder has no ParGen.xml; this exits 2, like a usage
    // error, and not 1.
    const CliRun run = runGsd({configFolder(), path(QStringLiteral("device.gsd"))});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains(QStringLiteral("no ParGen.xml in ")));
    EXPECT_TRUE(run.err.trimmed().endsWith(QLatin1String(MissingParametersText))) << run.err.toStdString();
    // A configuration folder that does not exist also exits 2, and neither run leaves a file
    // behind.
    EXPECT_EQ(runGsd({path(QStringLiteral("NoSuchConfiguration")), path(QStringLiteral("device.gsd"))}).exitCode, 2);
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("device.gsd"))));
}

TEST_F(GsdCommandTest, FailsWithTheReasonForBadDocumentsAndFilesThatCannotBeWritten)
{
    const QString target = path(QStringLiteral("device.gsd"));
    // A truncated, not well-formed ParGen.xml fails with exit 1 and an error naming the document.
    writeFileBytes(QDir(configFolder()).filePath(QStringLiteral("ParGen.xml")), "<Par_Gen><PROFIBUS_Slave_NB_OUT>");
    CliRun run = runGsd({configFolder(), target});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("ParGen.xml"))) << run.err.toStdString();

    // An NB_OUT of 300 is rejected with the element named, and no file is written; 100 is accepted
    // by the earlier tests.
    saveParameters(QStringLiteral("300"), QStringLiteral("20"));
    run = runGsd({configFolder(), target});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("PROFIBUS_Slave_NB_OUT"))) << run.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(target));

    saveParameters(QStringLiteral("100"), QStringLiteral("20"));
    // The parent folder "missing" does not exist, so writing fails; the error names the full
    // target path in native separators.
    const QString unwritable = path(QStringLiteral("missing/device.gsd"));
    run = runGsd({configFolder(), unwritable});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QDir::toNativeSeparators(unwritable))) << run.err.toStdString();
}

TEST_F(GsdCommandTest, UsageErrorsExitWithTwo)
{
    saveParameters(QStringLiteral("100"), QStringLiteral("20"));
    // The usage cases are: no arguments, the folder alone, one output too many, and a misspelt
    // --force. Each must print usage and exit 2.
    const QList<QStringList> usages = {
        {},
        {configFolder()},
        {configFolder(), path(QStringLiteral("a.gsd")), path(QStringLiteral("b.gsd"))},
        {configFolder(), path(QStringLiteral("a.gsd")), QStringLiteral("--forse")},
    };
    for (const QStringList &arguments : usages) {
        const CliRun run = runGsd(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("usage:"))) << run.err.toStdString();
    }
    // No .gsd is written by any of these calls, even though valid parameters exist.
    EXPECT_TRUE(QDir(m_folder.path()).entryList({QStringLiteral("*.gsd")}, QDir::Files).isEmpty());
}

TEST_F(GsdCommandTest, TheProgramKnowsTheCommand)
{
    saveParameters(QStringLiteral("100"), QStringLiteral("20"));
    QProcess cli;
    // TARSIDO_CLI is the built program; this proves the "gsd" subcommand is routed to the same
    // code. The 30-second wait bounds a hung process.
    cli.start(QStringLiteral(TARSIDO_CLI), {QStringLiteral("gsd"), configFolder(), path(QStringLiteral("device"))});
    ASSERT_TRUE(cli.waitForFinished(30000));
    EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    EXPECT_EQ(readFileBytes(path(QStringLiteral("device.gsd"))), fixture("example_out100_in20.gsd"));
}

} // namespace
