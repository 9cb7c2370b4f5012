/*
 * Puts one disk fault in place and takes it away again, for tests that save a file. apply changes
 * the process limits or the files around the target. lift, which also runs in the destructor,
 * undoes exactly what apply did, using the saved limit, the saved signal handler or the saved file
 * bytes. reason gives the text a test expects the user to see. folderSnapshot records a folder
 * tree so tests can check that nothing changed.
 */
#include "DiskFault.h"

#include "TestFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <gtest/gtest.h>
#include <utility>

namespace {

const QString GoneSuffix = QStringLiteral(".gone");

} // namespace

DiskFault::DiskFault(Kind kind, const QString &target, qint64 limit) : m_kind(kind), m_target(target), m_limit(limit)
{
}

DiskFault::~DiskFault()
{
    lift();
}

QString DiskFault::folder() const
{
    return QFileInfo(m_target).absolutePath();
}

void DiskFault::apply()
{
    // An ASSERT failure returns before m_applied is set, so a half-applied fault is never lifted.
    ASSERT_FALSE(m_applied);
    switch (m_kind) {
    case Kind::FileSizeLimit: {
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &m_savedLimit), 0);
        // With SIGXFSZ ignored, a write past the limit fails with EFBIG instead of ending the test
        // process.
        m_savedHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = m_savedLimit;
        // Only the soft limit is lowered. The hard limit stays as saved, so lift can raise the
        // soft limit back.
        limited.rlim_cur = static_cast<rlim_t>(m_limit);
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
        break;
    }
    case Kind::FolderInTheWay:
        if (QFileInfo(m_target).isFile()) {
            // The target's bytes are kept in m_setAside so that lift can rewrite the file after
            // the folder is removed.
            m_setAside = readFileBytes(m_target);
            ASSERT_TRUE(QFile::remove(m_target));
        }
        writeFileBytes(m_target + QStringLiteral("/kept.txt"), "a file in the folder in the way");
        break;
    case Kind::FolderGone:
        ASSERT_TRUE(QDir().rename(folder(), folderDuringFault()));
        break;
    }
    m_applied = true;
}

void DiskFault::lift()
{
    if (!m_applied)
        return;
    // m_applied is cleared first, so a second lift, for example the one in the destructor, does
    // nothing.
    m_applied = false;
    switch (m_kind) {
    case Kind::FileSizeLimit:
        setrlimit(RLIMIT_FSIZE, &m_savedLimit);
        std::signal(SIGXFSZ, m_savedHandler);
        break;
    case Kind::FolderInTheWay:
        QDir(m_target).removeRecursively();
        if (m_setAside)
            writeFileBytes(m_target, *std::exchange(m_setAside, std::nullopt));
        break;
    case Kind::FolderGone:
        // EXPECT rather than ASSERT, so a failed rename is reported while lift still returns
        // normally, including when called from the destructor.
        EXPECT_TRUE(QDir().rename(folderDuringFault(), folder()));
        break;
    }
}

QString DiskFault::reason() const
{
    switch (m_kind) {
    case Kind::FileSizeLimit:
        return QString::fromLocal8Bit(std::strerror(EFBIG));
    case Kind::FolderInTheWay:
        // Qt refuses such a target itself, in its own words.
        return QStringLiteral("Filename refers to a directory");
    case Kind::FolderGone:
        return QString::fromLocal8Bit(std::strerror(ENOENT));
    }
    return {};
}

QString DiskFault::folderDuringFault() const
{
    return m_kind == Kind::FolderGone ? folder() + GoneSuffix : folder();
}

const char *DiskFault::name(Kind kind)
{
    switch (kind) {
    case Kind::FileSizeLimit:
        return "FileSizeLimit";
    case Kind::FolderInTheWay:
        return "FolderInTheWay";
    case Kind::FolderGone:
        return "FolderGone";
    }
    return "";
}

QMap<QString, QByteArray> folderSnapshot(const QString &folder)
{
    QMap<QString, QByteArray> entries;
    const QDir root(folder);
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        // Keys are relative paths and QMap keeps them sorted, so two snapshots compare equal
        // whatever order the iterator used. A folder is stored as a fixed marker, not as bytes.
        entries.insert(root.relativeFilePath(path), info.isDir() ? QByteArray("<folder>") : readFileBytes(path));
    }
    return entries;
}
