#pragma once

#include <QString>
#include <functional>

class QIODevice;

// Writes a file through a temporary file in the same folder that replaces the target only when
// everything was written, so a failed save leaves the previous file as it was.
// `write` returns false when the device refused data. Throws FileError naming the file and why.
void writeFileAtomically(const QString &filePath, const std::function<bool(QIODevice &)> &write);
