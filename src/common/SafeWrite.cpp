#include "common/SafeWrite.h"

#include "common/Errors.h"

#include <QBuffer>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

[[noreturn]] void fail(QSaveFile &file, const QString &filePath, const QString &reason)
{
    file.cancelWriting();
    throw FileError(filePath, QStringLiteral("write"), reason);
}

} // namespace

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
    if (::fsync(file.handle()) != 0 && errno != EINVAL)
        fail(file, filePath, QString::fromLocal8Bit(std::strerror(errno)));
    if (!file.commit())
        throw FileError(filePath, QStringLiteral("write"), file.errorString());
}
