#pragma once

#include <QByteArray>
#include <QString>

class QFile;

// Opens filePath for reading only when it is a regular file (a link to one is followed). A FIFO
// would block the open or the read until some other program writes to it, and a device such as
// /dev/zero never ends, so anything but a regular file is refused without reading from it.
// Throws FileError naming the file and why.
void openRegularFile(QFile &file, const QString &filePath, const QString &action = QStringLiteral("read"));

// The whole content of a regular file of at most maxBytes; throws FileError otherwise.
QByteArray readRegularFile(const QString &filePath, qint64 maxBytes, const QString &action = QStringLiteral("read"));
