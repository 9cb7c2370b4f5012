/*
 * Tests ConfigurationStore, which lists, names and creates configuration folders inside a projects
 * folder. The fixture makes a fresh PROJECTS folder in a temporary root for each test.
 * everything() lists every entry, hidden ones included, so a test can prove that a refused create
 * changed nothing. Results of create are checked both as CreateResult values and as the numbers
 * messageOf maps them to.
 */
#include "core/config/ConfigurationStore.h"

#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using ConfigurationStore::CreateResult;

class ConfigurationStoreTest : public ::testing::Test
{
protected:
    // An ASSERT in SetUp stops the test before its body if the temporary root or PROJECTS cannot
    // be made.
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        ASSERT_TRUE(QDir().mkpath(projects));
    }
    void makeFolder(const QString &name) const { ASSERT_TRUE(QDir().mkpath(projects + "/" + name)); }
    QStringList everything() const
    {
        return QDir(projects).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    // root must be declared before projects, because projects is initialised from root.path() and
    // members are built in declaration order.
    QTemporaryDir root;
    QString projects = root.path() + "/PROJECTS";
};

TEST_F(ConfigurationStoreTest, ListsFoldersOnlyInCaseInsensitiveOrderWithoutHiddenOnes)
{
    // "_under" comes first because, with case ignored, '_' (0x5F) sorts before the lowered letters
    // from 'a' (0x61). ".hidden" and the two plain files must not appear at all.
    for (const char *name : {"beta", "Alpha", "gamma", "ALPHA2", "Zeta", ".hidden", "_under"})
        makeFolder(name);
    writeFileBytes(projects + "/notes.txt", "not a configuration");
    writeFileBytes(projects + "/Aardvark", "a plain file named like a configuration");

    EXPECT_EQ(ConfigurationStore::list(projects), (QStringList{"_under", "Alpha", "ALPHA2", "beta", "gamma", "Zeta"}));
}

TEST_F(ConfigurationStoreTest, MissingOrEmptyProjectsFolderListsNothing)
{
    // An existing but empty folder and a folder that does not exist both give an empty list, not
    // an error.
    EXPECT_TRUE(ConfigurationStore::list(projects).isEmpty());
    EXPECT_TRUE(ConfigurationStore::list(root.path() + "/NOWHERE").isEmpty());
}

TEST_F(ConfigurationStoreTest, NamesEqualButForCaseKeepAStableOrder)
{
    makeFolder("plant");
    makeFolder("PLANT");
    makeFolder("Plant");
    const QStringList once = ConfigurationStore::list(projects);
    // PLANT, Plant, plant is the order a case-sensitive comparison gives names that are equal but
    // for case, so the result does not depend on the order the file system returns them. The
    // second call checks that the order repeats.
    EXPECT_EQ(once, (QStringList{"PLANT", "Plant", "plant"}));
    EXPECT_EQ(ConfigurationStore::list(projects), once);
}

TEST(ConfigurationSearchTest, ComparesLettersAToZWithoutRegardToCase)
{
    const QStringList names{"Alpha", "Plant A", "PLANT A", "Übung", "straße"};
    struct Case
    {
        const char *name;
        int expected;
    } cases[] = {
        {"plant a", 1},                              // the first of two equal entries
        {"PLANT A", 1}, {"Alpha", 0},  {"alph", -1}, // whole names only
        {"Alpha ", -1}, {"übung", -1},               // letters beyond a to z compare as they are
        {"Übung", 3},   {"STRAßE", 4}, {"STRASSE", -1}, {"", -1},
    };
    // Only ASCII letters are folded. "STRAßE" finds "straße" because ß is compared as is and STRA
    // matches stra, while "STRASSE" and "übung" find nothing. An empty name or an empty list gives
    // -1.
    for (const Case &c : cases)
        EXPECT_EQ(ConfigurationStore::indexOf(names, QString::fromUtf8(c.name)), c.expected) << c.name;
    EXPECT_EQ(ConfigurationStore::indexOf({}, "Alpha"), -1);
}

TEST(ConfigurationSearchTest, NameOfTheOpenFolderIsWhatFollowsProjectsAndTheSeparator)
{
    EXPECT_EQ(ConfigurationStore::nameOfFolder("/p/PROJECTS", "/p/PROJECTS/Plant A"), "Plant A");
    // An empty open path gives an empty name.
    EXPECT_EQ(ConfigurationStore::nameOfFolder("/p/PROJECTS", ""), "");
}

TEST_F(ConfigurationStoreTest, CreatesTheFolderAsTypedWithAnEmptyBinFolder)
{
    // Leading and trailing spaces and non-ASCII characters are kept, so the folder is made exactly
    // as typed.
    for (const char *name : {"Plant A", " spaced ", "Ünïcödé €"}) {
        const QString typed = QString::fromUtf8(name);
        ASSERT_EQ(ConfigurationStore::create(projects, typed), CreateResult::Created) << name;
        const QString folder = projects + "/" + typed;
        EXPECT_TRUE(QFileInfo(folder + "/bin").isDir()) << name;
        // The new folder holds nothing but an empty bin folder.
        EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"bin"});
        EXPECT_TRUE(QDir(folder + "/bin").isEmpty());
    }
}

TEST_F(ConfigurationStoreTest, RefusalsComeInTheOrderEmptyExistsCannotCreate)
{
    makeFolder("Plant");
    makeFolder("a/b");
    writeFileBytes(projects + "/notes", "plain file");
    struct Case
    {
        QString name;
        CreateResult expected;
        int message;
    } cases[] = {
        {"", CreateResult::EmptyName, 32},
        {"Plant", CreateResult::AlreadyExists, 31},
        {"plant", CreateResult::AlreadyExists, 31}, // differs only in case
        {"PLANT", CreateResult::AlreadyExists, 31},
        {".", CreateResult::AlreadyExists, 31},
        {"..", CreateResult::AlreadyExists, 31},
        {"a/b", CreateResult::AlreadyExists, 31},
        {"notes", CreateResult::CannotCreate, 30}, // a plain file holds the name
        {"NOTES", CreateResult::CannotCreate, 30},
        {"Plant/deeper", CreateResult::CannotCreate, 30},
        {"new/deeper", CreateResult::CannotCreate, 30},
        {"../outside", CreateResult::CannotCreate, 30},
        {"..\\outside", CreateResult::CannotCreate, 30},
        {"/absolute", CreateResult::CannotCreate, 30},
        {QString("nul") + QChar(0) + "byte", CreateResult::CannotCreate, 30},
        {QString(300, 'x'), CreateResult::CannotCreate, 30},
    };
    // The listing is taken before the loop and compared after it, so every refusal must leave the
    // projects folder as it was.
    const QStringList before = everything();
    // The expected results fix the order of the checks. An empty name comes first. Next is a name
    // matching an existing entry without regard to case, including ".", ".." and the existing
    // nested "a/b". Last is anything that cannot become one new folder directly in projects: a
    // name held by a plain file, a nested or absolute path, either separator, a NUL character or a
    // 300-character name.
    for (const Case &c : cases) {
        const CreateResult result = ConfigurationStore::create(projects, c.name);
        EXPECT_EQ(result, c.expected) << c.name.toStdString();
        EXPECT_EQ(ConfigurationStore::messageOf(result), c.message) << c.name.toStdString();
    }
    EXPECT_EQ(everything(), before);
    // These show that the "../outside" and "Plant/deeper" refusals created nothing above projects
    // or below an existing folder.
    EXPECT_FALSE(QFileInfo::exists(root.path() + "/outside"));
    EXPECT_FALSE(QFileInfo::exists(projects + "/Plant/deeper"));
    EXPECT_EQ(QDir(projects + "/a/b").entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

TEST_F(ConfigurationStoreTest, MissingProjectsFolderCannotTakeAConfiguration)
{
    const QString missing = root.path() + "/NOWHERE";
    EXPECT_EQ(ConfigurationStore::create(missing, "Plant"), CreateResult::CannotCreate);
    // create does not make the missing projects folder as a side effect.
    EXPECT_FALSE(QFileInfo::exists(missing));
    // Created has no message, which messageOf reports as -1.
    EXPECT_EQ(ConfigurationStore::messageOf(CreateResult::Created), -1);
}

} // namespace

TEST_F(ConfigurationStoreTest, AFolderWhoseNameIsNotUtf8IsListedAndSaysItCannotBeUsed)
{
    // This local projects hides the fixture's member, so the test works in its own temporary
    // folder.
    QTemporaryDir projects;
    // The folder is made with mkdir on raw bytes, which are not valid UTF-8; a QString path could
    // not carry such a name.
    const QByteArray latin1 = QFile::encodeName(projects.path()) + "/\xE9t\xE9";
    ASSERT_EQ(::mkdir(latin1.constData(), 0700), 0);
    ASSERT_TRUE(QDir(projects.path()).mkdir(QStringLiteral("\u00E9t\u00E9 UTF-8")));
    ASSERT_TRUE(QDir(projects.path()).mkdir(QStringLiteral(".hidden")));

    const QString replaced = QStringLiteral("\uFFFDt\uFFFD");
    // The undecodable bytes are listed as U+FFFD replacement characters. That name sorts after
    // "été UTF-8" because U+FFFD is above é, and .hidden is still skipped.
    EXPECT_EQ(ConfigurationStore::list(projects.path()),
              (QStringList{QStringLiteral("\u00E9t\u00E9 UTF-8"), replaced}));
    // A listed name that does not lead back to the folder on disk cannot be used. A proper name
    // and a name with no folder both report false.
    EXPECT_TRUE(ConfigurationStore::nameCannotBeUsed(projects.path(), replaced));
    EXPECT_FALSE(ConfigurationStore::nameCannotBeUsed(projects.path(), QStringLiteral("\u00E9t\u00E9 UTF-8")));
    EXPECT_FALSE(ConfigurationStore::nameCannotBeUsed(projects.path(), QStringLiteral("Gone")));
}
