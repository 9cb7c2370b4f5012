#pragma once

#include "core/program/ProgramSettings.h"

class QIODevice;

// Reading and writing Tarsido.xml.
namespace SettingsFile {

inline const QString FileName = QStringLiteral("Tarsido.xml");

// A value whose group or element is missing takes its default; an element that is present but
// empty gives the empty text. A missing file gives the defaults. Throws XmlParseError when the
// file is not well-formed and FileError when it cannot be opened.
ProgramSettings read(const QString &filePath);
ProgramSettings parse(QIODevice &device, const QString &filePathForMessages);

// False for a text that cannot be written so that it reads back the same (one holding a lone
// surrogate, which no file name decodes to); such a text is written empty.
bool canBeKept(const QString &value);

// Always all seven values in their fixed order. write() returns false when the device failed;
// save() replaces the file only when everything was written and throws FileError otherwise.
bool write(const ProgramSettings &settings, QIODevice &device);
void save(const ProgramSettings &settings, const QString &filePath);

} // namespace SettingsFile
