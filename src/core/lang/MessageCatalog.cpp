/*
 * Keeps the program's texts as English defaults with one language file laid over them.
 * loadLanguage resets texts, version and locale, then applies the named language's file or,
 * failing that, English.lng. applyLanguageFile bounds each entry index by the current count, so
 * the defaults must be in place first; on an empty catalog every entry is out of range.
 */
#include "core/lang/MessageCatalog.h"

#include "core/common/Errors.h"
#include "core/common/RegularFile.h"
#include "core/lang/DefaultTexts.h"
#include "core/lang/LanguageFile.h"

#include "core/common/FolderNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString MessageCatalog::text(int index) const
{
    // An index outside the catalog gives an empty string rather than failing.
    return m_texts.value(index);
}

void MessageCatalog::useDefaultTexts()
{
    m_texts = defaultTexts();
}

void MessageCatalog::readLanguageFile(const QString &filePath)
{
    applyLanguageFile(readRegularFile(filePath, LanguageFile::MaxFileBytes, QStringLiteral("read the language file")));
}

void MessageCatalog::applyLanguageFile(const QByteArray &bytes)
{
    // Only the first version line counts, whereas a later locale line or a repeated index replaces
    // the earlier one.
    bool versionSeen = false;
    const QStringList lines = LanguageFile::decodeLines(bytes);
    for (const QString &raw : lines) {
        const LanguageFile::Line line = LanguageFile::parseLine(raw, m_texts.size());
        if (line.kind == LanguageFile::LineKind::Entry) {
            m_texts[line.index] = line.text;
        } else if (line.kind == LanguageFile::LineKind::Version && !versionSeen) {
            m_version = line.text;
            versionSeen = true;
        } else if (line.kind == LanguageFile::LineKind::Locale) {
            m_locale = line.text;
        }
    }
}

QString MessageCatalog::loadLanguage(const QString &languageFolder, const QString &languageName)
{
    // Resetting first means a read that throws leaves the English defaults with no stale version
    // or locale.
    useDefaultTexts();
    m_version = NoVersion;
    m_locale.clear();
    const QDir folder(languageFolder);
    // The name comes from the settings file, so it must not lead outside the language folder.
    if (isPlainFileName(languageName)) {
        const QString path = folder.filePath(languageName + QStringLiteral(".lng"));
        // A folder of that name is no language file: English then, as for a missing file.
        if (QFileInfo(path).isFile()) {
            readLanguageFile(path);
            return languageName;
        }
    }
    const QString english = QStringLiteral("English");
    const QString englishPath = folder.filePath(english + QStringLiteral(".lng"));
    if (QFileInfo(englishPath).isFile())
        readLanguageFile(englishPath);
    return english;
}
