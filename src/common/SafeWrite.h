#pragma once

#include <QString>
#include <functional>

class QIODevice;

// Writes a file through a temporary file in the same folder that replaces the target only when
// everything was written, so a failed save leaves the previous file as it was.
// `write` puts the whole content on the device it is given and returns false when it could not;
// the disk sees nothing until it has. Throws FileError naming the file and the system's reason.
void writeFileAtomically(const QString &filePath, const std::function<bool(QIODevice &)> &write);
