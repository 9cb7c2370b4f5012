/*
 * Checks that writeFileAtomically keeps the old file when the sync step fails, and that a later
 * save of the same file removes stray files left by an interrupted save. The sync step is swapped
 * through replaceFileSyncFunction. FailingFileSync puts the previous function back when it goes
 * out of scope, so only code inside its braces sees failing syncs.
 */
#include "core/common/SafeWrite.h"
#include "core/common/Errors.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace {

// Fails every call the POSIX way, returning -1 with errno set to EIO, so the expected error text
// is known in advance as strerror(EIO).
int failWithIoError(int)
{
    errno = EIO;
    return -1;
}

// Installs failWithIoError on construction and restores the function it replaced on destruction.
// Each instance keeps its own predecessor, so nested instances unwind in order.
class FailingFileSync
{
public:
    FailingFileSync() : m_previous(replaceFileSyncFunction(&failWithIoError)) {}
    ~FailingFileSync() { replaceFileSyncFunction(m_previous); }

private:
    FileSyncFunction m_previous;
};

TEST(SafeWriteTest, AFailingSyncKeepsThePreviousFileAndSaysWhy)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ParGen.xml"));
    writeFileBytes(path, "previous");
    {
        FailingFileSync fault;
        try {
            writeFileAtomically(path, [](QIODevice &device) { return device.write("replacement") == 11; });
            FAIL() << "a failed sync was taken for a saved file";
        } catch (const FileError &error) {
            EXPECT_EQ(error.filePath(), path);
            // The reason must be the system text for EIO, which shows that the errno left by the
            // sync call reaches the FileError.
            EXPECT_EQ(error.reason(), QString::fromLocal8Bit(std::strerror(EIO)));
        }
    }
    EXPECT_EQ(readFileBytes(path), "previous");
    // Only the target is listed, so the failed save left no temporary file beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"ParGen.xml"});

    // Outside the FailingFileSync scope the real sync is back, and the same call now replaces the
    // file.
    writeFileAtomically(path, [](QIODevice &device) { return device.write("replacement") == 11; });
    EXPECT_EQ(readFileBytes(path), "replacement");
}

TEST(SafeWriteTest, LeftoversOfAnInterruptedSaveGoAtTheNextSaveOfThatFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("SNMP_Manager.xml"));
    const QString leftovers[] = {QStringLiteral("SNMP_Manager.xml.aB3xYz"), QStringLiteral("SNMP_Manager.xml.QwErTy"),
                                 QStringLiteral("SNMP_Manager.xml.x1y2z3")};
    const QString kept[] = {
        QStringLiteral("SNMP_Manager.xml.backup"),  QStringLiteral("SNMP_Manager.xml.Backup"),
        QStringLiteral("SNMP_Manager.xml.BACKUP"),  QStringLiteral("SNMP_Manager.xml.202612"),
        QStringLiteral("SNMP_Manager.xml.aB3xYz7"), QStringLiteral("ParGen.xml.aB3xYz"),
        QStringLiteral("SNMP_Manager.xmlaB3xYz"),
    };
    // The leftover and kept names differ only in what follows "SNMP_Manager.xml". These cases fix
    // which suffixes count as remains of a save, so any change to the matching must keep each name
    // on its side.
    for (const QString &name : leftovers)
        writeFileBytes(dir.filePath(name), "<SNMP_Manager><Row");
    for (const QString &name : kept)
        writeFileBytes(dir.filePath(name), "a copy of the user's");
    // A link of the pattern is not ours to remove, nor is what it points to.
    ASSERT_TRUE(QFile::link(dir.filePath(kept[0]), dir.filePath(QStringLiteral("SNMP_Manager.xml.LnK123"))));

    writeFileAtomically(path, [](QIODevice &device) { return device.write("<SNMP_Manager/>") == 15; });

    QStringList expected(std::begin(kept), std::end(kept));
    expected << QStringLiteral("SNMP_Manager.xml") << QStringLiteral("SNMP_Manager.xml.LnK123");
    expected.sort();
    // QDir::System also lists broken links, so the link is still counted even if its target had
    // been removed.
    QStringList present = QDir(dir.path()).entryList(QDir::Files | QDir::System);
    present.sort();
    EXPECT_EQ(present, expected);
}

} // namespace
