#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

// The lines of a language file and what each of them means. Shared by the catalog loader and the
// translators' check of tarsido-cli, so both read a file the same way.
namespace LanguageFile {

// A shipped file is about 14 KB; one far larger is not a language file and is not read.
constexpr qint64 MaxFileBytes = 1024 * 1024;

// Decodes by byte-order mark (UTF-8, UTF-16 LE or BE), Windows-1252 without one, and splits at
// CR LF, LF or CR.
QStringList decodeLines(const QByteArray &bytes);

enum class LineKind {
    Entry,    // sets `index` to `text`
    Version,  // a version line; `text` is its value
    Locale,   // "//LOCALE it": the locale of Qt's own texts for this language; `text` is its name
    Other,    // blank, comment or heading
    NoEquals, // begins with STR but holds no "="
    BadIndex, // the index field is not an integer
    IndexOutOfRange,
    EmptyText, // nothing left after the "=" or before the comment mark
};

struct Line
{
    LineKind kind = LineKind::Other;
    int index = -1;
    QString text;
};

// A locale name as Qt's catalogs are named: "it", "pt_BR". Nothing else may reach a file name.
bool isLocaleName(QStringView name);

// Classifies one line read from a file; `entryCount` bounds the index.
Line parseLine(const QString &rawLine, int entryCount);

} // namespace LanguageFile
