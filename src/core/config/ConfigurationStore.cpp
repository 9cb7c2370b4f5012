#include "core/config/ConfigurationStore.h"
#include "core/lang/Msg.h"

#include "core/common/Errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ConfigurationStore {

namespace {

bool lessByName(const QString &a, const QString &b)
{
    const int folded = QString::compare(a, b, Qt::CaseInsensitive);
    // Names equal but for case keep a fixed order between runs.
    return folded != 0 ? folded < 0 : QString::compare(a, b, Qt::CaseSensitive) < 0;
}

QChar asciiUpper(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ? QChar(c.unicode() - 'a' + 'A') : c;
}

bool equalAsciiUpper(const QString &a, const QString &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (asciiUpper(a.at(i)) != asciiUpper(b.at(i)))
            return false;
    }
    return true;
}

// Every entry of PROJECTS, hidden ones included, whose name equals `name` but for letter case.
// Configurations move between this program and file systems that ignore case, where two folders
// such as "Plant" and "PLANT" cannot live side by side.
QFileInfoList entriesNamed(const QString &projectsFolder, const QString &name)
{
    QFileInfoList found;
    const QFileInfoList entries =
        QDir(projectsFolder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        if (QString::compare(entry.fileName(), name, Qt::CaseInsensitive) == 0)
            found.append(entry);
    }
    return found;
}

// A name that would leave PROJECTS or name a deeper folder. "\" counts as a separator too: a
// configuration made here is meant to be opened on systems where it is one.
bool leavesProjectsFolder(const QString &name)
{
    return name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'));
}

} // namespace

QStringList list(const QString &projectsFolder)
{
    // Read by bytes: QDir looks at each entry again under its decoded name, which for a name that
    // is not valid UTF-8 (one unpacked from an old archive) is another name, and drops the folder.
    QStringList names;
    DIR *folder = ::opendir(QFile::encodeName(projectsFolder).constData());
    if (!folder)
        return names;
    while (const dirent *entry = ::readdir(folder)) {
        const QByteArray name(entry->d_name);
        if (name.startsWith('.'))
            continue;
        struct stat status = {};
        if (::fstatat(::dirfd(folder), entry->d_name, &status, 0) == 0 && S_ISDIR(status.st_mode))
            names.append(QFile::decodeName(name));
    }
    ::closedir(folder);
    std::sort(names.begin(), names.end(), lessByName);
    return names;
}

bool nameCannotBeUsed(const QString &projectsFolder, const QString &name)
{
    return name.contains(QChar::ReplacementCharacter) && !QFileInfo(QDir(projectsFolder).filePath(name)).isDir();
}

int indexOf(const QStringList &names, const QString &name)
{
    for (int i = 0; i < names.size(); ++i) {
        if (equalAsciiUpper(names.at(i), name))
            return i;
    }
    return -1;
}

QString nameOfFolder(const QString &projectsFolder, const QString &activeConfigurationFolder)
{
    return activeConfigurationFolder.mid(projectsFolder.size() + 1);
}

CreateResult checkNewName(const QString &projectsFolder, const QString &name, const QString &renamedFrom)
{
    if (name.isEmpty())
        return CreateResult::EmptyName;

    // No folder can hold a NUL in its name, so it cannot exist either.
    if (name.contains(QChar(0)))
        return CreateResult::CannotCreate;
    const bool caseChangeOnly =
        !renamedFrom.isEmpty() && name != renamedFrom && QString::compare(name, renamedFrom, Qt::CaseInsensitive) == 0;
    const QString folder = projectsFolder + QLatin1Char('/') + name;
    if (!caseChangeOnly && QFileInfo(folder).isDir())
        return CreateResult::AlreadyExists; // also "." and ".."
    if (leavesProjectsFolder(name))
        return CreateResult::CannotCreate;
    const QFileInfoList sameName = entriesNamed(projectsFolder, name);
    for (const QFileInfo &entry : sameName) {
        if (caseChangeOnly && entry.fileName() == renamedFrom)
            continue;
        // A plain file of that name blocks the folder just as the file system would refuse it.
        return entry.isDir() ? CreateResult::AlreadyExists : CreateResult::CannotCreate;
    }
    return CreateResult::Created;
}

CreateResult create(const QString &projectsFolder, const QString &name)
{
    const CreateResult checked = checkNewName(projectsFolder, name);
    if (checked != CreateResult::Created)
        return checked;
    const QString folder = projectsFolder + QLatin1Char('/') + name;
    if (!QDir().mkdir(folder))
        return CreateResult::CannotCreate;

    QDir().mkpath(folder + QStringLiteral("/bin"));
    return CreateResult::Created;
}

QString trashFolder(const QString &projectsFolder)
{
    return projectsFolder + QStringLiteral("/.trash");
}

namespace {

QString systemReason()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// One rename(2): a folder moves whole or stays where it was.
void moveFolder(const QString &from, const QString &to)
{
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        throw FileError(from, QStringLiteral("move"),
                        systemReason() + QStringLiteral(" (to %1)").arg(QDir::toNativeSeparators(to)));
}

void copyFile(const QString &from, const QString &to)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        throw FileError(from, QStringLiteral("read"), source.errorString());
    // Unbuffered, so that a write the disk cuts short is seen at once and the next one says why.
    QFile target(to);
    if (!target.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
        throw FileError(to, QStringLiteral("write"), target.errorString());
    constexpr qint64 ChunkSize = 64 * 1024;
    while (!source.atEnd()) {
        const QByteArray chunk = source.read(ChunkSize);
        if (source.error() != QFileDevice::NoError)
            throw FileError(from, QStringLiteral("read"), source.errorString());
        for (qint64 done = 0; done < chunk.size();) {
            const qint64 written = target.write(chunk.constData() + done, chunk.size() - done);
            if (written <= 0)
                throw FileError(to, QStringLiteral("write"), target.errorString());
            done += written;
        }
    }
    if (::fsync(target.handle()) != 0 && errno != EINVAL)
        throw FileError(to, QStringLiteral("write"), systemReason());
}

void copyFolder(const QString &from, const QString &to)
{
    if (!QDir().mkdir(to))
        throw FileError(to, QStringLiteral("create"), systemReason());
    // Symbolic links are not followed: a configuration copies its own files, not what they point to.
    const QFileInfoList entries = QDir(from).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name);
    for (const QFileInfo &entry : entries) {
        const QString target = to + QLatin1Char('/') + entry.fileName();
        if (entry.isDir())
            copyFolder(entry.filePath(), target);
        else
            copyFile(entry.filePath(), target);
    }
}

// A hidden folder beside the configurations, on the same disk, so the finished copy can be
// renamed into place.
QString freshWorkFolder(const QString &projectsFolder)
{
    for (;;) {
        const QString candidate =
            projectsFolder +
            QStringLiteral("/.copy-%1").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
}

QString existingConfiguration(const QString &projectsFolder, const QString &name)
{
    const QString folder = projectsFolder + QLatin1Char('/') + name;
    if (name.isEmpty() || leavesProjectsFolder(name) || name.startsWith(QLatin1Char('.')) || !QFileInfo(folder).isDir())
        throw FileError(folder, QStringLiteral("find"), QStringLiteral("no such configuration"));
    return folder;
}

} // namespace

CreateResult copy(const QString &projectsFolder, const QString &from, const QString &to)
{
    const QString source = existingConfiguration(projectsFolder, from);
    const CreateResult checked = checkNewName(projectsFolder, to);
    if (checked != CreateResult::Created)
        return checked;
    const QString work = freshWorkFolder(projectsFolder);
    try {
        copyFolder(source, work);
        moveFolder(work, projectsFolder + QLatin1Char('/') + to);
    } catch (const FileError &) {
        QDir(work).removeRecursively();
        throw;
    }
    return CreateResult::Created;
}

CreateResult rename(const QString &projectsFolder, const QString &from, const QString &to)
{
    const QString source = existingConfiguration(projectsFolder, from);
    const CreateResult checked = checkNewName(projectsFolder, to, from);
    if (checked != CreateResult::Created)
        return checked;
    moveFolder(source, projectsFolder + QLatin1Char('/') + to);
    return CreateResult::Created;
}

QString remove(const QString &projectsFolder, const QString &name)
{
    const QString source = existingConfiguration(projectsFolder, name);
    const QString trash = trashFolder(projectsFolder);
    if (!QFileInfo(trash).isDir() && !QDir().mkdir(trash))
        throw FileError(trash, QStringLiteral("create"),
                        QFileInfo::exists(trash) ? QStringLiteral("a file of that name is in the way")
                                                 : systemReason());
    QString target = trash + QLatin1Char('/') + name;
    for (int number = 2; QFileInfo::exists(target) || QFileInfo(target).isSymLink(); ++number)
        target = trash + QLatin1Char('/') + name + QStringLiteral(" (%1)").arg(number);
    moveFolder(source, target);
    return target;
}

int messageOf(CreateResult result)
{
    switch (result) {
    case CreateResult::Created:
        return -1;
    case CreateResult::EmptyName:
        return Msg::NameEmpty;
    case CreateResult::AlreadyExists:
        return Msg::NameAlreadyExists;
    case CreateResult::CannotCreate:
        return Msg::NameCannotBeCreated;
    }
    return -1;
}

} // namespace ConfigurationStore
