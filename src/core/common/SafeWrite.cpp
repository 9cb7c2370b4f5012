#include "core/common/SafeWrite.h"

#include "core/common/Errors.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <unistd.h>
#include <utility>

namespace {

[[noreturn]] void fail(QSaveFile &file, const QString &filePath, const QString &reason)
{
    file.cancelWriting();
    throw FileError(filePath, QStringLiteral("write"), reason);
}

FileSyncFunction fileSync = &::fsync;

// Six characters of Qt's temporary-name alphabet; a word such as "backup" or "Backup" that a user
// may have given a copy is never taken for one.
bool isTemporarySuffix(const QString &suffix)
{
    static const QRegularExpression random(QStringLiteral("^[A-Za-z0-9]{6}$"));
    static const QRegularExpression word(QStringLiteral("^[A-Z]?[a-z]*$|^[A-Z]+$|^[0-9]+$"));
    return random.match(suffix).hasMatch() && !word.match(suffix).hasMatch();
}

} // namespace

FileSyncFunction replaceFileSyncFunction(FileSyncFunction sync)
{
    return std::exchange(fileSync, sync);
}

QStringList leftoverTemporaryFiles(const QString &filePath)
{
    const QFileInfo target(filePath);
    const QString prefix = target.fileName() + QLatin1Char('.');
    QStringList found;
    const QFileInfoList entries =
        target.dir().entryInfoList({prefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &entry : entries) {
        if (!entry.isSymLink() && entry.isFile() && entry.isWritable() &&
            isTemporarySuffix(entry.fileName().mid(prefix.size())))
            found.append(entry.filePath());
    }
    return found;
}

void writeFileAtomically(const QString &filePath, const std::function<bool(QIODevice &)> &write)
{
    // The whole content is put together first: a writer that stops half way never touches the disk.
    QBuffer content;
    content.open(QIODevice::WriteOnly);
    if (!write(content))
        throw FileError(filePath, QStringLiteral("write"), QStringLiteral("its content could not be put together"));
    const QByteArray &bytes = content.data();

    // Unbuffered, because QSaveFile keeps a small file in its buffer until commit(), and a flush
    // that fails there still renames the cut-off file over the previous one.
    // A save killed between writing and renaming leaves its temporary file; the next save of the
    // same file clears them away.
    for (const QString &leftover : leftoverTemporaryFiles(filePath))
        QFile::remove(leftover);

    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw FileError(filePath, QStringLiteral("write"), file.errorString());
    // A write the disk cuts short reports no error; the next one tells why it stopped.
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            fail(file, filePath, file.errorString());
        done += written;
    }
    // A full disk, a quota or a network share may refuse the data only when it is flushed, which
    // commit() does without looking at the outcome.
    if (fileSync(file.handle()) != 0 && errno != EINVAL)
        fail(file, filePath, QString::fromLocal8Bit(std::strerror(errno)));
    if (!file.commit())
        throw FileError(filePath, QStringLiteral("write"), file.errorString());
}
