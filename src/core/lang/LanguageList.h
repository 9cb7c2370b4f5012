#pragma once

#include <QString>
#include <QStringList>

// The languages offered in the options dialog: the language files of the LANGUAGE folder, six to a
// page.
namespace LanguageList {

constexpr int SlotsPerPage = 6;

// File names, extension included, of every "*.lng" file of `folder` that is not read-only, sorted
// without regard to case. Read-only means the owner's write bit is clear; the mode bits are asked,
// not access(), which says yes to root for any file.
QStringList languageFiles(const QString &folder);

int pageCount(int fileCount);

// The language's name: the file name without its ".lng".
QString languageName(const QString &fileName);

} // namespace LanguageList
