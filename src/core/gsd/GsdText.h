#pragma once

#include "core/gsd/GsdByteCounts.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class QIODevice;

// The PROFIBUS device description (GSD) of the converter: fixed DP properties and a modular
// station with one module and one slot per started 64 bytes of each direction.
namespace GsdText {

constexpr int BytesPerModule = 64;
// Every line of the header box has this many characters, frame included.
constexpr int BoxWidth = 85;

// Modules needed for `bytes` bytes of one direction.
int moduleCount(qint32 bytes);

// The lines of the file, without line ends. The counts must lie within 0..GsdByteCounts::MaxBytes.
QStringList lines(const GsdByteCounts &counts);

// The whole file: every line followed by CR LF, one byte per character, no byte-order mark.
QByteArray bytes(const GsdByteCounts &counts);

// Writes bytes(counts) to `device`; false when the device did not take them all.
bool write(const GsdByteCounts &counts, QIODevice &device);

} // namespace GsdText

// Creates or replaces the GSD file `filePath` as a whole: a failed write leaves no partial file and
// any previous file as it was. Throws FileError naming the file and the reason, and TarsidoError
// for counts outside 0..GsdByteCounts::MaxBytes.
void writeGsdText(const QString &filePath, const GsdByteCounts &counts);
