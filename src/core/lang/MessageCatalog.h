#pragma once

#include <QString>
#include <QStringList>

// Every translatable text of the program, addressed by index.
class MessageCatalog
{
public:
    static inline const QString NoVersion = QStringLiteral("NO VER.");

    // The catalog starts empty; useDefaultTexts fills it.
    QString text(int index) const;
    int count() const { return m_texts.size(); }
    const QStringList &texts() const { return m_texts; }

    // LanguageFileVersion: the version line of the file read last, "NO VER." without one.
    QString languageFileVersion() const { return m_version; }
    // The locale the file read last names for Qt's own texts ("it"), empty when it names none.
    QString localeName() const { return m_locale; }

    void useDefaultTexts();

    // Applies a language file over the current texts. Reads the whole file before changing
    // anything, so a file that cannot be read (FileError) leaves the catalog as it was.
    void readLanguageFile(const QString &filePath);

    // Defaults, then the file of `languageName` in `languageFolder`; returns the language now in
    // use, which is English for a language without a file. Throws FileError when the file exists
    // but cannot be read; the catalog then holds the English defaults.
    QString loadLanguage(const QString &languageFolder, const QString &languageName);

    // Applies the lines of a file already read into memory.
    void applyLanguageFile(const QByteArray &bytes);

private:
    QStringList m_texts;
    QString m_version = NoVersion;
    QString m_locale;
};
