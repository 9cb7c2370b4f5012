#include "config/ConfigurationStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <dirent.h>
#include <sys/stat.h>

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

CreateResult create(const QString &projectsFolder, const QString &name)
{
    if (name.isEmpty())
        return CreateResult::EmptyName;

    // No folder can hold a NUL in its name, so it cannot exist either.
    if (name.contains(QChar(0)))
        return CreateResult::CannotCreate;
    const QString folder = projectsFolder + QLatin1Char('/') + name;
    if (QFileInfo(folder).isDir())
        return CreateResult::AlreadyExists; // also "." and ".."
    if (leavesProjectsFolder(name))
        return CreateResult::CannotCreate;
    const QFileInfoList sameName = entriesNamed(projectsFolder, name);
    for (const QFileInfo &entry : sameName) {
        if (entry.isDir())
            return CreateResult::AlreadyExists;
    }
    // A plain file of that name blocks the folder just as the file system would refuse it.
    if (!sameName.isEmpty() || !QDir().mkdir(folder))
        return CreateResult::CannotCreate;

    QDir().mkpath(folder + QStringLiteral("/bin"));
    return CreateResult::Created;
}

int messageOf(CreateResult result)
{
    switch (result) {
    case CreateResult::Created:
        return -1;
    case CreateResult::EmptyName:
        return 32; // "Error! Name Project is not valid"
    case CreateResult::AlreadyExists:
        return 31; // "Error! Name project is not valid because directory already exists"
    case CreateResult::CannotCreate:
        return 30; // "Error! Name project is not valid"
    }
    return -1;
}

} // namespace ConfigurationStore
