#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QIODevice;

// Writes a file through a temporary file in the same folder that replaces the target only when
// everything was written, so a failed save leaves the previous file as it was.
// `write` puts the whole content on the device it is given and returns false when it could not;
// the disk sees nothing until it has. Throws FileError naming the file and the system's reason.
void writeFileAtomically(const QString &filePath, const std::function<bool(QIODevice &)> &write);

// Temporary files that a save killed half way left beside filePath, named as the atomic writer
// names them ("<file name>.XXXXXX"); writeFileAtomically() removes them before it writes.
QStringList leftoverTemporaryFiles(const QString &filePath);

// The call that makes the written data durable before the rename (fsync). Tests put in one that
// fails, as a full disk or a lost share makes it fail; returns the one it replaces.
using FileSyncFunction = int (*)(int descriptor);
FileSyncFunction replaceFileSyncFunction(FileSyncFunction sync);
