/*
 * Opens a path read-only through a raw descriptor, uses fstat on that descriptor to refuse
 * anything but a regular file, then gives the descriptor to QFile. readRegularFile reads through
 * it and refuses content past a byte limit.
 */
#include "core/common/RegularFile.h"

#include "core/common/Errors.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

void openRegularFile(QFile &file, const QString &filePath, const QString &action)
{
    // Opened without blocking and looked at through the open descriptor, so a FIFO neither blocks
    // the open nor is swapped in between the look and the read.
    const int descriptor = ::open(QFile::encodeName(filePath).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        throw FileError(filePath, action, systemReason(errno));
    struct stat status = {};
    if (::fstat(descriptor, &status) != 0) {
        // errno is saved first, because close() may overwrite it before the message is built.
        const int error = errno;
        ::close(descriptor);
        throw FileError(filePath, action, systemReason(error));
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(descriptor);
        throw FileError(filePath, action, QStringLiteral("it is not a regular file"));
    }
    ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    // If QFile cannot take the descriptor, it is closed here; on success QFile owns it and closes
    // it itself.
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        throw FileError(filePath, action, file.errorString());
    }
}

QByteArray readRegularFile(const QString &filePath, qint64 maxBytes, const QString &action)
{
    QFile file;
    openRegularFile(file, filePath, action);
    // One byte more than the limit is asked for, so a larger file is caught without reading it
    // whole. With maxBytes 10, a 10-byte file passes and an 11-byte result means too large.
    const QByteArray bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError)
        throw FileError(filePath, action, file.errorString());
    if (bytes.size() > maxBytes)
        throw FileError(filePath, action,
                        QStringLiteral("it is larger than %1 bytes, the most this program reads").arg(maxBytes));
    return bytes;
}
