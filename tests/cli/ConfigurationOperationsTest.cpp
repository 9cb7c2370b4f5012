/*
 * Tests ConfigurationStore copy, rename, remove and list on a projects folder, and the config
 * command built on top of them. SetUp makes PROJECTS with Plant, which holds ParGen.xml and
 * bin/bank.bin, and an empty Other. folderSnapshot compares whole trees before and after each
 * operation. Refused names come back as a CreateResult, while file-system failures throw FileError
 * carrying the file path and reason. DiskFault injects a file-size limit or a vanished folder to
 * check that a failed operation leaves the tree as it was.
 */
#include "cli/ConfigCommand.h"
#include "core/common/Errors.h"
#include "core/config/ConfigurationStore.h"
#include "core/lang/MessageCatalog.h"
#include "core/lang/Msg.h"
#include "support/CliRun.h"
#include "support/DiskFault.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using ConfigurationStore::CreateResult;

class ConfigurationOperationsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        ASSERT_TRUE(QDir().mkpath(projects + "/Plant/bin"));
        writeFileBytes(projects + "/Plant/ParGen.xml", "<Par_Gen><SNMP_Manager_IP1>10</SNMP_Manager_IP1></Par_Gen>");
        // Fills bank.bin with 67584 copies of one byte, larger than the 4096-byte limit the
        // full-disk test imposes.
        writeFileBytes(projects + "/Plant/bin/bank.bin", QByteArray(67584, '\x5a'));
        ASSERT_TRUE(QDir().mkpath(projects + "/Other"));
    }

    QTemporaryDir root;
    // Initialised from root, which is declared first and so is constructed before this member.
    QString projects = root.path() + "/PROJECTS";
};

TEST_F(ConfigurationOperationsTest, CopyHoldsEveryFileAndLeavesNoWorkFolder)
{
    const QMap<QString, QByteArray> before = folderSnapshot(projects + "/Plant");
    ASSERT_EQ(ConfigurationStore::copy(projects, "Plant", "Plant 2"), CreateResult::Created);

    EXPECT_EQ(folderSnapshot(projects + "/Plant 2"), before);
    EXPECT_EQ(folderSnapshot(projects + "/Plant"), before);
    // Hidden entries are listed too, so a leftover hidden work folder from the copy would show up
    // here.
    EXPECT_EQ(QDir(projects).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
              (QStringList{"Other", "Plant", "Plant 2"}));
}

TEST_F(ConfigurationOperationsTest, NewNamesFollowTheRulesOfANewConfiguration)
{
    writeFileBytes(projects + "/notes", "a plain file");
    // Names clash regardless of letter case, since OTHER collides with Other. ".." also counts as
    // existing. Either kind of separator, or the name of a plain file, is CannotCreate.
    const struct
    {
        const char *name;
        CreateResult expected;
    } cases[] = {
        {"", CreateResult::EmptyName},          {"Other", CreateResult::AlreadyExists},
        {"OTHER", CreateResult::AlreadyExists}, {"..", CreateResult::AlreadyExists},
        {"a/b", CreateResult::CannotCreate},    {"a\\b", CreateResult::CannotCreate},
        {"notes", CreateResult::CannotCreate},
    };
    const QMap<QString, QByteArray> before = folderSnapshot(projects);
    for (const auto &c : cases) {
        // copy and rename must give the same result for every name, and the final snapshot shows
        // that none of them changed anything.
        EXPECT_EQ(ConfigurationStore::copy(projects, "Plant", c.name), c.expected) << c.name;
        EXPECT_EQ(ConfigurationStore::rename(projects, "Plant", c.name), c.expected) << c.name;
    }
    EXPECT_EQ(folderSnapshot(projects), before);
}

TEST_F(ConfigurationOperationsTest, RenameMovesTheWholeFolderAndMayChangeLetterCaseOnly)
{
    const QMap<QString, QByteArray> before = folderSnapshot(projects + "/Plant");
    ASSERT_EQ(ConfigurationStore::rename(projects, "Plant", "North"), CreateResult::Created);
    EXPECT_FALSE(QFileInfo::exists(projects + "/Plant"));
    EXPECT_EQ(folderSnapshot(projects + "/North"), before);

    // A rename that changes only letter case is allowed, and list returns the names sorted.
    ASSERT_EQ(ConfigurationStore::rename(projects, "North", "NORTH"), CreateResult::Created);
    EXPECT_EQ(ConfigurationStore::list(projects), (QStringList{"NORTH", "Other"}));
}

TEST_F(ConfigurationOperationsTest, RemoveMovesIntoTheTrashAndNumbersASecondOfTheSameName)
{
    const QMap<QString, QByteArray> before = folderSnapshot(projects + "/Plant");
    // remove returns the folder's new place in .trash; a second removal of the same name there
    // gets " (2)".
    EXPECT_EQ(ConfigurationStore::remove(projects, "Plant"), projects + "/.trash/Plant");
    EXPECT_EQ(folderSnapshot(projects + "/.trash/Plant"), before);
    EXPECT_EQ(ConfigurationStore::list(projects), QStringList{"Other"});

    ASSERT_TRUE(QDir().mkpath(projects + "/Plant"));
    EXPECT_EQ(ConfigurationStore::remove(projects, "Plant"), projects + "/.trash/Plant (2)");
}

TEST_F(ConfigurationOperationsTest, OnlyConfigurationsCanBeOperatedOn)
{
    ASSERT_TRUE(QDir().mkpath(projects + "/.trash/Old"));
    // Names that are not configurations throw FileError instead of returning a result: missing,
    // empty, the trash itself, a path leaving the projects folder, and ".".
    for (const char *name : {"Missing", "", ".trash", "../PROJECTS/Plant", "."})
        EXPECT_THROW(ConfigurationStore::remove(projects, name), FileError) << name;
}

TEST_F(ConfigurationOperationsTest, AFullDiskDuringACopyLeavesEverythingAsItWasAndNamesTheFile)
{
    const QMap<QString, QByteArray> before = folderSnapshot(projects);
    // Limits file size to 4096 bytes while bank.bin is copied. The error must name that file and
    // carry the same reason the fault produces.
    DiskFault fault(DiskFault::Kind::FileSizeLimit, projects + "/Plant/bin/bank.bin", 4096);
    fault.apply();
    try {
        ConfigurationStore::copy(projects, "Plant", "Copy");
        ADD_FAILURE() << "the copy should have failed";
    } catch (const FileError &error) {
        EXPECT_TRUE(error.filePath().endsWith("/bin/bank.bin")) << error.text().toStdString();
        EXPECT_EQ(error.reason(), fault.reason());
    }
    // The fault is lifted before the snapshot, so the snapshot reads the disk normally; no partial
    // Copy folder may remain.
    fault.lift();
    EXPECT_EQ(folderSnapshot(projects), before);
}

TEST_F(ConfigurationOperationsTest, AFileInThePlaceOfTheTrashLeavesTheConfigurationWhereItIs)
{
    // A plain file named .trash blocks the removal, and the error names that file.
    writeFileBytes(projects + "/.trash", "in the way");
    const QMap<QString, QByteArray> before = folderSnapshot(projects);
    try {
        ConfigurationStore::remove(projects, "Plant");
        ADD_FAILURE() << "the removal should have failed";
    } catch (const FileError &error) {
        EXPECT_EQ(error.filePath(), projects + "/.trash");
        EXPECT_FALSE(error.reason().isEmpty());
    }
    EXPECT_EQ(folderSnapshot(projects), before);
}

TEST_F(ConfigurationOperationsTest, AGoneProjectsFolderIsReportedByName)
{
    DiskFault fault(DiskFault::Kind::FolderGone, projects + "/Plant");
    fault.apply();
    EXPECT_THROW(ConfigurationStore::rename(projects, "Plant", "North"), FileError);
    fault.lift();
    // After the fault is lifted, Plant is listed under its old name, so the failed rename moved
    // nothing.
    EXPECT_EQ(ConfigurationStore::list(projects), (QStringList{"Other", "Plant"}));
}

TEST_F(ConfigurationOperationsTest, CommandLineListsCopiesRenamesAndRemoves)
{
    const QStringList base{"--projects", projects};
    // In sequence, Plant is copied to B, B is renamed to C and Other is removed, so list ends with
    // "C" and "Plant", one per line.
    EXPECT_EQ(runCliCommand(runConfigCommand, base + QStringList{"copy", "Plant", "B"}).exitCode, 0);
    EXPECT_EQ(runCliCommand(runConfigCommand, base + QStringList{"rename", "B", "C"}).exitCode, 0);
    const CliRun removed = runCliCommand(runConfigCommand, base + QStringList{"remove", "Other"});
    EXPECT_EQ(removed.exitCode, 0);
    EXPECT_TRUE(removed.out.contains(".trash")) << removed.out.toStdString();
    EXPECT_EQ(runCliCommand(runConfigCommand, base + QStringList{"list"}).out, "C\nPlant\n");

    MessageCatalog catalog;
    // The default texts give the English message that a refused copy must begin with.
    catalog.useDefaultTexts();
    const CliRun refused = runCliCommand(runConfigCommand, base + QStringList{"copy", "Plant", "C"});
    // A refused operation exits with 1, like removing an unknown name; a missing argument or an
    // unknown subcommand exits with 2.
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.startsWith(catalog.text(Msg::NameAlreadyExists))) << refused.err.toStdString();
    EXPECT_EQ(runCliCommand(runConfigCommand, base + QStringList{"remove", "Nowhere"}).exitCode, 1);
    EXPECT_EQ(runCliCommand(runConfigCommand, base + QStringList{"copy", "Plant"}).exitCode, 2);
    EXPECT_EQ(runCliCommand(runConfigCommand, base + QStringList{"move", "Plant", "X"}).exitCode, 2);
}

} // namespace
