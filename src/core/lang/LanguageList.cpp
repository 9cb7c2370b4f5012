/*
 * Finds the writable language files of a folder, sorts them, counts the six-slot pages they fill
 * and strips the extension to name a language.
 */
#include "core/lang/LanguageList.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace LanguageList {

QStringList languageFiles(const QString &folder)
{
    // Case-sensitive, as the loader opens "<name>.lng" and nothing else.
    const QFileInfoList entries =
        QDir(folder).entryInfoList({QStringLiteral("*.lng")}, QDir::Files | QDir::Hidden | QDir::CaseSensitive);
    QStringList files;
    for (const QFileInfo &entry : entries) {
        if (entry.permissions().testFlag(QFileDevice::WriteOwner))
            files.append(entry.fileName());
    }
    std::sort(files.begin(), files.end(), [](const QString &a, const QString &b) {
        const int order = a.compare(b, Qt::CaseInsensitive);
        // Names equal but for case fall back to case-sensitive order, so the list never depends on
        // directory order.
        return order != 0 ? order < 0 : a < b;
    });
    return files;
}

int pageCount(int fileCount)
{
    // Rounds up: 7 files give (7 + 5) / 6 = 2 pages, and 0 files give 0.
    return (fileCount + SlotsPerPage - 1) / SlotsPerPage;
}

QString languageName(const QString &fileName)
{
    return fileName.chopped(qMin<qsizetype>(4, fileName.size()));
}

} // namespace LanguageList
